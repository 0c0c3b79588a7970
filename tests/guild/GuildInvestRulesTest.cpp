// @file The investment screen's rules: the gauge towards the next level and the typed amount.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/guild/GuildInvestRules.h"

namespace {

TEST(GuildInvestRules, Gauge) {
  const struct {
    long long prev, next, total, maximum, value, needed;
  } cases[] = {
    { 100, 300, 150, 200, 50, 150 },
    { 100, 300, 400, 200, 300, 1 },  // past the next level: full, 1 still needed
    { 100, 300, 300, 200, 200, 1 },
    { 300, 300, 300, 1, 0, 1 },      // no gap between the levels
    { 100, 300, 50, 200, 0, 200 },   // below the previous level
  };
  for (const auto& c : cases) {
    const GuildInvestRules::Gauge g = GuildInvestRules::gauge(c.prev, c.next, c.total);
    EXPECT_EQ(g.maximum, c.maximum) << c.prev << "/" << c.next << "/" << c.total;
    EXPECT_EQ(g.value, c.value) << c.prev << "/" << c.next << "/" << c.total;
    EXPECT_EQ(g.needed, c.needed) << c.prev << "/" << c.next << "/" << c.total;
  }
}

TEST(GuildInvestRules, TypedAmountStaysWithinTheCoins) {
  const struct {
    const char* text;
    long long coins;
    long long amount;
  } cases[] = {
    { "300", 500, 300 },
    { "500", 500, 500 },
    { "501", 500, 500 },
    { "4294967396", 500, 500 },     // wraps to 100 when read as a 32-bit int
    { "99999999999999", 500, 500 }, // cut to 11 characters, still above the coins
    { "", 500, 0 },
    { "0", 500, 0 },
    { "-20", 500, 0 },
    { "abc", 500, 0 },
    { "300", 0, 0 },
  };
  for (const auto& c : cases) EXPECT_EQ(GuildInvestRules::amountFromText(c.text, c.coins), c.amount) << c.text;
}

}  // namespace
