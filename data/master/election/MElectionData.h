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
  MElectionData() = default;
  virtual ~MElectionData() = default;
  MElectionData(const MElectionData&) = delete;
  MElectionData& operator=(const MElectionData&) = delete;

  void loadMElectionEvent() { m_mElectionEvent.load(); }
  void loadCheckMElectionEvent() { m_mElectionEvent.loadCheck(); }
  std::vector<MElectionEvent*> getMElectionEventListAll() { return m_mElectionEvent.listAll(); }
  void setMElectionEvent(const MElectionEvent& row) { m_mElectionEvent.set(row); }

  void loadMElectionVotingSerif() { m_mElectionVotingSerif.load(); }
  void loadCheckMElectionVotingSerif() { m_mElectionVotingSerif.loadCheck(); }
  std::vector<MElectionVotingSerif*> getMElectionVotingSerifListAll() { return m_mElectionVotingSerif.listAll(); }
  void setMElectionVotingSerif(const MElectionVotingSerif& row) { m_mElectionVotingSerif.set(row); }

  void loadMElectionDailyRankingPrefigure() { m_mElectionDailyRankingPrefigure.load(); }
  void loadCheckMElectionDailyRankingPrefigure() { m_mElectionDailyRankingPrefigure.loadCheck(); }
  std::vector<MElectionDailyRankingPrefigure*> getMElectionDailyRankingPrefigureListAll() { return m_mElectionDailyRankingPrefigure.listAll(); }
  void setMElectionDailyRankingPrefigure(const MElectionDailyRankingPrefigure& row) { m_mElectionDailyRankingPrefigure.set(row); }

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
