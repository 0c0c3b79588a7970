// @file Facade of the produce-event data: the event's quests, memories levels, communications, rankings, stories and special cards joined with the player's produce rows.
#include "data/work/ProduceEventDataWork.h"

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

// A negative int turns into a very large unsigned value, -1 into 4294967295. So a negative
// threshold counts as higher than any non-negative value reached, and a negative value reached
// lies above every non-negative threshold.
unsigned int asUnsigned(int value) { return static_cast<unsigned int>(value); }

// Copies the row of the greatest threshold among the matching rows whose threshold is at most
// `reached` (unsigned); the earlier row wins a tie. False, `out` untouched, when none qualifies.
template <class Row, class Matches, class Threshold>
bool copyTheMost(const std::vector<Row*>& rows, unsigned int reached, Row* out, Matches matches, Threshold threshold) {
  // Points into the table while the search runs, so only the final winner is copied and `out`
  // stays as it was until then.
  const Row* best = nullptr;
  for (const Row* row : rows) {
    // The null test has to come first, because `matches` takes the row by reference.
    if (!row || !matches(*row)) continue;
    const unsigned int value = asUnsigned(threshold(*row));
    // With thresholds 100, 500 and 1000 and 700 reached, the row of 1000 drops out here and the
    // row of 500 ends up as the best. A threshold equal to `reached` still qualifies.
    if (value > reached) continue;
    // The whole list is scanned, so the rows need not be sorted by threshold. Using `<=` rather
    // than `<` is what keeps the earlier row on a tie: a second row of 500 does not replace the
    // first.
    if (best && value <= asUnsigned(threshold(*best))) continue;
    best = row;
  }
  // A null `out` also gives false, even when a row qualified, so callers cannot use a null `out`
  // as a pure existence test.
  if (!best || !out) return false;
  *out = *best;
  return true;
}

}  // namespace

// The table holder is fetched from the manager on each call and not kept here. Callers dereference
// the result at once, so the manager and its produce data have to exist before any lookup runs.
MProduceEventData* ProduceEventDataWork::holder() { return MDataManager::sharedManager()->getMProduceEventData(); }

// The player's rows come from a different manager than the master rows. The same condition holds
// as for holder(): the pointer is used without a null test.
IUserProduceEventData* ProduceEventDataWork::userProduce() {
  return UserDataManager::sharedManager()->getUserProduceEventData();
}

// Loading is a step of its own: none of the lookups below calls this method.
void ProduceEventDataWork::loadMasterData() { holder()->loadMasterData(); }

// ---- the player's rows

bool ProduceEventDataWork::getIUserProduce(int userId, int eventId, IUserProduce* out) {
  // Both ids have to match, as the table is not limited to one player or one event. The false
  // result tells the caller that the player has no row for the event.
  return copyFirst(userProduce()->getIUserProduceListAll(), out,
                   [=](const IUserProduce& row) { return row.userId == userId && row.eventId == eventId; });
}

// The quest id is matched together with player and event, so progress under another event is not
// picked up for the same quest id.
bool ProduceEventDataWork::getIUserProduceQuest(int userId, int eventId, int produceQuestId, IUserProduceQuest* out) {
  return copyFirst(userProduce()->getIUserProduceQuestListAll(), out, [=](const IUserProduceQuest& row) {
    return row.userId == userId && row.eventId == eventId && row.produceQuestId == produceQuestId;
  });
}

// The result is true whatever the user data object does with the row, so it tells the caller
// nothing about whether an existing row was replaced or a new one added.
bool ProduceEventDataWork::setIUserProduce(const IUserProduce& row) {
  userProduce()->setIUserProduce(row);
  return true;
}

// Like setIUserProduce, this reports true unconditionally. The row is handed over as it is, with
// no check that its event or quest exists in the master tables.
bool ProduceEventDataWork::setIUserProduceQuest(const IUserProduceQuest& row) {
  userProduce()->setIUserProduceQuest(row);
  return true;
}

// The vector holds rows by value, so editing an element leaves the held table as it was. A change
// has to go back through setIUserProduce.
std::vector<IUserProduce> ProduceEventDataWork::getIUserProduceListAll() {
  return copies(userProduce()->getIUserProduceListAll());
}

