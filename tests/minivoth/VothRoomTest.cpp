// @file Tests of the room on a fixture room: opening, selecting, floor and wall edits through the touch dispatcher, confirm, cancel, store and previews.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/CCBPartsRoom.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInterior.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorOther.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeather.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MWeather.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/minivoth/VothInteriorTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using namespace interiorkit;

// These ids also appear in the layout file names written by writeLayouts, such as
// CCBPartsVothInterior12.ccbi for the bench, so an id and its file name have to change together.
constexpr int kBench = 12;     // 2 × 1 floor, dressing room, gimmick masses
constexpr int kChair = 20;     // 1 × 1 floor
constexpr int kPicture = 30;   // 2 × 1 wall
constexpr int kLandscape = 3;
// The scale is not 1, so touch points and room-local points differ. Floor point (90, 105) is
// touched at (45, 52.5), and code that forgets to convert between the two lands on another mass.
constexpr float kRoomScale = 0.5f;
// Room-local corners of the walls.
const CCPoint kLeftWall(0, 500);
// Sixteen left wall columns of 15 units end at x = 240, so a right wall starting at 250 keeps the
// grid buttons of the two walls apart and a tap belongs to one wall.
const CCPoint kRightWall(250, 500);

// Keeps what the room reports, in order of arrival, so a test can check both that a callback came
// and that no extra one did. Walker clicks are dropped because these tests do not look at them.
class StatusRecorder : public CCBPartsRoomDelegate {
 public:
  void interiorClickCallback(TInteriorData data) override { clicks.push_back(data); }
  void interiorLongTappedCallback(TInteriorData data) override { longTaps.push_back(data); }
  void interiorStatusChangeCallback(CCBPartsInteriorBase::eInteriorModeType mode) override { modes.push_back(mode); }
  void charaClickCallback(int) override {}
  std::vector<TInteriorData> clicks;
  std::vector<TInteriorData> longTaps;
  // Holds the modes as plain integers. In these tests 4 arrives when an edited interior is on a
  // spot it cannot take, and 3 when the spot is free.
  std::vector<int> modes;
};

// Fixture for a room built from small generated layouts. A test normally calls handOver and then
// openRoom, because the room is filled from the game data while it opens. It then drives the room
// with finger and reads the results from the room and the recorder.
class VothRoomTest : public MiniRoomTest {
 protected:
  // The base fixture is set up first, since the master rows below are inserted on top of it. The
  // file sandbox must exist before writeLayouts asks for its bundle directory.
  void SetUp() override {
    MiniRoomTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    testsupport::resetScene();
    m_scene = testsupport::startScene();
    writeLayouts();
    masterRow(kBench, TInteriorData::kPositionFloor, 15);
    masterRow(kChair, TInteriorData::kPositionFloor, 1);
    masterRow(kPicture, TInteriorData::kPositionWall, 2);
    masterRow(kLandscape, TInteriorData::kPositionLandscape, 3);
  }
  // Tears down in roughly the reverse order of SetUp. The scene goes first, while the room's
  // delegate (the recorder member) and the sandbox files still exist. Log echo is switched back on
  // because the log recorder is a shared instance that outlives the test.
  void TearDown() override {
    testsupport::resetScene();
    m_files.reset();
    engine::LogRecorder::getInstance()->setEcho(true);
    MiniRoomTest::TearDown();
  }

  // Writes the layouts the room loads by name: one holder each for floor and wall, one base per
  // interior id, the arrow, the landscape and the room itself. The first two numbers of a base are
  // its width and depth in masses, so the bench is 2 × 1.
  void writeLayouts() {
    const testsupport::TempDir& dir = m_files->bundle();
    writeHolder(dir, "CCBPartsVothInterior.ccbi");
    writeHolder(dir, "CCBPartsVothInteriorWall.ccbi");
    writeBase(dir, "CCBPartsVothInterior12.ccbi", { 2, 1, true, 2, true, true });
    writeBase(dir, "CCBPartsVothInterior20.ccbi", { 1, 1, false, 1, true, false });
    writeBase(dir, "CCBPartsVothInteriorWall30.ccbi", { 2, 1, false, 0, true, false });
    writeArrow(dir);
    LayoutNode landscape("CCBPartsVothInteriorOther");
    LayoutBuilder().root(landscape).writeTo(dir, "CCBPartsVothInteriorLandscape3.ccbi");
    writeRoom(dir, kLeftWall, kRightWall);
  }

  // Inserts one interior master row. The position type tells whether the id belongs to the floor,
  // a wall or a decoration slot. Tests that bring in further ids, such as the tree 5 and the
  // landscape 9, add their own rows before opening the room.
  void masterRow(int id, int positionType, int type1) {
    MMinivothInterior row;
    row.minivothInteriorId = id;
    row.interiorPositionType = positionType;
    row.interiorType1 = type1;
    insertRow(row);
  }

