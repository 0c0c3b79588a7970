// @file The home menu's rules that need no scene: carousel geometry, the feature-button list, the count-down texts and the mini-room lock message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MinivothLockMessage.h"
#include "Classes/ccb/parts/mypage/MypageCarouselMath.h"
#include "Classes/ccb/parts/mypage/MypageCountDown.h"
#include "Classes/ccb/parts/mypage/MypageFooterButtonList.h"
#include "Classes/core/Util.h"

namespace homemenutest {
namespace {

using Math = MypageCarouselMath;
using List = MypageFooterButtonList;

// Checks calculations that need nothing but plain numbers and texts, so no fixture, scene or
// master data is set up here. Many expected values are written as the formula itself, which shows
// the terms that a change has to keep. Where many inputs follow the same rule, a table of cases is
// looped over and the failing row is named in the message. The tests hand nothing to one another;
// each one stands alone.
TEST(MypageCarouselMathTest, ButtonsRiseAndGrowTowardsTheCentre) {
  constexpr float kHeight = 120;
  constexpr float kWidth = 99;
  EXPECT_FLOAT_EQ(66, Math::curveY(160, kHeight));
  // Half the height, less 0.003 times the squared distance from x 160, plus 6: x 60 is 100 away,
  // so 60 - 30 + 6 = 36. At 160 the squared term is 0, which leaves the 66 above.
  EXPECT_FLOAT_EQ(60 - 0.003f * 100 * 100 + 6, Math::curveY(60, kHeight));
  EXPECT_FLOAT_EQ(Math::curveY(60, kHeight), Math::curveY(260, kHeight));
  EXPECT_FLOAT_EQ(1.0f, Math::scaleAt(160, kWidth)) << "1.1 at the centre is held at 1.0";
  // 1.1 - 0.2 × 80 / 99 is about 0.94, between the two limits. At x 500 the same formula would
  // give about 0.41, so the floor of 0.8 applies.
  EXPECT_FLOAT_EQ(1.1f - 0.2f * 80 / kWidth, Math::scaleAt(80, kWidth));
  EXPECT_FLOAT_EQ(0.8f, Math::scaleAt(500, kWidth));
  EXPECT_FLOAT_EQ(0.8f, Math::scaleAt(-300, kWidth));
}

TEST(MypageCarouselMathTest, ThreeCellsWrapOnlyPastTheEndsFourCellsOneWidthEarlier) {
  constexpr float kWidth = 99;
  // A cell takes its width plus 6, so three cells wrap at 315. 314 + 1 lands on 315 and stays; 315
  // + 1 is past it and comes back as 1. Downwards, 0 still stays and -1 becomes 314.
  const float threeWrap = 3 * (kWidth + 6);
  EXPECT_FLOAT_EQ(threeWrap, Math::wrappedX(threeWrap - 1, 1, threeWrap, kWidth, 3));
  EXPECT_FLOAT_EQ(1, Math::wrappedX(threeWrap, 1, threeWrap, kWidth, 3));
  EXPECT_FLOAT_EQ(0, Math::wrappedX(1, -1, threeWrap, kWidth, 3));
  EXPECT_FLOAT_EQ(threeWrap - 1, Math::wrappedX(0, -1, threeWrap, kWidth, 3));
  // Four cells wrap by 420, but the upper limit is 420 - 99 = 321: 321 + 1 = 322 becomes 322 - 420
  // = -98. Downwards the limit is -99, so -99 - 1 = -100 becomes 320.
  const float fourWrap = 4 * (kWidth + 6);
  EXPECT_FLOAT_EQ(fourWrap - kWidth, Math::wrappedX(fourWrap - kWidth - 1, 1, fourWrap, kWidth, 4));
  EXPECT_FLOAT_EQ(-kWidth + 1, Math::wrappedX(fourWrap - kWidth, 1, fourWrap, kWidth, 4));
  EXPECT_FLOAT_EQ(fourWrap - kWidth - 1, Math::wrappedX(-kWidth, -1, fourWrap, kWidth, 4));
}

TEST(MypageCarouselMathTest, CoastingHoldsTenPointsNearTheCentreAndSnapsWithinFive) {
  // 30 is damped to 19.5, while 8 passes through unchanged instead of dropping to 5.2.
  EXPECT_FLOAT_EQ(30 * 0.65f, Math::dampedVelocity(30));
  EXPECT_FLOAT_EQ(8, Math::dampedVelocity(8));
  struct Case {
    float velocity, distance, expected;
    bool snap;
  };
  // Far from the centre the push takes the sign of the distance, so 3 at -50 turns round to -10.
  // At a distance of 8 the velocity's own sign decides, even against the distance.
  const Case cases[] = {
    { 30, 50, 30, false },   // far off and fast: unchanged
    { 3, 50, 10, false },    // slow: pushed towards the centre
    { 3, -50, -10, false },
    { -3, 8, -10, false },   // near: ±10 with the velocity's sign
    { 4, -8, 10, false },
    { 20, 4, 0, true },      // within five points: snap
    { -2, -4.9f, 0, true },
  };
  for (const Case& c : cases) {
    const Math::CoastStep step = Math::settle(c.velocity, c.distance);
    EXPECT_FLOAT_EQ(c.expected, step.velocity) << c.velocity << " " << c.distance;
    EXPECT_EQ(c.snap, step.snap) << c.velocity << " " << c.distance;
  }
  // One reason is enough: the flag, a velocity of size 20 or a distance of size 5. 19.9 and 4.9
  // lie just under both limits.
  EXPECT_TRUE(Math::isScrolling(true, 0, 0));
  EXPECT_TRUE(Math::isScrolling(false, -20, 0));
  EXPECT_TRUE(Math::isScrolling(false, 0, -5));
  EXPECT_FALSE(Math::isScrolling(false, 19.9f, 4.9f));
}

TEST(MypageFooterButtonListTest, TheListFollowsTheGuideTheMissionAndTheEvent) {
  using V = std::vector<int>;
  struct Case {
    const char* name;
    List::Facts facts;
    V expected;
  };
  const int Q = kFooterButtonQuest, M = kFooterButtonMission, P = kFooterButtonPvp, C = kFooterButtonMissionComplete;
  const int R = kFooterButtonRaid, B = kFooterButtonBanner;
  // The facts start with the guide step and the event type; the fourth is the mission, the fifth
  // the outbreak and the last the banner. At step 3 event 5 adds no button, at step 4 it does.
  // With a mission and event 5, the outbreak decides whether the quest button comes first or last.
  // The banner button goes at the end.
  const Case cases[] = {
    { "guide step 3", { 3, 5, false, false, true, false }, V { Q, M, P } },
    { "guide step 0 with a banner", { 0, 0, false, false, false, true }, V { Q, M, P, B } },
    { "mission, event, outbreak", { 4, 5, false, true, true, false }, V { Q, M, R, P } },
    { "mission, event", { 4, 5, false, true, false, false }, V { M, R, P, Q } },
    { "mission only", { 4, 0, false, true, true, false }, V { Q, M, P } },
    { "event only", { 4, 5, false, false, false, false }, V { Q, R, P, C } },
    { "neither", { 4, 0, false, false, false, false }, V { P, Q, C } },
    { "PvP royale leaves PvP out", { 4, 3, false, true, false, false }, V { M, kFooterButtonPvpRoyale, Q } },
    { "PvP royale, no mission", { 4, 3, false, false, false, true }, V { Q, kFooterButtonPvpRoyale, C, B } },
    { "an event type without a button", { 4, 2, false, true, false, false }, V { Q, M, P } },
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, List::buttons(c.facts)) << c.name;

  // The rows are int, so the flag is stored as 0 or 1 and turned back into bool in the loop. For
  // event 5 it swaps the button; for event 0 it changes nothing.
  const int events[][3] = {
    { 3, false, kFooterButtonPvpRoyale }, { 4, false, kFooterButtonProduce }, { 5, false, kFooterButtonRaid },
    { 5, true, kFooterButtonRescueRaid }, { 7, false, kFooterButtonGvg },     { 9, false, kFooterButtonDicegame },
    { 10, false, kFooterButtonWish },     { 1, false, kFooterButtonNone },    { 0, true, kFooterButtonNone },
  };
  for (const auto& e : events) EXPECT_EQ(e[2], List::eventButton(e[0], e[1] != 0)) << e[0];
}

TEST(MypageCountDownTest, TextsCountDownAndNameWhatComesAfter) {
  EXPECT_EQ("00:00:00", MypageCountDown::clockText(0));
  EXPECT_EQ("00:00:00", MypageCountDown::clockText(-5));
  EXPECT_EQ("01:01:01", MypageCountDown::clockText(3661));
  // Hours are neither turned into days nor cut to two digits.
  EXPECT_EQ("123:59:59", MypageCountDown::clockText(123 * 3600 + 3599));
  // An empty date text counts as no time left.
  EXPECT_EQ(0, MypageCountDown::remainSeconds("", 1000));

  EXPECT_STREQ("終了！", MypageCountDown::wishFinished(true).text);
  EXPECT_STREQ("event_wish_001", MypageCountDown::wishFinished(true).image);
  EXPECT_FALSE(MypageCountDown::wishFinished(true).badgeNodeVisible);
  EXPECT_STREQ("開始！", MypageCountDown::wishFinished(false).text);
  EXPECT_STREQ("event_wish_002", MypageCountDown::wishFinished(false).image);
  EXPECT_STREQ("準備中", MypageCountDown::gvgEntryFinished().text);
  EXPECT_FALSE(MypageCountDown::gvgEntryFinished().badgeNodeVisible);
  EXPECT_STREQ("戦闘終了", MypageCountDown::gvgBattleFinished(true).text);
  EXPECT_STREQ("event_daihyousenbatsu_001", MypageCountDown::gvgBattleFinished(true).image);
  const MypageCountDown::Finished open = MypageCountDown::gvgBattleFinished(false);
  EXPECT_STREQ("開催中！", open.text);
  EXPECT_STREQ("event_daihyousenbatsu_002", open.image);
  EXPECT_STREQ("ui_mypagedakai_badge_daihyousenbatsu_001.png", open.badge);
  EXPECT_TRUE(open.badgeNodeVisible);
}

TEST(MinivothLockMessageTest, OnlyTheFirstTwoNumberMarksAreFilled) {
  EXPECT_EQ("ミニヴォスはメインミッション5 - 10クリア後に入れるようになるぞ！",
            MinivothLockMessage::fill(MinivothLockMessage::kDefaultText, 5, 10));
  // The third %d, the %s and the closing percent sign come through as written, so the text can't
  // be handed to a printf-style call with two numbers.
  EXPECT_EQ("第3章%s 7話 %d 100%", MinivothLockMessage::fill("第%d章%s %d話 %d 100%", 3, 7));
  EXPECT_EQ("%n%x%", MinivothLockMessage::fill("%n%x%", 1, 2));
  EXPECT_EQ("12", MinivothLockMessage::fill("%d%d", 1, 2));

  std::string longText;
  for (int i = 0; i < 200; ++i) longText += "あ";
  const std::string cut = MinivothLockMessage::fill(longText, 1, 2);
  // Each あ takes three bytes in UTF-8, so 127 characters are 381 bytes. A cut by bytes could split
  // a character.
  EXPECT_EQ(127, Util::wlen(cut.c_str()));
  EXPECT_EQ(127u * 3, cut.size()) << "cut on a character boundary";
}

}  // namespace
}  // namespace homemenutest
