// @file Where the create-challenge presentation puts things.
#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Classes/core/Util.h"

namespace {

// Computes timeline names, places, digits and offsets from plain counts, without touching nodes or
// keeping state. conversionTimeline and conversionPlaces split the material count at the same
// limits, 6 and 13, and must change together so that the places fit the timeline.
constexpr std::array<int, 5> kFivePlaces = { 2, 1, 3, 0, 5 };
constexpr std::array<int, 12> kTwelvePlaces = { 3, 12, 2, 11, 4, 13, 1, 10, 5, 14, 0, 9 };
constexpr std::array<int, 18> kEighteenPlaces = { 4, 13, 3, 12, 5, 14, 2, 11, 6, 15, 1, 10, 7, 16, 0, 9, 8, 17 };

template <size_t N>
std::vector<int> firstSorted(const std::array<int, N>& row, int count) {
  // Negative counts become 0 and large ones stop at the row's length. Six materials take 3, 12, 2,
  // 11, 4, 13 from the row of twelve, sorted to 2, 3, 4, 11, 12, 13.
  const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), N);
  std::vector<int> places(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n));
  std::sort(places.begin(), places.end());
  return places;
}

}  // namespace

const char* WishChallengeArrangements::conversionTimeline(int materials) {
  if (materials < 6) return "item_5";
  if (materials < 13) return "item_12";
  return "item_18";
}

std::vector<int> WishChallengeArrangements::conversionPlaces(int materials) {
  if (materials < 6) return firstSorted(kFivePlaces, materials);
  if (materials < 13) return firstSorted(kTwelvePlaces, materials);
  return firstSorted(kEighteenPlaces, materials);
}

std::vector<int> WishChallengeArrangements::countDigits(int count) {
  const std::vector<int> lowestFirst = Util::checkDigit(count, kMaxDigits);
  const size_t n = std::min(lowestFirst.size(), static_cast<size_t>(kCountDigits));
  // The reversed range starts n digits from the units: 12345 gives 2, 3, 4, 5.
  return std::vector<int>(lowestFirst.rend() - static_cast<std::ptrdiff_t>(n), lowestFirst.rend());
}

std::string WishChallengeArrangements::createdItemsTimeline(int items) {
  char name[16];
  // The clamp also lifts 0 to "Layout01".
  std::snprintf(name, sizeof name, "Layout%02d", std::clamp(items, 1, kCreatedItems));
  return name;
}

WishChallengeArrangements::RankingDigits WishChallengeArrangements::rankingDigits(int value) {
  RankingDigits shown;
  shown.digits = Util::checkDigit(value, kMaxDigits);
  shown.shiftLeft = rankingShiftLeft(static_cast<int>(shown.digits.size()));
  return shown;
}

float WishChallengeArrangements::rankingShiftLeft(int digitCount) {
  // Three digits leave six sprites unused, so the shift is 6 x 18 = 108.
  return static_cast<float>(kRankingSprites - digitCount) * kRankingDigitShift;
}