  // The own room with a bench at (3, 4), a chair at (8, 8), a picture at (20, 2) on the right
  // wall and a landscape.
  void handOver(const std::string& pendingUserInteriorId = "") {
    Data::MinivothGameData record;
    record.roomGet.interiorPositionList = {
      { TInteriorData::kPositionFloor, { placement(kBench, 3, 4, "u-12"), placement(kChair, 8, 8, "u-20") } },
      { TInteriorData::kPositionWall, { placement(kPicture, 20, 2, "u-30") } },
      { TInteriorData::kPositionLandscape, { placement(kLandscape, 1, 1, "u-3") } },
    };
    // The id a later confirm gives to a newly bought interior. It stays empty unless a test passes
    // one, as the preview test does with "u-new".
    record.placeUserInteriorId = pendingUserInteriorId;
    Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  }

  // Opens the room at the scene's origin, so a design point is simply kRoomScale times the
  // room-local point. Call handOver, or hand over another record, before this.
  CCBPartsRoom* openRoom() {
    CCBPartsRoom* room = CCBPartsRoom::createFromCCB();
    // EXPECT is used since gtest's ASSERT macros cannot be used in a function that returns a
    // value. The null result is passed on, and the calling tests stop on it with ASSERT_NE.
    EXPECT_NE(nullptr, room);
    if (!room) return nullptr;
    room->setDelegate(&recorder);
    room->setScale(kRoomScale);
    m_scene->addChild(room);
    // One frame is run so that the room has been entered and stepped with the scene before a test
    // sends touches.
    testsupport::advanceFrames(1);
    return room;
  }

  // Design points of a floor mass's centre and of a wall grid button's centre.
  static CCPoint floorMass(int column, int row) { return CCPoint(kRoomScale * (30 * column + 15), kRoomScale * (30 * row + 15)); }
  // Columns and rows count from 0 at the given wall's corner, in masses of 15 units, half the
  // floor's 30. For the left wall, column 14, row 0 gives ((0 + 210 + 7.5) / 2, (500 + 7.5) / 2) =
  // (108.75, 253.75).
  static CCPoint wallMass(const CCPoint& wall, int column, int row) {
    return CCPoint(kRoomScale * (wall.x + 15 * column + 7.5f), kRoomScale * (wall.y + 15 * row + 7.5f));
  }
  // The design point of an interior's button, its node at a floor point.
  static CCPoint floorInteriorButton(float px, float py) { return CCPoint(kRoomScale * (px + 30), kRoomScale * (py + 15)); }

  // Counts direct children with the given tag. A missing parent, or one without a child array,
  // counts as 0, so a grid that was not built shows up as a failed count and not as a crash.
  static size_t countChildrenTagged(CCNode* parent, int tag) {
    size_t count = 0;
    CCArray* children = parent ? parent->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (static_cast<CCNode*>(children->objectAtIndex(i))->getTag() == tag) ++count;
    }
    return count;
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  CCScene* m_scene { nullptr };
  StatusRecorder recorder;
  testsupport::TouchSimulator finger;
};

// Checks that one opening fills the node tree, the cell grid, the wall edges, the gimmick masses
// and the free mass list consistently from the same placements.
TEST_F(VothRoomTest, OpeningPlacesFloorWallAndDecorationsWithTheirCells) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  EXPECT_EQ(31, room->getRarityThreshold()) << "no config row: the default threshold";
  // A placed interior is tagged 16 × column + row with positions counted from 1, so the bench at
  // (3, 4) has tag 52. Its node stands at 30 × (position - 1), here (60, 90).
  CCNode* bench = room->getMapNode()->getChildByTag(16 * 3 + 4);
  ASSERT_NE(nullptr, bench);
  EXPECT_FLOAT_EQ(60, bench->getPosition().x);
  EXPECT_FLOAT_EQ(90, bench->getPosition().y);
  // Cells are indexed from 0 and hold 700000 plus the node's tag. The bench at (3, 4) is 2 wide
  // and therefore fills cells (2, 3) and (3, 3) with 700052.
  const int benchCode = 700000 + 16 * 3 + 4;
  EXPECT_EQ(benchCode, room->getGrid().floorCell(2, 3));
  EXPECT_EQ(benchCode, room->getGrid().floorCell(3, 3));
  // Keys use floor units. Cell (2, 3) spans x 60 to 90 and y 90 to 120, so its top edge has its
  // middle at (75, 120).
  EXPECT_TRUE(room->getGrid().hasEdge(VothRoomGrid::edgeKey(1, 75, 120))) << "the bench's top wall";
  // (105, 105) is the centre of cell (3, 3), the bench's second mass.
  EXPECT_NE(nullptr, room->getGrid().gimmickAt(VothRoomGrid::massKey(105, 105)));
  EXPECT_EQ(std::vector<int> { 52 }, room->getDressingRooms());
  // The two entries are the bench and the chair. The picture and the landscape were handed over as
  // well but are not counted here.
  ASSERT_EQ(2u, room->getInteriorPosition().interiorList.size());
  // The floor has 16 × 16 = 256 masses; the bench takes 2 and the chair 1, which leaves 253.
  EXPECT_EQ(253u, room->getFreeMasses().size());
  CCNode* picture = room->getWallRightNode()->getChildByTag(16 * 20 + 2);
  ASSERT_NE(nullptr, picture);
  // Wall columns run on from the left wall's 16 to the right wall. Column 20 is therefore the
  // fourth on the right wall, at x = (20 - 17) × 15 = 45, and row 2 gives y = 15.
  EXPECT_FLOAT_EQ(45, picture->getPosition().x);
  EXPECT_FLOAT_EQ(15, picture->getPosition().y);
  EXPECT_EQ(700000 + 322, room->getGrid().wallCell(19, 1));
  EXPECT_EQ(700000 + 322, room->getGrid().wallCell(20, 1));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsVothInteriorOther*>(
                         room->getDecorationNode(TInteriorData::kPositionLandscape)->getChildByTag(1)));
  EXPECT_LE(256, bench->getZOrder());
  EXPECT_LT(bench->getZOrder(), room->getMapNode()->getChildByTag(16 * 8 + 8)->getZOrder())
      << "the chair stands in front of the bench";
}

