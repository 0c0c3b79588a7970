// @file The walk's decisions that need no scene: the tap cost, the zone kind, the area-clear result, the popup answers and where the walk leaves to.
#pragma once

namespace QuestWalk {

// What the scene-out acts on.
enum Result : int {
  kResultNone = 0,
  kResultNextArea = 1,
  kResultBackToChapter = 2,
  kResultBoss = 3,
  kResultBossStory = 4,
  kResultChapterThumbnails = 5,
  kResultShop = 6,
  kResultHomeByChoice = 7,
  kResultHomeByClose = 8,
  kResultExecuteFailure = 9,
  kResultItemFailure = 10,
};

enum ZoneType : int {
  kZoneNone = 0,
  kZoneMagicalChance = 100,
  kZoneSuperMagicalChance = 200,
  kZoneBurst = 300,
};

// The popups the walk opens, told apart by their type.
enum PopupType : int {
  kPopupNone = -1,
  kPopupCard = 0,
  kPopupGachaPoint = 1,
  kPopupBp = 2,
  kPopupQuestPoint = 3,
  kPopupCoin = 4,
  kPopupKizuna = 5,
  kPopupItem = 6,
  kPopupAreaClear = 7,
  kPopupVitalLimit = 8,
  kPopupChance = 9,
  kPopupLevelUp = 10,
  kPopupCardComplete = 11,
  kPopupError = 12,
  kPopupBeloved = 13,
  kPopupRankingPoint = 14,
  kPopupRankingReward = 15,
};

// The answer a popup gave.
enum PopupAnswer : int {
  kAnswerFirst = 0,
  kAnswerSecond = 1,
  kAnswerClosed = 2,
};

// What the walk does after a popup's answer.
enum class PopupAction {
  kStandby,
  kSceneOut,
  kExecuteAreaClear,
  kUseItem,
  kFatigueWait,
  kKeepWaiting,
  kEnterChance,
  kRankingReward,
};

struct PopupOutcome {
  PopupAction action { PopupAction::kStandby };
  // Set before the scene-out; kResultNone keeps the result already decided.
  int result { kResultNone };
};

// What executeAreaClear knows once the hand-over record is rebuilt from the cache.
struct AreaClearFacts {
  int decided { kResultNone };
  int zone { kZoneNone };
  bool lastNormalAreaCleared { false };
  int questPoints { 0 };
  int vitalCost { 0 };
  bool newAreaIsStartArea { false };
  bool hadNextArea { false };
  bool newAreaHasBoss { false };
  bool newAreaHasBossStory { false };
};

constexpr int kAreaNumberMax = 999;
constexpr int kBpLampCount = 5;
constexpr int kCardCountMax = 9999;
constexpr int kPointMax = 999999999;

class QuestWalkRules {
 public:
  static int zoneOf(int chapterType);
  // Chance zones whose look is that of the chapter the player came from.
  static bool isChanceZone(int zone) { return zone == kZoneMagicalChance || zone == kZoneSuperMagicalChance; }
  static bool isTimedZone(int zone) { return isChanceZone(zone) || zone == kZoneBurst; }
  // The negative of the points one tap takes: the chapter's cost, divided in the beginner period.
  static int tapCost(int vitalCost);
  // The execution is sent only while more points are left than one tap takes.
  static bool canExecute(int questPoints, int tapCost) { return questPoints + tapCost > 0; }
  static int areaClearResult(const AreaClearFacts& facts);
  static PopupOutcome popupOutcome(int type, int answer, bool hasItems, bool itemSelected);
  // The lit BP lamps: 0 to 5.
  static int bpLamps(int bp);
  // The scene the walk leaves to for result; result 2 goes back to the walk only when the chapter
  // the player came from is recorded.
  static int sceneOutTarget(int result, bool hasChapterCameFrom);
  // The index of a panel layer's copy under the view.
  static int panelCopyIndex(float ratioX, float viewX, float layerWidth);
};

}  // namespace QuestWalk
