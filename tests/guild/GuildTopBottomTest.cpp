// @file The guild top's lower pane on a fixture layout: tabs, the activity list, the ranking pages and their re-sort, the pane's layout and the leave question.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottom.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottomDelegate.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/guild/GuildFixtures.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {


using guildtest::kBottomHeight;
using guildtest::kMiddleY;
using guildtest::kTabsHeight;

// The tests put the guild top's lower pane on a running scene and check what it shows and what it
// asks of its holder. Holder stands in for the guild top and writes each callback down as a word,
// so a test can compare the exact calls and their order. Data is not fetched: a tab tap makes the
// pane ask, and the test answers by handing rows to the pane itself. Pane heights and positions
// are worked out from the fixture layouts' constants, so a change in those layouts carries through
// to the expected values.
struct Holder : CCBPartsGuildTopBottomDelegate {
  std::vector<std::string> asked;
  void quitGuild() override { asked.push_back("quit"); }
  void requestMembersHistory() override { asked.push_back("history"); }
  void requestPowerRankingData() override { asked.push_back("ranking"); }
  void resetNodePosition() override { asked.push_back("layout"); }
  void setCurrentScrollPosition() override { asked.push_back("keep scroll"); }
  void pressedInfoButton(CCObject*) override { asked.push_back("info"); }
};

class GuildTopBottomTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    // A failed write stops the setup here, with the reason taken from the string that writeAll()
    // fills in.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    writeLayout(CCBPartsGuildPowerCell::kLayout, guildtest::powerCellLayout());
    writeLayout(CCBPartsGuildTopCell::kLayout, guildtest::activityCellLayout());
    writeLayout(CCBPartsGuildTopBottom::kLayout, guildtest::paneLayout());
    guildtest::addMasterRole();
    // The manager is shared by the whole process, so it is released before and after each test to
    // keep guild state from carrying over.
    GuildManager::releaseManager();
  }
  void TearDown() override {
    GuildManager::releaseManager();
    PopupsTest::TearDown();
  }

  // The pane on the running scene, entered, with the holder as its listener.
  CCBPartsGuildTopBottom* enterPane() {
    CCBPartsGuildTopBottom* pane = CCBPartsGuildTopBottom::createFromCCB();
    if (!pane) return nullptr;
    // The listener is set before the pane joins the scene, so it is in place for anything the pane
    // does on entering.
    pane->setDelegate(&m_holder);
    scene()->addChild(pane);
    testsupport::advanceFrames(1);
    return pane;
  }
  // `count` members; power grows with the index, investment shrinks with it.
  static std::vector<Work::TGuildRankingData> members(int count) {
    std::vector<Work::TGuildRankingData> rows;
    for (int i = 0; i < count; ++i) {
      Work::TGuildRankingData row;
      std::snprintf(row.name, sizeof row.name, "m%d", i);
      row.userId = i + 1;
      row.level = 1;
      // Member m0 has power 100 and investment 1000, and m10 has 1100 and 990. The two rankings
      // are thus exact opposites, and a wrong sort shows at once.
      row.totalOffense = 100 * (i + 1);
      row.totalFund = 1000 - i;
      rows.push_back(row);
    }
    return rows;
  }
  static std::vector<Work::GuildMemberHistory> lines(int count) {
    std::vector<Work::GuildMemberHistory> made(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      std::snprintf(made[i].history, sizeof made[i].history, "line %d", i);
      std::snprintf(made[i].historyDatetime, sizeof made[i].historyDatetime, "%s", "2024-05-01T09:07:00");
    }
    return made;
  }
  // The list node can hold children of more than one type, so just those of the wanted cell type
  // are returned, in child order. No children at all gives an empty vector.
  template <typename Cell>
  static std::vector<Cell*> cells(CCBPartsGuildTopBottom* pane) {
    std::vector<Cell*> found;
    CCArray* children = pane->getListNode()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i))) found.push_back(cell);
    }
    return found;
  }
  // Rank and name are joined into one string per row, so a single comparison checks the order, the
  // numbering and the player.
  static std::vector<std::string> names(CCBPartsGuildTopBottom* pane) {
    std::vector<std::string> shown;
    for (CCBPartsGuildPowerCell* cell : cells<CCBPartsGuildPowerCell>(pane)) {
      shown.push_back(std::string(cell->getRankLabel()->getString()) + " " + cell->getLabelName()->getString());
    }
    return shown;
  }
  static CCBPartsPopupMaster* topPopup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    // The search runs from the last child backwards, so the popup added latest is found first. The
    // counter is unsigned and stands one above the index, which lets the loop end at 0 without
    // wrapping.
    for (unsigned i = children ? children->count() : 0; i > 0; --i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1))) return popup;
    }
    return nullptr;
  }

  // Taps the pane's tab through the touch dispatcher.
  void tapTab(CCBPartsGuildTopBottom* pane, int tab) {
    CCControlButton* button = pane->getTabs()->getTabButton(tab);
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_NE(nullptr, button);
    m_finger.tap(button);
  }

  Holder m_holder;
  testsupport::TouchSimulator m_finger;
};

