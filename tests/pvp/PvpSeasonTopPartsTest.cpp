// @file The season top's page parts on fixture layouts: the crown badge, the period, the rank
// panel with its marks and reward text, the reward text's scroll bar, the deck power, and the
// season buttons that a drag of the page does not press.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonScrollView.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtonsDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopPeriod.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRanking.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopRankingDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopViewDelegate.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using Mark = CCBPartsPvpSeasonTopRanking::RankMark;
using testsupport::LayoutNode;

// Tests the parts of the season top page, from their text and scroll bar formulas up to whole
// parts built from small layouts. The plain tests call static functions. The fixture tests write
// layouts, store a season record or master table where needed, create a part and add it to the
// scene if it has to run, then check its nodes. Recorder classes stand in as delegates and keep
// the calls in order, which shows when a part locks the page, reports a button or finishes a
// slide.
TEST(PvpSeasonTexts, CrownsRankingAndPeriodReadAsShown) {
  EXPECT_EQ("-", CCBPartsPvpSeasonUserBelongCrown::crownText(-1));
  EXPECT_EQ("0", CCBPartsPvpSeasonUserBelongCrown::crownText(0));
  EXPECT_EQ("12", CCBPartsPvpSeasonUserBelongCrown::crownText(12));
  EXPECT_EQ("-", CCBPartsPvpSeasonTopRanking::rankingText(-1));
  EXPECT_EQ("35", CCBPartsPvpSeasonTopRanking::rankingText(35));
  EXPECT_EQ("12月31日 23:59まで", CCBPartsPvpSeasonTopPeriod::periodText(true, "12月31日 23:59"));
  EXPECT_EQ("01月05日 12:00開始", CCBPartsPvpSeasonTopPeriod::periodText(false, "01月05日 12:00"));
  EXPECT_EQ("", CCBPartsPvpSeasonTopPeriod::periodText(false, ""));
  EXPECT_EQ("pvpSeasonLastRankKey3", CCBPartsPvpSeasonTopRanking::lastRankKey(3));
}

TEST(PvpSeasonTexts, TheStoredRankGivesTheMark) {
  // A larger number is a higher rank, so going from 4 to 5 is up and from 6 to 5 is down. A stored
  // -1 means nothing to compare with, while a stored 0 counts as a rank and 0 to 1 is up.
  const struct {
    int stored, rank;
    Mark mark;
  } cases[] = {
    { -1, 5, Mark::None }, { 4, 5, Mark::Up }, { 6, 5, Mark::Down }, { 5, 5, Mark::Stay }, { 0, 1, Mark::Up },
  };
  for (const auto& c : cases) EXPECT_EQ(c.mark, CCBPartsPvpSeasonTopRanking::rankMark(c.stored, c.rank)) << c.stored;
}

TEST(PvpSeasonScrollBar, TheBarIsViewSquaredOverContentWithinItsLimits) {
  // The height is the view times the view over the content: 100 x 100 / 400 = 25.
  EXPECT_FLOAT_EQ(25, CCBPartsPvpSeasonScrollView::barHeight(100, 400));
  EXPECT_FLOAT_EQ(0, CCBPartsPvpSeasonScrollView::barHeight(100, 100)) << "no taller than the view";
  // A height of 0 means no bar. Here 100 x 100 / 5000 = 2 falls under the limit, while the next
  // case gives 30 x 30 / 300 = 3, which is still allowed.
  EXPECT_FLOAT_EQ(0, CCBPartsPvpSeasonScrollView::barHeight(100, 5000)) << "below 3 points";
  EXPECT_FLOAT_EQ(3, CCBPartsPvpSeasonScrollView::barHeight(30, 300));
  // At the top of the text (offset view - content) the bar's bottom sits at view - h - 1.
  EXPECT_FLOAT_EQ(74, CCBPartsPvpSeasonScrollView::barY(-300, 100, 400, 25));
  // At offset 0 the end of the text is in view and the bar sits at its lowest, -1. Over 300 points
  // of text it has moved 75, from 74 down.
  EXPECT_FLOAT_EQ(-1, CCBPartsPvpSeasonScrollView::barY(0, 100, 400, 25));
}