// Follows one floor edit from the click through a refused and an accepted spot to the confirm, and
// checks that no trace of the old place stays behind.
TEST_F(VothRoomTest, AFloorEditMovesByGridButtonsAndConfirmRewritesTheRoom) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  finger.tap(floorInteriorButton(60, 90));
  ASSERT_EQ(1u, recorder.clicks.size());
  EXPECT_EQ("u-12", recorder.clicks[0].userMinivothInteriorId);
  // The click is only reported to the delegate; the test then plays the scene's part and sets the
  // mode itself.
  room->setRoomMode(CCBPartsRoom::kRoomInteriorSelected);
  auto* holder = dynamic_cast<CCBPartsVothInterior*>(room->getSelectedInterior());
  ASSERT_NE(nullptr, holder);
  EXPECT_EQ(CCBPartsInteriorBase::kModeSelected, holder->getInteriorBase()->getInteriorMode());

  room->setRoomMode(CCBPartsRoom::kRoomFloorEdit);
  CCNode* grid = room->getMapNode()->getChildByTag(CCBPartsRoom::kFloorGridTag);
  ASSERT_NE(nullptr, grid);
  // The grid node and its buttons share one tag while the lines carry another. Counting by tag
  // therefore separates the 256 buttons from the lines, and the rest of the children must be the
  // 34 lines.
  EXPECT_EQ(256u, countChildrenTagged(grid, CCBPartsRoom::kFloorGridTag)) << "one button per mass";
  EXPECT_EQ(34u, grid->getChildrenCount() - 256) << "17 + 17 lines";
  // While edited, the interior is drawn at 1000, well above the sorted floor orders, so that
  // furniture in front does not hide it.
  EXPECT_EQ(1000, holder->getZOrder());
  EXPECT_EQ(CCBPartsInteriorBase::kModeEditPlaceable, holder->getInteriorBase()->getInteriorMode());

  // The tapped mass becomes the bench's first cell, so it would cover (7, 7) and (8, 7). The chair
  // fills (7, 7), so the spot is refused and nothing is left to be confirmed yet.
  finger.tap(floorMass(7, 7));  // onto the chair's mass
  EXPECT_EQ(std::vector<int> { 4 }, recorder.modes);
  EXPECT_FALSE(room->needsToSettingInterior());
  // From (6, 6) the bench covers (6, 6) and (7, 6), both free since the chair is one row further
  // on. The selected data counts from 1 and so reads (7, 7).
  finger.tap(floorMass(6, 6));
  EXPECT_EQ((std::vector<int> { 4, 3 }), recorder.modes);
  EXPECT_TRUE(room->needsToSettingInterior());
  EXPECT_EQ(7, room->getSelectedData().positionX);
  EXPECT_EQ(7, room->getSelectedData().positionY);

  room->confirmInteriorEdit();
  EXPECT_EQ(nullptr, room->getMapNode()->getChildByTag(52));
  // The same node is kept and only retagged, from 52 to 16 × 7 + 7 = 119. Code that looks
  // interiors up by tag must use the new value after a confirm.
  ASSERT_EQ(holder, room->getMapNode()->getChildByTag(16 * 7 + 7));
  EXPECT_FLOAT_EQ(180, holder->getPosition().x);
  EXPECT_EQ(0, room->getGrid().floorCell(2, 3));
  EXPECT_EQ(700000 + 119, room->getGrid().floorCell(6, 6));
  EXPECT_EQ(700000 + 119, room->getGrid().floorCell(7, 6));
  // What hangs on the cells must move along with them. The gimmick leaves (105, 105) for the
  // centre of the new second cell (7, 6), which is (225, 195), and the dressing room list changes
  // from 52 to 119.
  EXPECT_EQ(nullptr, room->getGrid().gimmickAt(VothRoomGrid::massKey(105, 105)));
  EXPECT_NE(nullptr, room->getGrid().gimmickAt(VothRoomGrid::massKey(225, 195)));
  EXPECT_EQ(std::vector<int> { 119 }, room->getDressingRooms());
  const auto& list = room->getInteriorPosition().interiorList;
  ASSERT_EQ(2u, list.size());
  // The confirmed interior is found at the end of the list although it was handed over first, so
  // list order does not stay the placement order. Find an entry by its user id, not by its index.
  EXPECT_EQ("u-12", list.back().userMinivothInteriorId);
  EXPECT_EQ(7, list.back().positionX);
  EXPECT_EQ(nullptr, room->getMapNode()->getChildByTag(CCBPartsRoom::kFloorGridTag));
  EXPECT_EQ(CCBPartsRoom::kRoomNormal, room->getRoomMode());
  EXPECT_EQ(CCBPartsInteriorBase::kModeNormal, holder->getInteriorBase()->getInteriorMode());
  EXPECT_FALSE(room->needsToSettingInterior());
}

