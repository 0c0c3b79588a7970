// @file Tests of the room grid's conversions and the mini characters' facings and costume items.
#include <vector>

#include "Classes/Work/VothCharacterWork.h"
#include "Classes/Work/VothInteriorWork.h"
#include "tests/minivoth/MiniRoomTestSupport.h"

namespace minivothtest {
namespace {

using Work::VothCharacterWork;
using Work::VothInteriorWork;

// The conversions need no data; the costume list at the end reads master rows, and for these the
// fixture supplies item() and insertRow().
class VothWorkTest : public MiniRoomTest {};

TEST_F(VothWorkTest, CellNumbersAndFloorPositions) {
  // A cell number is 16 * column + row, so (2, 3) gives 35, and 35 splits back into 2 and 3.
  EXPECT_EQ(35, VothInteriorWork::getMapNumFromMapPoint(2, 3));
  const CCPoint point = VothInteriorWork::getMapPointFromMapNum(35);
  EXPECT_FLOAT_EQ(2, point.x);
  EXPECT_FLOAT_EQ(3, point.y);
  // Positions are cut down to whole masses of 30 without tolerance: 59.9 is still column 1, and 60
  // is column 2.
  EXPECT_EQ(16 * 1 + 0, VothInteriorWork::getMassNumberFromPosition(CCPoint(59.9f, 29.9f)));
  EXPECT_EQ(16 * 2 + 1, VothInteriorWork::getMassNumberFromPosition(CCPoint(60, 30)));
}

TEST_F(VothWorkTest, FacingNamesTagsAndCostumeItems) {
  const char* names[] = { "FR", "FL", "BR", "BL" };
  for (int vector = 0; vector < 4; ++vector) {
    EXPECT_EQ(names[vector], VothCharacterWork::getVectorName(vector));
    EXPECT_EQ(vector, VothCharacterWork::getVectorType(names[vector]));
  }
  EXPECT_EQ("", VothCharacterWork::getVectorName(4));
  EXPECT_EQ(VothCharacterWork::kVectorNone, VothCharacterWork::getVectorType("fr"));

  struct Case {
    int tag;
    int first;
    int second;
  };
  // Each digit less one is a facing: 14 gives 0 and 3. A one-digit tag sets only the first value,
  // so the second keeps its 9. Tags 0 and 123 give 4 for both, one past the last facing.
  const Case tags[] = { { 3, 2, 9 }, { 14, 0, 3 }, { 24, 1, 3 }, { 25, 1, 4 }, { 51, 4, 0 }, { 0, 4, 4 }, { 123, 4, 4 } };
  for (const Case& c : tags) {
    int first = 9;
    int second = 9;
    VothCharacterWork::getCharaVectorFromInteriorTag(c.tag, &first, &second);
    EXPECT_EQ(c.first, first) << c.tag;
    EXPECT_EQ(c.second, second) << c.tag;
  }

  item(1, 0, 0, 0, 0, 2);
  item(2, 0, 0, 0, 0, 1);
  // Only the id and minivothItemType3 are set here, which shows that this column alone puts an
  // item on the costume list.
  MMinivothItem third;
  third.minivothItemId = 3;
  third.minivothItemType3 = 2;
  insertRow(third);
  std::vector<int> ids;
  for (const MMinivothItem& costume : VothCharacterWork::getMinivothCostumeItemList()) ids.push_back(costume.minivothItemId);
  EXPECT_EQ((std::vector<int> { 1, 3 }), ids);
}

}  // namespace
}  // namespace minivothtest
