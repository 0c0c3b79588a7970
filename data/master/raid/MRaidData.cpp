// @file Holder of the raid event tables: events, quests, bosses and their levels, special cards, voices and stories.
#include "data/master/raid/MRaidData.h"

namespace Data {

// Keeps eight raid tables and forwards each public call to the table it concerns, adding no logic
// beyond the order of the bulk calls. A full load empties all the tables first and then fills them
// in the same order, while the single-table loads skip the emptying. Reads hand back lists of row
// pointers, and the setters pass one row on to its table. The tables are separate members, so a
// new one needs a line in both bulk methods as well as its own forwarders.
MRaidData::MRaidData() = default;
MRaidData::~MRaidData() = default;

// Lists taken from the getters before this call should be fetched again after it, since the rows
// are deleted.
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
  // All the tables are emptied before the first load starts, so a load that throws leaves the
  // tables after it empty rather than holding old rows.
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

// No clear comes first here, unlike in loadMasterData; how rows already present are treated is up
// to the table's own load.
void MRaidData::loadMRaidQuest() { m_mRaidQuest.load(); }
void MRaidData::loadCheckMRaidQuest() { m_mRaidQuest.loadCheck(); }
std::vector<MRaidQuest*> MRaidData::getMRaidQuestListAll() { return m_mRaidQuest.listAll(); }
void MRaidData::setMRaidQuest(const MRaidQuest& row) { m_mRaidQuest.set(row); }
void MRaidData::loadMRaidVoice() { m_mRaidVoice.load(); }
void MRaidData::loadCheckMRaidVoice() { m_mRaidVoice.loadCheck(); }
std::vector<MRaidVoice*> MRaidData::getMRaidVoiceListAll() { return m_mRaidVoice.listAll(); }
void MRaidData::setMRaidVoice(const MRaidVoice& row) { m_mRaidVoice.set(row); }
void MRaidData::loadMRaidEvent() { m_mRaidEvent.load(); }
void MRaidData::loadCheckMRaidEvent() { m_mRaidEvent.loadCheck(); }
std::vector<MRaidEvent*> MRaidData::getMRaidEventListAll() { return m_mRaidEvent.listAll(); }
void MRaidData::setMRaidEvent(const MRaidEvent& row) { m_mRaidEvent.set(row); }
void MRaidData::loadMRaidBossLevel() { m_mRaidBossLevel.load(); }
void MRaidData::loadCheckMRaidBossLevel() { m_mRaidBossLevel.loadCheck(); }
std::vector<MRaidBossLevel*> MRaidData::getMRaidBossLevelListAll() { return m_mRaidBossLevel.listAll(); }
void MRaidData::setMRaidBossLevel(const MRaidBossLevel& row) { m_mRaidBossLevel.set(row); }
void MRaidData::loadMRaidSpecialCard() { m_mRaidSpecialCard.load(); }
void MRaidData::loadCheckMRaidSpecialCard() { m_mRaidSpecialCard.loadCheck(); }
std::vector<MRaidSpecialCard*> MRaidData::getMRaidSpecialCardListAll() { return m_mRaidSpecialCard.listAll(); }
void MRaidData::setMRaidSpecialCard(const MRaidSpecialCard& row) { m_mRaidSpecialCard.set(row); }
// The 2g rows have their own table, so this call does not touch m_mRaidSpecialCard.
void MRaidData::loadMRaidSpecialCard2g() { m_mRaidSpecialCard2g.load(); }
void MRaidData::loadCheckMRaidSpecialCard2g() { m_mRaidSpecialCard2g.loadCheck(); }
std::vector<MRaidSpecialCard2g*> MRaidData::getMRaidSpecialCard2gListAll() { return m_mRaidSpecialCard2g.listAll(); }
void MRaidData::setMRaidSpecialCard2g(const MRaidSpecialCard2g& row) { m_mRaidSpecialCard2g.set(row); }
void MRaidData::loadMRaidBoss() { m_mRaidBoss.load(); }
void MRaidData::loadCheckMRaidBoss() { m_mRaidBoss.loadCheck(); }
std::vector<MRaidBoss*> MRaidData::getMRaidBossListAll() { return m_mRaidBoss.listAll(); }
void MRaidData::setMRaidBoss(const MRaidBoss& row) { m_mRaidBoss.set(row); }
void MRaidData::loadMRaidNovel() { m_mRaidNovel.load(); }
void MRaidData::loadCheckMRaidNovel() { m_mRaidNovel.loadCheck(); }
std::vector<MRaidNovel*> MRaidData::getMRaidNovelListAll() { return m_mRaidNovel.listAll(); }
void MRaidData::setMRaidNovel(const MRaidNovel& row) { m_mRaidNovel.set(row); }

}  // namespace Data