// Cancel has to undo the move and the mirroring together, and storing has to release everything
// the interior held.
TEST_F(VothRoomTest, CancelPutsTheInteriorBackAndStoreTakesItOut) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  finger.tap(floorInteriorButton(60, 90));
  room->setRoomMode(CCBPartsRoom::kRoomFloorEdit);
  finger.tap(floorMass(10, 2));
  // Mirrors the bench after moving it, so that cancel has a change of orientation to restore as
  // well as one of position.
  room->selectedInteriorMirror();
  room->cancelInteriorEdit();
  auto* holder = dynamic_cast<CCBPartsVothInterior*>(room->getMapNode()->getChildByTag(52));
  ASSERT_NE(nullptr, holder);
  EXPECT_FLOAT_EQ(60, holder->getPosition().x);
  EXPECT_FLOAT_EQ(90, holder->getPosition().y);
  EXPECT_FALSE(holder->getInteriorBase()->isMirror());
  EXPECT_EQ(700000 + 52, room->getGrid().floorCell(3, 3));
  EXPECT_EQ(0, room->getGrid().floorCell(9, 1));
  EXPECT_EQ(CCBPartsRoom::kRoomNormal, room->getRoomMode());

  // Cancelling returned the room to normal mode, so the bench is selected again by a tap;
  // stockInterior without an argument then works on that selection.
  finger.tap(floorInteriorButton(60, 90));
  room->stockInterior();
  EXPECT_EQ(nullptr, room->getMapNode()->getChildByTag(52));
  EXPECT_EQ(0, room->getGrid().floorCell(2, 3));
  EXPECT_TRUE(room->getDressingRooms().empty());
  ASSERT_EQ(1u, room->getInteriorPosition().interiorList.size());
  EXPECT_EQ("u-20", room->getInteriorPosition().interiorList[0].userMinivothInteriorId);
  // The bench's two masses are free again: 253 + 2 = 255, with the chair still on its one.
  EXPECT_EQ(255u, room->getFreeMasses().size());

  TInteriorData landscape;
  landscape.positionType = TInteriorData::kPositionLandscape;
  room->stockInterior(landscape);
  // The log text says that interiors other than wall and floor ones cannot be put away. A
  // landscape is therefore turned down with one log entry.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("壁と床以外のインテリアは片付けできません。"));
}

// Runs a shop preview on the floor to its confirm, then an already owned interior on the wall to
// its cancel. The two differ in where the user id comes from and in what is reported.
TEST_F(VothRoomTest, PreviewsStartOnFreeSpotsAndConfirmTakesThePendingId) {
  handOver("u-new");
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  MMinivothInterior chair {};
  chair.minivothInteriorId = kChair;
  room->addShopInterior(chair, TInteriorData::kPositionFloor);
  EXPECT_TRUE(room->isNewInterior());
  EXPECT_EQ(CCBPartsRoom::kRoomFloorEdit, room->getRoomMode());
  // The chair already in the room holds (8, 8), so the preview starts on the free spot (9, 9). Its
  // node is at 30 × 8 = 240 and its tag is 153.
  EXPECT_EQ(9, room->getSelectedData().positionX);
  EXPECT_EQ(9, room->getSelectedData().positionY);
  CCNode* preview = room->getMapNode()->getChildByTag(16 * 9 + 9);
  ASSERT_NE(nullptr, preview);
  EXPECT_FLOAT_EQ(240, preview->getPosition().x);
  EXPECT_EQ(1000, preview->getZOrder());
  EXPECT_TRUE(recorder.modes.empty()) << "a floor shop preview is not reported";
  room->confirmInteriorEdit();
  const auto& list = room->getInteriorPosition().interiorList;
  ASSERT_EQ(3u, list.size());
  // A shop interior has no user id of its own, so confirm takes the one waiting in the game data.
  // Clearing it there keeps the next new interior from getting the same id.
  EXPECT_EQ("u-new", list.back().userMinivothInteriorId);
  EXPECT_EQ(700000 + 153, room->getGrid().floorCell(8, 8));
  Data::MinivothGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getMinivothGameData(&record));
  EXPECT_EQ("", record.placeUserInteriorId) << "taken and cleared";

  IUserMinivothInterior owned {};
  owned.minivothInteriorId = kPicture;
  // std::string::copy writes no terminator. The struct was zeroed by its braces and the last byte
  // is left out of the copy, so the id stays terminated.
  std::string("u-31").copy(owned.userMinivothInteriorId, sizeof owned.userMinivothInteriorId - 1);
  room->addInterior(owned, TInteriorData::kPositionWall);
  EXPECT_EQ(CCBPartsRoom::kRoomWallEdit, room->getRoomMode());
  // Column 23 lies beyond the left wall's 16 columns, so the preview is a child of the right wall
  // node, with tag 16 × 23 + 4 = 372.
  EXPECT_EQ(23, room->getSelectedData().positionX);
  EXPECT_EQ(4, room->getSelectedData().positionY);
  EXPECT_EQ("u-31", room->getSelectedData().userMinivothInteriorId);
  // An owned wall interior reports its free starting spot, whereas the floor shop preview above
  // left the list empty.
  EXPECT_EQ(std::vector<int> { 3 }, recorder.modes);
  room->cancelInteriorEdit();
  EXPECT_EQ(nullptr, room->getWallRightNode()->getChildByTag(16 * 23 + 4)) << "a cancelled preview goes";
}