// Writes the layouts of the title emblem, the reward scroll view and the rank panel. The panel
// embeds the first two as sub files, so creating it needs all three.
class PvpSeasonTopPartsTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    LayoutNode emblem(Zorvik::CCBPartsPvpTitleName::kLayout);
    emblem.child(sprite("ccbSpriteRank_"));
    writeLayout(Zorvik::CCBPartsPvpTitleName::kLayout, emblem);
    // The 40-point height of this view decides when the reward text needs a bar; the tests below
    // count on it.
    LayoutNode view("CCBPartsScrollTemplateView");
    view.member("rewardView_", kCCBTargetTypeDocumentRoot)
        .position(0, 0)
        .contentSize(140, 40)
        .propIntegerLabeled("direction", 1);
    LayoutNode bar("CCScale9Sprite");
    // The anchor at the lower left makes the bar's position its bottom edge, which is what barY
    // computes. The width of 3 is kept, while the height of 10 is replaced by barHeight.
    bar.member("scrollBar_", kCCBTargetTypeDocumentRoot).anchorPoint(0, 0).propSize("preferedSize", 3, 10, kCCBSizeTypeAbsolute);
    LayoutNode barNode("CCNode");
    barNode.member("scrollBarNode_", kCCBTargetTypeDocumentRoot).position(145, 0).child(bar);
    writeLayout(CCBPartsPvpSeasonScrollView::kLayout, LayoutNode(CCBPartsPvpSeasonScrollView::kLayout).child(view).child(barNode));
    LayoutNode ranking(CCBPartsPvpSeasonTopRanking::kLayout);
    ranking.child(testsupport::documentSubFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb"))
        .child(label("ccbNowCrown_"))
        .child(label("ccbSeasonRanking_"))
        .child(memberNode("CCNode", "ccbRankStay_"))
        .child(memberNode("CCNode", "ccbRankUp_"))
        .child(memberNode("CCNode", "ccbRankDown_"))
        .child(testsupport::documentSubFile("rewardView_", "CCBPartsPvpSeasonScrollView.ccb"));
    writeLayout(CCBPartsPvpSeasonTopRanking::kLayout, ranking);
  }

  // Stores a new record instead of changing the present one, so no value from an earlier season
  // remains. Call it before ranking(), because the panel takes its values from the stored record.
  static void storeSeason(int seasonId, int ranking, int rank, std::vector<Work::SeasonReward> rewards) {
    Data::PvpGameData record;
    record.topData.seasonPvpInfo.seasonPvpId = seasonId;
    record.topData.seasonPvpInfo.seasonRanking = ranking;
    record.topData.seasonPvpInfo.seasonPvpRank = rank;
    record.topData.seasonPvpInfo.seasonRewardList = std::move(rewards);
    store(record);
  }

  // Adds the panel to the scene and hands it back; null means the layout could not be turned into
  // a panel, which the tests assert against.
  CCBPartsPvpSeasonTopRanking* ranking() {
    CCBPartsPvpSeasonTopRanking* part = CCBPartsPvpSeasonTopRanking::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
};

TEST_F(PvpSeasonTopPartsTest, TheRankPanelMarksTheMoveSinceTheLastSeasonBattle) {
  // Season 31 has never been fought: nothing is stored under its key.
  storeSeason(31, -1, 7, {});
  CCBPartsPvpSeasonTopRanking* none = ranking();
  ASSERT_NE(nullptr, none);
  EXPECT_EQ(Mark::None, none->getShownMark());
  EXPECT_STREQ("-", none->getRankingLabel()->getString());
  EXPECT_STREQ("0", none->getCrownLabel()->getString()) << "no season rank row: no crowns";
  // The image name carries the rank padded to three digits: 7 becomes 007.
  EXPECT_EQ("ui_pvp_season_rank_007.png", none->getEmblem()->getImageName());
  EXPECT_STREQ("", none->getRewardLabel()->getString());
  EXPECT_FALSE(none->getRewardView()->getBarNode()->isVisible()) << "an empty text has no bar";

  // The record's rank stays at 7, so a stored 5 means a rise, 9 a fall and 7 no change.
  const struct {
    int stored;
    Mark mark;
  } cases[] = { { 5, Mark::Up }, { 9, Mark::Down }, { 7, Mark::Stay } };
  storeSeason(3, 20, 7, {});
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  for (const auto& c : cases) {
    // The key ends in the season id, 3, as in the record stored above. The value is written before
    // the panel is made, and each case makes a new panel so that it reads the new value.
    defaults->setIntegerForKey("pvpSeasonLastRankKey3", c.stored);
    CCBPartsPvpSeasonTopRanking* part = ranking();
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(c.mark, part->getShownMark()) << c.stored;
  }
}

