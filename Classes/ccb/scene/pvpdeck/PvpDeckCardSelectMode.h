// @file The back picker's skill filter, sort and thumbnail status: kept in the game-data manager's card-selection record, and in the user defaults across launches.
#pragma once

#include "Classes/ccb/parts/card/CardSelectDefaults.h"

struct PvpDeckCardSelectMode {
  static constexpr const char* kSortKey = CardSelectDefaults::kSortKey;
  static constexpr const char* kFilterKey = CardSelectDefaults::kFilterKey;
  static constexpr int kDefaultSort = CardSelectDefaults::kDefaultSort;
  static constexpr int kDefaultFilter = CardSelectDefaults::kDefaultFilter;

  int filter { kDefaultFilter };
  int sort { kDefaultSort };
  int status { 0 };

  // The record's values; while its sort is unset the user defaults give sort and filter (first
  // visit: "新着順" and all cards), which are stored back into the record.
  static PvpDeckCardSelectMode load();
  // A chosen filter, into the record and the user defaults.
  static void storeFilter(int filter);
  // A chosen sort, with the status it shows, into the record; the sort into the user defaults.
  static void storeSort(int sort);
};
