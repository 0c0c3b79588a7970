// @file The PvP top page's parts on fixture layouts: the rank panels' bonus texts, the next-rank
// panel without a next rank or a banner, the event advantage panel and its day on the game
// clock, the page dots, and the buttons that a drag of the page does not press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"
#include "Classes/ccb/parts/pvp/CCBPartsPageControl.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpCurrentRank.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpEventAdvantageous.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpNextRank.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattle.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpRewardAndBattleDelegate.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopView.h"
#include "Classes/ccb/parts/pvp/top/PvpRankBonusText.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Font size that the fixture layouts give both bonus labels. The rank panel tests measure against
// it: up to two bonus lines keep 12, three lines bring it to 10.8.
constexpr float kBonusFont = 12;

// Both rank panels embed the same emblem layout under different member names, so the member is the
// parameter and the file is fixed. The file itself is written in SetUp.
LayoutNode emblemFile(const std::string& member) {
  return testsupport::documentSubFile(member, "CCBPartsPvpTitleName.ccb");
}

// Fixture whose builders each write a layout, create the part from it and add it to the running
// scene. A panel shows the rank stored when it was created, so call setRank before currentRank or
// nextRank, and build a new panel after changing the rank.
class PvpTopPageTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    // Written before every test, because the layouts of both rank panels refer to this file as a
    // sub-file and take their emblem sprite from it.
    LayoutNode emblem(Zorvik::CCBPartsPvpTitleName::kLayout);
    emblem.child(sprite("ccbSpriteRank_"));
    writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, emblem);
  }

  // Starts from a default record and fills in only the rank, so a test that uses it depends on no
  // other field of the top data.
  static void setRank(int rank) {
    Data::PvpGameData record;
    record.topData.pvpUser.pvpRank = rank;
    store(record);
  }

  CCBPartsPvpCurrentRank* currentRank() {
    LayoutNode root(CCBPartsPvpCurrentRank::kLayout);
    root.child(sizedLabel("ccbLabelRankBounusCurrent_", kBonusFont)).child(emblemFile("ccbPartsPvpTitleName_"));
    writeLayout(CCBPartsPvpCurrentRank::kLayout, root);
    CCBPartsPvpCurrentRank* part = CCBPartsPvpCurrentRank::createFromCCB();
    // A part that failed to load is returned as null without touching the scene, so the test's own
    // ASSERT_NE reports it.
    if (part) scene()->addChild(part);
    return part;
  }

  // Writes two files: the banner part's layout and the panel that puts a banner part into
  // ccbNodeBanner_. The panel's file holds only the empty node, so the banner is the code's doing
  // and not the layout's.
  CCBPartsPvpNextRank* nextRank() {
    LayoutNode bannerRoot("CCBPartsCommonBanner");
    bannerRoot.child(sprite("ccbSpriteBanner_")).child(label("ccbLabelBanner_"));
    writeLayout("CCBPartsCommonBanner", bannerRoot);
    LayoutNode root(CCBPartsPvpNextRank::kLayout);
    // The tests read these numbers back. The height of 260 stays with a banner and becomes 180
    // without one; the bonus label at y 150 moves to 170 when there is no next rank.
    root.contentSize(300, 260)
        .child(sprite("ccbSpriteBgCenter_", 150, 130))
        .child(sprite("ccbSpriteBgBottom_", 150, 10))
        .child(sprite("ccbSpriteLine_", 150, 90))
        .child(sizedLabel("ccbLabelRankBounusNext_", kBonusFont, 150, 150))
        .child(emblemFile("ccbPartsPvpTitleNameNext_"))
        .child(memberNode("CCNode", "ccbNodeBanner_", 150, 40))
        .child(label("ccbLabelBannerText_", 150, 70));
    writeLayout(CCBPartsPvpNextRank::kLayout, root);
    CCBPartsPvpNextRank* part = CCBPartsPvpNextRank::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }

  // The second sprite and the second label start hidden, so seeing them visible later proves that
  // the panel switched them on. The first label starts at y 100, the value from which the
  // two-effect shift is measured.
  CCBPartsPvpEventAdvantageous* advantage() {
    LayoutNode root(CCBPartsPvpEventAdvantageous::kLayout);
    root.child(sprite("ccbSpriteAdvantageous1_"))
        .child(sprite("ccbSpriteAdvantageous2_").visible(false))
        .child(label("ccbLabelAdvantageousEffect1_", 10, 100))
        .child(label("ccbLabelAdvantageousEffect2_", 10, 90).visible(false))
        .child(sprite("ccbSpriteLine_"))
        .child(label("ccbLabelAdvantageousStudent_"))
        .child(label("ccbLabelDay_"));
    writeLayout(CCBPartsPvpEventAdvantageous::kLayout, root);
    CCBPartsPvpEventAdvantageous* part = CCBPartsPvpEventAdvantageous::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
};