// Moves the picture from the right wall to the left one. The limit tested is the corner, which a
// picture may not bridge even where the cells on both sides are free.
TEST_F(VothRoomTest, AWallEditMovesAcrossTheWallsAtTheirLimits) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  // Select the picture on the right wall through its button (wall-node point (45, 15)).
  finger.tap(CCPoint(kRoomScale * (kRightWall.x + 45 + 30), kRoomScale * (kRightWall.y + 15 + 15)));
  ASSERT_EQ(1u, recorder.clicks.size());
  room->setRoomMode(CCBPartsRoom::kRoomWallEdit);
  // Each wall has its own grid of 16 columns × 8 rows, which makes 128 buttons. As on the floor,
  // the buttons share the tag of their grid.
  EXPECT_EQ(128u, countChildrenTagged(room->getWallLeftNode()->getChildByTag(CCBPartsRoom::kLeftWallGridTag),
                                      CCBPartsRoom::kLeftWallGridTag));
  EXPECT_EQ(128u, countChildrenTagged(room->getWallRightNode()->getChildByTag(CCBPartsRoom::kRightWallGridTag),
                                      CCBPartsRoom::kRightWallGridTag));
  finger.tap(wallMass(kLeftWall, 15, 0));  // a width-2 picture at column 15 would span both walls
  EXPECT_EQ(std::vector<int> { 4 }, recorder.modes);
  ASSERT_NE(nullptr, room->getSelectedInterior());
  // The picture already hangs on the left wall node although the spot was refused. Its parent
  // alone therefore does not tell whether a placement is valid.
  EXPECT_EQ(room->getWallLeftNode(), room->getSelectedInterior()->getParent());
  finger.tap(wallMass(kLeftWall, 14, 0));
  EXPECT_EQ((std::vector<int> { 4, 3 }), recorder.modes);
  // Tapped column 14, row 0 becomes position (15, 1). The picture covers columns 14 and 15, the
  // last pair that fits on the left wall.
  EXPECT_EQ(15, room->getSelectedData().positionX);
  EXPECT_EQ(1, room->getSelectedData().positionY);
  room->confirmInteriorEdit();
  auto* picture = dynamic_cast<CCBPartsVothInterior*>(room->getWallLeftNode()->getChildByTag(16 * 15 + 1));
  ASSERT_NE(nullptr, picture);
  // Column 15 puts the node at (15 - 1) × 15 = 210, and its cells 14 and 15 hold 700000 + 16 × 15
  // + 1 = 700241.
  EXPECT_FLOAT_EQ(210, picture->getPosition().x);
  EXPECT_FLOAT_EQ(-1, picture->getSkewNode()->getScaleX()) << "mirrored for the left wall";
  EXPECT_EQ(0, room->getGrid().wallCell(19, 1));
  EXPECT_EQ(700000 + 241, room->getGrid().wallCell(14, 0));
  EXPECT_EQ(700000 + 241, room->getGrid().wallCell(15, 0));
  EXPECT_EQ(nullptr, room->getWallLeftNode()->getChildByTag(CCBPartsRoom::kLeftWallGridTag));
}