// No filter by player or event is applied here; a caller that wants one quest of one player uses
// getIUserProduceQuest.
std::vector<IUserProduceQuest> ProduceEventDataWork::getIUserProduceQuestListAll() {
  return copies(userProduce()->getIUserProduceQuestListAll());
}

// ---- master rows

bool ProduceEventDataWork::getMProduceEvent(int eventId, MProduceEvent* out) {
  return copyFirst(holder()->getMProduceEventListAll(), out,
                   [=](const MProduceEvent& row) { return row.eventId == eventId; });
}

// A quest row is identified by event and quest id together, the same pair most quest-related
// tables below are searched by.
bool ProduceEventDataWork::getMProduceQuest(int eventId, int produceQuestId, MProduceQuest* out) {
  return copyFirst(holder()->getMProduceQuestListAll(), out, [=](const MProduceQuest& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId;
  });
}

// The item id alone decides here, with no event given. Use getProduceQuestItem when the event and
// the item type are known instead of the id.
bool ProduceEventDataWork::getMProduceQuestItem(int produceItemId, MProduceQuestItem* out) {
  return copyFirst(holder()->getMProduceQuestItemListAll(), out,
                   [=](const MProduceQuestItem& row) { return row.produceItemId == produceItemId; });
}

// If an event has several items of one type, only the first one found is copied; the others are
// reachable through getMProduceQuestItemListAll.
bool ProduceEventDataWork::getProduceQuestItem(int eventId, int produceItemType, MProduceQuestItem* out) {
  return copyFirst(holder()->getMProduceQuestItemListAll(), out, [=](const MProduceQuestItem& row) {
    return row.eventId == eventId && row.produceItemType == produceItemType;
  });
}

// The level has to be equal. A level without a reward row of its own gives false and does not fall
// back to a lower level.
bool ProduceEventDataWork::getMProduceQuestReward(int eventId, int produceQuestId, int memoriesLevel,
                                                  MProduceQuestReward* out) {
  return copyFirst(holder()->getMProduceQuestRewardListAll(), out, [=](const MProduceQuestReward& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel;
  });
}

// `internalNumber` picks one card within the drop group, so a single call never yields the whole
// group.
bool ProduceEventDataWork::getMProduceDropCard(int produceQuestDropCardGroupId, int internalNumber,
                                               MProduceDropCard* out) {
  return copyFirst(holder()->getMProduceDropCardListAll(), out, [=](const MProduceDropCard& row) {
    return row.produceQuestDropCardGroupId == produceQuestDropCardGroupId && row.internalNumber == internalNumber;
  });
}

// Finds the row of exactly this level. For all levels of the quest, use
// getProduceMemoriesLevelList, which filters by the same event and quest.
bool ProduceEventDataWork::getMProduceMemoriesLevel(int eventId, int produceQuestId, int memoriesLevel,
                                                    MProduceMemoriesLevel* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelListAll(), out, [=](const MProduceMemoriesLevel& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel;
  });
}

// The key is the pattern and the item; no event or quest takes part, so the caller has to bring a
// pattern id that already belongs to its quest.
bool ProduceEventDataWork::getMProduceSuccessPattern(int successPatternId, int produceItemId,
                                                     MProduceSuccessPattern* out) {
  return copyFirst(holder()->getMProduceSuccessPatternListAll(), out, [=](const MProduceSuccessPattern& row) {
    return row.successPatternId == successPatternId && row.produceItemId == produceItemId;
  });
}

// All four values have to match: the same communication type has separate rows for separate
// success types.
bool ProduceEventDataWork::getMProduceMemoriesReward(int eventId, int produceQuestId, int communicationType,
                                                     int successType, MProduceMemoriesReward* out) {
  return copyFirst(holder()->getMProduceMemoriesRewardListAll(), out, [=](const MProduceMemoriesReward& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId &&
           row.communicationType == communicationType && row.successType == successType;
  });
}