TEST_F(GuildTopBottomTest, EnteringTitlesTheTabsAndHidesTheLeaveButtonFromTheMaster) {
  const struct {
    int roleId;
    bool leaveShown;
  } cases[] = { { guildtest::kMasterRoleId, false }, { 12, true } };
  for (const auto& c : cases) {
    // The role is set before the pane enters, as the pane's leave button depends on it.
    guildtest::setPlayerRole(c.roleId);
    CCBPartsGuildTopBottom* pane = enterPane();
    ASSERT_NE(nullptr, pane);
    EXPECT_EQ(c.leaveShown, pane->getLeaveButton()->isVisible()) << c.roleId;
    EXPECT_EQ(c.leaveShown, pane->getLeaveLabel()->isVisible()) << c.roleId;
    const char* titles[] = { "部員の動き", "戦闘力ランキング", "投資ランキング" };
    for (int tab = 0; tab < 3; ++tab) {
      // The tab ids follow one another from kTabFirst, so the offset also picks the matching
      // title.
      CCControlButton* button = pane->getTabs()->getTabButton(CCBPartsThreeTabs::kTabFirst + tab);
      ASSERT_NE(nullptr, button);
      EXPECT_STREQ(titles[tab], button->getTitleForState(CCControlStateNormal)->getCString());
      EXPECT_FLOAT_EQ(11, button->getTitleTTFSizeForState(CCControlStateNormal));
    }
    EXPECT_EQ(CCBPartsThreeTabs::kTabFirst, pane->getTabs()->getCurrentTab());
    // Removing the pane leaves the next round with its own pane alone on the scene.
    pane->removeFromParentAndCleanup(true);
  }
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(GuildTopBottomTest, TheActivityListAsksOnceThenStacksItsLinesAndSizesThePane) {
  CCBPartsGuildTopBottom* pane = enterPane();
  ASSERT_NE(nullptr, pane);
  pane->tabClicked(CCBPartsThreeTabs::kTabFirst);  // as the guild top does once its view is built
  // The list has not been cleared since the pane was made, so this also shows that entering by
  // itself asks for nothing.
  EXPECT_EQ((std::vector<std::string> { "keep scroll", "history" }), m_holder.asked);

  pane->setMemberHistoryData(lines(3));
  const std::vector<CCBPartsGuildTopCell*> rows = cells<CCBPartsGuildTopCell>(pane);
  ASSERT_EQ(3u, rows.size());
  // Each row takes its cell height plus a gap of 5, and the first row starts 5 below the top.
  const float step = guildtest::kActivityCellHeight + 5;
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_FLOAT_EQ(-5 - step * static_cast<float>(i), rows[i]->getPositionY());
  EXPECT_STREQ("line 2", rows[2]->getLabelComment()->getString());
  // The middle background is 30 shorter than the stacked rows.
  const float middle = 3 * step - 30;
  EXPECT_FLOAT_EQ(middle, pane->getBgMiddle()->getContentSize().height);
  // The pane grows downwards: the taller the middle, the lower the bottom background, and the
  // leave button moves with it at a fixed 38 above.
  EXPECT_FLOAT_EQ(kMiddleY - middle, pane->getBgBottom()->getPositionY());
  EXPECT_FLOAT_EQ(kMiddleY - middle + 38, pane->getLeaveButton()->getPositionY());
  // The height adds up the tabs, 35, the middle, the bottom and 34; there is no pager on this tab
  // to count.
  EXPECT_FLOAT_EQ(kTabsHeight + 35 + middle + kBottomHeight + 34, pane->getHeight());
  EXPECT_EQ(nullptr, pane->getPager());

  // With its lines stored the tab shows them without asking, and the holder lays out again.
  m_holder.asked.clear();
  pane->tabClicked(CCBPartsThreeTabs::kTabFirst);
  EXPECT_EQ((std::vector<std::string> { "keep scroll", "layout" }), m_holder.asked);
}

TEST_F(GuildTopBottomTest, AnEmptyHistoryKeepsAMiddleBackgroundOf25) {
  CCBPartsGuildTopBottom* pane = enterPane();
  ASSERT_NE(nullptr, pane);
  pane->setMemberHistoryData({});
  EXPECT_TRUE(cells<CCBPartsGuildTopCell>(pane).empty());
  // With no rows the stacking sum would give 0 - 30 = -30, so a fixed 25 takes its place.
  EXPECT_FLOAT_EQ(25, pane->getBgMiddle()->getContentSize().height);
  EXPECT_FLOAT_EQ(kTabsHeight + 35 + 25 + kBottomHeight + 34, pane->getHeight());
}

TEST_F(GuildTopBottomTest, RankingPagesOfTenAndTheInvestmentTabReSortsWithoutARequest) {
  const struct {
    int rows;
    int pages;
  } counts[] = { { 10, 1 }, { 11, 2 } };
  for (const auto& c : counts) {
    CCBPartsGuildTopBottom* pane = enterPane();
    ASSERT_NE(nullptr, pane);
    // Clearing here leaves just the calls caused by the tap below.
    m_holder.asked.clear();
    tapTab(pane, CCBPartsThreeTabs::kTabSecond);
    EXPECT_EQ((std::vector<std::string> { "keep scroll", "ranking" }), m_holder.asked) << c.rows;
    pane->setMemberPowerRankingData(members(c.rows));
    ASSERT_NE(nullptr, pane->getPager()) << c.rows;
    EXPECT_EQ(c.pages, pane->getPager()->getMaxPage()) << c.rows;
    // Both rounds fill the first page: ten of 10 rows, and ten of 11 with one left for page 2.
    EXPECT_EQ(10u, cells<CCBPartsGuildPowerCell>(pane).size()) << c.rows;
    // Power grows with the index, so the last member made leads the ranking: m9 of ten, m10 of
    // eleven.
    EXPECT_EQ("1位 Lv.1 m" + std::to_string(c.rows - 1), names(pane).front()) << c.rows;
    pane->removeFromParentAndCleanup(true);
  }

  CCBPartsGuildTopBottom* pane = enterPane();
  ASSERT_NE(nullptr, pane);
  tapTab(pane, CCBPartsThreeTabs::kTabSecond);
  pane->setMemberPowerRankingData(members(11));
  // The pager's next button, through the touch dispatcher.
  m_holder.asked.clear();
  m_finger.tap(pane->getPager()->getNextButton());
  EXPECT_EQ(2, pane->getCurrentPage());
  // Turning the page asks for a new layout but not for data, since all the rows are already in the
  // pane.
  EXPECT_EQ((std::vector<std::string> { "keep scroll", "layout" }), m_holder.asked);
  // Ranks run on across pages: the single row on page 2 is 11th, and it is m0 with the lowest
  // power, 100.
  EXPECT_EQ((std::vector<std::string> { "11位 Lv.1 m0" }), names(pane));
  const float rows = guildtest::kPowerCellHeight + 5;
  // Ranking rows start 15 below the top, where the activity lines start at 5.
  EXPECT_FLOAT_EQ(-15, cells<CCBPartsGuildPowerCell>(pane).front()->getPositionY());
  const float pagerHeight = pane->getPager()->getContentSize().height;
  // One row is on this page, so the middle is one step less 30. The pager's own height is added
  // between the bottom and the closing 34.
  EXPECT_FLOAT_EQ(kTabsHeight + 35 + (rows - 30) + kBottomHeight + pagerHeight + 34, pane->getHeight());

  m_holder.asked.clear();
  tapTab(pane, CCBPartsThreeTabs::kTabThird);
  // The rows that came for the power ranking also carry the investment, so the third tab re-sorts
  // them and no "ranking" is asked.
  EXPECT_EQ((std::vector<std::string> { "keep scroll", "layout" }), m_holder.asked);
  // Changing between the two rankings keeps the page, so the 11th place is still the row on view.
  EXPECT_EQ(2, pane->getCurrentPage());
  EXPECT_EQ((std::vector<std::string> { "11位 Lv.1 m10" }), names(pane));
  // m10 invested 1000 - 10 = 990, the least of the eleven, which puts it last here although it
  // leads by power.
  EXPECT_STREQ("総投資額 990コイン", cells<CCBPartsGuildPowerCell>(pane).front()->getLabelPower()->getString());
}

TEST_F(GuildTopBottomTest, PowerRowsArrivingOnTheInvestmentTabAreShownAsTheInvestmentRanking) {
  CCBPartsGuildTopBottom* pane = enterPane();
  ASSERT_NE(nullptr, pane);
  tapTab(pane, CCBPartsThreeTabs::kTabThird);
  // The tab on view when the rows arrive decides the order. Investments of 1000, 999 and 998 give
  // m0, m1, m2; by power, 100, 200 and 300, it would be the reverse.
  pane->setMemberPowerRankingData(members(3));
  EXPECT_EQ((std::vector<std::string> { "1位 Lv.1 m0", "2位 Lv.1 m1", "3位 Lv.1 m2" }), names(pane));
}

TEST_F(GuildTopBottomTest, LeavingAsksFirstAndOnlyYesTellsTheHolder) {
  using PopupMasterTypes::kNegative;
  using PopupMasterTypes::kPositive;
  // The negative answer must leave the holder without any call, and the positive one must bring
  // exactly one "quit".
  const struct {
    int answer;
    std::vector<std::string> asked;
  } cases[] = { { kNegative, {} }, { kPositive, { "quit" } } };
  // Role 12 is one that sees the leave button, as the first test shows; the master would have
  // nothing to tap.
  guildtest::setPlayerRole(12);
  for (const auto& c : cases) {
    CCBPartsGuildTopBottom* pane = enterPane();
    ASSERT_NE(nullptr, pane);
    m_holder.asked.clear();
    m_finger.tap(pane->getLeaveButton());
    // The question has to finish opening before its buttons can be tapped, and the second wait
    // below lets the answer reach the holder.
    testsupport::advanceSeconds(0.5f);
    CCBPartsPopupMaster* popup = topPopup();
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, popup->getContainerStringLabel());
    // The text is compared with the pane's own constant, so rewording the question needs no change
    // here.
    EXPECT_STREQ(CCBPartsGuildTopBottom::kLeaveQuestion, popup->getContainerStringLabel()->getString());
    m_finger.tap(popup->getButton(c.answer));
    testsupport::advanceSeconds(0.5f);
    EXPECT_EQ(c.asked, m_holder.asked) << c.answer;
    pane->removeFromParentAndCleanup(true);
  }
}

}  // namespace
