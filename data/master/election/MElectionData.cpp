// @file Holder of the character election tables: the election event, voting lines and daily ranking forecasts.
#include "data/master/election/MElectionData.h"

namespace Data {

void MElectionData::clearMasterData() {
  m_mElectionEvent.clear();
  m_mElectionVotingSerif.clear();
  m_mElectionDailyRankingPrefigure.clear();
}

void MElectionData::loadMasterData() {
  clearMasterData();
  m_mElectionEvent.load();
  m_mElectionVotingSerif.load();
  m_mElectionDailyRankingPrefigure.load();
}

}  // namespace Data
