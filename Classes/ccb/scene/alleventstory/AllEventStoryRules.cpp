// @file The archive top's rules.
#include "Classes/ccb/scene/alleventstory/AllEventStoryRules.h"

#include <algorithm>

#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"

namespace AllEventStoryRules {

// Works out the archive top's pages, character filter and button name without keeping any state.
// Pages count from 1, and the page functions take bare counts, so they serve a filtered list as
// well as the whole one. filterByCharacter takes an index into the entries made by
// buildFilterEntries, so both must refer to the same entries. Eleven events give (11 + 4) / 5 = 3
// pages.
int pageCount(size_t events) {
  if (events < static_cast<size_t>(kEventsPerPage)) return 1;
  return static_cast<int>((events + kEventsPerPage - 1) / kEventsPerPage);
}

int clampPage(int page, int pages) {
  if (page > pages) return pages;
  return page < 1 ? 1 : page;
}

size_t pageFirstIndex(int page) { return static_cast<size_t>(std::max(page - 1, 0)) * kEventsPerPage; }

size_t pageLength(size_t events, int page) {
  const size_t first = pageFirstIndex(page);
  // Tested before the subtraction, which is unsigned and would wrap. With 11 events page 3 starts
  // at 10 and shows 1; page 4 starts at 15 and shows 0.
  if (first >= events) return 0;
  return std::min(events - first, static_cast<size_t>(kEventsPerPage));
}

std::string filterButtonName(const std::string& name) {
  if (name.size() < kLongNameBytes) return name;
  // Nine 3-byte characters fill the 27 bytes exactly; the 3-byte ellipsis brings the result to at
  // most 30, below the long-name limit.
  size_t cut = kCutNameBytes;
  // Back off over continuation bytes (10xxxxxx) so that no character is split.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + "…";
}

std::vector<CharaFilterEntry> buildFilterEntries(const std::vector<MEventCharacter>& characters) {
  std::vector<CharaFilterEntry> entries { { 0, kAllCharacters } };
  Data::CharacterDataWork characterData;
  for (const MEventCharacter& row : characters) {
    // The search skips the first entry, so the fixed id 0 is not taken for a character already
    // listed.
    const bool known = std::any_of(entries.begin() + 1, entries.end(),
                                   [&row](const CharaFilterEntry& entry) { return entry.characterId == row.characterId; });
    if (known) continue;
    MCharacter character;
    CharaFilterEntry entry { row.characterId, "" };
    if (characterData.getMCharacter(&character, row.characterId)) entry.name = character.name;
    entries.push_back(entry);
  }
  return entries;
}

std::vector<MEventStory> filterByCharacter(const std::vector<MEventStory>& all,
                                           const std::vector<MEventCharacter>& characters,
                                           const std::vector<CharaFilterEntry>& entries, int index) {
  if (index <= 0 || static_cast<size_t>(index) >= entries.size()) return all;
  const int characterId = entries[static_cast<size_t>(index)].characterId;
  std::vector<MEventStory> filtered;
  for (const MEventCharacter& row : characters) {
    if (row.characterId != characterId) continue;
    // Rows whose event is not in `all` are dropped; the result follows the order of the character
    // rows, not that of `all`.
    auto found = std::find_if(all.begin(), all.end(), [&row](const MEventStory& story) { return story.eventId == row.eventId; });
    if (found != all.end()) filtered.push_back(*found);
  }
  return filtered;
}

}  // namespace AllEventStoryRules
