// @file Selection numbers of a sell list kept in its rows.
#pragma once

#include <cstddef>
#include <vector>

// The interior sell list numbers its selected pieces in their own rows (0 not selected).
class VothSelectNumbers {
 public:
  // Taps row `index`: a selected row is cleared and every higher number moves down by one; an
  // unselected row takes the next number. Answers the number of selected rows afterwards.
  static int tap(std::vector<int>* numbers, size_t index);
  static int selectedCount(const std::vector<int>& numbers);
};