TEST_F(PvpSeasonTopPartsTest, TheRewardTextListsNameAndCountAndShowsABarOnlyWhenTaller) {
  // Each reward becomes one line of name and count, joined by a line break with none after the
  // last. The final figure in each entry is the count.
  storeSeason(4, 12, 2, { { 0, 10, 300 }, { 0, 11, 5000 } });
  CCBPartsPvpSeasonTopRanking* two = ranking();
  ASSERT_NE(nullptr, two);
  EXPECT_STREQ("・ゴールド x 300\n・コイン x 5000", two->getRewardLabel()->getString());
  EXPECT_STREQ("12", two->getRankingLabel()->getString());
  EXPECT_FALSE(two->getRewardView()->getBarNode()->isVisible()) << "two lines fit the 40-point view";

  std::vector<Work::SeasonReward> many;
  // Twelve rewards give twelve lines, more than the 40-point view can show.
  for (int i = 0; i < 12; ++i) many.push_back({ 0, 10, i + 1 });
  storeSeason(4, 12, 2, many);
  CCBPartsPvpSeasonTopRanking* tall = ranking();
  ASSERT_NE(nullptr, tall);
  CCBPartsPvpSeasonScrollView* view = tall->getRewardView();
  const float content = tall->getRewardLabel()->getContentSize().height;
  // If the text were not taller than the view, barHeight would give 0 and the checks on the bar
  // would mean nothing.
  ASSERT_GT(content, 40);
  EXPECT_TRUE(view->getBarNode()->isVisible());
  EXPECT_FLOAT_EQ(3, view->getBar()->getContentSize().width);
  EXPECT_FLOAT_EQ(CCBPartsPvpSeasonScrollView::barHeight(40, content), view->getBar()->getContentSize().height);
  // The smallest offset is the view height minus the content height, a negative number at which
  // the top of the text is visible. Offset 0 would show its end.
  EXPECT_FLOAT_EQ(view->getView()->minContainerOffset().y, view->getView()->getContentOffset().y)
      << "the text is shown from its top";
}

// Keeps the answers in order. The argument says whether the page is free, so false is the one that
// locks it, despite the method's name.
class LockRecorder : public CCBPartsPvpSeasonTopRankingDelegate {
 public:
  void scrollLock(bool unlocked) override { answers.push_back(unlocked); }
  std::vector<bool> answers;
};

TEST_F(PvpSeasonTopPartsTest, ScrollingTheRewardTextLocksThePageUntilItComesToRest) {
  std::vector<Work::SeasonReward> many;
  for (int i = 0; i < 12; ++i) many.push_back({ 0, 10, i + 1 });
  storeSeason(5, 1, 2, many);
  CCBPartsPvpSeasonTopRanking* panel = ranking();
  ASSERT_NE(nullptr, panel);
  // With the panel at (40, 200) the reward view covers x 40 to 180 and y 200 to 240, so the drag
  // from y 210 to 235 stays inside it.
  panel->setPosition(CCPoint(40, 200));
  LockRecorder recorder;
  panel->setDlegete(&recorder);
  testsupport::advanceFrames(1);
  // The starting offset and bar position are read after one frame and before the drag, to be
  // compared with the values after it.
  const float top = panel->getRewardView()->getView()->getContentOffset().y;
  const float barStart = panel->getRewardView()->getBar()->getPositionY();
  testsupport::TouchSimulator().drag(CCPoint(100, 210), CCPoint(100, 235), 5);
  ASSERT_FALSE(recorder.answers.empty());
  EXPECT_FALSE(recorder.answers.front()) << "scrolling locks the page";
  EXPECT_NE(top, panel->getRewardView()->getView()->getContentOffset().y);
  EXPECT_NE(barStart, panel->getRewardView()->getBar()->getPositionY()) << "the bar follows the text";
  // The text may go on moving after the finger lifts, and the page is freed once it has come to
  // rest. Two seconds leave time for that.
  testsupport::advanceSeconds(2);
  EXPECT_TRUE(recorder.answers.back()) << "at rest the page takes touches again";
  EXPECT_FALSE(panel->getRewardView()->isScrolling());
}