// One level can have several reward rows, told apart by `internalNumber`. To get them together,
// call getProduceMemoriesLevelRewardListAllByMemoriesLevel with the same first three values.
bool ProduceEventDataWork::getMProduceMemoriesLevelReward(int eventId, int produceQuestId, int memoriesLevel,
                                                          int internalNumber, MProduceMemoriesLevelReward* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelRewardListAll(), out, [=](const MProduceMemoriesLevelReward& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel &&
           row.internalNumber == internalNumber;
  });
}

// Equality only: with rows at levels 5 and 10, asking for level 7 gives false here, while
// getProduceMemoriesLevelNovelTheMost copies the row of level 5.
bool ProduceEventDataWork::getMProduceMemoriesLevelNovel(int eventId, int produceQuestId, int memoriesLevel,
                                                         MProduceMemoriesLevelNovel* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelNovelListAll(), out, [=](const MProduceMemoriesLevelNovel& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel;
  });
}

// `selfType` is not part of this key, although the list variant
// getProduceMemoriesLevelSerifListAll filters by it. The copied row can therefore be of any
// `selfType`.
bool ProduceEventDataWork::getMProduceMemoriesLevelSerif(int eventId, int produceQuestId, int memoriesLevel,
                                                         int internalNumber, MProduceMemoriesLevelSerif* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelSerifListAll(), out, [=](const MProduceMemoriesLevelSerif& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel &&
           row.internalNumber == internalNumber;
  });
}

bool ProduceEventDataWork::getMProduceMemoriesLevelClearResource(int eventId, int produceQuestId, int memoriesLevel,
                                                                 MProduceMemoriesLevelClearResource* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelClearResourceListAll(), out,
                   [=](const MProduceMemoriesLevelClearResource& row) {
                     return row.eventId == eventId && row.produceQuestId == produceQuestId &&
                            row.memoriesLevel == memoriesLevel;
                   });
}

// This overload ignores the level bounds. When a quest has several range rows, the one copied
// depends on their order in the table.
bool ProduceEventDataWork::getMProduceMemoriesLevelRangeImg(int eventId, int produceQuestId,
                                                            MProduceMemoriesLevelRangeImg* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelRangeImgListAll(), out,
                   [=](const MProduceMemoriesLevelRangeImg& row) {
                     return row.eventId == eventId && row.produceQuestId == produceQuestId;
                   });
}

// The bounds are compared for equality and serve as a key, not as a range test: asking for 3 to 5
// does not find a row of 1 to 10. To find the range around a level, use
// getProduceMemoriesLevelRangeImg.
bool ProduceEventDataWork::getMProduceMemoriesLevelRangeImg(int eventId, int produceQuestId, int fromMemoriesLevel,
                                                            int toMemoriesLevel, MProduceMemoriesLevelRangeImg* out) {
  return copyFirst(holder()->getMProduceMemoriesLevelRangeImgListAll(), out,
                   [=](const MProduceMemoriesLevelRangeImg& row) {
                     return row.eventId == eventId && row.produceQuestId == produceQuestId &&
                            row.fromMemoriesLevel == fromMemoriesLevel && row.toMemoriesLevel == toMemoriesLevel;
                   });
}

// Finds the row whose range contains the level, both ends included. A range of 11 to 20 matches
// levels 11 and 20 but not 21. If ranges overlap, the first matching row is taken.
bool ProduceEventDataWork::getProduceMemoriesLevelRangeImg(int eventId, int produceQuestId, int memoriesLevel,
                                                           MProduceMemoriesLevelRangeImg* out) {
  // Converted once, outside the predicate, so that all three numbers in the range test are
  // compared as unsigned.
  const unsigned int level = asUnsigned(memoriesLevel);
  return copyFirst(holder()->getMProduceMemoriesLevelRangeImgListAll(), out,
                   [=](const MProduceMemoriesLevelRangeImg& row) {
                     // Because of the unsigned comparison, an upper bound of -1 becomes the
                     // largest value and leaves the range open at the top. A negative lower bound
                     // can be matched only by a negative level.
                     return row.eventId == eventId && row.produceQuestId == produceQuestId &&
                            asUnsigned(row.fromMemoriesLevel) <= level && level <= asUnsigned(row.toMemoriesLevel);
                   });
}

