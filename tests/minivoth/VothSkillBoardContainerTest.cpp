// @file Tests of one skill board page: stone states, lines and roads on done, current and later boards, and the board's width on short screens.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCEGLView.h"
#include "engine/render/CCTextureCache.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/minivoth/RoomRequestTestSupport.h"
#include "tests/minivoth/VothSkillBoardTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace minivothtest {
namespace {

using Rules = VothSkillBoardRules;
using Stone = CCBPartsVothSkillBoardStone;
using Board = CCBPartsVothSkillBoardContainer;
using namespace skillboard;
// The boards, stones and released rows all belong to this one character; drawing uses the same id.
constexpr int kChara = 21;

// The fixture draws real board pages from rows and is the delegate of each one, so stone taps end
// up in m_taps.
class VothSkillBoardContainerTest : public RoomRequestTest, public CCBPartsVothSkillBoardContainerDelegate {
 protected:
  void SetUp() override {
    RoomRequestTest::SetUp();
    // The view is shared with other tests, so its size is kept here and put back in TearDown.
    m_frame = CCEGLView::sharedOpenGLView()->getFrameSize();
    // On this tall screen the board is 224 wide, so row positions, given on a width of 320, shrink
    // by 224 / 320 = 0.7.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, 1136);
    createBoardTables();
    writeStoneLayouts(m_sandbox.bundle());
    // Board 1: start 1, love 2 after it, trust 3 after 2, gimmick 4 after 3. Board 2: start 11, friendship 12.
    board(kChara, 1);
    board(kChara, 2);
    stone(kChara, 1, 1, Rules::kStoneStart, 0, 100, 100);
    stone(kChara, 1, 2, Rules::kStoneLove, 1, 100, 200);
    stone(kChara, 1, 3, Rules::kStoneTrust, 2, 200, 200);
    stone(kChara, 1, 4, Rules::kStoneCommonGimmick, 3, 200, 300, 10, "77");
    stone(kChara, 2, 11, Rules::kStoneStart, 0, 100, 100);
    stone(kChara, 2, 12, Rules::kStoneFriendship, 11, 150, 150);
  }
  void TearDown() override {
    CCEGLView::sharedOpenGLView()->setFrameSize(m_frame.width, m_frame.height);
    RoomRequestTest::TearDown();
  }
  // Stores the arguments as they arrive, so that a test can check the order of taps as well as the
  // board, stone and status.
  void stoneClickCallback(int boardNumber, int stoneNumber, Rules::eStoneStatus status) override {
    m_taps.push_back({ boardNumber, stoneNumber, status });
  }

  static int me() { return Work::MyUserWork::getUserId(); }
  // Creates a board page, adds it to the scene and fills it. The page is returned even when
  // setSkillBoard refuses to draw; `drawn` receives that result.
  Board* draw(int boardNumber, bool* drawn = nullptr) {
    Board* made = Board::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    made->setDelegate(this);
    CCDirector::sharedDirector()->getRunningScene()->addChild(made);
    const bool result = made->setSkillBoard(kChara, boardNumber);
    if (drawn) *drawn = result;
    return made;
  }
  // Stones and link holders share one parent, so the cast skips the holders before numbers are
  // compared.
  static Stone* stoneOf(Board* made, int number) {
    CCArray* children = made->getStoneParent()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* found = dynamic_cast<Stone*>(children->objectAtIndex(i));
      if (found && found->getStoneNumber() == number) return found;
    }
    return nullptr;
  }
  // The holder of the stone's line or road: the node below the stones at its position.
  static CCNode* linkOf(Board* made, int number) {
    Stone* at = stoneOf(made, number);
    CCArray* children = made->getStoneParent()->getChildren();
    for (unsigned i = 0; at && children && i < children->count(); ++i) {
      auto* node = static_cast<CCNode*>(children->objectAtIndex(i));
      // A link has no number of its own and is recognised by its z-order together with a position
      // equal to its stone's.
      if (node->getZOrder() == Board::kLinkZOrder && node->getPosition().equals(at->getPosition())) return node;
    }
    return nullptr;
  }
  // The holder's first child is either a road or a line. This returns null for a line and lineOf
  // returns null for a road, so the two together tell which one was drawn.
  static CCBPartsVothSkillBoardRoad* roadOf(Board* made, int number) {
    CCNode* holder = linkOf(made, number);
    if (!holder || !holder->getChildren() || holder->getChildren()->count() == 0) return nullptr;
    return dynamic_cast<CCBPartsVothSkillBoardRoad*>(holder->getChildren()->objectAtIndex(0));
  }
  static CCScale9Sprite* lineOf(Board* made, int number) {
    CCNode* holder = linkOf(made, number);
    if (!holder || !holder->getChildren() || holder->getChildren()->count() == 0) return nullptr;
    return dynamic_cast<CCScale9Sprite*>(holder->getChildren()->objectAtIndex(0));
  }
  // Looks in the texture cache without loading, so comparing the pointers shows whether a line was
  // built from that image.
  static CCTexture2D* texture(const char* name) { return CCTextureCache::sharedTextureCache()->textureForKey(name); }
  // A stone without an animation manager or a running sequence counts as not looping.
  static bool loops(Stone* at) {
    const char* running = at->getAnimationManager() ? at->getAnimationManager()->getRunningSequenceName() : nullptr;
    return running && std::string(running) == "loop";
  }

