// @file Holder of the chronological story catalogue tables: groups, entries, and their main-quest and event stories.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/story/MChronologicalStoryGroup.h"
#include "data/master/story/MChronologicalStory.h"
#include "data/master/story/MChronologicalMainStory.h"
#include "data/master/story/MChronologicalEventStory.h"

namespace Data {

// The chronological story catalogue.
class MStoryData {
 public:
  MStoryData() = default;
  virtual ~MStoryData() = default;
  MStoryData(const MStoryData&) = delete;
  MStoryData& operator=(const MStoryData&) = delete;

  void loadMChronologicalStoryGroup() { m_mChronologicalStoryGroup.load(); }
  void loadCheckMChronologicalStoryGroup() { m_mChronologicalStoryGroup.loadCheck(); }
  std::vector<MChronologicalStoryGroup*> getMChronologicalStoryGroupListAll() { return m_mChronologicalStoryGroup.listAll(); }
  void setMChronologicalStoryGroup(const MChronologicalStoryGroup& row) { m_mChronologicalStoryGroup.set(row); }

  void loadMChronologicalStory() { m_mChronologicalStory.load(); }
  void loadCheckMChronologicalStory() { m_mChronologicalStory.loadCheck(); }
  std::vector<MChronologicalStory*> getMChronologicalStoryListAll() { return m_mChronologicalStory.listAll(); }
  void setMChronologicalStory(const MChronologicalStory& row) { m_mChronologicalStory.set(row); }

  void loadMChronologicalMainStory() { m_mChronologicalMainStory.load(); }
  void loadCheckMChronologicalMainStory() { m_mChronologicalMainStory.loadCheck(); }
  std::vector<MChronologicalMainStory*> getMChronologicalMainStoryListAll() { return m_mChronologicalMainStory.listAll(); }
  void setMChronologicalMainStory(const MChronologicalMainStory& row) { m_mChronologicalMainStory.set(row); }

  void loadMChronologicalEventStory() { m_mChronologicalEventStory.load(); }
  void loadCheckMChronologicalEventStory() { m_mChronologicalEventStory.loadCheck(); }
  std::vector<MChronologicalEventStory*> getMChronologicalEventStoryListAll() { return m_mChronologicalEventStory.listAll(); }
  void setMChronologicalEventStory(const MChronologicalEventStory& row) { m_mChronologicalEventStory.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  MasterTable<MChronologicalStoryGroup> m_mChronologicalStoryGroup;
  MasterTable<MChronologicalStory> m_mChronologicalStory;
  MasterTable<MChronologicalMainStory> m_mChronologicalMainStory;
  MasterTable<MChronologicalEventStory> m_mChronologicalEventStory;
};

}  // namespace Data