// The event has one lookup key per mode type; the quest plays no part in choosing the
// communication row.
bool ProduceEventDataWork::getMProduceCommunication(int eventId, int memoriesModeType, MProduceCommunication* out) {
  return copyFirst(holder()->getMProduceCommunicationListAll(), out, [=](const MProduceCommunication& row) {
    return row.eventId == eventId && row.memoriesModeType == memoriesModeType;
  });
}

// Picks a single line by its number. getProduceSuccessTypeSerifListAll takes the same values
// without `internalNumber` and gives all the lines to choose from.
bool ProduceEventDataWork::getMProduceSuccessTypeSerif(int eventId, int characterId, int successType,
                                                       int internalNumber, MProduceSuccessTypeSerif* out) {
  return copyFirst(holder()->getMProduceSuccessTypeSerifListAll(), out, [=](const MProduceSuccessTypeSerif& row) {
    return row.eventId == eventId && row.characterId == characterId && row.successType == successType &&
           row.internalNumber == internalNumber;
  });
}

// Takes the first voice row of the category for this quest; further rows of the same category are
// not reported.
bool ProduceEventDataWork::getMProduceVoice(int eventId, int produceQuestId, int eventVoiceCategoryType,
                                            MProduceVoice* out) {
  return copyFirst(holder()->getMProduceVoiceListAll(), out, [=](const MProduceVoice& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId &&
           row.eventVoiceCategoryType == eventVoiceCategoryType;
  });
}

// `rankingPoint` is the threshold written in the row, not the player's total. With a row at 200, a
// total of 250 gives false; getProduceRankingPointRewardTheMost resolves a total.
bool ProduceEventDataWork::getMProduceRankingPointReward(int eventId, int rankingPoint, int internalNumber,
                                                         MProduceRankingPointReward* out) {
  return copyFirst(holder()->getMProduceRankingPointRewardListAll(), out, [=](const MProduceRankingPointReward& row) {
    return row.eventId == eventId && row.rankingPoint == rankingPoint && row.internalNumber == internalNumber;
  });
}

// An exact threshold is expected here as well. For points that lie between two thresholds, use
// getProduceRankingPointNovelTheMost.
bool ProduceEventDataWork::getMProduceRankingPointNovel(int eventId, int rankingPoint, MProduceRankingPointNovel* out) {
  return copyFirst(holder()->getMProduceRankingPointNovelListAll(), out, [=](const MProduceRankingPointNovel& row) {
    return row.eventId == eventId && row.rankingPoint == rankingPoint;
  });
}

// Goes from a reward row's id to its resource, without event or points.
// getProduceRankingPointResourceTheMost reaches the same table through the event and the points
// instead.
bool ProduceEventDataWork::getMProduceRankingPointResource(int produceRankingPointRewardId,
                                                           MProduceRankingPointResource* out) {
  return copyFirst(holder()->getMProduceRankingPointResourceListAll(), out,
                   [=](const MProduceRankingPointResource& row) {
                     return row.produceRankingPointRewardId == produceRankingPointRewardId;
                   });
}

// The two ranks are the exact bounds of a reward row. With a row of 1 to 10, asking for 5 to 5
// gives false, so a player's own rank cannot be passed as both bounds to find the range around it.
bool ProduceEventDataWork::getMProduceRankingRankReward(int eventId, int fromRank, int toRank, int internalNumber,
                                                        MProduceRankingRankReward* out) {
  return copyFirst(holder()->getMProduceRankingRankRewardListAll(), out, [=](const MProduceRankingRankReward& row) {
    return row.eventId == eventId && row.fromRank == fromRank && row.toRank == toRank &&
           row.internalNumber == internalNumber;
  });
}

// All six values must match. The limit break count is compared for equality, so a row for count 3
// does not serve a card at count 4.
bool ProduceEventDataWork::getMProduceSpecialCard(int eventId, int cardId, int limitBreakCount, int convergeCount,
                                                  int effectType, int successType, MProduceSpecialCard* out) {
  return copyFirst(holder()->getMProduceSpecialCardListAll(), out, [=](const MProduceSpecialCard& row) {
    return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount &&
           row.convergeCount == convergeCount && row.effectType == effectType && row.successType == successType;
  });
}

