// @file The back picker's thumbnails apart from its table.
#include "Classes/ccb/parts/pvpdeck/PvpDeckCardSelectRows.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Classes/Work/CardWork.h"
#include "Classes/Work/ScopedDeckCardSort.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"

namespace {

// Turns the deck-edit list into picker records keyed by table slot, and keeps their labels up to
// date as the player taps. build sorts the caller's list, filters it and labels each card by
// looking up its user card id among the deck's front and back cards. Records point into that list
// by index, so refreshGreyed needs the same list in the same order, and a new sort needs a new
// build.
bool holds(const std::vector<Work::PvpDeckCard>& cards, const IUserCard& card) {
  const std::string id = card.userCardId;
  return std::any_of(cards.begin(), cards.end(), [&](const Work::PvpDeckCard& placed) { return id == placed.userCard.userCardId; });
}

// The list in the order the sort gives its cards.
void sortList(std::vector<Work::EditDeckCard>* list, int sort) {
  // The sort works on bare user cards, so the edit rows, with their partner and disabled flags,
  // are matched back to the sorted cards by id.
  std::vector<IUserCard> cards;
  for (const Work::EditDeckCard& row : *list) cards.push_back(row.userCard);
  Work::ScopedDeckCardSort::doSort(cards, sort);
  std::unordered_multimap<std::string, Work::EditDeckCard> byId;
  for (const Work::EditDeckCard& row : *list) byId.emplace(row.userCard.userCardId, row);
  std::vector<Work::EditDeckCard> sorted;
  for (const IUserCard& card : cards) {
    const auto found = byId.find(card.userCardId);
    if (found == byId.end()) continue;
    sorted.push_back(found->second);
    // Each row is used once; with two rows of the same id, erasing lets the second card take the
    // other row instead of repeating the first.
    byId.erase(found);
  }
  *list = std::move(sorted);
}

}  // namespace

void PvpDeckCardSelectRows::build(std::vector<Work::EditDeckCard>* list, const Work::PvpDeck& deck, int filter, int sort) {
  m_records.clear();
  m_rows = 0;
  if (!list) return;
  sortList(list, sort);
  int shown = 0;
  for (size_t i = 0; i < list->size(); ++i) {
    const Work::EditDeckCard& row = (*list)[i];
    if (filter != kFilterAll && !Work::CardWork::checkSkillEffectType(row.userCard, filter)) continue;
    Record record;
    // The index counts the whole list, not the shown cards: if the filter drops row 0, the card at
    // row 1 gets index 1 but the first slot key, 50000.
    record.cardIndex = static_cast<int>(i);
    // The front is checked first, so a card found in both groups is labelled front and cannot be
    // tapped.
    record.position = holds(deck.frontCards, row.userCard) ? kPositionFront
                      : holds(deck.backCards, row.userCard) ? kPositionBack
                                                            : kPositionNone;
    record.partner = row.partner;
    record.greyed = row.disabled;
    // The eighth shown card has shown = 7, so row 1, column 2 and key 50012.
    const int key = PvpDeckFormRules::slotKey(shown / PvpDeckFormRules::kThumbsPerRow, shown % PvpDeckFormRules::kThumbsPerRow);
    m_records[key] = record;
    ++shown;
  }
  m_rows = PvpDeckFormRules::rowCount(shown);
}

void PvpDeckCardSelectRows::refreshGreyed(const std::vector<Work::EditDeckCard>& list) {
  for (auto& entry : m_records) {
    const auto index = static_cast<size_t>(entry.second.cardIndex);
    if (index < list.size()) entry.second.greyed = list[index].disabled;
  }
}

PvpDeckCardSelectRows::TapResult PvpDeckCardSelectRows::tap(int key) {
  const auto found = m_records.find(key);
  if (found == m_records.end()) return kTapIgnored;
  Record& record = found->second;
  if (record.greyed || record.position == kPositionFront) return kTapIgnored;
  if (record.position == kPositionNone) {
    // Only the label changes here; the result tells the caller whether to add the card to the deck
    // or remove it.
    record.position = kPositionBack;
    return kTapAdd;
  }
  record.position = kPositionNone;
  return kTapRemove;
}

const PvpDeckCardSelectRows::Record* PvpDeckCardSelectRows::find(int key) const {
  const auto found = m_records.find(key);
  return found == m_records.end() ? nullptr : &found->second;
}
