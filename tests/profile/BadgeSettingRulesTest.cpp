// @file The badge setting's rules: the filters, the list order with the current badge in front, and the pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/scene/mypage/BadgeSettingRules.h"

namespace {

using BadgeSettingRules::Badge;

// Checks the rules as plain functions on lists of badges, without a scene or a server. The helper
// here builds a badge whose date differs only in its day, so the day alone decides which is older,
// and idsOf turns a result into ids that can be compared in order. The filters are tested alone
// first, then together with the sorting, and last the split into pages.
Badge badge(int id, int day, int attribute = 0, int rarity = 0) {
  Badge one;
  one.badge.badgeId = id;
  std::snprintf(one.badge.acquiredBadgeDatetime, sizeof one.badge.acquiredBadgeDatetime, "2024-05-%02dT10:00:00", day);
  one.cardAttribute = attribute;
  one.cardRarity = rarity;
  return one;
}

std::vector<int> idsOf(const std::vector<Badge>& badges) {
  std::vector<int> ids;
  for (const Badge& one : badges) ids.push_back(one.badge.badgeId);
  return ids;
}

TEST(BadgeSettingRulesTest, FiltersKeepTheirAttributeAndRarity) {
  struct Case {
    int filter;
    int value;
    bool attributeMatch;
    bool rarityMatch;
  };
  // Every pair goes to both functions. Filter 0 lets everything through. Attribute filters are
  // positions and not attribute values: 1 matches attribute 2, and 2 matches attribute 1. A rarity
  // filter is the rarity value itself, yet 3 against 3 does not match as a rarity.
  const Case cases[] = {
    { 0, 1, true, true },    { 1, 2, true, false },  { 1, 1, false, false }, { 2, 1, true, false },
    { 3, 3, true, false },   { 31, 31, false, true }, { 31, 21, false, false }, { 21, 21, false, true },
    { 11, 11, false, true },
  };
  for (const Case& one : cases) {
    EXPECT_EQ(one.attributeMatch, BadgeSettingRules::isFilterMatchAttribute(one.filter, one.value)) << one.filter;
    EXPECT_EQ(one.rarityMatch, BadgeSettingRules::isFilterMatchRarity(one.filter, one.value)) << one.filter;
  }
  EXPECT_STREQ("リリィ", BadgeSettingRules::attributeFilterTexts()[1]);
  EXPECT_STREQ("SSR", BadgeSettingRules::rarityFilterTexts()[1]);
  EXPECT_EQ(31, BadgeSettingRules::rarityValueAt(1));
  // A position outside the list gives 0, which as a filter means all.
  EXPECT_EQ(0, BadgeSettingRules::rarityValueAt(7));
}

TEST(BadgeSettingRulesTest, TheCurrentBadgeStandsFirstWhateverTheFiltersAndTheRestOldestFirst) {
  const std::vector<Badge> all = { badge(1, 20, 2, 31), badge(2, 3, 2, 31), badge(3, 9, 1, 21), badge(4, 1, 2, 21),
                                   badge(5, 15, 2, 31) };
  // Badge 3 is current and leads although neither filter fits it. Badges 2, 5 and 1 pass both and
  // follow by day 3, 15 and 20; badge 4 fails on rarity 21.
  EXPECT_EQ((std::vector<int>{ 3, 2, 5, 1 }), idsOf(BadgeSettingRules::filteredBadges(all, 3, 1, 31)));
  EXPECT_EQ((std::vector<int>{ 4, 2, 3, 5, 1 }), idsOf(BadgeSettingRules::filteredBadges(all, 0, 0, 0)));
  EXPECT_EQ((std::vector<int>{}), idsOf(BadgeSettingRules::filteredBadges(all, 0, 3, 0)));
  // No badge has attribute 1's neighbour 3, so only the current badge is left.
  EXPECT_EQ((std::vector<int>{ 4 }), idsOf(BadgeSettingRules::filteredBadges(all, 4, 3, 0)));
}

TEST(BadgeSettingRulesTest, TwentyOneBadgesGiveThreePagesStackedLastFirst) {
  // A page holds ten badges: 21 need a third page, 20 fill exactly two, and an empty list has no
  // page at all.
  EXPECT_EQ(3, BadgeSettingRules::pageCount(21));
  EXPECT_EQ(2, BadgeSettingRules::pageCount(20));
  EXPECT_EQ(0, BadgeSettingRules::pageCount(0));
  // Pages count from 1 and indices from 0, so page 3 of 21 badges holds just index 20. Within a
  // page the highest index comes first, and a page past the end is empty.
  EXPECT_EQ(std::vector<int>{ 20 }, BadgeSettingRules::pageIndices(3, 21));
  EXPECT_EQ((std::vector<int>{ 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }), BadgeSettingRules::pageIndices(1, 21));
  EXPECT_TRUE(BadgeSettingRules::pageIndices(4, 21).empty());
}

}  // namespace