// Leaves out `convergeCount`, `effectType` and `successType`, so one row for the card at this
// limit break count is enough. A true result does not promise that getMProduceSpecialCard finds a
// row for a particular effect.
bool ProduceEventDataWork::isMProduceSpecialCard(int eventId, int cardId, int limitBreakCount) {
  // Only the pointer is tested, so no row is copied for a yes-or-no answer.
  return FacadeQuery::first(holder()->getMProduceSpecialCardListAll(), [=](const MProduceSpecialCard& row) {
           return row.eventId == eventId && row.cardId == cardId && row.limitBreakCount == limitBreakCount;
         }) != nullptr;
}

// ---- thresholds reached

bool ProduceEventDataWork::getProduceRankingPointRewardTheMost(int eventId, int rankingPoint,
                                                               MProduceRankingPointReward* out) {
  // With rows at 1000 and 2000, a total of 1500 yields the row of 1000. Several rewards can share
  // a threshold and only the first of them is copied; pass its `rankingPoint` to
  // getProduceRankingPointRewardListAllByRankingPoint to get the rest.
  return copyTheMost(
      holder()->getMProduceRankingPointRewardListAll(), asUnsigned(rankingPoint), out,
      [=](const MProduceRankingPointReward& row) { return row.eventId == eventId; },
      [](const MProduceRankingPointReward& row) { return row.rankingPoint; });
}

// Gives false as long as the points are below the event's lowest threshold, so a caller has to
// expect that no story is reached yet.
bool ProduceEventDataWork::getProduceRankingPointNovelTheMost(int eventId, int rankingPoint,
                                                              MProduceRankingPointNovel* out) {
  return copyTheMost(
      holder()->getMProduceRankingPointNovelListAll(), asUnsigned(rankingPoint), out,
      [=](const MProduceRankingPointNovel& row) { return row.eventId == eventId; },
      [](const MProduceRankingPointNovel& row) { return row.rankingPoint; });
}

// The event filter is needed because thresholds of all events share the table; without it a higher
// threshold of another event could win.
bool ProduceEventDataWork::getProduceRankingPointResourceTheMost(int eventId, int rankingPoint,
                                                                 MProduceRankingPointResource* out) {
  return copyTheMost(
      holder()->getMProduceRankingPointResourceListAll(), asUnsigned(rankingPoint), out,
      [=](const MProduceRankingPointResource& row) { return row.eventId == eventId; },
      [](const MProduceRankingPointResource& row) { return row.rankingPoint; });
}

// Here the memories level is the threshold, and event and quest narrow the rows. Rows at levels 3
// and 6 give the row of 3 for levels 3 to 5 and nothing for level 2.
bool ProduceEventDataWork::getProduceMemoriesLevelNovelTheMost(int eventId, int produceQuestId, int memoriesLevel,
                                                               MProduceMemoriesLevelNovel* out) {
  return copyTheMost(
      holder()->getMProduceMemoriesLevelNovelListAll(), asUnsigned(memoriesLevel), out,
      [=](const MProduceMemoriesLevelNovel& row) {
        return row.eventId == eventId && row.produceQuestId == produceQuestId;
      },
      [](const MProduceMemoriesLevelNovel& row) { return row.memoriesLevel; });
}

// ---- lists

std::vector<MProduceQuest> ProduceEventDataWork::getMProduceQuestListByEventId(int eventId) {
  return copies(holder()->getMProduceQuestListAll(), [=](const MProduceQuest& row) { return row.eventId == eventId; });
}

// Returns the level rows of one quest without any comparison to the level reached; that choice is
// left to the caller.
std::vector<MProduceMemoriesLevel> ProduceEventDataWork::getProduceMemoriesLevelList(int eventId, int produceQuestId) {
  return copies(holder()->getMProduceMemoriesLevelListAll(), [=](const MProduceMemoriesLevel& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId;
  });
}

// Despite the ending of its name this is a filtered list: one quest of one event, with the rewards
// of all its levels mixed.
std::vector<MProduceMemoriesLevelReward> ProduceEventDataWork::getProduceMemoriesLevelRewardListAll(
    int eventId, int produceQuestId) {
  return copies(holder()->getMProduceMemoriesLevelRewardListAll(), [=](const MProduceMemoriesLevelReward& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId;
  });
}

