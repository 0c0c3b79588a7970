// @file What the round history shows: which blocks, where the earlier rounds lie, and the texts
// of a round row and a member row.
#pragma once

#include <string>
#include <vector>

class WishRoundHistoryRows {
 public:
  static constexpr float kPartWidth = 320.0f;
  static constexpr float kCellHeight = 107.0f;
  static constexpr float kMemberCellHeight = 77.0f;

  // One earlier round's row: its entry in the list and its height in the old block.
  struct OldRow {
    size_t entry { 0 };
    float y { 0.0f };
  };

  struct Blocks {
    bool showNow { false };
    bool showOld { false };
    // Entries n - 1 down to 1, so the last entry of the list lies lowest.
    std::vector<OldRow> oldRows;
    // How far the old block grows and its title and belt move up.
    float oldLift { 0.0f };
  };

  // The blocks of a list of `rounds` entries; entry 0 is the current round.
  static Blocks blocksFor(size_t rounds);
  // "第%dラウンド".
  static std::string roundText(int roundId);
  // "%d位", or "- 位" below 1.
  static std::string rankText(int rank);
  // The point with thousands separators.
  static std::string pointText(int point);
  // The height of the member list's node: one member cell per member.
  static float memberListHeight(size_t members) { return kMemberCellHeight * static_cast<float>(members); }
};
