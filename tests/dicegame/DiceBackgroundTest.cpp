// @file The dice board over fixture layouts and master rows: tiles and size, roads, decorations,
// the special road, the start zoom, the walk square by square and its skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceComa.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackground.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceBackgroundDelegate.h"
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/work/DicegameDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The event and map ids join the rows: decorations carry both, squares only the map id. A row with
// another id would not belong to the board under test.
constexpr int kEvent = 43;
constexpr int kDicegameEventType = 9;
constexpr int kMap = 5;

// Records the name of each callback in order and drops its arguments, so calls.back() is the last
// thing the board asked for.
struct Recorder : CCBPartsDiceBackgroundDelegate {
  std::vector<std::string> calls;
  void showNovelEvent(int) override { calls.push_back("novel"); }
  void showDiceChallenge() override { calls.push_back("dice"); }
  void showBranchChallenge() override { calls.push_back("branch"); }
  void showDicegamePopup(eDicegamePopupType) override { calls.push_back("popup"); }
  void showNextMapPopup() override { calls.push_back("nextMap"); }
  void showStartAnim() override { calls.push_back("start"); }
  void showGoalAnim() override { calls.push_back("goal"); }
  void endStartZoomIn() override { calls.push_back("zoomed"); }
  void showRaiseExp(int) override { calls.push_back("exp"); }
  void showRankingPt() override { calls.push_back("ranking"); }
  void endMove() override { calls.push_back("endMove"); }
};

// A null node or one without children gives an empty list. The order is that of the child array,
// which the tests rely on when they pick nodes by index.
std::vector<CCNode*> childrenOf(CCNode* node) {
  std::vector<CCNode*> list;
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    list.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
  }
  return list;
}

// Inserts one square of map kMap. A next of 0 means that no square follows.
void mass(int id, int kind, float x, float y, int next) {
  MDicegameMass row;
  row.massId = id;
  row.dicegameMapId = kMap;
  row.massEventType = kind;
  row.massX = x;
  row.massY = y;
  row.nextMassId = next;
  testsupport::insertRow(row);
}

// Every decoration gets y = 10, a height no square uses, which is how the decoration test finds
// them among the board's children.
void decoration(int type, const char* resource, float x) {
  MDicegameMapDecoration row;
  row.eventId = kEvent;
  row.dicegameMapId = kMap;
  row.resourceType = type;
  std::strncpy(row.resourceId, resource, sizeof row.resourceId - 1);
  row.massX = x;
  row.massY = 10;
  testsupport::insertRow(row);
}

