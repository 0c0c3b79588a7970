// @file The raid quest walk's decisions that need no scene.
#include "Classes/ccb/scene/raid/RaidQuestRules.h"

#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/RowFiller.h"

namespace RaidQuestRules {

namespace {

// A full-width space, so a guide line without text is still not an empty string.
constexpr const char* kBlankLine = "\u3000";
constexpr int kBlankLineFace = 2;
// The battle points `recordAfterStep` writes on a level up, whatever the player's figure says.
constexpr int kLevelUpPoints = 5;

// The match is exact and case-sensitive, and a result type that matches none of the names tested
// leaves the step without a level up, drop or boss.
bool isType(const Work::APIRaidQuestExecuteParam& step, const char* type) {
  return std::strcmp(step.resultType, type) == 0;
}

}  // namespace

const char* const kButtonAnimetionName[5] = {
    "NormalAdvance", "PushAdvance", "NormalRecovery", "PushRecovery", "PushingAdvance",
};

// Reward types not listed become `kDropNone`, so the step then counts as one without a known drop.
int dropKindForRewardType(int rewardType) {
  switch (rewardType) {
    case 2: return RaidQuestResultData::kDropCard;
    case 11: return RaidQuestResultData::kDropCoin;
    case 14: return RaidQuestResultData::kDropBondPoint;
    case 15: return RaidQuestResultData::kDropQuestPoint;
    case 16: return RaidQuestResultData::kDropBattlePoint;
    default: return RaidQuestResultData::kDropNone;
  }
}

RaidQuestResultData resultOfStep(const Work::APIRaidQuestExecuteParam& step, const MRaidBoss* boss) {
  RaidQuestResultData result;
  if (isType(step, "LEVEL_UP")) {
    result.levelUp = true;
  } else if (isType(step, "CARD_REWARD")) {
    result.dropKind = dropKindForRewardType(step.getRewardType);
    if (result.dropKind == RaidQuestResultData::kDropCard) {
      result.cardId = step.getRewardId;
      result.count = step.getRewardId;
    } else {
      result.count = step.getRewardCount;
    }
  } else if (isType(step, "BOSS")) {
    result.boss = true;
    result.bossId = step.encountBossId;
    // Without a boss row the boss is still reported, only not as rare.
    result.rareBoss = boss && boss->rarityType > 1;
  }
  // Set outside the chain above, since a fever can start on a step of whichever type.
  result.feverStarted = step.feverModeOccurrenceFlg;
  return result;
}

Data::RaidQuestData recordAfterStep(const Data::RaidQuestData& previous, const Work::APIRaidQuestExecuteParam& step,
                                    const PlayerFigures& player) {
  // Starts from a copy so that fields not written below keep their earlier values.
  Data::RaidQuestData record = previous;
  record.battlePoint = player.battlePoint;
  // The more specific figure wins by coming later: with 2 points in the player's figures, a level
  // up records 5, and a battle point drop records the step's `pvpOffensePoint`.
  if (isType(step, "LEVEL_UP")) record.battlePoint = kLevelUpPoints;
  if (isType(step, "CARD_REWARD") && dropKindForRewardType(step.getRewardType) == RaidQuestResultData::kDropBattlePoint) {
    record.battlePoint = step.pvpOffensePoint;
  }
  record.feverEndTime = static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(step.feverModeEndDatetime));
  record.maxVital = step.maxVital;
  record.vitalCost = step.decreaseVital;
  record.expPerStep = step.addExp;
  record.raidPoint = step.raidPoint;
  record.nextLevelExp = player.nextLevelExp;
  record.vital = player.vital;
  record.exp = player.exp;
  record.coin = player.coin;
  record.bondPoint = player.bondPoint;
  record.cardCount = player.cardCount;
  record.maxCardCount = player.maxCardCount;
  return record;
}

Gauges gaugesOf(const Data::RaidQuestData& record) {
  return Gauges { record.vital, record.maxVital, record.exp, record.nextLevelExp, record.raidPoint };
}

// Where the gauges should run to, worked out from the record before the step. With vital 40, cost
// 5, exp 90, 20 per step and 100 for the next level, the targets are vital 35 and exp 110; on a
// level up exp stops at 100, the full bar.
Gauges gaugeTargets(const Data::RaidQuestData& previous, bool levelUp) {
  Gauges target = gaugesOf(previous);
  target.vital = previous.vital - previous.vitalCost;
  target.exp = levelUp ? previous.nextLevelExp : previous.exp + previous.expPerStep;
  return target;
}

// Vital equal to the cost is still enough for a step; only less than the cost counts as out of
// points.
bool isOutOfPointsStep(const Data::RaidQuestData& current, const RaidQuestResultData& result) {
  return current.vital < current.vitalCost && !result.hasDrop() && !result.boss && !result.feverStarted;
}

