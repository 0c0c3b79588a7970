// @file The drops of the rival battle result's material view: the ordinary materials one by one,
// the bonus banners after the ordinary count, then the bonus materials, and the skip that shows
// everything left at once.
#pragma once

#include <vector>

class WishPvpMaterialDrops {
 public:
  static constexpr int kBannerSlots = 6;

  // What the view does after a drop.
  enum After {
    kGoOn = 0,         // the schedule keeps running
    kRunBonus = 1,     // stop the schedule and run the "bonus" timeline
    kShowButtons = 2,  // stop the schedule and show the buttons
  };
  struct Drop {
    bool added { false };
    int index { -1 };  // the k-th item, from 0
    int itemId { 0 };
    After after { kGoOn };
  };

  WishPvpMaterialDrops(std::vector<int> items, int normalGetCount, int bonusCount);

  // One scheduled drop: the next item if one is left; reaching the ordinary count stops for the
  // banners when there are bonuses, else for the buttons; nothing left shows the buttons.
  Drop drop();
  // The "bonus" timeline reached the end of banner n (1 to 5): true when the drops resume now.
  bool bannerEnded(int n) const { return n == m_bonusCount; }
  // Every item not shown yet, in order; the bonus flag is cleared.
  std::vector<Drop> skip();
  // The banner slots filled for that many bonuses.
  static int slotsUsed(int bonusCount);

  bool hasBonus() const { return m_bonus; }
  int shownCount() const { return m_shown; }
  int bonusCount() const { return m_bonusCount; }

 private:
  std::vector<int> m_items;
  int m_normalGetCount { 0 };
  int m_bonusCount { 0 };
  bool m_bonus { false };
  int m_shown { 0 };
};
