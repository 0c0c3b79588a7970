// @file Selection numbers of a sell list kept in its rows.
#include "Classes/ccb/parts/miniVoth/VothSelectNumbers.h"

#include <algorithm>

// Numbers the selected rows 1, 2, 3 in tap order, 0 meaning unselected; deselecting closes the
// gap, so tapping the first row of {2, 0, 1, 3} leaves {0, 0, 1, 2} and returns 2.
int VothSelectNumbers::tap(std::vector<int>* numbers, size_t index) {
  if (index >= numbers->size()) return selectedCount(*numbers);
  int& tapped = (*numbers)[index];
  if (tapped > 0) {
    const int removed = tapped;
    tapped = 0;
    for (int& number : *numbers) {
      if (number > removed) --number;
    }
  } else {
    // The tapped row is still unselected while counting, so the first selection gets 1.
    tapped = selectedCount(*numbers) + 1;
  }
  return selectedCount(*numbers);
}

int VothSelectNumbers::selectedCount(const std::vector<int>& numbers) {
  return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n > 0; }));
}
