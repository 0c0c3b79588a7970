// @file The first half of every row layout of the school tables: each column fills its own field, and the keys name real fields.
#include "data/master/school/MSchoolEventLayout.h"
#include "tests/data/MasterRowLists.h"

namespace {

using SchoolLayoutsTest = datatest::MasterRowsTest;

TEST_F(SchoolLayoutsTest, EveryColumnFillsItsOwnField) { roundTripAll(datatest::SchoolRowsFirst {}); }

// The school holder's copy of the event table reads every column but the round flag.
TEST_F(SchoolLayoutsTest, TheEventCopyFillsEveryFieldButTheRoundFlag) { roundTrip<MEvent, Data::MSchoolEventLayout>(); }

}  // namespace
