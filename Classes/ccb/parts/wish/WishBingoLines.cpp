// @file The eight lines of a 3 x 3 bingo sheet.
#include "Classes/ccb/parts/wish/WishBingoLines.h"

#include <cstddef>

// Turns a list of cell numbers into the bingo lines that are newly complete: clearedCells makes
// the flags, completedLines checks them against this table, and newLines leaves out lines already
// flagged. A line is known everywhere by its index here, so reordering the rows changes what a
// caller's flags mean. The table is built once, on first use.
const std::array<WishBingoLines::Line, WishBingoLines::kLines>& WishBingoLines::table() {
  static const std::array<Line, kLines> lines { {
      { { 1, 2, 3 }, "ccbPartsWishBingoAnim1_3_", "yoko" },
      { { 1, 4, 7 }, "ccbPartsWishBingoAnim1_7_", "tate" },
      { { 1, 5, 9 }, "ccbPartsWishBingoAnim1_9_", "naname_hidari" },
      { { 2, 5, 8 }, "ccbPartsWishBingoAnim2_8_", "tate" },
      { { 3, 5, 7 }, "ccbPartsWishBingoAnim3_7_", "naname_migi" },
      { { 3, 6, 9 }, "ccbPartsWishBingoAnim3_9_", "tate" },
      { { 4, 5, 6 }, "ccbPartsWishBingoAnim4_6_", "yoko" },
      { { 7, 8, 9 }, "ccbPartsWishBingoAnim7_9_", "yoko" },
  } };
  return lines;
}

std::array<bool, WishBingoLines::kCells> WishBingoLines::clearedCells(const std::vector<int>& massNos) {
  std::array<bool, kCells> cleared {};
  for (int massNo : massNos) {
    // The range check keeps the index within 0 to 8; a repeated number just sets the same cell
    // again.
    if (isCellNumber(massNo)) cleared[static_cast<std::size_t>(massNo - 1)] = true;
  }
  return cleared;
}

std::array<bool, WishBingoLines::kLines> WishBingoLines::completedLines(const std::array<bool, kCells>& cleared) {
  std::array<bool, kLines> complete {};
  for (std::size_t line = 0; line < table().size(); ++line) {
    bool all = true;
    for (int cell : table()[line].cells) all = all && cleared[static_cast<std::size_t>(cell - 1)];
    complete[line] = all;
  }
  return complete;
}

std::vector<int> WishBingoLines::newLines(const std::array<bool, kCells>& cleared,
                                          const std::array<bool, kLines>& flags) {
  std::vector<int> lines;
  const std::array<bool, kLines> complete = completedLines(cleared);
  for (std::size_t line = 0; line < complete.size(); ++line) {
    if (complete[line] && !flags[line]) lines.push_back(static_cast<int>(line));
  }
  return lines;
}
