// @file The second half of every row layout of the dice-game, election, produce-event, wish and casino tables: each column fills its own field, and the keys name real fields.
#include "tests/data/MasterRowLists.h"

namespace {

using EventLayoutsTest = datatest::MasterRowsTest;

TEST_F(EventLayoutsTest, EveryColumnOfTheSecondHalfFillsItsOwnField) { roundTripAll(datatest::EventRowsSecond {}); }

}  // namespace
