// @file The archive top's rules: pages of five events, the character filter and its button name.
#pragma once

#include <string>
#include <vector>

#include "data/master/event/MEventCharacter.h"
#include "data/master/event/MEventStory.h"

namespace AllEventStoryRules {

constexpr int kEventsPerPage = 5;
// A name of this many bytes or more is cut for the filter button.
constexpr size_t kLongNameBytes = 31;
constexpr size_t kCutNameBytes = 27;
constexpr const char* kAllCharacters = "全生徒";

// One entry of the character filter; characterId 0 stands for every event.
struct CharaFilterEntry {
  int characterId { 0 };
  std::string name;
};

// 1 for fewer than five events, else the events divided by five, rounded up.
int pageCount(size_t events);
// The page lowered to the page count when above it (and raised to 1 when below).
int clampPage(int page, int pages);
// The first index of the page's events and how many the page shows.
size_t pageFirstIndex(int page);
size_t pageLength(size_t events, int page);

// The name as the filter button shows it: whole below 31 bytes; otherwise cut to at most 27
// bytes on a UTF-8 character boundary and followed by "…".
std::string filterButtonName(const std::string& name);

// {0, "全生徒"}, then one entry per distinct character id of the rows in order of first
// appearance, named after its MCharacter row (empty when the row is missing).
std::vector<CharaFilterEntry> buildFilterEntries(const std::vector<MEventCharacter>& characters);

// Entry 0 (or an index outside the entries): the whole list. Otherwise, for each row of the
// entry's character in table order, the first event of `all` with the row's event id.
std::vector<MEventStory> filterByCharacter(const std::vector<MEventStory>& all,
                                           const std::vector<MEventCharacter>& characters,
                                           const std::vector<CharaFilterEntry>& entries, int index);

}  // namespace AllEventStoryRules
