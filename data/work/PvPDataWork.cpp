// @file Facade of the PvP data: NPCs, ranks, rewards and seasons joined with the player's season rows.
#include "data/work/PvPDataWork.h"

#include <algorithm>
#include <cstring>

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::copyFirstOrProbe;

}  // namespace

// Strictly less, as std::sort requires: answering true for equal values would break its ordering
// rules. The casts make a negative value sort last, so -1 comes after 100. Defined outside the
// unnamed namespace, it has external linkage.
bool sortConditionLow(const MSeasonPvpDeckCondition& first, const MSeasonPvpDeckCondition& second) {
  return static_cast<unsigned int>(first.ratingConditionValue) < static_cast<unsigned int>(second.ratingConditionValue);
}

// Asked of the manager on every call and not kept, so a facade never holds on to an old pointer.
// The methods below dereference the result at once, so the manager must already have its PvP
// holder.
MPvPData* PvPDataWork::holder() { return MDataManager::sharedManager()->getMPvPData(); }

// The player's counterpart of holder(), with the same precondition: the user data manager must be
// able to supply its PvP rows before any query is made.
IUserPvpData* PvPDataWork::userPvp() { return UserDataManager::sharedManager()->getUserPvpData(); }

// Reaches the master holder only; the season and event rows of the player, held behind userPvp(),
// are not part of this call.
void PvPDataWork::loadMasterData() { holder()->loadMasterData(); }

// ---- changes

bool PvPDataWork::setIUserSeasonPvpRank(const IUserSeasonPvpRank& row) {
  userPvp()->setIUserSeasonPvpRank(row);
  // Reached whatever the holder did with the row, so true means it was handed over, not that
  // anything was checked. The same holds for every setter here.
  return true;
}

bool PvPDataWork::setIUserSeasonPvpDefense(const IUserSeasonPvpDefense& row) {
  userPvp()->setIUserSeasonPvpDefense(row);
  return true;
}

bool PvPDataWork::setIUserSeasonPvp(const IUserSeasonPvp& row) {
  userPvp()->setIUserSeasonPvp(row);
  return true;
}

bool PvPDataWork::setIUserSeasonPvpDeck(const IUserSeasonPvpDeck& row) {
  userPvp()->setIUserSeasonPvpDeck(row);
  return true;
}

bool PvPDataWork::setIUserPvpEvent(const IUserPvpEvent& row) {
  userPvp()->setIUserPvpEvent(row);
  return true;
}

bool PvPDataWork::setIUserSeasonPvpResult(const IUserSeasonPvpResult& row) {
  userPvp()->setIUserSeasonPvpResult(row);
  return true;
}

bool PvPDataWork::setMNextSeasonPvpRank(const MNextSeasonPvpRank& row) {
  // From here on the setters write to the master holder, shared through the manager, and not to
  // the player's rows.
  holder()->setMNextSeasonPvpRank(row);
  return true;
}

bool PvPDataWork::setMSeasonPvpRatingReward(const MSeasonPvpRatingReward& row) {
  holder()->setMSeasonPvpRatingReward(row);
  return true;
}

bool PvPDataWork::setMSeasonPvpRank(const MSeasonPvpRank& row) {
  holder()->setMSeasonPvpRank(row);
  return true;
}

bool PvPDataWork::setMSeasonPvpDeckCondition(const MSeasonPvpDeckCondition& row) {
  holder()->setMSeasonPvpDeckCondition(row);
  return true;
}

bool PvPDataWork::setMSeasonPvpRankingReward(const MSeasonPvpRankingReward& row) {
  holder()->setMSeasonPvpRankingReward(row);
  return true;
}

bool PvPDataWork::setMSeasonPvp(const MSeasonPvp& row) {
  holder()->setMSeasonPvp(row);
  return true;
}

// ---- single rows

bool PvPDataWork::getMPvpNpcDeckCard(MPvpNpcDeckCard* out, int npcId, int cardId, int limitBreakCount) {
  // The three getter values are copied into the lambda and must all match, so the same card at
  // another limit break count is a different row. Getters that take out as their first argument go
  // through copyFirstOrProbe; those that take it last use copyFirst.
  return copyFirstOrProbe(holder()->getMPvpNpcDeckCardListAll(), out, [=](const MPvpNpcDeckCard& row) {
    return row.npcId == npcId && row.cardId == cardId && row.limitBreakCount == limitBreakCount;
  });
}

bool PvPDataWork::getMPvpRankReward(MPvpRankReward* out, int pvpRewardType, int pvpRank, int no) {
  // The number tells apart several rewards of one type and rank: if rank 3 has rewards 1 and 2,
  // fetching both takes two calls.
  return copyFirstOrProbe(holder()->getMPvpRankRewardListAll(), out, [=](const MPvpRankReward& row) {
    return row.pvpRewardType == pvpRewardType && row.pvpRank == pvpRank && row.no == no;
  });
}