// Takes only rewards attached to exactly this level. Rewards of lower levels are not added up, so
// a jump over several levels needs one call per level.
std::vector<MProduceMemoriesLevelReward> ProduceEventDataWork::getProduceMemoriesLevelRewardListAllByMemoriesLevel(
    int eventId, int produceQuestId, int memoriesLevel) {
  return copies(holder()->getMProduceMemoriesLevelRewardListAll(), [=](const MProduceMemoriesLevelReward& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel;
  });
}

// Narrows the lines of one level further by `selfType`, and leaves `internalNumber` open so that
// each matching line is included.
std::vector<MProduceMemoriesLevelSerif> ProduceEventDataWork::getProduceMemoriesLevelSerifListAll(int eventId,
                                                                                                  int produceQuestId,
                                                                                                  int memoriesLevel,
                                                                                                  int selfType) {
  return copies(holder()->getMProduceMemoriesLevelSerifListAll(), [=](const MProduceMemoriesLevelSerif& row) {
    return row.eventId == eventId && row.produceQuestId == produceQuestId && row.memoriesLevel == memoriesLevel &&
           row.selfType == selfType;
  });
}

// Success type and character both have to match, so a character without lines for this outcome
// gives an empty list.
std::vector<MProduceSuccessTypeSerif> ProduceEventDataWork::getProduceSuccessTypeSerifListAll(int eventId,
                                                                                              int characterId,
                                                                                              int successType) {
  return copies(holder()->getMProduceSuccessTypeSerifListAll(), [=](const MProduceSuccessTypeSerif& row) {
    return row.eventId == eventId && row.characterId == characterId && row.successType == successType;
  });
}

// Contains all thresholds of the event, whether reached or not.
std::vector<MProduceRankingPointReward> ProduceEventDataWork::getProduceRankingPointRewardListAll(int eventId) {
  return copies(holder()->getMProduceRankingPointRewardListAll(),
                [=](const MProduceRankingPointReward& row) { return row.eventId == eventId; });
}

// Collects the rewards that share one threshold. The points have to equal that threshold; an
// arbitrary total usually matches no row.
std::vector<MProduceRankingPointReward> ProduceEventDataWork::getProduceRankingPointRewardListAllByRankingPoint(
    int eventId, int rankingPoint) {
  return copies(holder()->getMProduceRankingPointRewardListAll(), [=](const MProduceRankingPointReward& row) {
    return row.eventId == eventId && row.rankingPoint == rankingPoint;
  });
}

std::vector<MProduceRankingPointNovel> ProduceEventDataWork::getMProduceRankingPointNovelListWithEventId(int eventId) {
  return copies(holder()->getMProduceRankingPointNovelListAll(),
                [=](const MProduceRankingPointNovel& row) { return row.eventId == eventId; });
}

// Filters by event alone, so stories of different quests come back together and `produceQuestId`
// has to be read from each row.
std::vector<MProduceMemoriesLevelNovel> ProduceEventDataWork::getMProduceMemoriesLevelNovelListWithEventId(
    int eventId) {
  return copies(holder()->getMProduceMemoriesLevelNovelListAll(),
                [=](const MProduceMemoriesLevelNovel& row) { return row.eventId == eventId; });
}

// ---- whole tables

std::vector<MProduceEvent> ProduceEventDataWork::getMProduceEventListAll() {
  // Without a predicate the whole table is copied. The methods of this group cost a full copy per
  // call, so a lookup by key is cheaper when one row is wanted.
  return copies(holder()->getMProduceEventListAll());
}

std::vector<MProduceQuest> ProduceEventDataWork::getMProduceQuestListAll() {
  return copies(holder()->getMProduceQuestListAll());
}

std::vector<MProduceQuestItem> ProduceEventDataWork::getMProduceQuestItemListAll() {
  return copies(holder()->getMProduceQuestItemListAll());
}

std::vector<MProduceQuestReward> ProduceEventDataWork::getMProduceQuestRewardListAll() {
  return copies(holder()->getMProduceQuestRewardListAll());
}

