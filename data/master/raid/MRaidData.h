// @file Holder of the raid event tables: events, quests, bosses and their levels, special cards, voices and stories.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/master/raid/MRaidVoice.h"
#include "data/master/raid/MRaidEvent.h"
#include "data/master/raid/MRaidBossLevel.h"
#include "data/master/raid/MRaidSpecialCard.h"
#include "data/master/raid/MRaidSpecialCard2g.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidNovel.h"

namespace Data {

// The raid tables; no per-table clear.
class MRaidData {
 public:
  MRaidData() = default;
  virtual ~MRaidData() = default;
  MRaidData(const MRaidData&) = delete;
  MRaidData& operator=(const MRaidData&) = delete;

  void loadMRaidQuest() { m_mRaidQuest.load(); }
  void loadCheckMRaidQuest() { m_mRaidQuest.loadCheck(); }
  std::vector<MRaidQuest*> getMRaidQuestListAll() { return m_mRaidQuest.listAll(); }
  void setMRaidQuest(const MRaidQuest& row) { m_mRaidQuest.set(row); }

  void loadMRaidVoice() { m_mRaidVoice.load(); }
  void loadCheckMRaidVoice() { m_mRaidVoice.loadCheck(); }
  std::vector<MRaidVoice*> getMRaidVoiceListAll() { return m_mRaidVoice.listAll(); }
  void setMRaidVoice(const MRaidVoice& row) { m_mRaidVoice.set(row); }

  void loadMRaidEvent() { m_mRaidEvent.load(); }
  void loadCheckMRaidEvent() { m_mRaidEvent.loadCheck(); }
  std::vector<MRaidEvent*> getMRaidEventListAll() { return m_mRaidEvent.listAll(); }
  void setMRaidEvent(const MRaidEvent& row) { m_mRaidEvent.set(row); }

  void loadMRaidBossLevel() { m_mRaidBossLevel.load(); }
  void loadCheckMRaidBossLevel() { m_mRaidBossLevel.loadCheck(); }
  std::vector<MRaidBossLevel*> getMRaidBossLevelListAll() { return m_mRaidBossLevel.listAll(); }
  void setMRaidBossLevel(const MRaidBossLevel& row) { m_mRaidBossLevel.set(row); }

  void loadMRaidSpecialCard() { m_mRaidSpecialCard.load(); }
  void loadCheckMRaidSpecialCard() { m_mRaidSpecialCard.loadCheck(); }
  std::vector<MRaidSpecialCard*> getMRaidSpecialCardListAll() { return m_mRaidSpecialCard.listAll(); }
  void setMRaidSpecialCard(const MRaidSpecialCard& row) { m_mRaidSpecialCard.set(row); }

  void loadMRaidSpecialCard2g() { m_mRaidSpecialCard2g.load(); }
  void loadCheckMRaidSpecialCard2g() { m_mRaidSpecialCard2g.loadCheck(); }
  std::vector<MRaidSpecialCard2g*> getMRaidSpecialCard2gListAll() { return m_mRaidSpecialCard2g.listAll(); }
  void setMRaidSpecialCard2g(const MRaidSpecialCard2g& row) { m_mRaidSpecialCard2g.set(row); }

  void loadMRaidBoss() { m_mRaidBoss.load(); }
  void loadCheckMRaidBoss() { m_mRaidBoss.loadCheck(); }
  std::vector<MRaidBoss*> getMRaidBossListAll() { return m_mRaidBoss.listAll(); }
  void setMRaidBoss(const MRaidBoss& row) { m_mRaidBoss.set(row); }

  void loadMRaidNovel() { m_mRaidNovel.load(); }
  void loadCheckMRaidNovel() { m_mRaidNovel.loadCheck(); }
  std::vector<MRaidNovel*> getMRaidNovelListAll() { return m_mRaidNovel.listAll(); }
  void setMRaidNovel(const MRaidNovel& row) { m_mRaidNovel.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MRaidQuest> m_mRaidQuest;
  MasterTable<MRaidVoice> m_mRaidVoice;
  MasterTable<MRaidEvent> m_mRaidEvent;
  MasterTable<MRaidBossLevel> m_mRaidBossLevel;
  MasterTable<MRaidSpecialCard> m_mRaidSpecialCard;
  MasterTable<MRaidSpecialCard2g> m_mRaidSpecialCard2g;
  MasterTable<MRaidBoss> m_mRaidBoss;
  MasterTable<MRaidNovel> m_mRaidNovel;
};

}  // namespace Data
