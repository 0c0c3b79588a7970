// @file Holder of the character election tables: the election event, voting lines and daily ranking forecasts.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/election/MElectionVotingSerif.h"
#include "data/master/election/MElectionDailyRankingPrefigure.h"

namespace Data {

// The character election tables.
class MElectionData {
 public:
  MElectionData();
  virtual ~MElectionData();
  MElectionData(const MElectionData&) = delete;
  MElectionData& operator=(const MElectionData&) = delete;

  void loadMElectionEvent();
  void loadCheckMElectionEvent();
  std::vector<MElectionEvent*> getMElectionEventListAll();
  void setMElectionEvent(const MElectionEvent& row);

  void loadMElectionVotingSerif();
  void loadCheckMElectionVotingSerif();
  std::vector<MElectionVotingSerif*> getMElectionVotingSerifListAll();
  void setMElectionVotingSerif(const MElectionVotingSerif& row);

  void loadMElectionDailyRankingPrefigure();
  void loadCheckMElectionDailyRankingPrefigure();
  std::vector<MElectionDailyRankingPrefigure*> getMElectionDailyRankingPrefigureListAll();
  void setMElectionDailyRankingPrefigure(const MElectionDailyRankingPrefigure& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads the three tables; clearing first keeps a second call from holding every row twice.
  void loadMasterData();

 private:
  MasterTable<MElectionEvent> m_mElectionEvent;
  MasterTable<MElectionVotingSerif> m_mElectionVotingSerif;
  MasterTable<MElectionDailyRankingPrefigure> m_mElectionDailyRankingPrefigure;
};

}  // namespace Data
