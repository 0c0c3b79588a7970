// @file Holder of the chronological story catalogue tables: groups, entries, and their main-quest and event stories.
#include "data/master/story/MStoryData.h"

namespace Data {

// Hands each call on to one of four MasterTable members, which hold the catalogue rows. The tables
// are linked only by id values inside the rows, and nothing here checks those links. A full reload
// clears the set and then loads it, whereas single-table calls affect their own table alone.
MStoryData::MStoryData() = default;
MStoryData::~MStoryData() = default;

// Must list the same tables as loadMasterData, or a reload would load into a table that was not
// emptied first.
void MStoryData::clearMasterData() {
  m_mChronologicalStoryGroup.clear();
  m_mChronologicalStory.clear();
  m_mChronologicalMainStory.clear();
  m_mChronologicalEventStory.clear();
}

void MStoryData::loadMasterData() {
  // Done before the first load, so entries from an earlier load are not left beside newly loaded
  // groups.
  clearMasterData();
  m_mChronologicalStoryGroup.load();
  m_mChronologicalStory.load();
  m_mChronologicalMainStory.load();
  m_mChronologicalEventStory.load();
}

void MStoryData::loadMChronologicalStoryGroup() { m_mChronologicalStoryGroup.load(); }
void MStoryData::loadCheckMChronologicalStoryGroup() { m_mChronologicalStoryGroup.loadCheck(); }
std::vector<MChronologicalStoryGroup*> MStoryData::getMChronologicalStoryGroupListAll() { return m_mChronologicalStoryGroup.listAll(); }
// Only the group table is passed the row. Entries with the same chronologicalGroupId are not
// looked at or updated.
void MStoryData::setMChronologicalStoryGroup(const MChronologicalStoryGroup& row) { m_mChronologicalStoryGroup.set(row); }
void MStoryData::loadMChronologicalStory() { m_mChronologicalStory.load(); }
// Not used by loadMasterData, which calls load on each table.
void MStoryData::loadCheckMChronologicalStory() { m_mChronologicalStory.loadCheck(); }
std::vector<MChronologicalStory*> MStoryData::getMChronologicalStoryListAll() { return m_mChronologicalStory.listAll(); }
void MStoryData::setMChronologicalStory(const MChronologicalStory& row) { m_mChronologicalStory.set(row); }
void MStoryData::loadMChronologicalMainStory() { m_mChronologicalMainStory.load(); }
void MStoryData::loadCheckMChronologicalMainStory() { m_mChronologicalMainStory.loadCheck(); }
std::vector<MChronologicalMainStory*> MStoryData::getMChronologicalMainStoryListAll() { return m_mChronologicalMainStory.listAll(); }
void MStoryData::setMChronologicalMainStory(const MChronologicalMainStory& row) { m_mChronologicalMainStory.set(row); }
void MStoryData::loadMChronologicalEventStory() { m_mChronologicalEventStory.load(); }
void MStoryData::loadCheckMChronologicalEventStory() { m_mChronologicalEventStory.loadCheck(); }
std::vector<MChronologicalEventStory*> MStoryData::getMChronologicalEventStoryListAll() { return m_mChronologicalEventStory.listAll(); }
void MStoryData::setMChronologicalEventStory(const MChronologicalEventStory& row) { m_mChronologicalEventStory.set(row); }

}  // namespace Data
