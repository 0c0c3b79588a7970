// @file The order of the player's cards for automatic deck building.
#include "Classes/Work/ScopedCompositionSort.h"

#include <algorithm>

#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

using namespace ZelvothCommon;

// Builds one `Ranked` copy per card, sorts the copies and writes them back over the caller's
// vector. `doSort` takes the number from `score`. For types 6 to 8 alone it also asks
// `attributeOf`, before sorting, so comparisons look nothing up.
struct Ranked {
  bool first { false };  // of the attribute a PvP order puts first
  int score { 0 };
  IUserCard card;
};

// A card without a master row gets 0, which matches none of the wanted attributes 1 to 3.
int attributeOf(int cardId) {
  MCard master;
  return Data::CardDataWork().getMCard(&master, cardId) ? master.attribute : 0;
}

}  // namespace

// Offense 500 and 499 at cost 3 both give 166, so `doSort` treats such cards as equal.
int ScopedCompositionSort::score(const IUserCard& card, int type) {
  const int cost = std::max(1, card.cost);
  switch (type) {
    case kSortCompositionOffense: return card.offense / cost;
    case kSortCompositionDefense: return card.defense / cost;
    default: return (card.offense + card.defense) / cost;
  }
}

void ScopedCompositionSort::doSort(std::vector<IUserCard>& cards, int type) {
  if (type == kSortCompositionKeep || type == kSortCompositionKeepToo) return;
  const bool byAttribute = type >= kSortCompositionPvpAttribute1 && type <= kSortCompositionPvpAttribute3;
  if (!byAttribute && type != kSortCompositionBalance && type != kSortCompositionOffense &&
      type != kSortCompositionDefense) {
    engine::assertFailed("Illegal kSortCompositionType");
    return;
  }
  // Type 7 gives 7 - 6 + 1 = 2; for types 1, 3 and 4 the result is negative and goes unused.
  const int attribute = type - kSortCompositionPvpAttribute1 + 1;
  std::vector<Ranked> ranked;
  ranked.reserve(cards.size());
  for (const IUserCard& card : cards) {
    ranked.push_back({ byAttribute && attributeOf(card.cardId) == attribute, score(card, type), card });
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.first != b.first) return a.first;
    return a.score > b.score;
  });
  for (size_t i = 0; i < ranked.size(); ++i) cards[i] = ranked[i].card;
}

}  // namespace Work