// Builds the tables, images and layouts a board needs, but no dicegame event row and no squares. A
// test adds those with event() and line() or mass(), and only then calls open().
class DiceBackgroundTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    // The recorder is shared between tests, so it is emptied here for logged() to count only lines
    // of the current test.
    engine::LogRecorder::getInstance()->clear();
    // The tables have to exist before insertRow can fill them.
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MDicegameEvent>();
    testsupport::createMasterTable<MDicegameMap>();
    testsupport::createMasterTable<MDicegameMass>();
    testsupport::createMasterTable<MDicegameMapDecoration>();
    testsupport::insertRow(testsupport::eventRow(kEvent, kDicegameEventType, true, -60, 3600, -60, 7200));
    MDicegameMap map {};
    map.dicegameMapId = kMap;
    map.rankingPoint = 30;
    map.raiseExp = 12;
    testsupport::insertRow(map);
    // Nine tiles named by column, then row, each 200 by 300. They set the expected board size: 3 ×
    // 200 = 600 wide and 3 × 300 = 900 high.
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) writeImage("tile_" + std::to_string(i) + "_" + std::to_string(j) + ".jpg", 200, 300);
    }
    writeImage(CCBPartsDiceBackground::kRoadImage, 40, 8);
    writeImage(CCBPartsDiceBackground::kArrowImage, 8, 8);
    writeImage("deco.png", 16, 16);
    writeLayout(CCBPartsDiceMass::kLayout, LayoutNode(CCBPartsDiceMass::kLayout).contentSize(60, 40));
    writeLayout(CCBPartsDiceComa::kLayout, LayoutNode(CCBPartsDiceComa::kLayout).contentSize(60, 80));
    // The special road needs both of its sequences in the fixture, one to appear and one to loop.
    LayoutBuilder road;
    road.sequence(CCBPartsDiceBackground::kRoadLoop, 1.0f).sequence(CCBPartsDiceBackground::kRoadMake, 0.5f)
        .root(LayoutNode("CCNode").contentSize(50, 10));
    road.writeTo(m_files.bundle(), std::string(CCBPartsDiceBackground::kSpecialRoadLayout) + ".ccbi");
  }
  void TearDown() override {
    // The manager is shared and outlives the test, so the game data set by open() must be cleared.
    Data::GameDataManager::sharedManager()->clearDiceGameData();
    engine::LogRecorder::getInstance()->setEcho(true);
    popupstest::PopupsTest::TearDown();
  }

  // Sets the grid and the first part of the tile names, so column 2, row 3 is "tile_2_3.jpg". The
  // row starts zeroed and the copy stops one byte short, which keeps the text terminated.
  void event(int columns, int rows, const char* prefix = "tile") {
    MDicegameEvent row {};
    row.eventId = kEvent;
    row.partitionNumberX = columns;
    row.partitionNumberY = rows;
    std::strncpy(row.bgImagePath, prefix, sizeof row.bgImagePath - 1);
    testsupport::insertRow(row);
  }

  // A start, two plain squares and a goal, left to right, then one square above the goal.
  static void line() {
    // Kind 7 is the start and kind 8 the goal; the route runs 1, 2, 3, 4 and ends there.
    mass(1, 7, 100, 100, 2);
    mass(2, 0, 200, 100, 3);
    mass(3, 0, 300, 100, 4);
    mass(4, 8, 400, 100, 0);
  }

  // Places the player on square current and creates the board in a 320 by 480 view. The game data
  // goes into the shared manager before the board is created. The delegate is set after creation,
  // so the recorder sees only later calls. A next other than 0 stands for a route already chosen
  // at a branch.
  CCBPartsDiceBackground* open(int current, int next = 0) {
    Data::DiceGameData data;
    data.mapGet.userDicegameMass.currentMapId = kMap;
    data.mapGet.userDicegameMass.currentMassId = current;
    data.mapGet.userDicegameMass.nextMassId = next;
    Data::GameDataManager::sharedManager()->setDiceGameData(&data);
    m_board = CCBPartsDiceBackground::create(nullptr, nullptr);
    m_board->setDelegate(&m_recorder);
    m_view = CCScrollView::create(CCSize(320, 480), m_board);
    scene()->addChild(m_view);
    return m_board;
  }

  // Counts the recorded log lines containing the text, so a test can also tell that a message came
  // only once.
  static size_t logged(const char* text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  Recorder m_recorder;
  CCBPartsDiceBackground* m_board { nullptr };
  CCScrollView* m_view { nullptr };
};

TEST_F(DiceBackgroundTest, TilesByTheFormulaOnABoardOfThreeByThreeTiles) {
  event(4, 3);
  // The fixture has images for three columns only, so the fourth needs its own.
  for (int j = 1; j <= 3; ++j) writeImage("tile_4_" + std::to_string(j) + ".jpg", 200, 300);
  line();
  CCBPartsDiceBackground* board = open(2);
  // The grid has four columns, yet the width stays at three tiles, 600.
  EXPECT_FLOAT_EQ(board->getContentSize().width, 600);
  EXPECT_FLOAT_EQ(board->getContentSize().height, 900);
  std::vector<CCPoint> tiles;
  for (CCNode* child : childrenOf(board)) {
    // Tiles carry the tag -1, while the road layer has a tag of its own.
    auto* sprite = dynamic_cast<CCSprite*>(child);
    if (sprite && child->getTag() == -1) tiles.push_back(child->getPosition());
  }
  // Tiles are added column by column and placed by their centres. Index 9 follows three columns of
  // three, so it is column 4, row 1: x = 3 × 200 + 100 = 700 and y = 150.
  ASSERT_GE(tiles.size(), 10u);
  EXPECT_FLOAT_EQ(tiles[0].x, 100);
  EXPECT_FLOAT_EQ(tiles[0].y, 150);
  EXPECT_FLOAT_EQ(tiles[9].x, 700);  // column 4, row 1
  EXPECT_FLOAT_EQ(tiles[9].y, 150);
}

TEST_F(DiceBackgroundTest, ASmallerGridGivesABoardOfSizeZero) {
  // Two columns are fewer than the three that the size is taken from, so both width and height are
  // 0.
  event(2, 3);
  line();
  CCBPartsDiceBackground* board = open(2);
  EXPECT_FLOAT_EQ(board->getContentSize().width, 0);
  EXPECT_FLOAT_EQ(board->getContentSize().height, 0);
}