std::vector<MProduceDropCard> ProduceEventDataWork::getMProduceDropCardListAll() {
  return copies(holder()->getMProduceDropCardListAll());
}

std::vector<MProduceMemoriesLevel> ProduceEventDataWork::getMProduceMemoriesLevelListAll() {
  return copies(holder()->getMProduceMemoriesLevelListAll());
}

std::vector<MProduceSuccessPattern> ProduceEventDataWork::getMProduceSuccessPatternListAll() {
  return copies(holder()->getMProduceSuccessPatternListAll());
}

std::vector<MProduceMemoriesReward> ProduceEventDataWork::getMProduceMemoriesRewardListAll() {
  return copies(holder()->getMProduceMemoriesRewardListAll());
}

// Differs from getProduceMemoriesLevelRewardListAll by the M in the name and by its scope: this
// one spans all events and quests.
std::vector<MProduceMemoriesLevelReward> ProduceEventDataWork::getMProduceMemoriesLevelRewardListAll() {
  return copies(holder()->getMProduceMemoriesLevelRewardListAll());
}

std::vector<MProduceMemoriesLevelNovel> ProduceEventDataWork::getMProduceMemoriesLevelNovelListAll() {
  return copies(holder()->getMProduceMemoriesLevelNovelListAll());
}

// The unfiltered counterpart of getProduceMemoriesLevelSerifListAll, with lines of every
// `selfType`.
std::vector<MProduceMemoriesLevelSerif> ProduceEventDataWork::getMProduceMemoriesLevelSerifListAll() {
  return copies(holder()->getMProduceMemoriesLevelSerifListAll());
}

std::vector<MProduceMemoriesLevelClearResource> ProduceEventDataWork::getMProduceMemoriesLevelClearResourceListAll() {
  return copies(holder()->getMProduceMemoriesLevelClearResourceListAll());
}

std::vector<MProduceMemoriesLevelRangeImg> ProduceEventDataWork::getMProduceMemoriesLevelRangeImgListAll() {
  return copies(holder()->getMProduceMemoriesLevelRangeImgListAll());
}

std::vector<MProduceCommunication> ProduceEventDataWork::getMProduceCommunicationListAll() {
  return copies(holder()->getMProduceCommunicationListAll());
}

std::vector<MProduceSuccessTypeSerif> ProduceEventDataWork::getMProduceSuccessTypeSerifListAll() {
  return copies(holder()->getMProduceSuccessTypeSerifListAll());
}

std::vector<MProduceVoice> ProduceEventDataWork::getMProduceVoiceListAll() {
  return copies(holder()->getMProduceVoiceListAll());
}

// Rows of different events are mixed here, and their thresholds should not be compared without
// checking `eventId` first.
std::vector<MProduceRankingPointReward> ProduceEventDataWork::getMProduceRankingPointRewardListAll() {
  return copies(holder()->getMProduceRankingPointRewardListAll());
}

std::vector<MProduceRankingPointNovel> ProduceEventDataWork::getMProduceRankingPointNovelListAll() {
  return copies(holder()->getMProduceRankingPointNovelListAll());
}

std::vector<MProduceRankingPointResource> ProduceEventDataWork::getMProduceRankingPointResourceListAll() {
  return copies(holder()->getMProduceRankingPointResourceListAll());
}

std::vector<MProduceRankingRankReward> ProduceEventDataWork::getMProduceRankingRankRewardListAll() {
  return copies(holder()->getMProduceRankingRankRewardListAll());
}

// Useful for going through the cards of an event, since the lookups above need a known card id.
std::vector<MProduceSpecialCard> ProduceEventDataWork::getMProduceSpecialCardListAll() {
  return copies(holder()->getMProduceSpecialCardListAll());
}

// ---- master changes

bool ProduceEventDataWork::setMProduceEvent(const MProduceEvent& row) {
  // The setters of this group change the shared holder, and the lookups above read from that same
  // holder. They return true without looking at an outcome.
  holder()->setMProduceEvent(row);
  return true;
}

