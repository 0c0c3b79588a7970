// @file The seedable random source behind the libc-style random calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/platform/Random.h"

namespace {

using engine::Random;

// Checks that the libc-style random calls share one seedable generator and that scripted values
// are served before it. Generator and script are process-wide, so both are reset around each test.
// In the sequence checks every call uses up one output, so the order of calls decides which value
// each one sees.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::getInstance()->reset(); }
  void TearDown() override { Random::getInstance()->reset(); }
};

// The first outputs of MT19937 for seed 5489, and its 10000th (the standard's check value).
TEST_F(RandomTest, Seed5489GivesTheStandardSequence) {
  engine::srand(5489);
  const std::vector<uint32_t> expected = { 3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u };
  for (uint32_t value : expected) EXPECT_EQ(value, engine::arc4random());
  // Seeding again restarts the sequence; otherwise the five draws above would shift the count.
  Random::getInstance()->seed(5489);
  uint32_t value = 0;
  for (int i = 0; i < 10000; ++i) value = engine::arc4random();
  EXPECT_EQ(4123659995u, value);
}

TEST_F(RandomTest, EveryEntryPointDrawsOnTheSameSource) {
  Random::getInstance()->seed(5489);
  EXPECT_EQ(3499211612u, engine::arc4random());
  // The signed calls drop the lowest bit to fit 31 bits, so 581869302 becomes 290934651.
  EXPECT_EQ(static_cast<int>(581869302u >> 1), engine::rand());
  EXPECT_EQ(static_cast<long>(3890346734u >> 1), engine::lrand48());
  EXPECT_EQ(static_cast<long>(3586334585u >> 1), engine::random());
  EXPECT_DOUBLE_EQ(545404204.0 / 4294967296.0, engine::drand48());
  EXPECT_LE(engine::rand(), RAND_MAX);
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGeneratorGoesOn) {
  Random::getInstance()->seed(5489);
  // With a bound of 10 the 12 is cut to 9, and the -5 becomes 0 in lrand48.
  Random::getInstance()->script({ 7, 0.25, 3, 12, 4000000000.0, -5 });
  EXPECT_EQ(6u, Random::getInstance()->scriptedCount());
  EXPECT_EQ(7, engine::rand());
  EXPECT_EQ(0.25, engine::drand48());
  EXPECT_EQ(3u, engine::arc4random_uniform(10));
  // Out of range values are pulled into the caller's range.
  EXPECT_EQ(9u, engine::arc4random_uniform(10));
  EXPECT_EQ(4000000000u, engine::arc4random());
  EXPECT_EQ(0, engine::lrand48());
  EXPECT_EQ(0u, Random::getInstance()->scriptedCount());
  // Scripted values use up no generator output, so this is still the seed's first.
  EXPECT_EQ(3499211612u, engine::arc4random());
}

TEST_F(RandomTest, UniformStaysBelowTheBound) {
  Random::getInstance()->seed(1);
  EXPECT_EQ(0u, engine::arc4random_uniform(0));
  EXPECT_EQ(0u, engine::arc4random_uniform(1));
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 600; ++i) {
    uint32_t value = engine::arc4random_uniform(6);
    ASSERT_LT(value, 6u);
    ++seen[value];
  }
  for (int count : seen) EXPECT_GT(count, 0);
  for (int i = 0; i < 100; ++i) {
    double unit = engine::drand48();
    ASSERT_GE(unit, 0.0);
    ASSERT_LT(unit, 1.0);
  }
}

}  // namespace