TEST_F(DiceBackgroundTest, SquaresAndRoadsButNoRoadFromTheGoal) {
  event(3, 3);
  line();
  mass(5, 0, 400, 300, 4);  // above the goal: its road turns down
  CCBPartsDiceBackground* board = open(2);
  for (int id = 1; id <= 5; ++id) {
    ASSERT_NE(board->getMass(id), nullptr) << id;
    EXPECT_EQ(board->getMass(id)->getZOrder(), 1);
  }
  CCDrawNode* roads = board->getRoadLayer();
  ASSERT_NE(roads, nullptr);
  EXPECT_EQ(roads->getTag(), CCBPartsDiceBackground::kRoadTag);
  // Road and arrow of squares 1, 2, 3 and 5; none from the goal.
  ASSERT_EQ(roads->getChildrenCount(), 8u);
  // Each square with a road adds two nodes, road then arrow. Squares 1, 2 and 3 take indices 0 to
  // 5 and the goal adds nothing, so the pair of square 5 is at 6 and 7.
  auto* down = dynamic_cast<CCSprite*>(childrenOf(roads)[6]);
  ASSERT_NE(down, nullptr);
  EXPECT_FLOAT_EQ(down->getRotation(), -90);
  EXPECT_FLOAT_EQ(down->getPosition().y, 205);
  EXPECT_FLOAT_EQ(dynamic_cast<CCSprite*>(childrenOf(roads)[7])->getRotation(), 90);
}

TEST_F(DiceBackgroundTest, DecorationsOfUnknownTypeOrUnsafeNameBecomeEmptyNodes) {
  event(3, 3);
  line();
  // The three rows differ by x and go in as one valid, one of unknown type and one whose name
  // climbs out of its folder.
  decoration(1, "deco.png", 11);
  decoration(7, "deco.png", 12);
  decoration(1, "../deco.png", 13);
  CCBPartsDiceBackground* board = open(2);
  std::vector<CCNode*> decorations;
  for (CCNode* child : childrenOf(board)) {
    if (child->getPosition().y == 10) decorations.push_back(child);
  }
  // All three still give a node, but only the valid one is a sprite. Each of the two failures logs
  // its own message once.
  ASSERT_EQ(decorations.size(), 3u);
  EXPECT_NE(dynamic_cast<CCSprite*>(decorations[0]), nullptr);
  EXPECT_EQ(dynamic_cast<CCSprite*>(decorations[1]), nullptr);
  EXPECT_EQ(dynamic_cast<CCSprite*>(decorations[2]), nullptr);
  EXPECT_EQ(logged("Assert failed: Map装飾の生成に失敗"), 1u);
  EXPECT_EQ(logged("unsafe decoration name \"../deco.png\""), 1u);
}

TEST_F(DiceBackgroundTest, AnUnsafeTilePrefixLoadsNoTile) {
  event(3, 3, "../tile");
  line();
  CCBPartsDiceBackground* board = open(2);
  EXPECT_FLOAT_EQ(board->getContentSize().width, 0);
  // The prefix is reported once, not once for each of the nine tiles.
  EXPECT_EQ(logged("unsafe tile name \"../tile\""), 1u);
}

TEST_F(DiceBackgroundTest, ARouteOpenedByABranchDrawsTheSpecialRoadLooping) {
  event(3, 3);
  line();
  // Square 6 lies straight above square 2, and no next square leads to it. The road between them
  // comes only from passing 6 as the next square to open().
  mass(6, 0, 200, 300, 0);
  CCBPartsDiceBackground* board = open(2, 6);
  CCDrawNode* roads = board->getRoadLayer();
  ASSERT_NE(roads, nullptr);
  // The special road is the last child of the road layer, after the ordinary roads.
  CCNode* special = childrenOf(roads).back();
  EXPECT_FLOAT_EQ(special->getRotation(), -90);
  // The node keeps its animation manager as its user object.
  auto* manager = dynamic_cast<CCBAnimationManager*>(special->getUserObject());
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->getRunningSequenceName(), nullptr);
  EXPECT_STREQ(manager->getRunningSequenceName(), "loop");
}

TEST_F(DiceBackgroundTest, TheStartZoomWaitsThreeSecondsThenGrowsAndReachesThePiece) {
  event(3, 3);
  line();
  CCBPartsDiceBackground* board = open(1);
  // The zoom begins at the view's smallest scale, so this has to be set before zoomInStart.
  m_view->setMinScale(0.5f);
  board->zoomInStart();
  EXPECT_EQ(m_recorder.calls.front(), "start");
  EXPECT_FLOAT_EQ(board->getZoom(), 0.5f);
  // The checks fall at 2.9, 3.1 and 4.1 seconds in all: just before the wait ends, just after it,
  // and when the zoom has reached 1.
  testsupport::advanceSeconds(2.9f);
  EXPECT_FLOAT_EQ(board->getZoom(), 0.5f);
  testsupport::advanceSeconds(0.2f);
  EXPECT_GT(board->getZoom(), 0.5f);
  EXPECT_LT(board->getZoom(), 0.5f + 0.07f * 13);
  testsupport::advanceSeconds(1.0f);
  EXPECT_FLOAT_EQ(board->getZoom(), 1.0f);
  EXPECT_EQ(m_recorder.calls.back(), "zoomed");
}