Scenery sceneryAfterStep(const Data::RaidQuestData& current, const RaidQuestResultData& result, bool normalResult,
                         Scenery scenery, bool holding, int holdCount) {
  // The order of the tests matters: running out of points is decided first and only stops a dash,
  // leaving other sceneries alone. After that, a held button starts a dash from a hold count of 2,
  // and a running dash lasts while the button is held.
  if (isOutOfPointsStep(current, result)) return scenery == kSceneryDash ? kSceneryIdle : scenery;
  if (result.boss) return kSceneryIdle;
  if (!normalResult || result.feverStarted) return kSceneryOneStep;
  if (scenery == kSceneryDash) return holding ? kSceneryDash : kSceneryIdle;
  if (holding && holdCount > 1) return kSceneryDash;
  return kSceneryOneStep;
}

Status statusAfterStep(const RaidQuestResultData& result) {
  if (result.feverStarted) return kStatusFever;
  if (!result.hasDrop() && !result.boss && !result.levelUp) return kStatusTapWait;
  return kStatusMessageWait;
}

// One line is chosen even when several things happened, fever before level up before boss before
// drop. Cards, coins and bond points share the item drop line.
Situation situationOf(const RaidQuestResultData& result) {
  if (result.feverStarted) return kSituationFever;
  if (result.levelUp) return kSituationLevelUp;
  if (result.boss) return kSituationBoss;
  switch (result.dropKind) {
    case RaidQuestResultData::kDropNone: return kSituationOutOfPoints;
    case RaidQuestResultData::kDropQuestPoint:
    case RaidQuestResultData::kDropBattlePoint: return kSituationPointDrop;
    default: return kSituationItemDrop;
  }
}

Status statusAfterMessage(const RaidQuestResultData& result) {
  // The drop comes before the fever here, unlike in `situationOf`, so a step with both shows its
  // item first.
  if (result.hasDrop()) return kStatusDropItem;
  if (result.feverStarted) return kStatusFever;
  if (result.levelUp) return kStatusLevelup;
  if (result.boss) return kStatusRaid;
  return kStatusNotQuestPoint;
}

Status statusAfterFever(const RaidQuestResultData& result) {
  // Going back to the message wait lets `statusAfterMessage` pick the drop, which it tests before
  // the fever.
  if (result.hasDrop()) return kStatusMessageWait;
  if (result.boss) return kStatusRaid;
  if (result.levelUp) return kStatusMessageWait;
  return kStatusTapWait;
}

Status statusAfterLevelup(const RaidQuestResultData& result) {
  return result.boss ? kStatusRaid : kStatusTapWait;
}

int questPointBefore(int previousVital, int count, int maxVital, int vital) {
  // If the gain would pass the maximum, subtracting it from the capped vital gives too little.
  // From 90 of 100 with a gain of 20, 100 - 20 would be 80, so the earlier 90 is used; from 50, 70
  // - 20 gives 50.
  return previousVital + count > maxVital ? previousVital : vital - count;
}

bool isCardBoxFull(int cardCount, int maxCardCount) { return cardCount >= maxCardCount; }

std::string guideText(const char* serif) {
  if (!serif || !*serif) return kBlankLine;
  std::string text;
  for (const char* c = serif; *c; ++c) {
    // Turns the two characters backslash and n into one line break. Reading `c[1]` stays in
    // bounds, as after the last character it is the terminating NUL.
    if (c[0] == '\\' && c[1] == 'n') {
      text += '\n';
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}

RaidQuestMessageData messageFrom(const std::vector<MRaidVoice>& rows, long pick) {
  RaidQuestMessageData message;
  // Must come before the modulo below, which would divide by 0 without rows.
  if (rows.empty()) {
    Data::RowFiller::copyText(message.text, sizeof message.text, kBlankLine);
    message.faceId = kBlankLineFace;
    return message;
  }
  // A negative pick is mirrored and then wrapped: with 3 rows, -7 becomes 7 and takes row 1.
  const MRaidVoice& row = rows[static_cast<size_t>(pick < 0 ? -pick : pick) % rows.size()];
  Data::RowFiller::copyText(message.text, sizeof message.text, guideText(row.serif));
  Data::RowFiller::copyText(message.actionName, sizeof message.actionName, row.actionType);
  Data::RowFiller::copyText(message.emotionName, sizeof message.emotionName, row.emotionType);
  message.faceId = row.faceType;
  message.voiceId = row.voiceId;
  return message;
}

bool autoPlayOnEnter(int storedEventId, int eventId, bool storedFlag, bool characterReady) {
  // The stored flag counts only for the event it was stored with.
  return storedEventId == eventId && characterReady && storedFlag;
}

}  // namespace RaidQuestRules
