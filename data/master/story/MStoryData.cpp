// @file Holder of the chronological story catalogue tables: groups, entries, and their main-quest and event stories.
#include "data/master/story/MStoryData.h"

namespace Data {

void MStoryData::clearMasterData() {
  m_mChronologicalStoryGroup.clear();
  m_mChronologicalStory.clear();
  m_mChronologicalMainStory.clear();
  m_mChronologicalEventStory.clear();
}

void MStoryData::loadMasterData() {
  clearMasterData();
  m_mChronologicalStoryGroup.load();
  m_mChronologicalStory.load();
  m_mChronologicalMainStory.load();
  m_mChronologicalEventStory.load();
}

}  // namespace Data