// ---- rank panels ----

TEST(PvpRankBonusTextRule, LinesNameTheKindAndTruncateTheValue) {
  using Row = MPvpRankBonusEffect;
  auto row = [](int kind, int valueType, float value) {
    // Value-initialised, so the fields that the lambda doesn't set are zero and not leftover
    // memory.
    Row made {};
    made.effectTargetType = kind;
    made.effectCalcType = valueType;
    made.effectValue = value;
    return made;
  };
  // Calculation type 2 is shown as a percentage and type 1 as a plain number. Here 0.125 becomes
  // 12.5 and then 12%, while 10 stays 10. The fraction is exact in binary, so the cut from 12.5 to
  // 12 comes from truncation alone. Lines are joined by a line break with none after the last.
  EXPECT_EQ("コミュイベのランキングptが12%プラス\nクエストの獲得EXPが10プラス",
            PvpRankBonusText::lines({ row(2, 2, 0.125f), row(1, 1, 10) }))
      << "12.5 is truncated, not rounded";
  // Plain values are cut in the same way as percentages: 3.9 gives 3, not 4.
  EXPECT_EQ("討伐貢献pt・お助け貢献ptが3プラス", PvpRankBonusText::lines({ row(3, 1, 3.9f) }));
  // Kind 7 is outside the kinds 1 to 3 used above and gets the same wording as kind 1, so an
  // unexpected kind still yields a readable line.
  EXPECT_EQ("クエストの獲得EXPが50%プラス", PvpRankBonusText::lines({ row(7, 2, 0.5f) }));
  // No rows give an empty string here. The wording for a rank without bonuses is added by the
  // current-rank panel, not by this function.
  EXPECT_EQ("", PvpRankBonusText::lines({}));
}

TEST_F(PvpTopPageTest, TheCurrentRankShowsItsBonusesAndShrinksTheFontBeyondTwo) {
  // The master rows are read once; every rank goes in first.
  addRank(4, { { 2, 2, 0.125f }, { 1, 1, 10 } });
  // Three bonuses, one more than the label holds at its full font size.
  addRank(5, { { 1, 1, 1 }, { 2, 1, 2 }, { 3, 1, 3 } });
  // A rank row without any bonus, for the panel's own "none" text.
  addRank(6);
  setRank(4);
  CCBPartsPvpCurrentRank* two = currentRank();
  ASSERT_NE(nullptr, two);
  // The lines follow the order in which the bonuses were added, not the order of their kinds: kind
  // 2 comes before kind 1 here.
  EXPECT_STREQ("コミュイベのランキングptが12%プラス\nクエストの獲得EXPが10プラス", two->getBonusLabel()->getString());
  EXPECT_FLOAT_EQ(kBonusFont, two->getBonusLabel()->getFontSize());
  EXPECT_EQ("ui_pvp_rank_016.png", two->getEmblem()->getImageName());

  setRank(5);
  // A second panel is built for the new rank while the first stays in the scene; the first is not
  // expected to refresh itself.
  CCBPartsPvpCurrentRank* three = currentRank();
  ASSERT_NE(nullptr, three);
  EXPECT_STREQ("クエストの獲得EXPが1プラス\nコミュイベのランキングptが2プラス\n討伐貢献pt・お助け貢献ptが3プラス",
               three->getBonusLabel()->getString());
  // Three lines take 1.2 off the layout's size: 12 becomes 10.8.
  EXPECT_FLOAT_EQ(kBonusFont - 1.2f, three->getBonusLabel()->getFontSize());

  setRank(6);
  CCBPartsPvpCurrentRank* none = currentRank();
  ASSERT_NE(nullptr, none);
  EXPECT_STREQ("階級ボーナス無し", none->getBonusLabel()->getString());
}

