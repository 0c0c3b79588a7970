// @file The card pickers' shared choices: the fifteen sort names and the first-visit sort and skill filter taken from the user defaults.
#pragma once

#include "Classes/core/GameDataRecords.h"

namespace CardSelectDefaults {

constexpr int kSortCount = 15;
constexpr int kSortUnset = 18;
constexpr int kDefaultSort = 0;
constexpr int kDefaultFilter = 1;  // every card
constexpr const char* kSortKey = "cardListSortType";
constexpr const char* kFilterKey = "cardListSkillFilterType";

// The picker row and label text of a sort ("新着順" for 0); "" outside 0 to 14.
const char* sortName(int sort);
// The game-data manager's card-select record; while its sort is unset (18) the user defaults
// give the sort and the filter, which are stored back into the record first.
Data::CardSelectTypeData load();

}  // namespace CardSelectDefaults
