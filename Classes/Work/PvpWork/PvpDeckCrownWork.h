// @file The crown work: which of the five season deck slots the player has unlocked and holds enough crowns for.
#pragma once

#include <array>

namespace Work {

// Stateless: every call reads the cache.
class PvpDeckCrownWork {
 public:
  static constexpr int kSlotCount = 5;

  // The crowns needed and the unlock flag of each slot 1 to 5, and the crowns held. A slot
  // outside 1 to 5 is logged and read and written on a spare record of no slot.
  class RatingCondition {
   public:
    void setNowCrown(int crowns) { m_nowCrown = crowns; }
    int getNowCrown() const { return m_nowCrown; }
    void setRating(int slot, int value) { record(slot).rating = value; }
    int getRating(int slot) const { return record(slot).rating; }
    void setOpenFlag(int slot, bool flag) { record(slot).openFlag = flag; }
    // Unlocked by the player.
    bool isEdit(int slot) const { return record(slot).openFlag; }
    // Unlocked, and enough crowns held.
    bool isOpened(int slot) const { return isEdit(slot) && m_nowCrown >= getRating(slot); }

   private:
    struct Slot {
      int rating { 0 };
      bool openFlag { false };
    };
    Slot& record(int slot);
    const Slot& record(int slot) const;

    std::array<Slot, kSlotCount> m_slots {};
    mutable Slot m_spare {};
    int m_nowCrown { 0 };
  };

  // The player's crowns in that season; 0 without a rank row.
  static int getNowCrown(int seasonPvpId);
  // The same for the season of the current phase (season 0 outside every window).
  static int getNowCrown();
  static RatingCondition getRatingConditions();
};

}  // namespace Work