TEST_F(PvpTopPageTest, AtTheTopRankTheNextPanelSaysThereIsNoneWithoutAnEmblem) {
  // The two ranks get different bonuses, so the text tells whose row was read. At rank 22 the
  // panel must show rank 23's 25%, not rank 22's own plus 5.
  addRank(22, { { 1, 1, 5 } });
  addRank(23, { { 2, 2, 0.25f } });
  setRank(22);
  CCBPartsPvpNextRank* next = nextRank();
  ASSERT_NE(nullptr, next);
  EXPECT_STREQ("コミュイベのランキングptが25%プラス", next->getBonusLabel()->getString());
  // With a next rank the label keeps the position from the layout.
  EXPECT_FLOAT_EQ(150, next->getBonusLabel()->getPositionY());
  EXPECT_TRUE(next->getEmblem()->isVisible());
  EXPECT_EQ("ui_pvp_rank2_003.png", next->getEmblem()->getImageName());

  // Rank 23 is the highest row added, so looking for a rank above it finds nothing and the panel
  // takes its "no next rank" form.
  setRank(23);
  CCBPartsPvpNextRank* top = nextRank();
  ASSERT_NE(nullptr, top);
  EXPECT_STREQ("次の階級がありません", top->getBonusLabel()->getString());
  EXPECT_FLOAT_EQ(170, top->getBonusLabel()->getPositionY()) << "20 points higher";
  EXPECT_FALSE(top->getEmblem()->isVisible());
}

TEST_F(PvpTopPageTest, WithoutABannerTheNextPanelIsEightyPointsShorter) {
  // Rank 2 is added so that a user at rank 1 has a next rank. The panel's height then depends on
  // the banner alone.
  addRank(2);
  setRank(1);
  CCBPartsPvpNextRank* bare = nextRank();
  ASSERT_NE(nullptr, bare);
  ASSERT_NE(nullptr, bare->getBanner()) << "the banner part sits in its node";
  // The banner part carries a fixed tag inside its node, besides being reachable through the
  // getter.
  EXPECT_EQ(CCBPartsPvpNextRank::kBannerTag, bare->getBanner()->getTag());
  // The layout's 260 less 80. The banner part still exists in this case, so its presence says
  // nothing about whether there is a banner to show; hasBanner does.
  EXPECT_FLOAT_EQ(180, bare->getContentSize().height);
  EXPECT_FALSE(bare->getBannerText()->isVisible());

  writeImage("banner_pvp.png", 280, 60);
  // The row goes in only after the first panel was checked. Unlike the rank rows, banner rows
  // added later are still found by the next panel that is created.
  insertRow("MBanner", { { "bannerId", "7" }, { "installationType", "2" }, { "priority", "1" },
                         { "bannerImagePath", "banner_pvp.png" }, { "startDatetime", "2026-12-01T00:00:00" },
                         { "endDatetime", "2027-01-31T00:00:00" } });
  CCBPartsPvpNextRank* withBanner = nextRank();
  ASSERT_NE(nullptr, withBanner);
  ASSERT_NE(nullptr, withBanner->getBanner());
  EXPECT_TRUE(withBanner->getBanner()->hasBanner());
  EXPECT_FLOAT_EQ(260, withBanner->getContentSize().height);
  EXPECT_TRUE(withBanner->getBannerText()->isVisible());
  EXPECT_STREQ("-", withBanner->getBannerText()->getString()) << "the banner's own text moves to the panel";
  // The banner's own label is hidden once the panel shows the text, or the same text would appear
  // twice.
  EXPECT_FALSE(withBanner->getBanner()->getBannerLabel()->isVisible());
}

