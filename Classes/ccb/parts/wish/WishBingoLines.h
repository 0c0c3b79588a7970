// @file The eight lines of a 3 x 3 bingo sheet and which of them a set of cleared cells completes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Cells are numbered 1 to 9 row by row from the top left: 1 2 3 / 4 5 6 / 7 8 9.
class WishBingoLines {
 public:
  static constexpr int kCells = 9;
  static constexpr int kLines = 8;

  struct Line {
    std::array<int, 3> cells;
    const char* member;    // the line's decoration in the header sheet's layout
    const char* timeline;  // what the decoration plays when the line is completed
  };

  // The lines in the order they are checked.
  static const std::array<Line, kLines>& table();
  static bool isCellNumber(int massNo) { return massNo >= 1 && massNo <= kCells; }
  // Cell n is cleared at index n - 1; numbers outside 1 to 9 are left out.
  static std::array<bool, kCells> clearedCells(const std::vector<int>& massNos);
  // Line i (table order) is complete at index i.
  static std::array<bool, kLines> completedLines(const std::array<bool, kCells>& cleared);
  // The completed lines that are not yet flagged, in table order (indexes into the table).
  static std::vector<int> newLines(const std::array<bool, kCells>& cleared, const std::array<bool, kLines>& flags);
};
