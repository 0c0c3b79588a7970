// @file Holder of the story quest tables: chapters, areas, enemies, bosses, rewards, drops, bursts, stories and judgement tables.
#include "data/master/quest/MQuestData.h"

namespace Data {

// Keeps the quest tables together and passes each request to the one table it concerns. A bulk
// load empties all the tables first and then fills them one after another, while the per-table
// methods load, check, list or set a single table and leave the others alone. The class adds no
// state of its own beyond the tables, so what a call does to the rows is decided by MasterTable
// and the row's layout.
MQuestData::MQuestData() = default;
// Needs no body: the tables are members, so they are destroyed automatically in reverse order of
// declaration.
MQuestData::~MQuestData() = default;

// Must name every table member, since a table left out would keep its old rows through a bulk
// reload. Row pointers taken from a list method earlier must not be used after this call.
void MQuestData::clearMasterData() {
  m_mQuestReward.clear();
  m_mQuestCardVariety.clear();
  m_mQuestArea.clear();
  m_mQuestBoss.clear();
  m_mQuestChapterBurst.clear();
  m_mQuestChapterBurstGroup.clear();
  m_mQuestDropJudge.clear();
  m_mQuestEnemy.clear();
  m_mQuestNovel.clear();
  m_mQuestAreaNormalReward.clear();
  m_mQuestChapter.clear();
  m_mQuestGachaMerchantJudge.clear();
  m_mQuestMiniEventJudge.clear();
}

void MQuestData::loadMasterData() {
  // Emptying everything before the first load means no table still shows old rows beside new ones.
  // It also means that, until the last load ends, the later tables are empty; a reader running in
  // between would see rewards but no chapters.
  clearMasterData();
  // No result is examined between these calls, so one table coming up empty does not stop the
  // rest. If a load throws, the tables after it stay cleared.
  m_mQuestReward.load();
  m_mQuestCardVariety.load();
  m_mQuestArea.load();
  m_mQuestBoss.load();
  m_mQuestChapterBurst.load();
  m_mQuestChapterBurstGroup.load();
  m_mQuestDropJudge.load();
  m_mQuestEnemy.load();
  m_mQuestNovel.load();
  m_mQuestAreaNormalReward.load();
  m_mQuestChapter.load();
  m_mQuestGachaMerchantJudge.load();
  m_mQuestMiniEventJudge.load();
}

// Loads this table without calling clear first, unlike loadMasterData; whatever happens to rows
// already present is up to MasterTable::load.
void MQuestData::loadMQuestReward() { m_mQuestReward.load(); }
// A separate path from load: the bulk load never goes through loadCheck, so changes to one do not
// carry over to the other.
void MQuestData::loadCheckMQuestReward() { m_mQuestReward.loadCheck(); }
// The vector is returned by value, so adding, removing or sorting its entries affects only the
// caller's copy, but the pointers give write access to the rows they point to.
std::vector<MQuestReward*> MQuestData::getMQuestRewardListAll() { return m_mQuestReward.listAll(); }
// Takes the row by const reference, so the caller's object is not modified through it and no copy
// is made at this level.
void MQuestData::setMQuestReward(const MQuestReward& row) { m_mQuestReward.set(row); }
void MQuestData::loadMQuestCardVariety() { m_mQuestCardVariety.load(); }
void MQuestData::loadCheckMQuestCardVariety() { m_mQuestCardVariety.loadCheck(); }
std::vector<MQuestCardVariety*> MQuestData::getMQuestCardVarietyListAll() { return m_mQuestCardVariety.listAll(); }
void MQuestData::setMQuestCardVariety(const MQuestCardVariety& row) { m_mQuestCardVariety.set(row); }
void MQuestData::loadMQuestArea() { m_mQuestArea.load(); }
void MQuestData::loadCheckMQuestArea() { m_mQuestArea.loadCheck(); }
std::vector<MQuestArea*> MQuestData::getMQuestAreaListAll() { return m_mQuestArea.listAll(); }
void MQuestData::setMQuestArea(const MQuestArea& row) { m_mQuestArea.set(row); }
void MQuestData::loadMQuestBoss() { m_mQuestBoss.load(); }
void MQuestData::loadCheckMQuestBoss() { m_mQuestBoss.loadCheck(); }
std::vector<MQuestBoss*> MQuestData::getMQuestBossListAll() { return m_mQuestBoss.listAll(); }
void MQuestData::setMQuestBoss(const MQuestBoss& row) { m_mQuestBoss.set(row); }
void MQuestData::loadMQuestChapterBurst() { m_mQuestChapterBurst.load(); }
void MQuestData::loadCheckMQuestChapterBurst() { m_mQuestChapterBurst.loadCheck(); }
std::vector<MQuestChapterBurst*> MQuestData::getMQuestChapterBurstListAll() { return m_mQuestChapterBurst.listAll(); }
void MQuestData::setMQuestChapterBurst(const MQuestChapterBurst& row) { m_mQuestChapterBurst.set(row); }
void MQuestData::loadMQuestChapterBurstGroup() { m_mQuestChapterBurstGroup.load(); }
void MQuestData::loadCheckMQuestChapterBurstGroup() { m_mQuestChapterBurstGroup.loadCheck(); }
std::vector<MQuestChapterBurstGroup*> MQuestData::getMQuestChapterBurstGroupListAll() { return m_mQuestChapterBurstGroup.listAll(); }
void MQuestData::setMQuestChapterBurstGroup(const MQuestChapterBurstGroup& row) { m_mQuestChapterBurstGroup.set(row); }
void MQuestData::loadMQuestDropJudge() { m_mQuestDropJudge.load(); }
void MQuestData::loadCheckMQuestDropJudge() { m_mQuestDropJudge.loadCheck(); }
std::vector<MQuestDropJudge*> MQuestData::getMQuestDropJudgeListAll() { return m_mQuestDropJudge.listAll(); }
void MQuestData::setMQuestDropJudge(const MQuestDropJudge& row) { m_mQuestDropJudge.set(row); }
void MQuestData::loadMQuestEnemy() { m_mQuestEnemy.load(); }
void MQuestData::loadCheckMQuestEnemy() { m_mQuestEnemy.loadCheck(); }
std::vector<MQuestEnemy*> MQuestData::getMQuestEnemyListAll() { return m_mQuestEnemy.listAll(); }
void MQuestData::setMQuestEnemy(const MQuestEnemy& row) { m_mQuestEnemy.set(row); }
void MQuestData::loadMQuestNovel() { m_mQuestNovel.load(); }
void MQuestData::loadCheckMQuestNovel() { m_mQuestNovel.loadCheck(); }
std::vector<MQuestNovel*> MQuestData::getMQuestNovelListAll() { return m_mQuestNovel.listAll(); }
void MQuestData::setMQuestNovel(const MQuestNovel& row) { m_mQuestNovel.set(row); }
void MQuestData::loadMQuestAreaNormalReward() { m_mQuestAreaNormalReward.load(); }
void MQuestData::loadCheckMQuestAreaNormalReward() { m_mQuestAreaNormalReward.loadCheck(); }
std::vector<MQuestAreaNormalReward*> MQuestData::getMQuestAreaNormalRewardListAll() { return m_mQuestAreaNormalReward.listAll(); }
void MQuestData::setMQuestAreaNormalReward(const MQuestAreaNormalReward& row) { m_mQuestAreaNormalReward.set(row); }
// Reloads chapters alone. Areas, card varieties and burst rows that carry a chapterId are not
// refreshed with them, so use loadMasterData when the tables have to agree.
void MQuestData::loadMQuestChapter() { m_mQuestChapter.load(); }
void MQuestData::loadCheckMQuestChapter() { m_mQuestChapter.loadCheck(); }
std::vector<MQuestChapter*> MQuestData::getMQuestChapterListAll() { return m_mQuestChapter.listAll(); }
void MQuestData::setMQuestChapter(const MQuestChapter& row) { m_mQuestChapter.set(row); }
void MQuestData::loadMQuestGachaMerchantJudge() { m_mQuestGachaMerchantJudge.load(); }
void MQuestData::loadCheckMQuestGachaMerchantJudge() { m_mQuestGachaMerchantJudge.loadCheck(); }
std::vector<MQuestGachaMerchantJudge*> MQuestData::getMQuestGachaMerchantJudgeListAll() { return m_mQuestGachaMerchantJudge.listAll(); }
void MQuestData::setMQuestGachaMerchantJudge(const MQuestGachaMerchantJudge& row) { m_mQuestGachaMerchantJudge.set(row); }
void MQuestData::loadMQuestMiniEventJudge() { m_mQuestMiniEventJudge.load(); }
void MQuestData::loadCheckMQuestMiniEventJudge() { m_mQuestMiniEventJudge.loadCheck(); }
std::vector<MQuestMiniEventJudge*> MQuestData::getMQuestMiniEventJudgeListAll() { return m_mQuestMiniEventJudge.listAll(); }
// A new table needs the same four forwards as this one, plus its member and a line in both
// clearMasterData and loadMasterData.
void MQuestData::setMQuestMiniEventJudge(const MQuestMiniEventJudge& row) { m_mQuestMiniEventJudge.set(row); }

}  // namespace Data
