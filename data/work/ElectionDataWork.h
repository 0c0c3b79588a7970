// @file Facade of the character election: its events, voting lines and daily ranking forecasts, and the election's point rows.
#pragma once

#include <vector>

#include "data/master/election/MElectionData.h"
#include "data/user/IUserElectionData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found (false leaves it untouched); list
// queries answer copies in table order. Which election runs is the event data's business (kind 8).
class ElectionDataWork {
 public:
  ElectionDataWork() = default;
  virtual ~ElectionDataWork() = default;

  // Single rows.
  bool getICharacterElectionPoint(int eventId, int characterId, ICharacterElectionPoint* out);
  bool getIUserCharacterElectionPoint(int eventId, int userId, int characterId, IUserCharacterElectionPoint* out);
  bool getMElectionEvent(int eventId, MElectionEvent* out);
  bool getMElectionVotingSerif(int eventId, int characterId, int serifType, MElectionVotingSerif* out);
  bool getMElectionDailyRankingPrefigure(int eventId, int dateCount, int prefigureRanking,
                                         MElectionDailyRankingPrefigure* out);

  // The forecast rows of one day of the election.
  std::vector<MElectionDailyRankingPrefigure> getMElectionDailyRankingPrefigureList(int eventId, int dateCount);

  // Whole tables.
  std::vector<ICharacterElectionPoint> getICharacterElectionPointListAll();
  std::vector<IUserCharacterElectionPoint> getIUserCharacterElectionPointListAll();
  std::vector<MElectionEvent> getMElectionEventListAll();
  std::vector<MElectionVotingSerif> getMElectionVotingSerifListAll();
  std::vector<MElectionDailyRankingPrefigure> getMElectionDailyRankingPrefigureListAll();

  // Changes, memory only.
  bool setICharacterElectionPoint(const ICharacterElectionPoint& row);
  bool setIUserCharacterElectionPoint(const IUserCharacterElectionPoint& row);
  bool setMElectionEvent(const MElectionEvent& row);
  bool setMElectionVotingSerif(const MElectionVotingSerif& row);
  bool setMElectionDailyRankingPrefigure(const MElectionDailyRankingPrefigure& row);

 private:
  static MElectionData* holder();
  static IUserElectionData* userElection();
};

}  // namespace Data