// Builds its own room instead of using openRoom, because the room must sit inside a scroll view
// for the edge scrolling to have something to move.
TEST_F(VothRoomTest, DragsSnapAndClampAndAnEdgeRestScrollsTwentyEveryTenthOfASecond) {
  handOver();
  CCBPartsRoom* room = CCBPartsRoom::createFromCCB();
  ASSERT_NE(nullptr, room);
  room->setDelegate(&recorder);
  room->setScale(kRoomScale);
  // The room's place in the container and the view's offset of (-300, -300) cancel out, so at the
  // start a touch at (x, y) still means floor point (2x, 2y).
  room->setPosition(CCPoint(300, 300));
  CCScrollView* view = CCScrollView::create(CCSize(320, 544));
  view->getContainer()->setContentSize(CCSize(1000, 1000));
  view->getContainer()->addChild(room);
  view->setContentOffset(CCPoint(-300, -300));
  m_scene->addChild(view);
  testsupport::advanceFrames(1);
  finger.tap(floorInteriorButton(60, 90));
  ASSERT_EQ(1u, recorder.clicks.size());
  room->setRoomMode(CCBPartsRoom::kRoomFloorEdit);
  auto* bench = dynamic_cast<CCBPartsVothInterior*>(room->getSelectedInterior());
  ASSERT_NE(nullptr, bench);

  // Floor point (holder + (30, 10)) lies on the bench: the drag starts and snaps to (90, 60).
  finger.down(CCPoint(45, 50));
  // Touch (47, 50) is floor point (94, 100). The node snaps down to a multiple of 30 in x, giving
  // 90, and comes to rest one mass below the touched row in y: 90 - 30 = 60.
  finger.move(CCPoint(47, 50));
  EXPECT_TRUE(room->isDragging());
  EXPECT_FALSE(view->isTouchEnabled()) << "the scroll view rests while an interior is dragged";
  EXPECT_FLOAT_EQ(90, bench->getPosition().x);
  EXPECT_FLOAT_EQ(60, bench->getPosition().y);
  // The floor is 480 units wide and deep. The largest origin for a 2 × 1 bench is therefore (480 -
  // 60, 480 - 30) = (420, 450), which is row 450 / 30 + 1 = 16.
  finger.move(CCPoint(260, 300));  // floor point (520, 600): clamped to (420, 450)
  EXPECT_FLOAT_EQ(420, bench->getPosition().x);
  EXPECT_FLOAT_EQ(450, bench->getPosition().y);
  EXPECT_EQ(16, room->getSelectedData().positionY) << "the clamped spot is free";

  finger.move(CCPoint(60, 200));  // floor point (120, 400): snapped to (120, 360)
  EXPECT_FLOAT_EQ(120, bench->getPosition().x);
  EXPECT_FLOAT_EQ(360, bench->getPosition().y);
  // Rests the finger near the edge without lifting it. The loop sends no more touches, so any
  // further movement comes from the room's own timer.
  finger.move(CCPoint(20, 200));  // near the left edge
  for (int tick = 1; tick <= 3; ++tick) {
    const CCPoint before = view->getContentOffset();
    // Six frames make one scroll step, and the check inside the loop catches both a missed and a
    // doubled step.
    testsupport::advanceFrames(6);
    EXPECT_FLOAT_EQ(before.x + 20, view->getContentOffset().x) << "tick " << tick;
    EXPECT_FLOAT_EQ(before.y, view->getContentOffset().y) << "tick " << tick;
  }
  // The first step brings floor x = (20 - 20) × 2 = 0 under the finger. Later steps would give
  // negative values, which are clamped, so the bench stays at 0.
  EXPECT_FLOAT_EQ(0, bench->getPosition().x) << "re-placed under the resting finger as the view moves";
  finger.up(CCPoint(20, 200));
  EXPECT_FALSE(room->isDragging());
  EXPECT_TRUE(view->isTouchEnabled());
  const CCPoint rested = view->getContentOffset();
  // Twelve frames would be enough for two more steps, so a timer left running after the release
  // would show here.
  testsupport::advanceFrames(12);
  EXPECT_FLOAT_EQ(rested.x, view->getContentOffset().x) << "no scrolling after the touch ends";
}

// Walkers are plain nodes recognised by tags from kWalkerTagBase up. They are sorted together with
// the interiors by the mass they stand on.
TEST_F(VothRoomTest, WalkersTakeTheirPlaceInTheDrawingOrderBetweenInteriors) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  CCNode* behind = CCNode::create();
  behind->setPosition(CCPoint(105, 135));  // mass (4, 5), behind the bench at (3, 4)
  // Walkers are added with order 0, so nothing is in place until sortZorderFloor runs. The node
  // with the lowest resulting order is drawn first and so stands furthest back.
  room->getMapNode()->addChild(behind, 0, CCBPartsRoom::kWalkerTagBase + 1);
  CCNode* front = CCNode::create();
  front->setPosition(CCPoint(285, 45));  // mass (10, 2)
  room->getMapNode()->addChild(front, 0, CCBPartsRoom::kWalkerTagBase + 2);
  room->sortZorderFloor();
  EXPECT_EQ(256, behind->getZOrder());
  EXPECT_EQ(258, room->getMapNode()->getChildByTag(52)->getZOrder());
  EXPECT_EQ(293, room->getMapNode()->getChildByTag(16 * 8 + 8)->getZOrder());
  EXPECT_EQ(311, front->getZOrder());

  CCNode* sitting = CCNode::create();
  // 225 / 30 = 7.5, so the point falls in cell (7, 7), where the chair is. The sort has to run
  // again after this child is added.
  sitting->setPosition(CCPoint(225, 225));  // on the chair's cell (7, 7)
  room->getMapNode()->addChild(sitting, 0, CCBPartsRoom::kWalkerTagBase + 3);
  room->sortZorderFloor();
  EXPECT_EQ(room->getMapNode()->getChildByTag(16 * 8 + 8)->getZOrder(), sitting->getZOrder())
      << "a walker on an interior's cell takes its order";
}