TEST_F(DiceBackgroundTest, AWalkOfThreeStepsTakesHalfASecondASquare) {
  event(3, 3);
  line();
  // Square 7 is off the route and names square 8, which has no row; the walk itself uses only 1, 2
  // and 3.
  mass(7, 0, 200, 200, 8);
  CCBPartsDiceBackground* board = open(1);
  board->skipStartScroll();
  // Two steps from square 1. At 0.45 seconds the piece still counts as on 1, at 0.55 it is on 2
  // with 3 as its target, and at 1.05 it is on 3 and the walk ends.
  board->progressMass(2, 0);
  EXPECT_EQ(board->getTargetMassId(), 2);
  testsupport::advanceSeconds(0.45f);
  EXPECT_EQ(board->getCurrentMassId(), 1);
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(board->getCurrentMassId(), 2);
  EXPECT_EQ(board->getTargetMassId(), 3);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(board->getCurrentMassId(), 3);
  EXPECT_FLOAT_EQ(board->getComa()->getPosition().x, 300);
  EXPECT_EQ(m_recorder.calls.back(), "endMove");
}

TEST_F(DiceBackgroundTest, AGoalReachedWithStepsLeftAsksForTheNextMap) {
  event(3, 3);
  line();
  CCBPartsDiceBackground* board = open(2);
  // From square 2 the goal is two squares away, about one second of walking. Three of the five
  // steps are then left, and the board asks for the next map instead of ending the move.
  board->progressMass(5, 0);
  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ(board->getCurrentMassId(), 4);
  EXPECT_EQ(m_recorder.calls.back(), "nextMap");
}

TEST_F(DiceBackgroundTest, ABranchReachedWithStepsLeftAsksForItsChallenge) {
  event(3, 3);
  mass(1, 0, 100, 100, 2);
  // Kind 5 is the branch. The piece stops there after one of its three steps, and the other two
  // are kept as rest steps.
  mass(2, 5, 200, 100, 3);
  mass(3, 0, 300, 100, 0);
  CCBPartsDiceBackground* board = open(1);
  board->progressMass(3, 0);
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(m_recorder.calls.back(), "branch");
  EXPECT_EQ(board->getRestSteps(), 2);
}

TEST_F(DiceBackgroundTest, ANextSquareNamingNoSquareWalksNoFurther) {
  event(3, 3);
  mass(1, 0, 100, 100, 2);
  // No square 99 exists. Two seconds would be enough for four squares, so the piece still standing
  // on 2 shows that the walk has stopped and is not just slow.
  mass(2, 0, 200, 100, 99);
  CCBPartsDiceBackground* board = open(1);
  board->progressMass(3, 0);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(board->getCurrentMassId(), 2);
  EXPECT_FLOAT_EQ(board->getComa()->getPosition().x, 200);
}

TEST_F(DiceBackgroundTest, TheSkipPutsThePieceOnItsTarget) {
  event(3, 3);
  line();
  CCBPartsDiceBackground* board = open(2);
  board->progressMass(1, 0);
  // Two frames put the walk under way, so the skip interrupts a moving piece.
  testsupport::advanceFrames(2);
  board->jumpMass();
  EXPECT_EQ(board->getCurrentMassId(), 3);
  EXPECT_FLOAT_EQ(board->getComa()->getPosition().x, 300);
  EXPECT_EQ(m_recorder.calls.back(), "endMove");
  // A further second shows that nothing left over from the interrupted walk moves the piece on.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(board->getCurrentMassId(), 3);
}

TEST_F(DiceBackgroundTest, TheCameraCentresThePiece) {
  event(3, 3);
  line();
  CCBPartsDiceBackground* board = open(3);
  board->resetPosition();
  const CCPoint offset = m_view->getContentOffset();
  const CCPoint max = m_view->maxContainerOffset();
  // The piece is at x = 300 and half the view is 160, so the offset wanted is max.x - 140, held
  // between the smallest and largest offsets so that the view does not scroll past the board's
  // edge.
  EXPECT_FLOAT_EQ(offset.x, std::max(m_view->minContainerOffset().x, std::min(max.x, max.x - 300 + 160)));
  EXPECT_FLOAT_EQ(board->getZoom(), 1.0f);
}

TEST_F(DiceBackgroundTest, MissingEventLogsAndLeavesForTheEventTop) {
  // event() is left out on purpose. The board is still created and open() can go on using it; the
  // missing row is reported once in the log.
  line();
  open(2);
  EXPECT_EQ(logged("Assert failed: MDicegameEventのデータに取得失敗しました。"), 1u);
}

}  // namespace
