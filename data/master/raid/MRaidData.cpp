// @file Holder of the raid event tables: events, quests, bosses and their levels, special cards, voices and stories.
#include "data/master/raid/MRaidData.h"

namespace Data {

void MRaidData::clearMasterData() {
  m_mRaidQuest.clear();
  m_mRaidVoice.clear();
  m_mRaidEvent.clear();
  m_mRaidBossLevel.clear();
  m_mRaidSpecialCard.clear();
  m_mRaidSpecialCard2g.clear();
  m_mRaidBoss.clear();
  m_mRaidNovel.clear();
}

void MRaidData::loadMasterData() {
  clearMasterData();
  m_mRaidQuest.load();
  m_mRaidVoice.load();
  m_mRaidEvent.load();
  m_mRaidBossLevel.load();
  m_mRaidSpecialCard.load();
  m_mRaidSpecialCard2g.load();
  m_mRaidBoss.load();
  m_mRaidNovel.load();
}

}  // namespace Data
