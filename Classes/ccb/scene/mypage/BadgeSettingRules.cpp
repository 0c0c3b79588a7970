// @file The badge setting's rules that need no screen.
#include "Classes/ccb/scene/mypage/BadgeSettingRules.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"

namespace BadgeSettingRules {

// Holds the filter tables, matching, ordering and page arithmetic of a badge list as plain
// functions over their arguments. A filter is chosen by table index: the attribute index is
// matched directly, while the rarity index first goes through rarityValueAt. filteredBadges then
// builds the ordered list, and pageCount and pageIndices cut it into pages of ten.
const std::vector<const char*>& attributeFilterTexts() {
  static const std::vector<const char*> texts = { "選択なし", "リリィ", "ローズ", "サンフラワー" };
  return texts;
}

const std::vector<int>& rarityFilterValues() {
  // Runs parallel to rarityFilterTexts: index 1 is 31 and "SSR", index 2 is 21 and "SR". A new
  // entry must go into both tables at the same position.
  static const std::vector<int> values = { 0, 31, 21 };
  return values;
}

const std::vector<const char*>& rarityFilterTexts() {
  static const std::vector<const char*> texts = { "選択なし", "SSR", "SR" };
  return texts;
}

int rarityValueAt(int index) {
  const std::vector<int>& values = rarityFilterValues();
  if (index < 0 || index >= static_cast<int>(values.size())) return 0;
  return values[static_cast<size_t>(index)];
}

bool isFilterMatchAttribute(int filter, int attribute) {
  switch (filter) {
    case 0: return true;
    case 1: return attribute == 2;
    case 2: return attribute == 1;
    case 3: return attribute == 3;
    default: return false;
  }
}

bool isFilterMatchRarity(int filter, int rarity) {
  if (filter == 0) return true;
  if (filter == 11 || filter == 21 || filter == 31) return rarity == filter;
  return false;
}

bool operatorBadgeDatetime(const Badge& a, const Badge& b) {
  return ZelvothTime::getTimeFromAPIFormatJST(a.badge.acquiredBadgeDatetime) <
         ZelvothTime::getTimeFromAPIFormatJST(b.badge.acquiredBadgeDatetime);
}

std::vector<Badge> filteredBadges(const std::vector<Badge>& all, int currentBadgeId, int attributeFilter,
                                  int rarityValue) {
  std::vector<Badge> shown;
  // Points into `all`, which stays unchanged during the call, so the pointer is still valid at the
  // insert.
  const Badge* current = nullptr;
  for (const Badge& one : all) {
    if (currentBadgeId > 0 && one.badge.badgeId == currentBadgeId) {
      current = &one;
      // Skipping the current badge here keeps it from appearing twice, since it is put in front
      // after the sort.
      continue;
    }
    if (isFilterMatchAttribute(attributeFilter, one.cardAttribute) && isFilterMatchRarity(rarityValue, one.cardRarity)) {
      shown.push_back(one);
    }
  }
  // Stable, so badges with equal acquisition times keep their order from `all`.
  std::stable_sort(shown.begin(), shown.end(), operatorBadgeDatetime);
  if (current) shown.insert(shown.begin(), *current);
  return shown;
}

// Rounds up: 21 badges give (21 + 9) / 10 = 3 pages.
int pageCount(int count) { return count <= 0 ? 0 : (count + kBadgesPerPage - 1) / kBadgesPerPage; }

std::vector<int> pageIndices(int page, int count) {
  std::vector<int> indices;
  for (int index = page * kBadgesPerPage - 1; index >= page * kBadgesPerPage - kBadgesPerPage; --index) {
    // Trims a partly filled last page: page 2 of 13 badges runs from 19 down to 10 and yields 12,
    // 11, 10.
    if (index >= 0 && index < count) indices.push_back(index);
  }
  return indices;
}

}  // namespace BadgeSettingRules