// ---- event advantage panel ----

TEST(PvpEventDayRule, TheStartsGameDayIsTheFirstAndEachDayBeginsAtFour) {
  // The event starts at 10:00 on the 28th, but its first game day runs from 04:00 on the 28th to
  // 04:00 on the 29th. So 03:59:59 on the 29th is still day 1, one second later is day 2, and noon
  // on the 31st is day 4. The last case, an hour before the start, lies in the same game day and
  // gives 1, not 0.
  const long start = ZelvothTime::getTimeFromAPIFormatJST("2026-12-28T10:00:00");
  const struct {
    const char* now;
    int day;
  } cases[] = {
    { "2026-12-28T10:00:00", 1 }, { "2026-12-29T03:59:59", 1 }, { "2026-12-29T04:00:00", 2 },
    { "2026-12-31T12:00:00", 4 }, { "2026-12-28T09:00:00", 1 },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.day, CCBPartsPvpEventAdvantageous::eventDay(start, ZelvothTime::getTimeFromAPIFormatJST(c.now))) << c.now;
  }
  // At 02:00 the game day of the 27th is still running. That makes the 27th day 1, and 04:00 on
  // the 28th, only two hours after the start, already begins day 2.
  const long early = ZelvothTime::getTimeFromAPIFormatJST("2026-12-28T02:00:00");
  EXPECT_EQ(2, CCBPartsPvpEventAdvantageous::eventDay(early, ZelvothTime::getTimeFromAPIFormatJST("2026-12-28T04:00:00")))
      << "a start before 04:00 belongs to the game day before";
}

TEST_F(PvpTopPageTest, OneEffectTextShowsOnlyTheFirstLabelAndSprite) {
  CCBPartsPvpEventAdvantageous* panel = advantage();
  ASSERT_NE(nullptr, panel);
  Work::PvpExtraBattleInfo info;
  // A single text, so the panel should leave the second label and sprite as hidden as the layout
  // made them.
  info.effectList = { "薔薇属性の攻撃力1.2倍" };
  info.specialCardNumber = 3;
  panel->setPvpExtraBattleInfo(info);
  EXPECT_STREQ("薔薇属性の攻撃力1.2倍", panel->getEffectLabel(0)->getString());
  // With one effect the label stays at the layout's 100; only a second text moves it.
  EXPECT_FLOAT_EQ(100, panel->getEffectLabel(0)->getPositionY());
  EXPECT_FALSE(panel->getEffectLabel(1)->isVisible());
  EXPECT_TRUE(panel->getSprite(0)->isVisible());
  EXPECT_FALSE(panel->getSprite(1)->isVisible());
  // The number comes from specialCardNumber, set to 3 above, and the panel adds the wording around
  // it.
  EXPECT_STREQ("パーティに含まれる有利生徒人数：3人", panel->getStudentLabel()->getString());
  EXPECT_STREQ("-", panel->getDayLabel()->getString()) << "no PvP event is open";
}