// Both records are filled with different placements, so a room that read the wrong one would show
// tag 52 instead of 34 and 85.
TEST_F(VothRoomTest, AVisitedRoomShowsTheVisitedPlayersInteriors) {
  Data::MinivothGameData record;
  record.roomGet.interiorPositionList = { { TInteriorData::kPositionFloor, { placement(kBench, 3, 4, "u-12") } } };
  record.roomVisit.targetUserId = 999;
  record.roomVisit.interiorPositionList = {
    { TInteriorData::kPositionFloor, { placement(kChair, 2, 2, "v-20"), placement(kBench, 5, 5, "v-12", true) } },
  };
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  manager->setMinivothGameData(&record);
  // The flag sits on the shared manager and is read while the room opens. It is cleared right
  // after openRoom, before the first ASSERT, so that a failing test does not leave later tests in
  // visit mode.
  manager->m_minivothVisitFlag = true;
  CCBPartsRoom* room = openRoom();
  manager->m_minivothVisitFlag = false;
  ASSERT_NE(nullptr, room);
  EXPECT_EQ(999, room->getRoomUserId());
  EXPECT_EQ(nullptr, room->getMapNode()->getChildByTag(52)) << "not the own room's bench";
  ASSERT_NE(nullptr, room->getMapNode()->getChildByTag(16 * 2 + 2));
  auto* bench = dynamic_cast<CCBPartsVothInterior*>(room->getMapNode()->getChildByTag(16 * 5 + 5));
  ASSERT_NE(nullptr, bench);
  EXPECT_TRUE(bench->getInteriorBase()->isMirror());
  // Mirroring turns the 2 × 1 bench to stretch along y. From (5, 5) it covers cell (4, 4) and,
  // below it, (4, 3), both with 700000 + 85.
  EXPECT_EQ(700000 + 85, room->getGrid().floorCell(4, 3)) << "the mirrored bench reaches down in y";
  EXPECT_EQ(2u, room->getInteriorPosition().interiorList.size());
}

// Decorations have no spot to choose. A preview replaces the current child outright, and cancel
// must be able to build the former one again.
TEST_F(VothRoomTest, ADecorationPreviewReplacesAtOnceAndCancelPutsBackTheOneInUse) {
  const testsupport::TempDir& dir = m_files->bundle();
  LayoutNode preview("CCBPartsVothInteriorOther");
  // The child tagged 99 exists in the preview layout and not in the landscape in use, so it tells
  // which of the two is shown.
  preview.child(placedAt("CCNode", 0, 0, 99));
  LayoutBuilder().root(preview).writeTo(dir, "CCBPartsVothInteriorLandscape9.ccbi");
  LayoutNode tree("CCBPartsVothInteriorOther");
  tree.child(owned("CCNode", "ccbNodeDistance01_")).child(owned("CCNode", "ccbNodeDistance02_"));
  LayoutBuilder().root(tree).writeTo(dir, "CCBPartsVothInteriorTree5.ccbi");
  masterRow(5, TInteriorData::kPositionTree, 0);
  masterRow(9, TInteriorData::kPositionLandscape, 0);
  // The user row carries the same id and position as the "u-3" placement below, so the user table
  // and the room record agree on which landscape is in use.
  IUserMinivothInterior inUse {};
  inUse.userId = kMyUserId;
  inUse.minivothInteriorId = kLandscape;
  inUse.positionX = 1;
  inUse.positionY = 1;
  std::string("u-3").copy(inUse.userMinivothInteriorId, sizeof inUse.userMinivothInteriorId - 1);
  insertRow(inUse);
  Data::MinivothGameData record;
  record.roomGet.interiorPositionList = {
    { TInteriorData::kPositionLandscape, { placement(kLandscape, 1, 1, "u-3") } },
    { TInteriorData::kPositionTree, { placement(5, 1, 1, "u-5") } },
  };
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  CCNode* landscapes = room->getDecorationNode(TInteriorData::kPositionLandscape);

  // One distance moves the two parts of the tree in opposite directions: 12 gives x = 12 for the
  // first and -12 for the second.
  room->updateTreeDistance(12);
  auto* treePart = dynamic_cast<CCBPartsVothInteriorOther*>(room->getDecorationNode(TInteriorData::kPositionTree)->getChildByTag(1));
  ASSERT_NE(nullptr, treePart);
  EXPECT_FLOAT_EQ(12, treePart->getDistance01()->getPosition().x);
  EXPECT_FLOAT_EQ(-12, treePart->getDistance02()->getPosition().x);

  MMinivothInterior shop {};
  shop.minivothInteriorId = 9;
  room->addShopInterior(shop, TInteriorData::kPositionLandscape);
  EXPECT_EQ(CCBPartsRoom::kRoomTouchOff, room->getRoomMode());
  // Exactly one child proves that the old landscape was removed; a second one under the same tag 1
  // would make the lookup by tag ambiguous.
  ASSERT_EQ(1u, landscapes->getChildrenCount());
  EXPECT_NE(nullptr, landscapes->getChildByTag(1)->getChildByTag(99)) << "the preview shows at once";
  EXPECT_TRUE(room->needsToSettingInterior());
  EXPECT_EQ(1, room->getSelectedData().positionX);
  EXPECT_EQ(9, room->getSelectedData().minivothInteriorId);
  room->cancelInteriorEdit();
  ASSERT_EQ(1u, landscapes->getChildrenCount());
  EXPECT_EQ(nullptr, landscapes->getChildByTag(1)->getChildByTag(99)) << "the landscape in use is back";
  EXPECT_EQ(CCBPartsRoom::kRoomNormal, room->getRoomMode());
}

