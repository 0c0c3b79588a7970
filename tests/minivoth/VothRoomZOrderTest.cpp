// @file Tests of the room's drawing order: interiors in front of and behind each other, mirrored ones, and walkers between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/VothRoomZOrder.h"
#include "engine/scene/CCNode.h"
#include "tests/support/SceneTest.h"

namespace minivothtest {
namespace {

constexpr int kWalkerTagBase = 600000;

struct Piece {
  std::string name;
  int x, y, sizeX, sizeY;
  bool mirror;
  int walkerSlot;  // −1 for an interior
  int expectedZ;
};

Piece furniture(const std::string& name, int x, int y, int sizeX, int sizeY, bool mirror, int z) {
  return { name, x, y, sizeX, sizeY, mirror, -1, z };
}
// A walker standing at the centre of the 1-based mass (x, y).
Piece walker(const std::string& name, int x, int y, int slot, int z) { return { name, x, y, 1, 1, false, slot, z }; }

class VothRoomZOrderTest : public testsupport::SceneTest {
 protected:
  // Builds a floor of plain nodes (interiors tagged 16·x + y, walkers 600000 + deck number),
  // runs one pass and checks every node's order.
  void expectOrders(const std::vector<Piece>& pieces) {
    CCNode* floor = CCNode::create();
    std::vector<VothRoomZOrder::Entry> entries;
    for (const Piece& piece : pieces) {
      CCNode* node = CCNode::create();
      if (piece.walkerSlot < 0) {
        floor->addChild(node, 0, 16 * piece.x + piece.y);
        entries.push_back(VothRoomZOrder::interiorEntry(piece.x, piece.y, piece.sizeX, piece.sizeY, piece.mirror));
      } else {
        floor->addChild(node, 0, kWalkerTagBase + piece.walkerSlot + 1);
        entries.push_back(VothRoomZOrder::walkerEntry(30.0f * piece.x - 15, 30.0f * piece.y - 15, piece.walkerSlot));
      }
    }
    VothRoomZOrder::assignAll(&entries, [floor](const VothRoomZOrder::Entry& e) -> CCNode* {
      if (CCNode* interiorNode = floor->getChildByTag(16 * e.x + e.y)) return interiorNode;
      return floor->getChildByTag(kWalkerTagBase + e.slot + 1);
    });
    for (const Piece& piece : pieces) {
      const int tag = piece.walkerSlot < 0 ? 16 * piece.x + piece.y : kWalkerTagBase + piece.walkerSlot + 1;
      EXPECT_EQ(piece.expectedZ, floor->getChildByTag(tag)->getZOrder()) << piece.name;
    }
  }
};

TEST_F(VothRoomZOrderTest, EntriesSpanTheirDepthRangeMirroredOrNot) {
  struct Case {
    VothRoomZOrder::Entry e;
    int minZ, maxZ, xFirst, xLast, yFirst, yLast;
  } cases[] = {
    { VothRoomZOrder::interiorEntry(5, 5, 3, 2, false), 14, 17, 5, 7, 5, 6 },
    { VothRoomZOrder::interiorEntry(5, 5, 3, 1, true), 15, 17, 5, 5, 3, 5 },
    { VothRoomZOrder::interiorEntry(5, 5, 1, 3, true), 15, 17, 5, 7, 5, 5 },
    { VothRoomZOrder::walkerEntry(165, 135, 2), 16, 16, 6, 6, 5, 5 },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.minZ, c.e.minZ);
    EXPECT_EQ(c.maxZ, c.e.maxZ);
    EXPECT_EQ(c.xFirst, c.e.xFirst);
    EXPECT_EQ(c.xLast, c.e.xLast);
    EXPECT_EQ(c.yFirst, c.e.yFirst);
    EXPECT_EQ(c.yLast, c.e.yLast);
  }
  EXPECT_EQ(2, cases[3].e.slot);
}

TEST_F(VothRoomZOrderTest, PiecesFurtherBackDrawFirstFromTwoHundredFiftySix) {
  expectOrders({
      furniture("front chair", 4, 3, 1, 1, false, 275),
      furniture("back chair", 3, 3, 1, 1, false, 257),
      furniture("far-right shelf", 9, 2, 1, 1, false, 293),
  });
}

TEST_F(VothRoomZOrderTest, AWalkerBehindAWideInteriorDrawsBelowItThoughSortedAfterIt) {
  // The 2 × 1 bench at (5, 5) sorts first (same depth, lower x); the walker at (6, 6) stands
  // behind it and takes the order below it, and keeps it when its own turn comes.
  expectOrders({
      furniture("bench", 5, 5, 2, 1, false, 258),
      walker("walker behind", 6, 6, 0, 256),
      walker("walker in front", 8, 4, 3, 293),
  });
}

TEST_F(VothRoomZOrderTest, AMirroredLongInteriorPutsTheWalkerWithinItsDepthBehindIt) {
  // Mirrored 3 × 1 at (5, 7): depth 13 to 15; the walker at (4, 5) (depth 14, lower x) is behind.
  expectOrders({
      furniture("mirrored bench", 5, 7, 3, 1, true, 258),
      walker("walker", 4, 5, 1, 256),
      furniture("lamp", 6, 1, 1, 1, false, 293),
  });
}

TEST_F(VothRoomZOrderTest, ATallInteriorDrawsOverAPieceReachingPastItsBackCorner) {
  // A tall 2 × 3 (sizeY ≥ sizeX, both above 1) at (5, 5), depth 13 to 16: the mirrored 3 × 1
  // at (6, 8) (rows 6..8, depth 13 to 15) reaches past its back corner and goes behind it; the
  // stool at (7, 9), of the same depth but further along, does not.
  expectOrders({
      furniture("wardrobe", 5, 5, 2, 3, false, 258),
      furniture("mirrored rack", 6, 8, 3, 1, true, 256),
      furniture("stool", 7, 9, 1, 1, false, 293),
  });
}

}  // namespace
}  // namespace minivothtest
