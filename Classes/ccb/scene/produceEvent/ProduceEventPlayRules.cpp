// @file The produce play screen's decisions that need no scene.
#include "Classes/ccb/scene/produceEvent/ProduceEventPlayRules.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Work/ProduceEventWork.h"
#include "Classes/core/ZelvothTime.h"

namespace ProduceEventPlayRules {

// Turns server answers, the hand-over record and master rows into the statuses, texts, resource
// names and placements of the produce play screen. The functions hold no state between calls: the
// caller passes in what a decision needs and acts on the returned value. A quest step runs through
// statusAfterExecute and then statusAfterMessage; a communication runs through statusAfterResult,
// statusAfterMemoryReward and afterResultBox. entryOf picks the starting point from the record.
const char* const kBlankLine = "\u3000";
// Positions matter: entryOf reads entries 0 and 1 by index. chanceTimelineFor spells entries 2 and
// 3 out as its own literals, so a renamed timeline has to change in both places.
const char* const kSceneTimelineName[10] = {
  "Standard",       "Standard-Communication", "ChanceNormal",    "ChanceHitention", "HitensionStart",
  "OmoideRewardIn", "OmoideRewardOut",        "returnQuest",     "costumeChange",   "ResultPanel",
};
const char* const kDefaultMemoryTalk[3] = {
  "おめでとう、思い出LVの報酬があるよ",
  "今回の報酬はこれだよ",
  "次もがんばってね",
};
const char* const kDefaultRankingTalk[2] = {
  "よーし、よくやった！　なかなかうまくやってるな？",
  "一定pt数を超えたから、転校生にはこいつをやろう！",
};
const char* const kRankingTalkFill[2] = {
  "一定pt数を超えたから、転校生にはこいつをやろう！",
  "次はこれだ！　頑張ってゲットしろよ！",
};
const char* const kHelpText =
    "イベント有利アイテムを使うと必ず超大成功に\nなるぞ！超大成功は成功の最大%d倍の思い出\nゲージが獲得できるぞ！"
    "ランキングptもいつも\nより多くもらえるからな！ハイテンション\nコミュニケーションチャンスの時のほうが\n効果が大きいから要"
    "チェックだぜ！";

namespace {

constexpr float kTallRatio = 1.7f;

template <typename Row>
Line pickLine(const std::vector<Row>& rows, long pick) {
  Line line;
  // With no rows the line keeps its default face and empty motion and emotion; returning here also
  // keeps the modulo below from dividing by zero.
  if (rows.empty()) {
    line.text = kBlankLine;
    return line;
  }
  // Maps any draw to a valid row. Negating pick + 1 instead of pick keeps the smallest long from
  // overflowing: -1 becomes 0 and -5 becomes 4, which with three rows gives row 1.
  const Row& row = rows[static_cast<size_t>(pick < 0 ? -(pick + 1) : pick) % rows.size()];
  line.text = serifText(row.serif);
  line.faceId = row.faceType;
  line.motion = row.actionType;
  line.emotion = row.emotionType;
  return line;
}

std::string formatted(const char* format, int value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Pushes five texts whatever the count is, with blank lines for null or empty columns. rankingTalk
// relies on this when it overwrites texts 1 and 2 by index.
template <typename Row>
Talk talkOf(const Row& row, int count) {
  Talk talk;
  for (const char* text : { row.serif1, row.serif2, row.serif3, row.serif4, row.serif5 }) {
    talk.texts.push_back(serifText(text));
  }
  talk.count = count;
  talk.voiceId = row.voiceId;
  return talk;
}

// An index outside 0 to 2 falls back to the lowest grade's name instead of reading past the array.
const char* byGrade(const char* const (&names)[3], int successIndex) {
  if (successIndex < 0 || successIndex > 2) return names[0];
  return names[successIndex];
}

}  // namespace

std::string serifText(const char* serif) {
  if (!serif || !*serif) return kBlankLine;
  std::string text;
  for (const char* c = serif; *c; ++c) {
    // Looking at c[1] stays inside the string, since at the last character it is the terminating
    // zero. A backslash before anything but "n" is copied unchanged.
    if (c[0] == '\\' && c[1] == 'n') {
      text += '\n';
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}

Line lineFrom(const std::vector<MProduceMemoriesLevelSerif>& rows, long pick) { return pickLine(rows, pick); }

Line lineFrom(const std::vector<MProduceSuccessTypeSerif>& rows, long pick) { return pickLine(rows, pick); }

int serifKindAfterStep(const Work::ProduceEventQuestResultData& result) {
  if (result.resultType != kResultChance) return kSerifStep;
  return result.highTension ? kSerifHighTensionChance : kSerifChance;
}

QuestStatus statusAfterExecute(const Work::ProduceEventQuestResultData& result) {
  // Only a normal step skips the line. A card or chance step that leaves the points short still
  // goes through the message, and statusAfterMessage then picks what follows.
  if (result.questPointShort && result.resultType == kResultNormal) return kQuestNotQuestPoint;
  return kQuestMessageWait;
}

QuestStatus statusAfterMessage(const Work::ProduceEventQuestResultData& result) {
  // The order is the priority: card or chance first, then level-up, then short points. A step with
  // both levelUp and questPointShort gives kQuestLevelup, so the shortage does not show in this
  // return value.
  if (result.resultType == kResultCard) return kQuestGetCard;
  if (result.resultType == kResultChance) return kQuestStartCommunication;
  if (result.levelUp) return kQuestLevelup;
  if (result.questPointShort) return kQuestNotQuestPoint;
  return kQuestTapWait;
}

bool recoveryAfterMessage(const Work::ProduceEventQuestResultData& result, int questPoint, int decreaseVital) {
  // A chance is left out because statusAfterMessage sends it on to the communication. The
  // comparison is the one in buttonTypeFor.
  return result.resultType != kResultChance && questPoint < decreaseVital;
}

ButtonType buttonTypeFor(int questPoint, int decreaseVital) {
  // Having exactly the cost is enough: 5 points against a cost of 5 gives advance, 4 gives
  // recovery.
  return questPoint < decreaseVital ? kButtonRecovery : kButtonAdvance;
}

int produceItemTypeFor(int panelIndex) {
  if (panelIndex == kPanelPremium) return Work::ProduceEventWork::kProduceItemPremium;
  if (panelIndex == kPanelNoItem) return Work::ProduceEventWork::kProduceItemNone;
  return 0;
}

CommunicationStatus statusAfterResult(const Work::ProduceEventCommunicationResultData& result) {
  if (!result.memoriesLevelRewards.empty()) return kCommunicationMemoryReward;
  // Without a memory reward the next check is the same as after one, so sharing it keeps the order
  // memory, ranking, message box in one place.
  return statusAfterMemoryReward(result);
}

CommunicationStatus statusAfterMemoryReward(const Work::ProduceEventCommunicationResultData& result) {
  if (!result.rankingPointRewards.empty()) return kCommunicationRankingReward;
  return kCommunicationResultMsgbox;
}

AfterResultBox afterResultBox(const Work::ProduceEventCommunicationResultData& result,
                              const Data::ProduceEventData& record) {
  // High tension wins over a waiting story. The record is only read here, so its novel ids remain
  // for a later check.
  if (result.highTension) return AfterResultBox::kHighTension;
  if (hasStory(record)) return AfterResultBox::kStory;
  return AfterResultBox::kQuest;
}

bool offersRewardList(const Work::ProduceEventCommunicationResultData& result) {
  return !result.memoriesLevelRewards.empty() || !result.rankingPointRewards.empty();
}

Talk memoryTalk(const MProduceMemoriesLevelClearResource* row) {
  if (!row) {
    Talk talk;
    talk.texts.assign(std::begin(kDefaultMemoryTalk), std::end(kDefaultMemoryTalk));
    talk.count = 3;
    return talk;
  }
  return talkOf(*row, Work::ProduceEventWork::getMemoriesLevelClearMessageCount(*row));
}

// Without a row the two default texts are returned as they are, before the filling step below.
Talk rankingTalk(const MProduceRankingPointResource* row, bool nextReward) {
  if (!row) {
    Talk talk;
    talk.texts.assign(std::begin(kDefaultRankingTalk), std::end(kDefaultRankingTalk));
    talk.count = 2;
    return talk;
  }
  Talk talk = talkOf(*row, Work::ProduceEventWork::getRankingResouceMessageCount(*row));
  talk.nextReward = nextReward;
  // A short talk is stretched to three texts: the row's first text stays, the second and third are
  // replaced. With a count of 2 the row's own second text is therefore not said, and
  // rewardShowIndex(3) puts the reward at index 1, the first filled text.
  if (talk.count <= 2) {
    talk.count = 3;
    talk.texts[1] = kRankingTalkFill[0];
    talk.texts[2] = kRankingTalkFill[1];
  }
  return talk;
}

// Rows may come in any order; among equal points the first one wins. With rows at 100, 300 and
// 500, 350 points give the 300 row. The result points into the caller's vector, so it is valid
// only while that vector lives unchanged.
const MProduceRankingPointResource* rankingResourceFor(const std::vector<MProduceRankingPointResource>& rows,
                                                       int points) {
  const MProduceRankingPointResource* best = nullptr;
  for (const MProduceRankingPointResource& row : rows) {
    if (row.rankingPoint > points) continue;
    if (!best || row.rankingPoint > best->rankingPoint) best = &row;
  }
  return best;
}

int rewardShowIndex(int count) {
  // A count of 5 gives index 3, 3 gives 1, 2 gives 1, and 1 or 0 gives 0, so the result is not
  // negative.
  if (count >= 3) return count - 2;
  return count > 0 ? count - 1 : 0;
}

ExpiringItems expiringItemsOf(std::vector<IUserConsumeItemExpire> rows) {
  // Sorts the by-value copy, so the caller's rows keep their order. Times are compared parsed, not
  // as text, and the stable sort leaves stocks with the same expiry in their incoming order.
  std::stable_sort(rows.begin(), rows.end(), [](const IUserConsumeItemExpire& a, const IUserConsumeItemExpire& b) {
    return ZelvothTime::getTimeFromAPIFormatJST(a.expireDatetime) < ZelvothTime::getTimeFromAPIFormatJST(b.expireDatetime);
  });
  ExpiringItems items;
  for (const IUserConsumeItemExpire& row : rows) {
    items.total += row.count;
    // 0 doubles as "not found yet", so the first positive stock sticks. Counts of 0, 2 and 3 in
    // expiry order give a total of 5 and the second row's item id.
    if (items.firstItemId == 0 && row.count > 0) items.firstItemId = row.itemId;
  }
  return items;
}

int reachedRankingPoint(const std::vector<MProduceRankingPointReward>& rows, int points) {
  // Starting from 0 means that a row at 0 points cannot be told apart from no reached reward.
  int best = 0;
  for (const MProduceRankingPointReward& row : rows) {
    if (row.rankingPoint <= points && row.rankingPoint > best) best = row.rankingPoint;
  }
  return best;
}

// Novel levels 2, 5 and 10 with level 7 give "Lv5"; with level 1 none is reached and the text is
// "Lv0".
std::string memoryStoryLevelText(const std::vector<MProduceMemoriesLevelNovel>& rows, int level) {
  int best = 0;
  for (const MProduceMemoriesLevelNovel& row : rows) {
    if (row.memoriesLevel <= level && row.memoriesLevel > best) best = row.memoriesLevel;
  }
  return formatted("Lv%d", best);
}

std::string rankingStoryPointText(const std::vector<MProduceRankingPointNovel>& rows, int points) {
  int best = 0;
  for (const MProduceRankingPointNovel& row : rows) {
    if (row.rankingPoint <= points && row.rankingPoint > best) best = row.rankingPoint;
  }
  return formatted("%dPt", best);
}

const char* heartTimelineFor(int successIndex) {
  static const char* const names[3] = { "Success", "bigSuccess", "superSuccess" };
  return byGrade(names, successIndex);
}

const char* heartChanceSoundFor(int successIndex) {
  static const char* const names[3] = { "se_produce_heart_chance_good.mp3", "se_produce_heart_chance_great.mp3",
                                        "se_produce_heart_chance_perfect.mp3" };
  return byGrade(names, successIndex);
}

const char* heartGetSoundFor(int successIndex) {
  static const char* const names[3] = { "se_produce_heart_get_short.mp3", "se_produce_heart_get_middle.mp3",
                                        "se_produce_heart_get_long.mp3" };
  return byGrade(names, successIndex);
}

int successVoiceCategoryFor(int successIndex) {
  // Grades 0 to 2 map to 1001 to 1003, just below kVoiceChance at 1004, so a further grade would
  // run into that category. Unknown grades use 1001, like the fallback in byGrade.
  if (successIndex < 0 || successIndex > 2) return 1001;
  return 1001 + successIndex;
}

// Effect names count from 1, so grade 0 gives "CCBPartsProduceSuccessEffect1". Unlike the sounds,
// the index is not limited to the three grades.
std::string successEffectName(int successIndex) { return formatted("CCBPartsProduceSuccessEffect%d", successIndex + 1); }

const char* chanceAnimationFor(bool highTension) {
  return highTension ? "CCBPartsProduceChanceHi" : "CCBPartsProduceChanceNormal";
}

const char* chanceSoundOf(bool highTension) {
  return highTension ? "se_produce_com_chance_high.mp3" : "se_produce_com_chance_normal.mp3";
}

const char* chanceTimelineFor(bool highTension) { return highTension ? "ChanceHitention" : "ChanceNormal"; }

std::string musicFor(bool highTension, int eventId) {
  return formatted(highTension ? "bgm_produce01_quest_high_event%d.mp3" : "bgm_produce01_quest_normal_event%d.mp3",
                   eventId);
}

std::string tapSoundFor(int eventId) { return formatted("se_produce01_main_tap_event%d.mp3", eventId); }

std::string itemButtonImage(int eventId, bool gray) {
  // The id is padded to four digits: event 12 gives "ui_produce_event_btn_0012.png". The music and
  // tap sound names use it unpadded.
  return formatted(gray ? "ui_produce_event_btngray_%04d.png" : "ui_produce_event_btn_%04d.png", eventId);
}

std::string helpText(int rate) { return formatted(kHelpText, rate); }

int menuSceneFor(int index) {
  switch (index) {
    case 0: return kSceneIdHome;
    case 1: return kSceneIdGacha;
    case 2: return kSceneIdShop;
    case 3: return kSceneIdEventTop;
    default: return 0;
  }
}

float messageWaitDelay(bool autoPlay) { return autoPlay ? 0.5f : 0.1f; }
float resultTalkDelay(bool autoPlay) { return autoPlay ? 1.0f : 0.1f; }
float rewardTalkDelay(bool autoPlay) { return autoPlay ? 0.7f : 0.4f; }
float highTensionTalkDelay(bool autoPlay) { return autoPlay ? 1.0f : 0.1f; }

AutoPlayEntry autoPlayOnEnter(int storedEventId, int eventId, bool storedFlag, bool characterReady) {
  AutoPlayEntry entry;
  // Another event's setting or an unready character returns the defaults: auto play off and the
  // stored keys to be reset. Otherwise the stored flag is taken over, and even a stored false
  // needs no rewriting.
  if (storedEventId != eventId || !characterReady) return entry;
  entry.autoPlay = storedFlag;
  entry.resetKeys = false;
  return entry;
}

bool hasStory(const Data::ProduceEventData& record) {
  return record.memoriesLevelNovelId != 0 || record.rankingPointNovelId != 0;
}

Entry entryOf(const Data::ProduceEventData& record) {
  Entry entry;
  // Stories are checked before modeType, so a record with mode 1 and a novel id starts with the
  // story and has no timeline. If both novel ids are set, the memory story comes first.
  if (record.memoriesLevelNovelId != 0) {
    entry.start = Entry::Start::kMemoryStory;
    return entry;
  }
  if (record.rankingPointNovelId != 0) {
    entry.start = Entry::Start::kRankingStory;
    return entry;
  }
  // start keeps its default, kQuest; only the timeline has to be set.
  if (record.modeType == 0) {
    entry.timeline = kSceneTimelineName[0];
    return entry;
  }
  if (record.modeType == 1 || record.modeType == 2) {
    entry.start = Entry::Start::kCommunication;
    entry.timeline = kSceneTimelineName[1];
    return entry;
  }
  // Any modeType other than 0, 1 or 2 ends here, with a null timeline.
  entry.start = Entry::Start::kIrregular;
  return entry;
}

// The width check comes first so that an unset size counts as not tall and nothing is divided by
// zero. 640 by 1136 gives 1.775 and is tall; 640 by 960 gives 1.5 and is not.
bool isTallScreen(float width, float height) { return width > 0 && height / width > kTallRatio; }

Placement charaAnimePlacement(int mode) {
  // Every mode but quest shares the larger, slightly lowered placement.
  if (mode == kModeQuest) return Placement { 0, 0, 0.7f };
  return Placement { 0, -10, 0.85f };
}

float charaNodeY(float layoutY, float bodyHeight, bool tall) {
  // The 16 only enters the comparison and is not added to a height that fits. With a body of 1000
  // the limit is 350: on a tall screen a layout height of 340 counts as 356, exceeds by 6 and
  // becomes 334, while on other screens 340 is kept.
  const float y = layoutY + (tall ? 16.0f : 0.0f);
  const float limit = bodyHeight * 0.35f;
  if (y <= limit) return layoutY;
  return layoutY - (y - limit);
}

}  // namespace ProduceEventPlayRules