  struct Tap {
    int board, stone;
    Rules::eStoneStatus status;
  };
  std::vector<Tap> m_taps;
  CCSize m_frame;
};

TEST_F(VothSkillBoardContainerTest, ADoneBoardShowsEveryStoneReleasedWithReleasedLinesAndNoRoad) {
  // The user's current board is 2, which makes board 1 done. No released rows are inserted, so the
  // released state of its stones follows from the board number alone.
  boardRow(me(), kChara, 2);
  Board* made = draw(1);
  ASSERT_NE(nullptr, made);
  for (int number : { 1, 2, 3, 4 }) {
    Stone* at = stoneOf(made, number);
    ASSERT_NE(nullptr, at) << number;
    EXPECT_EQ(Rules::kStatusReleased, at->getStatus()) << number;
    EXPECT_FALSE(loops(at)) << number;
    if (number == 1) {
      // The start stone follows no other stone, so there is nothing to link it to.
      EXPECT_EQ(nullptr, linkOf(made, number));
      EXPECT_FALSE(at->getGetSprite()->isVisible()) << "the start stone has no released mark";
      continue;
    }
    EXPECT_TRUE(at->getGetSprite()->isVisible()) << number;
    EXPECT_EQ(nullptr, roadOf(made, number)) << number;
    ASSERT_NE(nullptr, lineOf(made, number)) << number;
    EXPECT_EQ(texture(Rules::kReleasedLine), lineOf(made, number)->getTexture()) << number;
  }
  EXPECT_EQ("ui_minivoth_board_icon_gimmick_common_001.png", stoneOf(made, 4)->getImageName());
}

TEST_F(VothSkillBoardContainerTest, OnTheCurrentBoardTheStoneAfterAReleasedOneHasTheRoadAndTheNextADisabledLine) {
  boardRow(me(), kChara, 1);
  // Stone 2 is released while stone 1 has no such row. Stone 3 comes after 2 and can be released
  // next; stone 4 comes after 3 and has to wait.
  released(me(), kChara, 2);
  Board* made = draw(1);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(Rules::kStatusLocked, stoneOf(made, 1)->getStatus()) << "an unreleased start stone stays locked";
  EXPECT_EQ(Rules::kStatusReleased, stoneOf(made, 2)->getStatus());
  EXPECT_EQ(texture(Rules::kReleasedLine), lineOf(made, 2)->getTexture());

  Stone* next = stoneOf(made, 3);
  EXPECT_EQ(Rules::kStatusReleasable, next->getStatus());
  EXPECT_TRUE(loops(next));
  EXPECT_EQ("ui_minivoth_board_icon_trust_001.png", next->getImageName());
  CCBPartsVothSkillBoardRoad* road = roadOf(made, 3);
  ASSERT_NE(nullptr, road);
  // Stones 2 and 3 are 100 apart in the rows, at (100, 200) and (200, 200), so the road between
  // them is 100 * 0.7 = 70 long.
  const float unit = 224.0f / 320;
  EXPECT_FLOAT_EQ(100 * unit, road->getBackground()->getContentSize().height);
  EXPECT_FLOAT_EQ(12, road->getBackground()->getContentSize().width);
  EXPECT_FLOAT_EQ(-90, road->getRotation()) << "the road turns towards stone 2 on its left";
  // A road turns itself while its holder stays straight; for a line it is the holder that is
  // turned, as the last check of this test shows.
  EXPECT_FLOAT_EQ(0, linkOf(made, 3)->getRotation());

  Stone* after = stoneOf(made, 4);
  EXPECT_EQ(Rules::kStatusLocked, after->getStatus());
  EXPECT_FALSE(loops(after));
  EXPECT_EQ("ui_minivoth_board_icon_gimmick_common_disable.png", after->getImageName());
  CCScale9Sprite* line = lineOf(made, 4);
  ASSERT_NE(nullptr, line);
  EXPECT_EQ(texture(Rules::kLockedLine), line->getTexture());
  EXPECT_FLOAT_EQ(9, line->getContentSize().width);
  EXPECT_FLOAT_EQ(100 * unit, line->getContentSize().height);
  // The line's middle lies half its length away from the stone, 35 of 70, so it runs from the
  // stone's centre to its neighbour's.
  EXPECT_FLOAT_EQ(50 * unit, line->getPositionY());
  // Stone 3 lies straight below stone 4, so the holder makes a half turn to point the line
  // downwards.
  EXPECT_FLOAT_EQ(180, linkOf(made, 4)->getRotation());
}

