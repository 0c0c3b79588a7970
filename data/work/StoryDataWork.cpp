// @file Facade of the chronological story catalogue: groups, stories, main-story and event-story entries.
#include "data/work/StoryDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/story/MStoryData.h"
#include "data/work/FacadeQuery.h"

namespace Data {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

// Reads and updates the chronological story catalogue, which lives entirely in the master holder;
// no player data is involved. Each call goes to the holder through MDataManager, so a row stored
// by one of the setters is seen by the next lookup or list. Lookups and lists give out copies, and
// changing a copy leaves the catalogue as it was.
MStoryData* StoryDataWork::holder() { return MDataManager::sharedManager()->getMStoryData(); }

bool StoryDataWork::getMChronologicalStoryGroup(int chronologicalGroupId, MChronologicalStoryGroup* out) {
  return copyFirst(holder()->getMChronologicalStoryGroupListAll(), out, [=](const MChronologicalStoryGroup& row) {
    return row.chronologicalGroupId == chronologicalGroupId;
  });
}

bool StoryDataWork::getMChronologicalStory(int chronologicalId, MChronologicalStory* out) {
  return copyFirst(holder()->getMChronologicalStoryListAll(), out,
                   [=](const MChronologicalStory& row) { return row.chronologicalId == chronologicalId; });
}

// A story can have several main-story entries, so viewOrder picks one of them. For story 12 and
// order 2, the entry (12, 1) is passed over.
bool StoryDataWork::getMChronologicalMainStory(int chronologicalId, int viewOrder, MChronologicalMainStory* out) {
  return copyFirst(holder()->getMChronologicalMainStoryListAll(), out, [=](const MChronologicalMainStory& row) {
    return row.chronologicalId == chronologicalId && row.viewOrder == viewOrder;
  });
}

// The key starts with eventId, not with chronologicalId as for the main-story entries; passing a
// chronologicalId here would match unrelated rows or none.
bool StoryDataWork::getMChronologicalEventStory(int eventId, int viewOrder, MChronologicalEventStory* out) {
  return copyFirst(holder()->getMChronologicalEventStoryListAll(), out, [=](const MChronologicalEventStory& row) {
    return row.eventId == eventId && row.viewOrder == viewOrder;
  });
}

std::vector<MChronologicalStoryGroup> StoryDataWork::getMChronologicalStoryGroupListAll() {
  return copies(holder()->getMChronologicalStoryGroupListAll());
}
std::vector<MChronologicalStory> StoryDataWork::getMChronologicalStoryListAll() {
  return copies(holder()->getMChronologicalStoryListAll());
}
std::vector<MChronologicalMainStory> StoryDataWork::getMChronologicalMainStoryListAll() {
  return copies(holder()->getMChronologicalMainStoryListAll());
}
std::vector<MChronologicalEventStory> StoryDataWork::getMChronologicalEventStoryListAll() {
  return copies(holder()->getMChronologicalEventStoryListAll());
}

// This and the setters below are the way to change the catalogue, because the lists above return
// copies. The caller keeps its own row and may reuse it for the next call.
void StoryDataWork::setMChronologicalStoryGroup(const MChronologicalStoryGroup& row) {
  holder()->setMChronologicalStoryGroup(row);
}
void StoryDataWork::setMChronologicalStory(const MChronologicalStory& row) { holder()->setMChronologicalStory(row); }
void StoryDataWork::setMChronologicalMainStory(const MChronologicalMainStory& row) {
  holder()->setMChronologicalMainStory(row);
}
void StoryDataWork::setMChronologicalEventStory(const MChronologicalEventStory& row) {
  holder()->setMChronologicalEventStory(row);
}

}  // namespace Data