bool ProduceEventDataWork::setMProduceQuest(const MProduceQuest& row) {
  holder()->setMProduceQuest(row);
  return true;
}

bool ProduceEventDataWork::setMProduceQuestItem(const MProduceQuestItem& row) {
  holder()->setMProduceQuestItem(row);
  return true;
}

bool ProduceEventDataWork::setMProduceQuestReward(const MProduceQuestReward& row) {
  holder()->setMProduceQuestReward(row);
  return true;
}

bool ProduceEventDataWork::setMProduceDropCard(const MProduceDropCard& row) {
  holder()->setMProduceDropCard(row);
  return true;
}

bool ProduceEventDataWork::setMProduceMemoriesLevel(const MProduceMemoriesLevel& row) {
  holder()->setMProduceMemoriesLevel(row);
  return true;
}

bool ProduceEventDataWork::setMProduceSuccessPattern(const MProduceSuccessPattern& row) {
  holder()->setMProduceSuccessPattern(row);
  return true;
}

bool ProduceEventDataWork::setMProduceMemoriesReward(const MProduceMemoriesReward& row) {
  holder()->setMProduceMemoriesReward(row);
  return true;
}

// The row carries its own key fields, `eventId`, `produceQuestId`, `memoriesLevel` and
// `internalNumber`; they have to be filled in for getMProduceMemoriesLevelReward to find it.
bool ProduceEventDataWork::setMProduceMemoriesLevelReward(const MProduceMemoriesLevelReward& row) {
  holder()->setMProduceMemoriesLevelReward(row);
  return true;
}

bool ProduceEventDataWork::setMProduceMemoriesLevelNovel(const MProduceMemoriesLevelNovel& row) {
  holder()->setMProduceMemoriesLevelNovel(row);
  return true;
}

bool ProduceEventDataWork::setMProduceMemoriesLevelSerif(const MProduceMemoriesLevelSerif& row) {
  holder()->setMProduceMemoriesLevelSerif(row);
  return true;
}

bool ProduceEventDataWork::setMProduceMemoriesLevelClearResource(const MProduceMemoriesLevelClearResource& row) {
  holder()->setMProduceMemoriesLevelClearResource(row);
  return true;
}

// The bounds are passed on unchecked. A row whose lower bound exceeds its upper one is matched by
// no level in getProduceMemoriesLevelRangeImg.
bool ProduceEventDataWork::setMProduceMemoriesLevelRangeImg(const MProduceMemoriesLevelRangeImg& row) {
  holder()->setMProduceMemoriesLevelRangeImg(row);
  return true;
}

bool ProduceEventDataWork::setMProduceCommunication(const MProduceCommunication& row) {
  holder()->setMProduceCommunication(row);
  return true;
}

bool ProduceEventDataWork::setMProduceSuccessTypeSerif(const MProduceSuccessTypeSerif& row) {
  holder()->setMProduceSuccessTypeSerif(row);
  return true;
}

bool ProduceEventDataWork::setMProduceVoice(const MProduceVoice& row) {
  holder()->setMProduceVoice(row);
  return true;
}

bool ProduceEventDataWork::setMProduceRankingPointReward(const MProduceRankingPointReward& row) {
  holder()->setMProduceRankingPointReward(row);
  return true;
}

bool ProduceEventDataWork::setMProduceRankingPointNovel(const MProduceRankingPointNovel& row) {
  holder()->setMProduceRankingPointNovel(row);
  return true;
}

// Both `eventId` and `produceRankingPointRewardId` matter in the row, because one lookup goes by
// the event and the other by the reward id.
bool ProduceEventDataWork::setMProduceRankingPointResource(const MProduceRankingPointResource& row) {
  holder()->setMProduceRankingPointResource(row);
  return true;
}

bool ProduceEventDataWork::setMProduceRankingRankReward(const MProduceRankingRankReward& row) {
  holder()->setMProduceRankingRankReward(row);
  return true;
}

// A row stored for a card also counts for isMProduceSpecialCard, whatever its effect and success
// types are.
bool ProduceEventDataWork::setMProduceSpecialCard(const MProduceSpecialCard& row) {
  holder()->setMProduceSpecialCard(row);
  return true;
}

}  // namespace Data
