// @file The first half of every row layout of the common, event, user, character, voice, card, item, coupon, gift, board, guild,
// guild-battle, gacha and deck tables: each column fills its own field.
#include "tests/data/MasterRowLists.h"

namespace {

using MasterLayoutTest = datatest::MasterRowsTest;

TEST_F(MasterLayoutTest, EveryColumnFillsItsOwnField) { roundTripAll(datatest::CommonRowsFirst {}); }

}  // namespace