TEST_F(PvpSeasonTopPartsTest, TheCrownBadgeAndThePeriodShowTheirTexts) {
  writeLayout(CCBPartsPvpSeasonUserBelongCrown::kLayout,
              LayoutNode(CCBPartsPvpSeasonUserBelongCrown::kLayout).child(label("ccbLabelCrownCount_")));
  CCBPartsPvpSeasonUserBelongCrown* badge = CCBPartsPvpSeasonUserBelongCrown::createFromCCB();
  ASSERT_NE(nullptr, badge);
  // The value -1 is shown as a dash; a later count replaces it on the same badge.
  badge->setCrownCount(-1);
  EXPECT_STREQ("-", badge->getCountLabel()->getString());
  badge->setCrownCount(8);
  EXPECT_STREQ("8", badge->getCountLabel()->getString());

  // The table is created but left empty, so the part finds neither a running season nor a next one
  // and shows its closed side with an empty start text.
  createTable(Data::MasterRowLayout<MSeasonPvp>::get());
  LayoutNode root(CCBPartsPvpSeasonTopPeriod::kLayout);
  root.child(memberNode("CCNode", "ccbPeriodOpen_"))
      .child(memberNode("CCNode", "ccbPeriodClose_"))
      .child(label("ccbEndDate_"))
      .child(label("ccbNextStartDate_"))
      .child(label("ccbPvpMedal_"));
  writeLayout(CCBPartsPvpSeasonTopPeriod::kLayout, root);
  CCBPartsPvpSeasonTopPeriod* period = CCBPartsPvpSeasonTopPeriod::createFromCCB();
  ASSERT_NE(nullptr, period);
  scene()->addChild(period);
  EXPECT_FALSE(period->getOpenNode()->isVisible()) << "no season row: none runs";
  EXPECT_TRUE(period->getCloseNode()->isVisible());
  EXPECT_EQ("", period->getNextStartText()) << "and no next start is known";
  EXPECT_STREQ("0", period->getMedalLabel()->getString());
}

// One shared list shows which buttons answered and in what order.
class ButtonsRecorder : public CCBPartsPvpSeasonTopButtonsDelegate {
 public:
  void onBattleStartCallback() override { answers.push_back("battle"); }
  void rewardBtnClickCallback() override { answers.push_back("reward"); }
  void rankingBtnClickCallback() override { answers.push_back("ranking"); }
  std::vector<std::string> answers;
};

