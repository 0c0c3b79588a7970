// @file What the stamp sheet of one card shows: its cells, today's cell, the rewards of the cells and of the two frames.
#pragma once

#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/StampReward.h"

// Computed from the card of the home answer and the stamp-card master rows, without a scene.
struct LoginStampSheet {
  static constexpr int kSelectLoginTypeFirst = 1001;
  static constexpr int kSelectLoginTypeLast = 1999;
  static constexpr int kFiveCells = 5;
  static constexpr int kTenCells = 10;

  int dayCount { 0 };
  // Reward days of the card (M).
  int maxCount { 0 };
  bool loop { false };
  // Today's cell, 1-based.
  int position { 0 };
  // One reward per day (every cell shows the last day's while looping), select-login choices
  // put in.
  std::vector<Work::StampReward> rewards;
  bool hasNext { false };
  Work::StampReward next;
  // Nothing is left to show in the next frame.
  bool completed { false };

  static bool isSelectLogin(int stampcardType) {
    return stampcardType >= kSelectLoginTypeFirst && stampcardType <= kSelectLoginTypeLast;
  }
  // 10 for ten or more days, 5 for five or six, 0 (no sheet) otherwise.
  static int cellCountFor(int maxCount);
  // Today's cell: the day itself, or while looping the day counted round the sheet (a remainder
  // of 0 is the last cell).
  static int positionFor(int dayCount, int maxCount, bool loop);
  // The selection entries that name a day of the card (1 to M); the others are skipped.
  static std::vector<Work::StampcardSelect> selectionsWithin(const Work::StampCard& card, int maxCount);

  static LoginStampSheet build(const Work::StampCard& card);

  int cellCount() const { return cellCountFor(maxCount); }
  // Whether the sheet can be shown: a sheet of cells, today within the rewards.
  bool isShowable() const;
  const Work::StampReward& today() const { return rewards[static_cast<size_t>(position - 1)]; }
};
