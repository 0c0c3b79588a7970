// @file Where the create-challenge presentation puts things: the material icons of the conversion
// (three arrangements by the number of materials), the digits of a material's count, the created
// items' arrangement and the ranking digits banner's digits and shift.
#pragma once

#include <string>
#include <vector>

class WishChallengeArrangements {
 public:
  static constexpr int kConversionPlaces = 18;
  static constexpr int kCountDigits = 4;
  static constexpr int kCreatedItems = 12;
  static constexpr int kRankingSprites = 9;
  static constexpr int kMaxDigits = 8;
  static constexpr float kRankingDigitShift = 18.0f;

  // The conversion timeline for m materials: "item_5" below 6, "item_12" below 13, else "item_18".
  static const char* conversionTimeline(int materials);
  // The places (0 to 17, ascending) of the first min(m, 18) entries of the arrangement's row; the
  // j-th material goes to the j-th place.
  static std::vector<int> conversionPlaces(int materials);
  // The lowest four digits at most of the count (capped at eight digits), the highest first.
  static std::vector<int> countDigits(int count);
  // "Layout01" to "Layout12" for the number of created items (at most 12).
  static std::string createdItemsTimeline(int items);

  // The banner's digits (the units first, capped at 99999999) and how far every shown sprite moves
  // left from its layout place: (9 - digit count) x 18.
  struct RankingDigits {
    std::vector<int> digits;
    float shiftLeft { 0.0f };
  };
  static RankingDigits rankingDigits(int value);
  static float rankingShiftLeft(int digitCount);
};