TEST_F(PvpSeasonTopPartsTest, ADraggedSeasonButtonFiresNothingATapFires) {
  // The battle start button is a part of its own, embedded in the button panel as a sub file, so
  // its layout is written too.
  writeLayout(CCBPartsPvpSeasonBtnBattleStart::kLayout,
              LayoutNode(CCBPartsPvpSeasonBtnBattleStart::kLayout).child(button("ccbBtn_", "pressedBattle:", 0, 0)));
  LayoutNode root(CCBPartsPvpSeasonTopButtons::kLayout);
  root.child(button("", "pressedRanking:", 60, 200))
      .child(button("", "pressedReward:", 120, 200))
      .child(button("", "toShopBtnClicked:", 180, 200))
      .child(testsupport::documentSubFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpSeasonBtnBattleStart.ccb")
                 .position(250, 200));
  writeLayout(CCBPartsPvpSeasonTopButtons::kLayout, root);
  addPage();
  CCBPartsPvpSeasonTopButtons* buttons = CCBPartsPvpSeasonTopButtons::createFromCCB();
  ASSERT_NE(nullptr, buttons);
  scene()->addChild(buttons);
  ButtonsRecorder recorder;
  buttons->setDelegate(&recorder);
  testsupport::advanceFrames(1);

  testsupport::TouchSimulator finger;
  const size_t before = askedScenes().size();
  // The manager is shared, so the flag is cleared here; otherwise a value left from before could
  // be taken for the work of a drag.
  Data::GameDataManager::sharedManager()->m_shopFromPvp = false;
  // Each drag starts on a button and moves 15 points up, which has to count as scrolling the page
  // and not as a press.
  for (float x : { 60.0f, 120.0f, 180.0f, 250.0f }) finger.drag(CCPoint(x, 200), CCPoint(x, 215), 3);
  // A scene change might be asked for a little after the touch, so two frames pass before checking
  // that none was.
  testsupport::advanceFrames(2);
  EXPECT_TRUE(recorder.answers.empty());
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->m_shopFromPvp);
  EXPECT_EQ(before, askedScenes().size());

  // These three buttons report to the delegate. The shop button does not; it asks for a scene
  // itself and is tapped separately below.
  for (float x : { 60.0f, 120.0f, 250.0f }) finger.tap(CCPoint(x, 200));
  EXPECT_EQ((std::vector<std::string> { "ranking", "reward", "battle" }), recorder.answers);
  finger.tap(CCPoint(180, 200));
  testsupport::advanceFrames(2);
  ASSERT_FALSE(askedScenes().empty());
  // Going to the shop also sets what the way back needs: the PvP record is kept once, and
  // m_shopFromPvp notes where the visit began.
  EXPECT_EQ(10110, askedScenes().back());
  EXPECT_EQ(4, Data::GameDataManager::sharedManager()->getShopGameData());
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->m_shopFromPvp);
}

}  // namespace
}  // namespace pvptest

namespace pvptest {
namespace {

// Lock messages are stored as words next to the button calls, so a single list holds both in
// order.
class PageRecorder : public CCBPartsPvpSeasonTopViewDelegate {
 public:
  void onBattleStartCallback() override { answers.push_back("battle"); }
  void rewardClickCallback() override { answers.push_back("reward"); }
  void rankingClickCallback() override { answers.push_back("ranking"); }
  void scrollViewLocked(bool unlocked) override { answers.push_back(unlocked ? "unlocked" : "locked"); }
  std::vector<std::string> answers;
};

TEST_F(PvpSeasonTopPartsTest, ThePageSlidesOutBeforeTheRankingIsCalledAndSlidesBackIn) {
  LayoutNode root(CCBPartsPvpSeasonTopView::kLayout);
  // The slide moves this one node, so the page needs nothing else in its layout here.
  root.child(memberNode("CCNode", "ccbNodeMove_", 0, 0));
  writeLayout(CCBPartsPvpSeasonTopView::kLayout, root);
  CCBPartsPvpSeasonTopView* page = CCBPartsPvpSeasonTopView::createFromCCB();
  ASSERT_NE(nullptr, page);
  scene()->addChild(page);
  PageRecorder recorder;
  page->setDelegate(&recorder);

  // The button starts the slide and the delegate is called when it ends, so the ranking does not
  // open over a page still in view.
  page->rankingBtnClickCallback();
  EXPECT_TRUE(page->isSliding());
  EXPECT_TRUE(recorder.answers.empty()) << "the scene hears of it 0.1 s later";
  testsupport::advanceSeconds(0.2f);
  EXPECT_FALSE(page->isSliding());
  // The node started at 0 and ends 320 points to the right.
  EXPECT_FLOAT_EQ(320, page->getMoveNode()->getPositionX());
  EXPECT_EQ((std::vector<std::string> { "ranking" }), recorder.answers);

  // The argument true brings the page in again, back to 0 and visible.
  page->partsAnim(true);
  testsupport::advanceSeconds(0.2f);
  EXPECT_FLOAT_EQ(0, page->getMoveNode()->getPositionX());
  EXPECT_TRUE(page->getMoveNode()->isVisible());
  // The page passes the flag on with its meaning unchanged: false arrives as locked.
  page->scrollLock(false);
  EXPECT_EQ("locked", recorder.answers.back());
}

}  // namespace
}  // namespace pvptest
