// @file Holder of the character election tables: the election event, voting lines and daily ranking forecasts.
#include "data/master/election/MElectionData.h"

namespace Data {

MElectionData::MElectionData() = default;
MElectionData::~MElectionData() = default;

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

void MElectionData::loadMElectionEvent() { m_mElectionEvent.load(); }
void MElectionData::loadCheckMElectionEvent() { m_mElectionEvent.loadCheck(); }
std::vector<MElectionEvent*> MElectionData::getMElectionEventListAll() { return m_mElectionEvent.listAll(); }
void MElectionData::setMElectionEvent(const MElectionEvent& row) { m_mElectionEvent.set(row); }
void MElectionData::loadMElectionVotingSerif() { m_mElectionVotingSerif.load(); }
void MElectionData::loadCheckMElectionVotingSerif() { m_mElectionVotingSerif.loadCheck(); }
std::vector<MElectionVotingSerif*> MElectionData::getMElectionVotingSerifListAll() { return m_mElectionVotingSerif.listAll(); }
void MElectionData::setMElectionVotingSerif(const MElectionVotingSerif& row) { m_mElectionVotingSerif.set(row); }
void MElectionData::loadMElectionDailyRankingPrefigure() { m_mElectionDailyRankingPrefigure.load(); }
void MElectionData::loadCheckMElectionDailyRankingPrefigure() { m_mElectionDailyRankingPrefigure.loadCheck(); }
std::vector<MElectionDailyRankingPrefigure*> MElectionData::getMElectionDailyRankingPrefigureListAll() { return m_mElectionDailyRankingPrefigure.listAll(); }
void MElectionData::setMElectionDailyRankingPrefigure(const MElectionDailyRankingPrefigure& row) { m_mElectionDailyRankingPrefigure.set(row); }

}  // namespace Data
