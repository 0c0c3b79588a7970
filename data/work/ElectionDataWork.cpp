// @file Facade of the character election: its events, voting lines and daily ranking forecasts, and the election's point rows.
#include "data/work/ElectionDataWork.h"

#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

}  // namespace

// Asked of the manager on each call and not kept, so the facade carries no state between queries.
// The methods below use the result without a null test, so the manager must have its election
// holder by then.
MElectionData* ElectionDataWork::holder() { return MDataManager::sharedManager()->getMElectionData(); }

// Both point tables, the characters' totals and the users' own, are reached through the user data
// manager, while events, voting lines and forecasts come from holder().
IUserElectionData* ElectionDataWork::userElection() { return UserDataManager::sharedManager()->getUserElectionData(); }

// ---- single rows

bool ElectionDataWork::getICharacterElectionPoint(int eventId, int characterId, ICharacterElectionPoint* out) {
  // The scan stops at the first match, so both ids are tested: by character alone, a row of
  // another election could answer.
  return copyFirst(userElection()->getICharacterElectionPointListAll(), out, [=](const ICharacterElectionPoint& row) {
    return row.eventId == eventId && row.characterId == characterId;
  });
}

// The event id comes before the user id, the reverse of the dice facade's player lookups. All
// three are plain ints, so a swapped call still compiles and searches for the wrong row.
bool ElectionDataWork::getIUserCharacterElectionPoint(int eventId, int userId, int characterId,
                                                      IUserCharacterElectionPoint* out) {
  return copyFirst(userElection()->getIUserCharacterElectionPointListAll(), out,
                   [=](const IUserCharacterElectionPoint& row) {
                     return row.eventId == eventId && row.userId == userId && row.characterId == characterId;
                   });
}

bool ElectionDataWork::getMElectionEvent(int eventId, MElectionEvent* out) {
  return copyFirst(holder()->getMElectionEventListAll(), out,
                   [=](const MElectionEvent& row) { return row.eventId == eventId; });
}

bool ElectionDataWork::getMElectionVotingSerif(int eventId, int characterId, int serifType, MElectionVotingSerif* out) {
  return copyFirst(holder()->getMElectionVotingSerifListAll(), out, [=](const MElectionVotingSerif& row) {
    // The type is part of the key: a character with rows of serifType 1 and 2 in one event would
    // otherwise answer with whichever stands first.
    return row.eventId == eventId && row.characterId == characterId && row.serifType == serifType;
  });
}

bool ElectionDataWork::getMElectionDailyRankingPrefigure(int eventId, int dateCount, int prefigureRanking,
                                                         MElectionDailyRankingPrefigure* out) {
  return copyFirst(
      holder()->getMElectionDailyRankingPrefigureListAll(), out, [=](const MElectionDailyRankingPrefigure& row) {
        return row.eventId == eventId && row.dateCount == dateCount && row.prefigureRanking == prefigureRanking;
      });
}

std::vector<MElectionDailyRankingPrefigure> ElectionDataWork::getMElectionDailyRankingPrefigureList(int eventId,
                                                                                                    int dateCount) {
  // The single-row filter without the ranking. Rows keep their table order and are not sorted by
  // prefigureRanking; a day without rows gives an empty list.
  return copies(holder()->getMElectionDailyRankingPrefigureListAll(), [=](const MElectionDailyRankingPrefigure& row) {
    return row.eventId == eventId && row.dateCount == dateCount;
  });
}

// ---- whole tables

std::vector<ICharacterElectionPoint> ElectionDataWork::getICharacterElectionPointListAll() {
  // The caller gets values, so editing one leaves the table as it was until the row is handed to
  // the matching set method.
  return copies(userElection()->getICharacterElectionPointListAll());
}

std::vector<IUserCharacterElectionPoint> ElectionDataWork::getIUserCharacterElectionPointListAll() {
  return copies(userElection()->getIUserCharacterElectionPointListAll());
}

std::vector<MElectionEvent> ElectionDataWork::getMElectionEventListAll() {
  return copies(holder()->getMElectionEventListAll());
}

std::vector<MElectionVotingSerif> ElectionDataWork::getMElectionVotingSerifListAll() {
  return copies(holder()->getMElectionVotingSerifListAll());
}

std::vector<MElectionDailyRankingPrefigure> ElectionDataWork::getMElectionDailyRankingPrefigureListAll() {
  return copies(holder()->getMElectionDailyRankingPrefigureListAll());
}

// ---- changes

bool ElectionDataWork::setICharacterElectionPoint(const ICharacterElectionPoint& row) {
  // The row goes to the user-side holder. The true below is a constant and does not tell an added
  // row from a replaced one.
  userElection()->setICharacterElectionPoint(row);
  return true;
}

bool ElectionDataWork::setIUserCharacterElectionPoint(const IUserCharacterElectionPoint& row) {
  userElection()->setIUserCharacterElectionPoint(row);
  return true;
}

bool ElectionDataWork::setMElectionEvent(const MElectionEvent& row) {
  // Nothing is cached here, so there is no copy to refresh after a change: the next lookup asks
  // the holder for its list again.
  holder()->setMElectionEvent(row);
  return true;
}

bool ElectionDataWork::setMElectionVotingSerif(const MElectionVotingSerif& row) {
  holder()->setMElectionVotingSerif(row);
  return true;
}

bool ElectionDataWork::setMElectionDailyRankingPrefigure(const MElectionDailyRankingPrefigure& row) {
  holder()->setMElectionDailyRankingPrefigure(row);
  return true;
}

}  // namespace Data
