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
  // Builds the tables with their default constructors and calls no load, so run loadMasterData or
  // the per-table loads before counting on rows being present.
  MRaidData();
  // Virtual, so deleting a derived object through an MRaidData pointer runs the derived destructor
  // too.
  virtual ~MRaidData();
  // Copying is deleted, and since no move is declared, a move fails to compile as well; pass the
  // holder by reference or pointer.
  MRaidData(const MRaidData&) = delete;
  MRaidData& operator=(const MRaidData&) = delete;

  void loadMRaidQuest();
  void loadCheckMRaidQuest();
  // The vector comes back by value, so sorting or trimming it leaves the table's own storage
  // alone, but the pointers are not const and a write through one changes the row it points at.
  std::vector<MRaidQuest*> getMRaidQuestListAll();
  void setMRaidQuest(const MRaidQuest& row);

  void loadMRaidVoice();
  void loadCheckMRaidVoice();
  std::vector<MRaidVoice*> getMRaidVoiceListAll();
  void setMRaidVoice(const MRaidVoice& row);

  void loadMRaidEvent();
  void loadCheckMRaidEvent();
  std::vector<MRaidEvent*> getMRaidEventListAll();
  void setMRaidEvent(const MRaidEvent& row);

  void loadMRaidBossLevel();
  void loadCheckMRaidBossLevel();
  std::vector<MRaidBossLevel*> getMRaidBossLevelListAll();
  void setMRaidBossLevel(const MRaidBossLevel& row);

  void loadMRaidSpecialCard();
  void loadCheckMRaidSpecialCard();
  std::vector<MRaidSpecialCard*> getMRaidSpecialCardListAll();
  void setMRaidSpecialCard(const MRaidSpecialCard& row);

  void loadMRaidSpecialCard2g();
  void loadCheckMRaidSpecialCard2g();
  std::vector<MRaidSpecialCard2g*> getMRaidSpecialCard2gListAll();
  void setMRaidSpecialCard2g(const MRaidSpecialCard2g& row);

  void loadMRaidBoss();
  void loadCheckMRaidBoss();
  std::vector<MRaidBoss*> getMRaidBossListAll();
  void setMRaidBoss(const MRaidBoss& row);

  void loadMRaidNovel();
  void loadCheckMRaidNovel();
  std::vector<MRaidNovel*> getMRaidNovelListAll();
  void setMRaidNovel(const MRaidNovel& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  // Held by value, so the tables live as long as the holder and are destroyed in reverse order,
  // m_mRaidNovel first.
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