bool PvPDataWork::getMPvpRank(MPvpRank* out, int pvpRank) {
  return copyFirstOrProbe(holder()->getMPvpRankListAll(), out,
                          [=](const MPvpRank& row) { return row.pvpRank == pvpRank; });
}

bool PvPDataWork::getMPvpRankBonusEffect(MPvpRankBonusEffect* out, int pvpRank, int effectTargetType) {
  // A rank can have one bonus for each target type, so the rank alone does not pick a row.
  return copyFirstOrProbe(holder()->getMPvpRankBonusEffectListAll(), out, [=](const MPvpRankBonusEffect& row) {
    return row.pvpRank == pvpRank && row.effectTargetType == effectTargetType;
  });
}

bool PvPDataWork::getMPvpNpc(MPvpNpc* out, int npcId) {
  return copyFirstOrProbe(holder()->getMPvpNpcListAll(), out, [=](const MPvpNpc& row) { return row.npcId == npcId; });
}

bool PvPDataWork::getMPvpWinReward(MPvpWinReward* out, int pvpRewardType, int winCount, int no) {
  // The win count is compared for equality, not as a threshold. With rows for 5 and 10 wins,
  // asking for 6 matches neither.
  return copyFirstOrProbe(holder()->getMPvpWinRewardListAll(), out, [=](const MPvpWinReward& row) {
    return row.pvpRewardType == pvpRewardType && row.winCount == winCount && row.no == no;
  });
}

// Unlike getMPvpNpc, this needs the event too, and out comes last. Take care with the argument
// order when switching a call from one to the other.
bool PvPDataWork::getMPvpEventNpc(int eventId, int npcId, MPvpEventNpc* out) {
  return copyFirst(holder()->getMPvpEventNpcListAll(), out,
                   [=](const MPvpEventNpc& row) { return row.eventId == eventId && row.npcId == npcId; });
}

bool PvPDataWork::getMPvpOpeningNovel(MPvpOpeningNovel* out, int eventId) {
  return copyFirstOrProbe(holder()->getMPvpOpeningNovelListAll(), out,
                          [=](const MPvpOpeningNovel& row) { return row.eventId == eventId; });
}

bool PvPDataWork::getMPvpExtraBattleEffectCorrect(const char* startDatetime, MPvpExtraBattleEffectCorrect* out) {
  // std::strcmp must not be given a null pointer, so this check has to come before the search.
  if (!startDatetime) return false;
  // The lambda captures the pointer, not the text, so the caller's string must stay alive during
  // the call. Rows match on identical text only: the same moment written in another format is not
  // found.
  return copyFirst(
      holder()->getMPvpExtraBattleEffectCorrectListAll(), out,
      [=](const MPvpExtraBattleEffectCorrect& row) { return std::strcmp(row.startDatetime, startDatetime) == 0; });
}

bool PvPDataWork::getMNextSeasonPvpRank(int seasonPvpRank, int nextSeasonRankConditionType, MNextSeasonPvpRank* out) {
  return copyFirst(holder()->getMNextSeasonPvpRankListAll(), out, [=](const MNextSeasonPvpRank& row) {
    return row.seasonPvpRank == seasonPvpRank && row.nextSeasonRankConditionType == nextSeasonRankConditionType;
  });
}

bool PvPDataWork::getMSeasonPvpRatingReward(int seasonPvpId, int pt, int internalNo, MSeasonPvpRatingReward* out) {
  // Points must equal the row's value exactly. With rows at 1000 and 2000, asking for 1500 matches
  // nothing, so a caller with a current rating has to work out the reward step first.
  return copyFirst(holder()->getMSeasonPvpRatingRewardListAll(), out, [=](const MSeasonPvpRatingReward& row) {
    return row.seasonPvpId == seasonPvpId && row.pt == pt && row.internalNo == internalNo;
  });
}

bool PvPDataWork::getMSeasonPvpRank(int seasonPvpRank, MSeasonPvpRank* out) {
  return copyFirst(holder()->getMSeasonPvpRankListAll(), out,
                   [=](const MSeasonPvpRank& row) { return row.seasonPvpRank == seasonPvpRank; });
}

// The second argument is unnamed and takes no part in the match: (1000, 1, 2) and (1000, 9, 2)
// find the same row. It still has to be passed, since dispNo is read from the third position.
bool PvPDataWork::getMSeasonPvpDeckCondition(int ratingConditionValue, int /*ignored*/, int dispNo,
                                             MSeasonPvpDeckCondition* out) {
  return copyFirst(holder()->getMSeasonPvpDeckConditionListAll(), out, [=](const MSeasonPvpDeckCondition& row) {
    return row.ratingConditionValue == ratingConditionValue && row.dispNo == dispNo;
  });
}

