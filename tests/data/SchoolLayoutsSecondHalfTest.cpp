// @file The second half of every row layout of the school tables: each column fills its own field, and the keys name real fields.
#include "tests/data/MasterRowLists.h"

namespace {

using SchoolLayoutsTest = datatest::MasterRowsTest;

TEST_F(SchoolLayoutsTest, EveryColumnOfTheSecondHalfFillsItsOwnField) { roundTripAll(datatest::SchoolRowsSecond {}); }

}  // namespace
