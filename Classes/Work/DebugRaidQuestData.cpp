// @file The debug raid tool's settings and its stand-in for the server's quest step.
#include "Classes/Work/DebugRaidQuestData.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace {

// Plays one quest step locally, changing the quest record in place and describing the outcome in a
// result record. generateResult pays the cost, draws one event, may start a fever and finally
// settles the level; applyDrop fills in the drop branch.
constexpr int kDropChoices = 5;

}  // namespace

DebugRaidQuestData* DebugRaidQuestData::sharedData() {
  static DebugRaidQuestData data;
  return &data;
}

void DebugRaidQuestData::applyDrop(int which, Data::RaidQuestData* quest, RaidQuestResultData* result) const {
  switch (which) {
    case 0:
      result->dropKind = RaidQuestResultData::kDropQuestPoint;
      result->count = kQuestPointDrop;
      // The gain is capped but the reported count is not: at vital 90 of 100 the quest gains 10
      // while the result says 25.
      quest->vital = std::min(quest->maxVital, quest->vital + kQuestPointDrop);
      break;
    case 1:
      result->dropKind = RaidQuestResultData::kDropBattlePoint;
      result->count = kBattlePointDrop;
      quest->battlePoint = std::min(kBattlePointMax, quest->battlePoint + kBattlePointDrop);
      break;
    case 2:
      result->dropKind = RaidQuestResultData::kDropCoin;
      result->count = kCoinDrop;
      quest->coin += kCoinDrop;
      break;
    case 3:
      result->dropKind = RaidQuestResultData::kDropBondPoint;
      result->count = kBondPointDrop;
      quest->bondPoint += kBondPointDrop;
      break;
    default:
      result->dropKind = RaidQuestResultData::kDropCard;
      result->cardId = kDropCardId;
      result->count = kDropCardId;
      if (quest->cardCount < quest->maxCardCount) ++quest->cardCount;
      break;
  }
}

bool DebugRaidQuestData::generateResult(long now, Data::RaidQuestData* quest, RaidQuestResultData* result) const {
  *result = RaidQuestResultData();
  if (quest->vital < quest->vitalCost) return false;
  engine::Random* random = engine::Random::getInstance();
  quest->vital -= quest->vitalCost;
  quest->exp += quest->expPerStep;
  quest->coin += kCoinPerStep;

  // The rates are stacked into bands. With 33, 33 and 34, a draw of 32 brings nothing, 33 a drop
  // and 66 a boss.
  const int draw = static_cast<int>(random->nextBelow(100));
  if (draw >= nothingRate + dropRate + bossRate) {
    // Rates that leave a gap bring nothing there.
  } else if (draw >= nothingRate + dropRate) {
    result->boss = true;
    result->bossId = kBossId;
  } else if (draw >= nothingRate) {
    applyDrop(static_cast<int>(random->nextBelow(kDropChoices)), quest, result);
  }

  // The fever draw is made only when no fever is running, so a running one is never extended.
  if (quest->feverEndTime <= now && static_cast<int>(random->nextBelow(100)) < feverRate) {
    result->feverStarted = true;
    quest->feverEndTime = static_cast<int>(now + kFeverSeconds);
  }

  // At most one level per step; surplus experience carries over. With 103 of 100, 3 remain and the
  // next level needs 110. The refill comes last so that it uses the raised maxVital.
  if (quest->exp >= quest->nextLevelExp) {
    result->levelUp = true;
    quest->exp -= quest->nextLevelExp;
    quest->nextLevelExp += 10;
    quest->maxCardCount += 1;
    quest->maxVital += 1;
    quest->reserved17 += 2;
    quest->vital = quest->maxVital;
  }
  return true;
}