bool PvPDataWork::getMSeasonPvpRankingReward(int seasonPvpId, int seasonPvpRank, int internalNo,
                                             MSeasonPvpRankingReward* out) {
  // Season, rank and internal number must all match. For every reward of a season,
  // getMSeasonPvpRankingRewardListAllWithSeasonId needs just the season id.
  return copyFirst(holder()->getMSeasonPvpRankingRewardListAll(), out, [=](const MSeasonPvpRankingReward& row) {
    return row.seasonPvpId == seasonPvpId && row.seasonPvpRank == seasonPvpRank && row.internalNo == internalNo;
  });
}

bool PvPDataWork::getMSeasonPvp(int seasonPvpId, MSeasonPvp* out) {
  return copyFirst(holder()->getMSeasonPvpListAll(), out,
                   [=](const MSeasonPvp& row) { return row.seasonPvpId == seasonPvpId; });
}

bool PvPDataWork::getIUserSeasonPvpRank(int userId, int seasonPvpId, IUserSeasonPvpRank* out) {
  // Both ids are needed because a user can have a row in each of several seasons.
  return copyFirst(userPvp()->getIUserSeasonPvpRankListAll(), out, [=](const IUserSeasonPvpRank& row) {
    return row.userId == userId && row.seasonPvpId == seasonPvpId;
  });
}

bool PvPDataWork::getIUserSeasonPvpDefense(int userId, int seasonPvpId, IUserSeasonPvpDefense* out) {
  return copyFirst(userPvp()->getIUserSeasonPvpDefenseListAll(), out, [=](const IUserSeasonPvpDefense& row) {
    return row.userId == userId && row.seasonPvpId == seasonPvpId;
  });
}

bool PvPDataWork::getIUserSeasonPvp(int userId, IUserSeasonPvp* out) {
  // No season takes part in the match, so if a user had more than one row, the first in the table
  // would be used. Compare the season in the copied row when it matters.
  return copyFirst(userPvp()->getIUserSeasonPvpListAll(), out,
                   [=](const IUserSeasonPvp& row) { return row.userId == userId; });
}

// As in getMSeasonPvpDeckCondition, the middle argument has no effect; user and dispNo alone
// choose the deck.
bool PvPDataWork::getIUserSeasonPvpDeck(int userId, int /*ignored*/, int dispNo, IUserSeasonPvpDeck* out) {
  return copyFirst(userPvp()->getIUserSeasonPvpDeckListAll(), out,
                   [=](const IUserSeasonPvpDeck& row) { return row.userId == userId && row.dispNo == dispNo; });
}

bool PvPDataWork::getIUserSeasonPvpResult(int userId, int seasonPvpId, IUserSeasonPvpResult* out) {
  return copyFirst(userPvp()->getIUserSeasonPvpResultListAll(), out, [=](const IUserSeasonPvpResult& row) {
    return row.userId == userId && row.seasonPvpId == seasonPvpId;
  });
}

bool PvPDataWork::getIUserPvpEvent(int userId, IUserPvpEvent* out) {
  // Matches on the user alone, so the caller cannot ask for a particular event through this
  // lookup.
  return copyFirst(userPvp()->getIUserPvpEventListAll(), out,
                   [=](const IUserPvpEvent& row) { return row.userId == userId; });
}

// ---- lists

std::vector<MNextSeasonPvpRank> PvPDataWork::getMNextSeasonPvpRankListWithSeasonPvpRank(int seasonPvpRank) {
  // Leaves out the condition type that getMNextSeasonPvpRank asks for, so all the conditions
  // attached to one rank come back together.
  return copies(holder()->getMNextSeasonPvpRankListAll(),
                [=](const MNextSeasonPvpRank& row) { return row.seasonPvpRank == seasonPvpRank; });
}

std::vector<MSeasonPvpRatingReward> PvPDataWork::getMSeasonPvpRatingRewardListAllWithSeasonPvpId(int seasonPvpId) {
  return copies(holder()->getMSeasonPvpRatingRewardListAll(),
                [=](const MSeasonPvpRatingReward& row) { return row.seasonPvpId == seasonPvpId; });
}

std::vector<MSeasonPvpRankingReward> PvPDataWork::getMSeasonPvpRankingRewardListAllWithSeasonId(int seasonPvpId) {
  return copies(holder()->getMSeasonPvpRankingRewardListAll(),
                [=](const MSeasonPvpRankingReward& row) { return row.seasonPvpId == seasonPvpId; });
}

