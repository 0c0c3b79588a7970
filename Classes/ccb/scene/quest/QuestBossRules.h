// @file The boss scene's decisions that need no scene: the gauges before the first attack, the win, what follows a gauge and a boss timeline, the chapter's ending stories and the popup answers.
#pragma once

#include <vector>

#include "Classes/Work/QuestRecords.h"

namespace QuestBoss {

constexpr int kTagSkipButton = 100;
constexpr int kTagTapButton = 200;
constexpr int kTagRewardPopup = 1000;
constexpr int kTagNextPopup = 1100;

constexpr int kSceneStory = 150;
constexpr int kSceneHome = 1000;
constexpr int kSceneEnhance = 2000;
constexpr int kSceneChapterThumbnails = 7005;
constexpr int kSceneBoss = 7008;

// The gauges' values (maximum and value alike) before the first attack.
struct Gauges {
  int boss { 0 };
  int deck { 0 };
};

// What follows a gauge's delayed end.
enum class AfterGauge {
  kTapAfterPause,  // the next turn is the deck's: the tap button 0.2 s later
  kNextTurnNow,    // the next turn is the boss's: it plays at once
  kResult,         // no turn remains: the win or lose timelines
};

// What a finished timeline of the boss figure leads to.
enum class AfterBossTimeline {
  kNothing,
  kUpdateHp,       // the current turn's gauge moves
  kJumpToLast,     // every turn shown: the last turn's gauge, then "Loop"
  kPlayLoop,
  kWinEnd,         // the end of a won fight
  kRetryPopup,     // the retry popup, then "Loop2"
  kPlayLoop2,
};

// The story hand-over and scene change at the end of a won fight.
struct ChapterEnd {
  unsigned storyId { 0 };     // 0: no story, straight to scene
  int backScene { 0 };
  int nextScene { 0 };
  unsigned noticeFlag { 0 };  // the story that entry plays next (0 none)
  int scene { 0 };            // the scene changed to
};

// What a popup's button does.
enum class PopupAction {
  kNothing,
  kRestart,        // the start flow from the resource-info step
  kHome,
  kEnhance,
  kBattleEndWin,
};

enum PopupButton { kButtonPositive, kButtonNegative, kButtonNeutral };

class QuestBossRules {
 public:
  // Type 1 is the deck's turn; the boss's and an unknown type (0) play as the boss's.
  static bool isDeckTurn(const Work::Turn& turn);
  static Gauges startingGauges(const Work::Turn& first);
  // The last turn's result is WIN; a fight without turns is lost.
  static bool isWin(const std::vector<Work::Turn>& turns);
  static AfterGauge afterGauge(int index, const std::vector<Work::Turn>& turns);
  // The idle loop (and an unknown timeline) shows the HP of a turn whose own trigger did not come
  // only while that turn plays: at other times its every round would move the gauges again.
  static AfterBossTimeline afterBossTimeline(int animeId, int index, int turnCount, bool turnPlaying);
  // The ending (kind 5) and follow-up (kind 6) stories of a finished chapter; neither for one
  // that is not finished.
  static unsigned endingStory(bool chapterFinished, bool hasEnding, unsigned endingId);
  static unsigned followUpStory(bool chapterFinished, bool hasFollowUp, unsigned followUpId);
  // The road of a finished chapter: the ending story (with the follow-up told through the notice
  // flag), the follow-up alone, the ending alone, or the chapter thumbnails.
  static ChapterEnd chapterEnd(unsigned endingId, unsigned followUpId);
  static PopupAction popupAction(int popupTag, int button);
};

}  // namespace QuestBoss