TEST_F(PvpTopPageTest, TwoEffectTextsMoveTheFirstLabelAndSwapTheSprites) {
  CCBPartsPvpEventAdvantageous* panel = advantage();
  ASSERT_NE(nullptr, panel);
  Work::PvpExtraBattleInfo info;
  // Three texts for two labels: the first two are shown and the third has no place, which must not
  // disturb the others.
  info.effectList = { "一つ目", "二つ目", "三つ目" };
  panel->setPvpExtraBattleInfo(info);
  // 18 points above the layout's 100, which makes room for the second line below it.
  EXPECT_FLOAT_EQ(118, panel->getEffectLabel(0)->getPositionY());
  EXPECT_TRUE(panel->getEffectLabel(1)->isVisible());
  EXPECT_STREQ("二つ目", panel->getEffectLabel(1)->getString());
  // The sprites replace each other, one for the one-line form and one for the two-line form, so
  // just one of them is visible at a time.
  EXPECT_FALSE(panel->getSprite(0)->isVisible());
  EXPECT_TRUE(panel->getSprite(1)->isVisible());
}

TEST_F(PvpTopPageTest, TheDayLabelTurnsAtFourJapanTimeOnAMachineInUtc) {
  addPvpEvent("2026-12-29T10:00:00");
  // One minute before the game day turns in Japan. In UTC this is 18:59 on the 29th, and the turn
  // at 19:00 changes no calendar date there, so a day counted from the machine's local date would
  // miss it.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T03:59:00");
  CCBPartsPvpEventAdvantageous* panel = advantage();
  ASSERT_NE(nullptr, panel);
  panel->setPvpExtraBattleInfo({});
  EXPECT_STREQ("1日目", panel->getDayLabel()->getString());
  // Carries the clock past 04:00, into the event's second game day.
  m_clock.advance(120);
  // The label is worked out when the info is set, so the test sets it again after the clock moves
  // rather than waiting for the panel to notice.
  panel->setPvpExtraBattleInfo({});
  EXPECT_STREQ("2日目", panel->getDayLabel()->getString());
}

// ---- page dots ----

TEST_F(PvpTopPageTest, PageDotsShowAtMostFiveAndLightTheCurrentPage) {
  LayoutNode root(CCBPartsPageControl::kLayout);
  // The members are named ccbPage01_ to ccbPage05_, counted from one, while getDot and getDotImage
  // below count from zero.
  for (int i = 1; i <= 5; ++i) root.child(sprite("ccbPage0" + std::to_string(i) + "_", i * 10.0f, 0));
  writeLayout(CCBPartsPageControl::kLayout, root);
  CCBPartsPageControl* dots = CCBPartsPageControl::createFromCCB();
  ASSERT_NE(nullptr, dots);
  scene()->addChild(dots);

  dots->setPageSize(3);
  // Pages count from zero: page 1 of three lights the middle dot, and dots 0 and 2 stay off.
  dots->changeCurrentPage(1);
  for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(i < 3, dots->getDot(i)->isVisible()) << i;
  EXPECT_STREQ(CCBPartsPageControl::kDotOff, dots->getDotImage(0));
  EXPECT_STREQ(CCBPartsPageControl::kDotOn, dots->getDotImage(1));
  EXPECT_STREQ(CCBPartsPageControl::kDotOff, dots->getDotImage(2));

  // Emptied first, so that the count below covers only the oversized call.
  engine::LogRecorder::getInstance()->clear();
  // Seven pages exceed the five dots. The call logs a failed assertion and carries on, with the
  // size held at 5 and every dot shown, so no index goes beyond the dots that exist.
  dots->setPageSize(7);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: setPageSize over 7"));
  EXPECT_EQ(5u, dots->getPageSize());
  for (unsigned i = 0; i < 5; ++i) EXPECT_TRUE(dots->getDot(i)->isVisible()) << i;
}

// ---- buttons under a drag of the page ----

class BattleStartRecorder : public CCBPartsPvpRewardAndBattleDelegate {
 public:
  // Counts the presses that the strip passes on, so a test can tell no press from one press and
  // from a doubled one.
  void onBattleStartCallback() override { ++presses; }
  int presses { 0 };
};

