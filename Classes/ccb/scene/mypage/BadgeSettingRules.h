// @file The badge setting's rules that need no screen: the two filters, the list order and the pages.
#pragma once

#include <vector>

#include "Classes/Work/MyUserWork.h"

namespace BadgeSettingRules {

using Badge = Work::MyUserWork::MyUserDataBadge;

constexpr int kBadgesPerPage = 10;

// The attribute filter's texts by index ("選択なし" first, matching every badge).
const std::vector<const char*>& attributeFilterTexts();
// The rarity filter's values and texts by index (value 0 "選択なし" matches every badge).
const std::vector<int>& rarityFilterValues();
const std::vector<const char*>& rarityFilterTexts();
// The rarity value of a filter index; 0 (all) for an index outside the table.
int rarityValueAt(int index);

// Filter 1 keeps card attribute 2, filter 2 attribute 1, filter 3 attribute 3; 0 keeps all.
bool isFilterMatchAttribute(int filter, int attribute);
// Values 11, 21 and 31 keep cards of that rarity; 0 keeps all.
bool isFilterMatchRarity(int filter, int rarity);
// True when `a` was acquired before `b` (acquisition times read as Japan time).
bool operatorBadgeDatetime(const Badge& a, const Badge& b);

// The badges the list shows: those matching both filters (attribute index, rarity value), oldest
// first, with the current badge (above 0) in front whatever the filters.
std::vector<Badge> filteredBadges(const std::vector<Badge>& all, int currentBadgeId, int attributeFilter,
                                  int rarityValue);
// ⌈count / 10⌉.
int pageCount(int count);
// The indices of `page` (from 1) that exist among `count` badges, last first: the order in
// which the cells are stacked upwards, so the page's first badge ends at the top.
std::vector<int> pageIndices(int page, int count);

}  // namespace BadgeSettingRules