// Board 2 is drawn while the user is on board 1. Stone 12 comes right after the start stone, which
// would make it releasable on the current board, but here it stays locked with a plain line.
TEST_F(VothSkillBoardContainerTest, ABoardNotReachedShowsEveryStoneLockedEvenNextToTheStart) {
  boardRow(me(), kChara, 1);
  released(me(), kChara, 2);
  Board* made = draw(2);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(Rules::kStatusLocked, stoneOf(made, 11)->getStatus());
  EXPECT_EQ(Rules::kStatusLocked, stoneOf(made, 12)->getStatus());
  EXPECT_EQ(nullptr, roadOf(made, 12));
  ASSERT_NE(nullptr, lineOf(made, 12));
  EXPECT_EQ(texture(Rules::kLockedLine), lineOf(made, 12)->getTexture());
  EXPECT_EQ("ui_minivoth_board_icon_friend_disable.png", stoneOf(made, 12)->getImageName());
}

// The start stone 11 has no released row, yet stone 12 can be released: a start stone counts as
// passed for the stone after it. Just the stone that can be bought shows its points.
TEST_F(VothSkillBoardContainerTest, TheStoneNextToAnUnreleasedStartStoneIsReleasableOnTheCurrentBoard) {
  boardRow(me(), kChara, 2);
  Board* made = draw(2);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(Rules::kStatusReleasable, stoneOf(made, 12)->getStatus());
  EXPECT_NE(nullptr, roadOf(made, 12));
  EXPECT_EQ("5", std::string(stoneOf(made, 12)->getPointLabel()->getString()));
  EXPECT_TRUE(stoneOf(made, 12)->getPointLabel()->isVisible());
  EXPECT_FALSE(stoneOf(made, 11)->getPointLabel()->isVisible());
}

TEST_F(VothSkillBoardContainerTest, OnAShortScreenTheBoardIs212WideAndPositionsShrink) {
  boardRow(me(), kChara, 2);
  struct Case {
    int frameHeight;
    float width, y;
  } cases[] = { { 1136, 224, 48 }, { 960, 212, 54 * 0.8f } };
  // A frame height of 1136 gives width 224 and x (320 - 224) / 2 = 48; 960 gives 212 and x 54. On
  // the short screen the height above the bottom shrinks as well, to 54 * 0.8 = 43.2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameHeight);
    // The frame size has to be set before the board is drawn, as width and positions are worked
    // out from it.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    Board* made = draw(1);
    ASSERT_NE(nullptr, made);
    EXPECT_FLOAT_EQ(c.width, made->getBoardWidth());
    EXPECT_FLOAT_EQ((320 - c.width) / 2, made->getPositionX());
    EXPECT_FLOAT_EQ(c.y, made->getPositionY());
    const float unit = c.width / 320;
    // For stone 3 at 200 this makes 200 * 0.7 = 140 on the tall screen and 200 * 0.6625 = 132.5 on
    // the short one.
    EXPECT_FLOAT_EQ(200 * unit, stoneOf(made, 3)->getPositionX());
    EXPECT_FLOAT_EQ(200 * unit, stoneOf(made, 3)->getPositionY());
    EXPECT_FLOAT_EQ(100 * unit, lineOf(made, 3)->getContentSize().height);
    made->removeFromParent();
  }
}

TEST_F(VothSkillBoardContainerTest, ACompleteCurrentBoardWithALaterOneDrawsNothing) {
  boardRow(me(), kChara, 1);
  // Here the start stone gets a released row too, so every stone of board 1 is released and the
  // board is complete.
  for (int number : { 1, 2, 3, 4 }) released(me(), kChara, number);
  // Starts as true so that the false checked below must have come from setSkillBoard.
  bool drawn = true;
  Board* made = draw(1, &drawn);
  ASSERT_NE(nullptr, made);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(0u, made->getStoneParent()->getChildrenCount());

  // The last board complete: nothing later to open, so it is drawn.
  boardRow(me(), kChara, 2);
  released(me(), kChara, 11);
  released(me(), kChara, 12);
  // The page that drew nothing before is used again, so a refused draw leaves it able to show
  // another board.
  EXPECT_TRUE(made->setSkillBoard(kChara, 2));
  EXPECT_NE(nullptr, stoneOf(made, 12));
}

TEST_F(VothSkillBoardContainerTest, TapsReachTheDelegateWithTheBoardExceptOnTheStartStone) {
  // No stone is released: stone 2 follows the start stone and is releasable, stone 3 is locked.
  boardRow(me(), kChara, 1);
  Board* made = draw(1);
  ASSERT_NE(nullptr, made);
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator finger;
  // Three taps give two entries. The start stone does not report its tap, but the locked stone 3
  // does, and its status lets the delegate decide what to do.
  finger.tap(stoneOf(made, 1));
  finger.tap(stoneOf(made, 2));
  finger.tap(stoneOf(made, 3));
  ASSERT_EQ(2u, m_taps.size());
  EXPECT_EQ(1, m_taps[0].board);
  EXPECT_EQ(2, m_taps[0].stone);
  EXPECT_EQ(Rules::kStatusReleasable, m_taps[0].status);
  EXPECT_EQ(3, m_taps[1].stone);
  EXPECT_EQ(Rules::kStatusLocked, m_taps[1].status);
}

}  // namespace
}  // namespace minivothtest
