// @file Tests of the skill board's rules: board width on tall and short screens, board and stone states, line geometry, release lists, paging and the confirmation texts.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "Classes/core/ScreenConst.h"

namespace minivothtest {
namespace {

using Rules = VothSkillBoardRules;

// The rows share the width 320, so height alone picks the layout. 568 / 320 = 1.775 counts as
// tall, while 544 / 320 = 1.7 is still short, so the limit itself belongs to the narrow board.
// Tall screens put the container at the margin, (320 - 224) / 2 = 48; short ones at 0.8 of it, 54
// * 0.8 = 43.2.
TEST(VothSkillBoardRulesTest, BoardIsNarrowerOnScreensUpToRatioOnePointSeven) {
  struct Case {
    float width, height;
    float board, y;
  } cases[] = {
    { 320, 568, 224, 48 },      // 1.775: tall
    { 320, 544, 212, 54 * 0.8f },  // exactly 1.7: short
    { 320, 480, 212, 54 * 0.8f },
  };
  for (const Case& c : cases) {
    const bool tall = ScreenConst::isTallFrame(CCSize(c.width, c.height));
    const float board = Rules::boardWidth(tall);
    EXPECT_FLOAT_EQ(c.board, board) << c.height;
    EXPECT_FLOAT_EQ(c.board / 320, Rules::unit(board)) << c.height;
    EXPECT_FLOAT_EQ((320 - c.board) / 2, Rules::margin(board)) << c.height;
    EXPECT_FLOAT_EQ(c.y, Rules::containerY(board, tall)) << c.height;
  }
}

// The second argument is the board number in the character's row, the third the board being
// judged. A row on 3 makes board 2 done, a row on 1 leaves it ahead.
TEST(VothSkillBoardRulesTest, BoardStateFollowsTheCharactersBoardRow) {
  EXPECT_EQ(Rules::kBoardCurrent, Rules::boardState(true, 2, 2));
  EXPECT_EQ(Rules::kBoardDone, Rules::boardState(true, 3, 2));
  EXPECT_EQ(Rules::kBoardAhead, Rules::boardState(true, 1, 2));
  // Without a row even board 1 is ahead, so no stone could be released until a row is stored; the
  // panel stores one on the first visit.
  EXPECT_EQ(Rules::kBoardAhead, Rules::boardState(false, 0, 1));
}

// The board's state outranks the stone's own flags: a done board shows unreleased stones as
// released, and a board ahead locks even a released one. On the current board the released flag is
// tried first, then whether the stone before it is open.
TEST(VothSkillBoardRulesTest, StoneStates) {
  struct Case {
    Rules::eBoardState board;
    bool released, start, beforeOpen;
    Rules::eStoneStatus status;
  } cases[] = {
    { Rules::kBoardDone, false, false, false, Rules::kStatusReleased },
    { Rules::kBoardDone, false, true, false, Rules::kStatusReleased },
    { Rules::kBoardAhead, true, false, true, Rules::kStatusLocked },
    { Rules::kBoardAhead, false, false, true, Rules::kStatusLocked },  // next to the start stone, still locked
    { Rules::kBoardCurrent, true, false, true, Rules::kStatusReleased },
    { Rules::kBoardCurrent, false, false, true, Rules::kStatusReleasable },
    { Rules::kBoardCurrent, false, false, false, Rules::kStatusLocked },
    { Rules::kBoardCurrent, false, true, false, Rules::kStatusLocked },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.status, Rules::stoneStatus(c.board, c.released, c.start, c.beforeOpen))
        << c.board << c.released << c.start << c.beforeOpen;
  }
}

// The two numbers are released stones and stones on the board. 7 of 5 still counts as complete, so
// the comparison must accept more than the total and not just equality.
TEST(VothSkillBoardRulesTest, BoardCheckOnlyForACompleteCurrentBoardWithALaterOne) {
  EXPECT_TRUE(Rules::needsBoardCheck(Rules::kBoardCurrent, 5, 5, true));
  EXPECT_TRUE(Rules::needsBoardCheck(Rules::kBoardCurrent, 7, 5, true));
  EXPECT_FALSE(Rules::needsBoardCheck(Rules::kBoardCurrent, 5, 5, false));
  EXPECT_FALSE(Rules::needsBoardCheck(Rules::kBoardCurrent, 4, 5, true));
  EXPECT_FALSE(Rules::needsBoardCheck(Rules::kBoardDone, 5, 5, true));
}

// Angle 0 points towards growing y and grows clockwise, so a link to the right is 90 and one to
// the left -90. For the offset (30, 40) the length is 50 * 212 / 320 = 33.125, while the angle
// stays at about 36.87 because the unit does not enter it.
TEST(VothSkillBoardRulesTest, LinkLengthIsScaledAndAngleComesFromMasterCoordinates) {
  struct Case {
    int x, y, bx, by;
    float unit, length, angle;
  } cases[] = {
    { 100, 100, 100, 200, 1.0f, 100, 0 },
    { 100, 100, 200, 100, 1.0f, 100, 90 },
    { 100, 100, 0, 100, 0.7f, 70, -90 },
    { 100, 100, 100, 0, 0.7f, 70, 180 },
    { 0, 0, 30, 40, 212.0f / 320, 50 * 212.0f / 320, 36.869898f },
  };
  for (const Case& c : cases) {
    const Rules::Link link = Rules::link(c.x, c.y, c.bx, c.by, c.unit);
    // Root, arc tangent and scaling are rounded in float, so a small tolerance replaces exact
    // equality.
    EXPECT_NEAR(c.length, link.length, 1e-3) << c.bx << "," << c.by;
    EXPECT_NEAR(c.angle, link.angle, 1e-3) << c.bx << "," << c.by;
  }
}

// Locked stones take the "_disable" picture and other states "_001", except the start stone, which
// keeps "_001" even when locked. A type without a picture gives an empty name.
TEST(VothSkillBoardRulesTest, StonePicturesByTypeAndState) {
  EXPECT_EQ("ui_minivoth_board_icon_start_001.png", Rules::stoneImage(1, Rules::kStatusLocked));
  EXPECT_EQ("ui_minivoth_board_icon_love_001.png", Rules::stoneImage(2, Rules::kStatusReleasable));
  EXPECT_EQ("ui_minivoth_board_icon_friend_disable.png", Rules::stoneImage(3, Rules::kStatusLocked));
  EXPECT_EQ("ui_minivoth_board_icon_trust_001.png", Rules::stoneImage(4, Rules::kStatusPicture));
  EXPECT_EQ("ui_minivoth_board_icon_gimmick_common_001.png", Rules::stoneImage(5, Rules::kStatusReleased));
  EXPECT_EQ("ui_minivoth_board_icon_gimmick_individual_disable.png", Rules::stoneImage(6, Rules::kStatusLocked));
  EXPECT_EQ("ui_minivoth_board_icon_serif_001.png", Rules::stoneImage(7, Rules::kStatusReleased));
  EXPECT_EQ("", Rules::stoneImage(8, Rules::kStatusReleased));
  // Type 8 has no picture but still shows points, so the two rules must not be derived from each
  // other.
  for (int type : { 2, 3, 4, 8 }) EXPECT_TRUE(Rules::showsPoint(type)) << type;
  for (int type : { 1, 5, 6, 7 }) EXPECT_FALSE(Rules::showsPoint(type)) << type;
  // Zero points give an empty label instead of "0".
  EXPECT_EQ("", Rules::pointText(0));
  EXPECT_EQ("3", Rules::pointText(3));
}

// The chosen stone comes first and the one before it second; the request carries the numbers in
// this order.
TEST(VothSkillBoardRulesTest, ReleaseSendsTheBeforeStoneOnlyWhenNotReleased) {
  EXPECT_EQ((std::vector<int> { 2, 1 }), Rules::releaseList(2, true, 1, false));
  EXPECT_EQ((std::vector<int> { 3 }), Rules::releaseList(3, true, 2, true));
  EXPECT_EQ((std::vector<int> { 3 }), Rules::releaseList(3, false, 2, false));
  EXPECT_TRUE(Rules::canPay(true, 10, 10));
  EXPECT_FALSE(Rules::canPay(true, 9, 10));
  // With the first argument false the points are not compared, so 0 passes against a cost of 10.
  EXPECT_TRUE(Rules::canPay(false, 0, 10));
}

// Pages count from 0 while boards count from 1, so board 2 is page 1. A board that is not in the
// list falls back to page 0.
TEST(VothSkillBoardRulesTest, PagesArrowsAndTheNextBoard) {
  EXPECT_EQ(1, Rules::pageOf({ 1, 2, 3 }, 2));
  EXPECT_EQ(0, Rules::pageOf({ 1, 2, 3 }, 9));
  struct Case {
    int page, pages;
    bool left, right, pager;
  } cases[] = {
    { 0, 1, false, false, false },
    { 0, 3, false, true, true },
    { 1, 3, true, true, true },
    { 2, 3, true, false, true },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.left, Rules::showsLeftArrow(c.page, c.pages)) << c.page << "/" << c.pages;
    EXPECT_EQ(c.right, Rules::showsRightArrow(c.page, c.pages)) << c.page << "/" << c.pages;
    EXPECT_EQ(c.pager, Rules::showsPager(c.pages)) << c.pages;
  }
  EXPECT_TRUE(Rules::nextBoardDue(2, 0, 2));
  EXPECT_FALSE(Rules::nextBoardDue(0, 0, 2));
  // On page 1 of 2 nothing follows, so no move is due even though a next board number was given.
  EXPECT_FALSE(Rules::nextBoardDue(2, 1, 2));
}

// The panel tests compare several of these same sentences on screen, so a change of wording has to
// be made in both places.
TEST(VothSkillBoardRulesTest, ConfirmationAndAnnouncementTexts) {
  EXPECT_EQ("「お昼寝」が解放されます。", Rules::gimmickComment("お昼寝"));
  EXPECT_EQ("新しい「セリフ」が解放されます。", Rules::voiceComment("セリフ"));
  EXPECT_EQ("愛情のパラメータが5アップします。", Rules::parameterComment("愛情", 5));
  EXPECT_EQ("ミニアリスの", Rules::ownerText("ミニアリス"));
  EXPECT_EQ("120pt", Rules::ptText(120));
  EXPECT_EQ("ミニアリスのセリフが解放されました。", Rules::voiceReleasedText("ミニアリス"));
}

}  // namespace
}  // namespace minivothtest