std::vector<MSeasonPvpDeckCondition> PvPDataWork::getMSeasonPvpDeckConditionListAllValueLow() {
  // Sorting works on this local copy, so the holder's table keeps its own order and other queries
  // are not disturbed.
  std::vector<MSeasonPvpDeckCondition> conditions = copies(holder()->getMSeasonPvpDeckConditionListAll());
  // Values 300, 100, 200 come out as 100, 200, 300. std::sort is not stable and the comparison
  // looks at the rating value only, so rows with equal values may land in either order whatever
  // their dispNo.
  std::sort(conditions.begin(), conditions.end(), sortConditionLow);
  return conditions;
}

// ---- whole tables

std::vector<MPvpNpcDeckCard> PvPDataWork::getMPvpNpcDeckCardListAll() {
  // The holder's method has the same name as this one, so the holder() prefix matters: without it
  // the call would name this method itself. The same goes for the table queries below.
  return copies(holder()->getMPvpNpcDeckCardListAll());
}

std::vector<MPvpRankReward> PvPDataWork::getMPvpRankRewardListAll() {
  return copies(holder()->getMPvpRankRewardListAll());
}

std::vector<MPvpRank> PvPDataWork::getMPvpRankListAll() { return copies(holder()->getMPvpRankListAll()); }

std::vector<MPvpRankBonusEffect> PvPDataWork::getMPvpRankBonusEffectListAll() {
  return copies(holder()->getMPvpRankBonusEffectListAll());
}

std::vector<MPvpNpc> PvPDataWork::getMPvpNpcListAll() { return copies(holder()->getMPvpNpcListAll()); }

std::vector<MPvpWinReward> PvPDataWork::getMPvpWinRewardListAll() {
  return copies(holder()->getMPvpWinRewardListAll());
}

std::vector<MPvpEventNpc> PvPDataWork::getMPvpEventNpcListAll() { return copies(holder()->getMPvpEventNpcListAll()); }

std::vector<MPvpOpeningNovel> PvPDataWork::getMPvpOpeningNovelListAll() {
  return copies(holder()->getMPvpOpeningNovelListAll());
}

std::vector<MPvpExtraBattleEffectCorrect> PvPDataWork::getMPvpExtraBattleEffectCorrectListAll() {
  return copies(holder()->getMPvpExtraBattleEffectCorrectListAll());
}

std::vector<MNextSeasonPvpRank> PvPDataWork::getMNextSeasonPvpRankListAll() {
  return copies(holder()->getMNextSeasonPvpRankListAll());
}

std::vector<MSeasonPvpRatingReward> PvPDataWork::getMSeasonPvpRatingRewardListAll() {
  return copies(holder()->getMSeasonPvpRatingRewardListAll());
}

std::vector<MSeasonPvpRank> PvPDataWork::getMSeasonPvpRankListAll() {
  return copies(holder()->getMSeasonPvpRankListAll());
}

std::vector<MSeasonPvpDeckCondition> PvPDataWork::getMSeasonPvpDeckConditionListAll() {
  // Not sorted by rating value; callers that step through conditions from the lowest up need
  // getMSeasonPvpDeckConditionListAllValueLow.
  return copies(holder()->getMSeasonPvpDeckConditionListAll());
}

std::vector<MSeasonPvpRankingReward> PvPDataWork::getMSeasonPvpRankingRewardListAll() {
  return copies(holder()->getMSeasonPvpRankingRewardListAll());
}

std::vector<MSeasonPvp> PvPDataWork::getMSeasonPvpListAll() { return copies(holder()->getMSeasonPvpListAll()); }

std::vector<IUserSeasonPvpRank> PvPDataWork::getIUserSeasonPvpRankListAll() {
  // No user id is applied to this or the other player tables, so a caller interested in one player
  // must filter by userId or use the single-row getter.
  return copies(userPvp()->getIUserSeasonPvpRankListAll());
}

std::vector<IUserSeasonPvpDefense> PvPDataWork::getIUserSeasonPvpDefenseListAll() {
  return copies(userPvp()->getIUserSeasonPvpDefenseListAll());
}

std::vector<IUserSeasonPvp> PvPDataWork::getIUserSeasonPvpListAll() {
  return copies(userPvp()->getIUserSeasonPvpListAll());
}

std::vector<IUserSeasonPvpDeck> PvPDataWork::getIUserSeasonPvpDeckListAll() {
  return copies(userPvp()->getIUserSeasonPvpDeckListAll());
}

std::vector<IUserSeasonPvpResult> PvPDataWork::getIUserSeasonPvpResultListAll() {
  return copies(userPvp()->getIUserSeasonPvpResultListAll());
}

std::vector<IUserPvpEvent> PvPDataWork::getIUserPvpEventListAll() {
  // Copies again, so changing an element has no effect on the stored row; pass the changed row to
  // setIUserPvpEvent to hand it back.
  return copies(userPvp()->getIUserPvpEventListAll());
}

}  // namespace Data