// Fades interiors that stand in front of a walker and near its column. The bench two rows nearer
// fades out, while the chair five columns away keeps its full opacity.
TEST_F(VothRoomTest, BlurCoversTheInteriorsInFrontOfTheSelectedWalker) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  CCNode* walker = CCNode::create();
  walker->setPosition(CCPoint(75, 165));  // column 2, row 5
  room->getMapNode()->addChild(walker, 0, CCBPartsRoom::kWalkerTagBase + 1);
  auto artOf = [room](int tag) {
    return dynamic_cast<CCBPartsVothInterior*>(room->getMapNode()->getChildByTag(tag))->getInteriorBase()->artSprites(false).front();
  };
  room->setBlurInterior(true, 0);
  // The fade takes time, so frames must pass before opacity is read. Switching the blur off is
  // checked without any frames, which means it restores full opacity at once.
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(0, artOf(52)->getOpacity()) << "the bench at column 2, row 3";
  EXPECT_EQ(255, artOf(16 * 8 + 8)->getOpacity()) << "the chair at column 7 is out of reach";
  room->setBlurOffInterior();
  EXPECT_EQ(255, artOf(52)->getOpacity());
}

// The zone and weather rows must be in place before the room opens, because the decoration variant
// is chosen during opening. The weather is loaded later, by the explicit initWeather call.
TEST_F(VothRoomTest, TheTimeZoneChoosesTheDecorationVariantAndTheMapWeatherLoadsWithItsSuffix) {
  createMasterTable<MEventTimeZone>();
  createMasterTable<MMapWeather>();
  createMasterTable<MWeather>();
  MNormalTimeZone zone {};
  zone.normalTimeZoneId = 1;
  zone.enableFlg = 1;
  zone.startTime = 0;
  // Seconds 0 to 86399 cover a whole day, so the zone applies whatever time of day the test sees.
  zone.endTime = 86399;
  std::string("night").copy(zone.normalTimeZoneName, sizeof zone.normalTimeZoneName - 1);
  Data::SchoolDataWork().setMNormalTimeZone(zone);
  MMapWeather today {};
  today.mapId = 1;
  std::string("2020-06-15T00:00:00").copy(today.targetDate, sizeof today.targetDate - 1);
  today.timeZoneType = Data::kTIME_ZONE_TYPE_NORMAL;
  today.timeZoneId = 1;
  today.weatherId = 3;
  insertRow(today);
  MWeather rain {};
  rain.weatherId = 3;
  std::string("weather/CCBPartsWeatherRain").copy(rain.animationPath, sizeof rain.animationPath - 1);
  insertRow(rain);
  const testsupport::TempDir& dir = m_files->bundle();
  LayoutNode night("CCBPartsVothInteriorOther");
  // The plain landscape layout from writeLayouts is present too. The child tagged 77 shows that
  // the file with the zone name as suffix was preferred.
  night.child(placedAt("CCNode", 0, 0, 77));
  LayoutBuilder().root(night).writeTo(dir, "CCBPartsVothInteriorLandscape3_night.ccbi");
  // The weather's path comes from the master row, here without a suffix; the room's own ending
  // "_minivoth" is added to it when the layout is loaded.
  LayoutBuilder().sequence("loop", 1.0f).root(LayoutNode("CCBPartsSchoolMapWeather")).writeTo(
      dir, "weather/CCBPartsWeatherRain_minivoth.ccbi");
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  CCNode* landscape = room->getDecorationNode(TInteriorData::kPositionLandscape)->getChildByTag(1);
  ASSERT_NE(nullptr, landscape);
  EXPECT_NE(nullptr, landscape->getChildByTag(77)) << "the night variant";
  room->initWeather();
  ASSERT_EQ(1u, room->getWeatherNode()->getChildrenCount());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsSchoolMapWeather*>(room->getWeatherNode()->getChildren()->objectAtIndex(0)));
}

// Covers the two ways a press on an interior does not end in a click: the scene's blocker refuses
// it, or it has already counted as a long tap.
TEST_F(VothRoomTest, ALongTapSelectsAndTheScenesBlockerSilencesTaps) {
  handOver();
  CCBPartsRoom* room = openRoom();
  ASSERT_NE(nullptr, room);
  bool blocked = true;
  // The flag is captured by reference, so changing it below takes effect on the next touch without
  // setting the blocker again.
  room->setInteriorTapBlocker([&blocked] { return blocked; });
  finger.tap(floorInteriorButton(60, 90));
  EXPECT_TRUE(recorder.clicks.empty()) << "ignored while the scene blocks taps";
  blocked = false;
  finger.longPress(floorInteriorButton(60, 90), 0.4f);
  ASSERT_EQ(1u, recorder.longTaps.size());
  EXPECT_EQ("u-12", recorder.longTaps[0].userMinivothInteriorId);
  EXPECT_TRUE(recorder.clicks.empty()) << "the release after a long tap does not click";
  // The long tap also stores the bench's data as the state before an edit, as a selection needs if
  // it is to be cancelled later.
  EXPECT_EQ("u-12", room->getBeforeEditData().userMinivothInteriorId);
}

}  // namespace
}  // namespace minivothtest
