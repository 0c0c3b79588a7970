// @file The archive's event order.
#include "Classes/Work/ScopedEventStorySort.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Parses each row's display start once into a `Keyed` copy, sorts the copies by time and then
// event id, and writes the rows back.
struct Keyed {
  long start { 0 };
  MEventStory row;
};

}  // namespace

void ScopedEventStorySort::doSort(std::vector<MEventStory>& list, int sortType) {
  if (sortType != kSortNewest && sortType != kSortOldest) {
    engine::assertFailed("Illegal kSortType");
    return;
  }
  std::vector<Keyed> keyed;
  keyed.reserve(list.size());
  for (const MEventStory& row : list) keyed.push_back({ ZelvothTime::getTimeFromAPIFormatJST(row.displayStartDatetime), row });
  const bool newest = sortType == kSortNewest;
  std::stable_sort(keyed.begin(), keyed.end(), [newest](const Keyed& a, const Keyed& b) {
    if (a.start != b.start) return newest ? a.start > b.start : a.start < b.start;
    // Events 12 and 15 with the same start come out as 15, 12 for newest and 12, 15 for oldest, so
    // the two orders mirror each other unless both start and id are equal.
    return newest ? a.row.eventId > b.row.eventId : a.row.eventId < b.row.eventId;
  });
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].row;
}

}  // namespace Work
