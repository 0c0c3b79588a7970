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
  // Builds the four tables through their own default constructors; this class adds no load call of
  // its own, so loading is a separate step.
  MStoryData();
  virtual ~MStoryData();
  // With copying deleted and no move declared, the holder stays a single object that callers share
  // by reference or pointer.
  MStoryData(const MStoryData&) = delete;
  MStoryData& operator=(const MStoryData&) = delete;

  void loadMChronologicalStoryGroup();
  void loadCheckMChronologicalStoryGroup();
  // Returns a new vector on each call, so callers that loop should keep the result rather than
  // call again per element.
  std::vector<MChronologicalStoryGroup*> getMChronologicalStoryGroupListAll();
  // Takes the row by const reference, so the caller's object is not changed through it.
  void setMChronologicalStoryGroup(const MChronologicalStoryGroup& row);

  void loadMChronologicalStory();
  void loadCheckMChronologicalStory();
  std::vector<MChronologicalStory*> getMChronologicalStoryListAll();
  void setMChronologicalStory(const MChronologicalStory& row);

  void loadMChronologicalMainStory();
  void loadCheckMChronologicalMainStory();
  std::vector<MChronologicalMainStory*> getMChronologicalMainStoryListAll();
  void setMChronologicalMainStory(const MChronologicalMainStory& row);

  void loadMChronologicalEventStory();
  void loadCheckMChronologicalEventStory();
  std::vector<MChronologicalEventStory*> getMChronologicalEventStoryListAll();
  void setMChronologicalEventStory(const MChronologicalEventStory& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  // The declaration order runs from groups to entries to their stories, and loadMasterData loads
  // in the same order.
  MasterTable<MChronologicalStoryGroup> m_mChronologicalStoryGroup;
  MasterTable<MChronologicalStory> m_mChronologicalStory;
  MasterTable<MChronologicalMainStory> m_mChronologicalMainStory;
  MasterTable<MChronologicalEventStory> m_mChronologicalEventStory;
};

}  // namespace Data