TEST_F(PvpTopPageTest, ADragOfThePageThatStartsOnAStripButtonFiresNothingATapFires) {
  // The battle button is a part with a layout of its own, embedded in the strip below. Its button
  // sits at the part's origin, so the part's position of (200, 200) is also the point to touch.
  writeLayout(CCBPartsPvpBtnBattleStart::kLayout, LayoutNode(CCBPartsPvpBtnBattleStart::kLayout).child(
                                                       button("ccbBtn_", "pressedBattle:", 0, 0)));
  LayoutNode root(CCBPartsPvpRewardAndBattle::kLayout);
  root.child(button("", "pressedReward:", 60, 200))
      .child(testsupport::documentSubFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpBtnBattleStart.ccb")
                 .position(200, 200));
  writeLayout(CCBPartsPvpRewardAndBattle::kLayout, root);
  addPage();
  CCBPartsPvpRewardAndBattle* strip = CCBPartsPvpRewardAndBattle::createFromCCB();
  ASSERT_NE(nullptr, strip);
  scene()->addChild(strip);
  BattleStartRecorder recorder;
  strip->setDelegate(&recorder);
  // One frame passes before the first touch, so the strip is already part of the running scene
  // when the finger goes down.
  testsupport::advanceFrames(1);

  testsupport::TouchSimulator finger;
  // The scene history may already hold entries, so the test compares its length before and after
  // the drags instead of expecting it to be empty.
  const size_t before = askedScenes().size();
  // Both drags begin exactly on a button and end 15 points higher, as when a finger that lands on
  // a button scrolls the page.
  finger.drag(CCPoint(60, 200), CCPoint(60, 215), 3);
  finger.drag(CCPoint(200, 200), CCPoint(200, 215), 3);
  testsupport::advanceFrames(2);
  EXPECT_EQ(before, askedScenes().size()) << "the dragged reward button asks for no scene";
  EXPECT_EQ(0, recorder.presses);

  // The taps use the same points as the drags. They prove that the buttons can be hit there, so
  // the zero presses above come from the dragging and not from a wrong position.
  finger.tap(CCPoint(200, 200));
  EXPECT_EQ(1, recorder.presses);
  finger.tap(CCPoint(60, 200));
  // The reward button's scene change is read after two more frames, the same wait that followed
  // the drags.
  testsupport::advanceFrames(2);
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6003, askedScenes().back());
}

TEST_F(PvpTopPageTest, ADraggedTopViewButtonOpensNoPageATapOpensTheRankList) {
  LayoutNode root(CCBPartsPvpTopView::kLayout);
  root.child(button("", "rankListClicked:", 60, 200))
      .child(memberNode("CCNode", "ccbNodePvpEventInfo_"))
      .child(label("ccbLabelPvpEventLimit_"));
  writeLayout(CCBPartsPvpTopView::kLayout, root);
  addPage();
  CCBPartsPvpTopView* view = CCBPartsPvpTopView::createFromCCB();
  ASSERT_NE(nullptr, view);
  scene()->addChild(view);
  testsupport::advanceFrames(1);

  EXPECT_FALSE(view->getEventInfo()->isVisible()) << "no event set yet";
  testsupport::TouchSimulator finger;
  // A sideways drag this time, 15 points along x, which must cancel the press just as the vertical
  // ones do on the strip.
  finger.drag(CCPoint(60, 200), CCPoint(75, 200), 3);
  testsupport::advanceFrames(2);
  // The rank list opens as a child of the scene under this tag, so no child with the tag means
  // that the page didn't open.
  EXPECT_EQ(nullptr, scene()->getChildByTag(9988));
  finger.tap(CCPoint(60, 200));
  testsupport::advanceFrames(2);
  EXPECT_NE(nullptr, scene()->getChildByTag(9988));

  view->setEventView("対抗戦イベント", "12/31 23:59");
  // The view joins the name and the limit with a space and adds the closing word itself, so
  // callers pass both without it. Setting the event also makes the hidden info node visible.
  EXPECT_STREQ("対抗戦イベント 12/31 23:59 まで", view->getEventLimit()->getString());
  EXPECT_TRUE(view->getEventInfo()->isVisible());
}

}  // namespace
}  // namespace pvptest
