// @file The drops of the rival battle result's material view.
#include "Classes/ccb/parts/wish/WishPvpMaterialDrops.h"

#include <algorithm>
#include <utility>

// Hands out the won items in list order, one per `drop` or all the rest through `skip`, and tells
// the view how to go on. Both advance `m_shown`, so no position is handed out twice even when a
// skip follows some drops.
WishPvpMaterialDrops::WishPvpMaterialDrops(std::vector<int> items, int normalGetCount, int bonusCount)
    : m_items(std::move(items)), m_normalGetCount(normalGetCount), m_bonusCount(bonusCount), m_bonus(bonusCount > 0) {}

WishPvpMaterialDrops::Drop WishPvpMaterialDrops::drop() {
  Drop result;
  if (m_shown >= static_cast<int>(m_items.size())) {
    result.after = kShowButtons;
    return result;
  }
  result.added = true;
  result.index = m_shown;
  result.itemId = m_items[static_cast<size_t>(m_shown)];
  ++m_shown;
  // Equality makes this stop happen once: with an ordinary count of 3 the third drop carries it,
  // and a fourth drop goes on with index 3.
  if (m_shown == m_normalGetCount) result.after = m_bonus ? kRunBonus : kShowButtons;
  return result;
}

std::vector<WishPvpMaterialDrops::Drop> WishPvpMaterialDrops::skip() {
  // `m_bonusCount` stays as it was, so `bannerEnded` still answers for the original count.
  m_bonus = false;
  std::vector<Drop> rest;
  while (m_shown < static_cast<int>(m_items.size())) {
    Drop item;
    item.added = true;
    item.index = m_shown;
    item.itemId = m_items[static_cast<size_t>(m_shown)];
    rest.push_back(item);
    ++m_shown;
  }
  return rest;
}

int WishPvpMaterialDrops::slotsUsed(int bonusCount) { return std::clamp(bonusCount, 0, kBannerSlots); }
