// @file The archive's event order: newest or oldest display start first, ties by event id.
#pragma once

#include <vector>

#include "data/master/event/MEventStory.h"

namespace Work {

class ScopedEventStorySort {
 public:
  enum eEVENT_STORY_SORT_TYPE { kSortNewest = 0, kSortOldest = 1 };

  // Sorts `list` stably in place by displayStartDatetime (Japan time): type 0 later first (the
  // larger event id first on a tie), type 1 earlier first (the smaller id first). Any other type
  // logs an assertion line and leaves the order.
  static void doSort(std::vector<MEventStory>& list, int sortType);
};

}  // namespace Work
