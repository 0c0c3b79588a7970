// @file Facade of the chronological story catalogue: groups, stories, main-story and event-story entries.
#pragma once

#include <vector>

#include "data/master/story/MStoryData.h"

namespace Data {

// Built on the caller's stack; holds nothing. Lookups copy the first match into the caller's
// record and answer true, or answer false and leave it untouched.
class StoryDataWork {
 public:
  StoryDataWork() = default;
  virtual ~StoryDataWork() = default;

  bool getMChronologicalStoryGroup(int chronologicalGroupId, MChronologicalStoryGroup* out);
  bool getMChronologicalStory(int chronologicalId, MChronologicalStory* out);
  bool getMChronologicalMainStory(int chronologicalId, int viewOrder, MChronologicalMainStory* out);
  bool getMChronologicalEventStory(int eventId, int viewOrder, MChronologicalEventStory* out);

  std::vector<MChronologicalStoryGroup> getMChronologicalStoryGroupListAll();
  std::vector<MChronologicalStory> getMChronologicalStoryListAll();
  std::vector<MChronologicalMainStory> getMChronologicalMainStoryListAll();
  std::vector<MChronologicalEventStory> getMChronologicalEventStoryListAll();

  // Forwarded to the story holder's upserts (memory only).
  void setMChronologicalStoryGroup(const MChronologicalStoryGroup& row);
  void setMChronologicalStory(const MChronologicalStory& row);
  void setMChronologicalMainStory(const MChronologicalMainStory& row);
  void setMChronologicalEventStory(const MChronologicalEventStory& row);

 private:
  static MStoryData* holder();
};

}  // namespace Data
