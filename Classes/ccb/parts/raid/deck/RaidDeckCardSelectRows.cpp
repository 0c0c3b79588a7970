// @file The raid card picker's thumbnails apart from its table.
#include "Classes/ccb/parts/raid/deck/RaidDeckCardSelectRows.h"

#include <utility>

// Turns the card list into tagged thumbnail records and answers lookups on them. build replaces
// all the records; clearSelection, find and findTappable work on what it left, while party runs it
// again itself. A record holds a position in the list, not the card, so findTappable needs the
// same list that was built from.
RaidDeckCardSelectRows::RaidDeckCardSelectRows(FilterCheck check) : m_check(std::move(check)) {}

std::vector<std::string> RaidDeckCardSelectRows::build(const Work::RaidCardListData* list, int filter) {
  m_infos.clear();
  m_rowCount = 0;
  std::vector<std::string> selected;
  if (!list) return selected;
  int kept = 0;
  for (size_t index = 0; index < list->cards.size(); ++index) {
    const Work::RaidCard& card = list->cards[index];
    // With no check set, every card is kept.
    if (m_check && !m_check(card.card, filter)) continue;
    ThumbnailInfo info;
    info.row = kept / kColumns;
    // The seventh kept card (kept is 6) gets row 1, column 1 and tag 50011. Columns stay below 10,
    // so tag order is also list order.
    info.tag = tagOf(info.row, kept % kColumns);
    // The position in the whole list, not among the kept cards: if the filter drops the first two,
    // the third card has index 2 but tag 50000.
    info.index = static_cast<int>(index);
    info.displayType = card.isInDeck ? kDisplayParty : 0;
    info.grayOut = card.isGrayOut;
    info.isPartner = card.isPartner;
    info.number = card.deckNumber;
    m_infos[info.tag] = info;
    if (card.isInDeck) selected.emplace_back(card.card.userCardId);
    ++kept;
  }
  // Rounds up: 11 kept cards give (11 + 4) / 5 = 3 rows, and none give 0.
  m_rowCount = (kept + kColumns - 1) / kColumns;
  return selected;
}

void RaidDeckCardSelectRows::clearSelection() {
  for (auto& entry : m_infos) {
    entry.second.number = 0;
    entry.second.displayType = 0;
  }
}

const RaidDeckCardSelectRows::ThumbnailInfo* RaidDeckCardSelectRows::findTappable(const Work::RaidCardListData* list,
                                                                                  const std::string& userCardId) const {
  if (!list) return nullptr;
  for (const auto& entry : m_infos) {
    const ThumbnailInfo& info = entry.second;
    if (info.index < 0 || info.index >= static_cast<int>(list->cards.size())) continue;
    if (info.grayOut || userCardId != list->cards[static_cast<size_t>(info.index)].card.userCardId) continue;
    return &info;
  }
  return nullptr;
}

std::vector<IUserCard> RaidDeckCardSelectRows::party(const Work::RaidCardListData* list, int slots) {
  // Replaces the records of the current filter, so a table still showing that filter needs a new
  // build afterwards. A null list leaves no records, and the loop below then never reads it.
  build(list, kFilterAll);
  std::vector<IUserCard> cards;
  for (const auto& entry : m_infos) {
    if (entry.second.displayType != kDisplayParty) continue;
    cards.push_back(list->cards[static_cast<size_t>(entry.second.index)].card);
  }
  // Only pads: a party of more than slots cards is returned whole.
  if (static_cast<int>(cards.size()) < slots) cards.resize(static_cast<size_t>(slots), IUserCard {});
  return cards;
}

const RaidDeckCardSelectRows::ThumbnailInfo* RaidDeckCardSelectRows::find(int tag) const {
  auto found = m_infos.find(tag);
  return found == m_infos.end() ? nullptr : &found->second;
}
