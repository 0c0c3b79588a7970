// @file The produce play screen's decisions that need no scene: which status follows an answer,
// which line kind and sounds a step uses, the reward talks' texts and moments, the stored auto-play
// setting, where the entry starts and the tall-screen placements.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ProduceEventResultData.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/produceevent/MProduceMemoriesLevelClearResource.h"
#include "data/master/produceevent/MProduceMemoriesLevelNovel.h"
#include "data/master/produceevent/MProduceMemoriesLevelSerif.h"
#include "data/master/produceevent/MProduceRankingPointNovel.h"
#include "data/master/produceevent/MProduceRankingPointResource.h"
#include "data/master/produceevent/MProduceRankingPointReward.h"
#include "data/master/produceevent/MProduceSuccessTypeSerif.h"
#include "data/user/IUserConsumeItemExpire.h"

namespace ProduceEventPlayRules {

enum Mode : int { kModeQuest = 0, kModeCommunication = 1, kModeStory = 2 };

enum QuestStatus : int {
  kQuestTapWait = 0,
  kQuestMessageWait = 1,
  kQuestNotQuestPoint = 2,
  kQuestLevelup = 3,
  kQuestGetCard = 4,
  kQuestStartCommunication = 5,
  kQuestChangeImage = 6,
};

enum CommunicationStatus : int {
  kCommunicationSelectItem = 0,
  kCommunicationResult = 1,
  kCommunicationMemoryReward = 2,
  kCommunicationRankingReward = 3,
  kCommunicationResultMsgbox = 4,
  kCommunicationInHighTensionMode = 5,
};

enum PopupKind : int {
  kPopupNone = 0,
  kPopupNotQuestPoint = 1,
  kPopupLevelUp = 2,
  kPopupCardWindow = 3,
  kPopupMemoryStory = 4,
  kPopupRankingStory = 5,
  kPopupItemError = 7,
  kPopupItemHelp = 8,
  kPopupDownloadError = 9,
  kPopupRewardList = 10,
  kPopupMenu = 11,
};

// The line kinds of `MProduceMemoriesLevelSerif`.
enum SerifKind : int {
  kSerifStep = 1,
  kSerifItemUsed = 2,
  kSerifHighTensionStart = 3,
  kSerifChance = 4,
  kSerifHighTensionChance = 5,
};

// The quest step's result types.
enum ResultType : int { kResultNormal = 0, kResultCard = 1, kResultChance = 2 };

// The item panel's pressed indices.
enum PanelIndex : int { kPanelPremium = 0, kPanelNoItem = 1, kPanelShop = 2, kPanelHelp = 3 };

// The footer button's types.
enum ButtonType : int { kButtonAdvance = 0, kButtonRecovery = 1 };

extern const char* const kBlankLine;  // a full-width space
constexpr int kBlankLineFace = 2;
extern const char* const kSceneTimelineName[10];
extern const char* const kDefaultMemoryTalk[3];
extern const char* const kDefaultRankingTalk[2];
extern const char* const kRankingTalkFill[2];  // the second and third texts of a short talk
extern const char* const kHelpText;  // "%d": the super-success multiplier
constexpr int kSceneIdHome = 1000;
constexpr int kSceneIdGacha = 4000;
constexpr int kSceneIdShop = 10100;
constexpr int kSceneIdEventTop = 13000;
constexpr int kSceneIdPlay = 13001;
constexpr int kSceneIdStory = 150;
constexpr int kSceneIdTitle = 2;
// The `MProduceVoice` categories of the chance and of the high-tension start.
constexpr int kVoiceChance = 1004;
constexpr int kVoiceHighTension = 1005;

// One line of the student: its text with line breaks, face, motion and emotion.
struct Line {
  std::string text;
  int faceId { kBlankLineFace };
  std::string motion;
  std::string emotion;
};

// A reward talk: up to five texts, how many are said, its voice, and (ranking) a next reward.
struct Talk {
  std::vector<std::string> texts;
  int count { 0 };
  int voiceId { 0 };
  bool nextReward { false };
};

// Where the screen starts on entering.
struct Entry {
  enum class Start { kMemoryStory, kRankingStory, kQuest, kCommunication, kIrregular };
  Start start { Start::kQuest };
  const char* timeline { nullptr };  // the scene timeline to play first, null for none
};

// What the result box leads to when it closes.
enum class AfterResultBox { kHighTension, kStory, kQuest };

// A master text with its written-out "\n" pairs made line breaks; the blank line when empty.
std::string serifText(const char* serif);

// A line picked from serif rows with `pick` (any draw); the blank line with face 2 when none.
Line lineFrom(const std::vector<MProduceMemoriesLevelSerif>& rows, long pick);
Line lineFrom(const std::vector<MProduceSuccessTypeSerif>& rows, long pick);

// The line kind the student says after a quest step.
int serifKindAfterStep(const Work::ProduceEventQuestResultData& result);
// After the execute answer: straight to the item popup (a normal step that left the points short),
// else the line of the step.
QuestStatus statusAfterExecute(const Work::ProduceEventQuestResultData& result);
// After the student's line of a step.
QuestStatus statusAfterMessage(const Work::ProduceEventQuestResultData& result);
// Whether the footer button turns to recovery after the line of a step.
bool recoveryAfterMessage(const Work::ProduceEventQuestResultData& result, int questPoint, int decreaseVital);
// The footer button's type for the points left.
ButtonType buttonTypeFor(int questPoint, int decreaseVital);

// The produceItemType a panel choice sends (0 when the choice sends nothing).
int produceItemTypeFor(int panelIndex);
// After the communication result's talk, after the memory talk.
CommunicationStatus statusAfterResult(const Work::ProduceEventCommunicationResultData& result);
CommunicationStatus statusAfterMemoryReward(const Work::ProduceEventCommunicationResultData& result);
AfterResultBox afterResultBox(const Work::ProduceEventCommunicationResultData& result,
                              const Data::ProduceEventData& record);
bool offersRewardList(const Work::ProduceEventCommunicationResultData& result);

// The talk of the memory-level reward, from its resource row (null without one).
Talk memoryTalk(const MProduceMemoriesLevelClearResource* row);
// The talk of the ranking-point reward, from its resource row (null without one); `nextReward`
// is whether a reward above the points exists.
Talk rankingTalk(const MProduceRankingPointResource* row, bool nextReward);
// The resource row of the highest rankingPoint not above the points, null when none.
const MProduceRankingPointResource* rankingResourceFor(const std::vector<MProduceRankingPointResource>& rows,
                                                       int points);
// The text index at which a talk shows its reward (the second-to-last, or the last of two or fewer).
int rewardShowIndex(int count);
// The premium item's expiring stocks: their summed count and, taken earliest expiry first, the
// item id of the first stock with a positive count (0 when none).
struct ExpiringItems {
  int total { 0 };
  int firstItemId { 0 };
};
ExpiringItems expiringItemsOf(std::vector<IUserConsumeItemExpire> rows);
// The rankingPoint of the highest reached reward, 0 when none.
int reachedRankingPoint(const std::vector<MProduceRankingPointReward>& rows, int points);

// The story-released popup's centre texts: "Lv%d" of the highest novel level not above the level,
// "%dPt" of the highest novel point not above the points (0 when none).
std::string memoryStoryLevelText(const std::vector<MProduceMemoriesLevelNovel>& rows, int level);
std::string rankingStoryPointText(const std::vector<MProduceRankingPointNovel>& rows, int points);

// Sounds and names by the success grade (0 success, 1 big, 2 super).
const char* heartTimelineFor(int successIndex);
const char* heartChanceSoundFor(int successIndex);
const char* heartGetSoundFor(int successIndex);
int successVoiceCategoryFor(int successIndex);
std::string successEffectName(int successIndex);
// The chance presentation's animation and sound.
const char* chanceAnimationFor(bool highTension);
const char* chanceSoundOf(bool highTension);
const char* chanceTimelineFor(bool highTension);

std::string musicFor(bool highTension, int eventId);
std::string tapSoundFor(int eventId);
std::string itemButtonImage(int eventId, bool gray);
std::string helpText(int rate);
// The menu's button index to its scene, 0 for an unknown index.
int menuSceneFor(int index);

// The waits of a step that goes on by itself, by whether auto play runs.
float messageWaitDelay(bool autoPlay);
float resultTalkDelay(bool autoPlay);
float rewardTalkDelay(bool autoPlay);
float highTensionTalkDelay(bool autoPlay);

// Auto play on entering: kept only for the stored event while the character is ready.
struct AutoPlayEntry {
  bool autoPlay { false };
  bool resetKeys { true };  // write (eventId, false) and flush
};
AutoPlayEntry autoPlayOnEnter(int storedEventId, int eventId, bool storedFlag, bool characterReady);

Entry entryOf(const Data::ProduceEventData& record);
// A released story waits (memory first).
bool hasStory(const Data::ProduceEventData& record);

// Tall screens: height/width above 1.7.
bool isTallScreen(float width, float height);
struct Placement {
  float x { 0 };
  float y { 0 };
  float scale { 1 };
};
Placement charaAnimePlacement(int mode);
// The student node's height: kept unless it (plus 16 on a tall screen) exceeds 0.35 of the body's
// height, then moved down by that excess.
float charaNodeY(float layoutY, float bodyHeight, bool tall);

}  // namespace ProduceEventPlayRules
