// @file The card orders of the card lists and deck pickers.
#include "Classes/Work/ScopedDeckCardSort.h"

#include <algorithm>
#include <cstring>

#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

using namespace ZelvothCommon;

// Orders cards along two paths. The newest order compares the insertion texts of the cards
// directly. The numeric orders store one key per card from `keyOf`, sort the `Keyed` copies and
// write them back.
struct Keyed {
  int key { 0 };
  IUserCard card;
};

// The row depends on the limit break count too, so two copies of one card can rank differently.
int rarityOf(const IUserCard& card) {
  MCardEvolution evolution;
  return Data::CardDataWork().getMCardEvolution(&evolution, card.cardId, card.limitBreakCount) ? evolution.rarityType
                                                                                             : 0;
}

// The value a numeric order ranks by.
int keyOf(const IUserCard& card, int sortType) {
  // High and low share a key, as the direction is applied in the comparison. The default serves 13
  // and 14 alone, since `doSort` handles or turns away the rest first.
  switch (sortType) {
    case kDeckSortPowerHigh: case kDeckSortPowerLow: return card.offense + card.defense;
    case kDeckSortCostHigh: case kDeckSortCostLow: return card.cost;
    case kDeckSortRarityHigh: case kDeckSortRarityLow: return rarityOf(card);
    case kDeckSortLevelHigh: case kDeckSortLevelLow: return card.level;
    case kDeckSortAttackHigh: case kDeckSortAttackLow: return card.offense;
    case kDeckSortDefenseHigh: case kDeckSortDefenseLow: return card.defense;
    default: return card.cardBelovedPoint;
  }
}

void sortNewest(std::vector<IUserCard>& cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const IUserCard& a, const IUserCard& b) {
    // Text order equals time order only while the texts share one zero-padded layout with the year
    // first.
    return std::strcmp(a.insertDatetime, b.insertDatetime) > 0;
  });
}

}  // namespace

void ScopedDeckCardSort::doSort(std::vector<IUserCard>& cards, int sortType) {
  if (sortType == kDeckSortNewest) {
    sortNewest(cards);
    return;
  }
  // Relies on the numeric orders running from 1 to 14 without a gap; 18 is turned away here.
  if (sortType < kDeckSortPowerHigh || sortType > kDeckSortBelovedLow) {
    engine::assertFailed(engine::formatLine("Illegal eDECK_SORT_TYPE=%d", sortType));
    return;
  }
  // The odd orders put the highest first.
  const bool highFirst = sortType % 2 == 1;
  std::vector<Keyed> keyed;
  keyed.reserve(cards.size());
  // Keys are taken before sorting, so a rarity order does one lookup per card, not several per
  // comparison.
  for (const IUserCard& card : cards) keyed.push_back({ keyOf(card, sortType), card });
  std::stable_sort(keyed.begin(), keyed.end(), [highFirst](const Keyed& a, const Keyed& b) {
    // Both comparisons must stay strict: `std::stable_sort` needs false for equal keys.
    return highFirst ? a.key > b.key : a.key < b.key;
  });
  for (size_t i = 0; i < keyed.size(); ++i) cards[i] = keyed[i].card;
}

}  // namespace Work
