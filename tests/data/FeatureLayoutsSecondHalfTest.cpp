// @file The second half of every row layout of the mini-room, PvP, quest, raid, shop, SNS, stamp-card, story and talk tables: each column fills its own field, and the keys name real fields.
#include "tests/data/MasterRowLists.h"

namespace {

using FeatureLayoutsTest = datatest::MasterRowsTest;

TEST_F(FeatureLayoutsTest, EveryColumnOfTheSecondHalfFillsItsOwnField) { roundTripAll(datatest::FeatureRowsSecond {}); }

}  // namespace
