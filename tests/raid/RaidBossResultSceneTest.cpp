// @file The raid boss result and its rescue twin read from their development layouts: the list
// stacked from the stored boss-execute answer, the tall-screen fit, the popup chain, the boss
// cell hidden once wholly above the view, and what the twin does differently.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellDamageRanking.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellEventTopButton.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellFeverMode.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultBelt.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellResultTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidRewardList.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellBoss.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBossResult.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBossResult.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/raid/MRaidQuest.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// Opens the raid boss result or its rescue twin from a layout and checks what it builds out of the
// boss-execute answer held by the shared GameDataManager. A test fills that answer through the
// helpers, then opens the screen, then reads cells, positions and popups, so data changed after
// opening comes too late for the list. The cell helpers search the scroll container by class, and
// the popup tests press a button and let the screen settle before they look at the next popup.
// Tests that open several screens clear the running scene between them.
class RaidBossResultSceneTest : public RaidPreparationTest {
 protected:
  void SetUp() override {
    RaidPreparationTest::SetUp();
    testsupport::createMasterTable<MRaidQuest>();
    // The answer lives in a singleton that outlasts the test, so it is replaced whole here.
    // Otherwise the ranking, rewards or next quest of an earlier test would show up in the next
    // one.
    battle() = Work::APIRaidBossExecuteParam();
    battle().thisTimeDamage = 900;
    battle().getSubjugationPoint = 300;
    battle().subjugationPoint = 1300;
  }

  // Returns a reference into the shared manager, so writing through it changes what the next
  // opened screen reads.
  static Work::APIRaidBossExecuteParam& battle() { return Data::GameDataManager::sharedManager()->raidGameData().bossExecute; }
  // Replaces the size of the ranking list and numbers its users from 1: joined(3) gives user ids
  // 1, 2 and 3. The screen makes one ranking row for each entry.
  static void joined(size_t count) {
    battle().battleJoinUserList.resize(count);
    for (size_t i = 0; i < count; ++i) battle().battleJoinUserList[i].userId = static_cast<int>(i) + 1;
  }
  // The row is zeroed first, so columns not named here hold 0. snprintf cuts a name that is longer
  // than the column instead of writing past it.
  static void addQuest(int eventId, int questId, const char* name) {
    MRaidQuest quest {};
    quest.eventId = eventId;
    quest.raidQuestId = questId;
    std::snprintf(quest.raidQuestName, sizeof quest.raidQuestName, "%s", name);
    testsupport::insertRow(quest);
  }

  // Loads the layout, hangs the screen on the running scene and steps two frames before handing it
  // over. A layout whose root is of another class gives null, which callers check before using the
  // screen. The scene holds the screen, so removing the scene's children ends its use.
  template <class Screen = CCBSceneRaidBossResult, class Loader = CCBSceneRaidBossResultBuilderLoader>
  Screen* open(const char* layout = "CCBSceneRaidBossResult") {
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(2);
    return screen;
  }
  // The twin needs its own class, loader and layout together. The result still passes to the
  // helpers that take a CCBSceneRaidBossResult, since the twin derives from it.
  CCBSceneRaidReverseBossResult* openRescue() {
    return open<CCBSceneRaidReverseBossResult, CCBSceneRaidReverseBossResultBuilderLoader>(
        "CCBSceneRaidReverseBossResult");
  }

  // The container's cells of a class, in child order.
  template <class Cell>
  static std::vector<Cell*> cellsOf(CCBSceneRaidBossResult* screen) {
    std::vector<Cell*> cells;
    // A missing container or a container without children gives an empty list, so a test fails on
    // its own check and does not crash here.
    CCArray* children = screen->getContainer() ? screen->getContainer()->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* cell = dynamic_cast<Cell*>(children->objectAtIndex(i))) cells.push_back(cell);
    }
    return cells;
  }
  template <class Cell>
  static Cell* cellOf(CCBSceneRaidBossResult* screen) {
    const std::vector<Cell*> cells = cellsOf<Cell>(screen);
    return cells.empty() ? nullptr : cells.front();
  }
  // Adds the height to the position, which gives the upper edge for a node placed by its bottom
  // edge. Scale is not taken into account.
  static float top(CCNode* node) { return node->getPositionY() + node->getContentSize().height; }
  static std::string title(CCBSceneRaidBossResult* screen) {
    CCLabelBMFont* label = screen->getInnerHeader() ? screen->getInnerHeader()->getLabelHeader() : nullptr;
    return label ? label->getString() : "<none>";
  }
  static std::vector<int> popupTags() {
    std::vector<int> tags;
    for (CCBPartsPopupMaster* popup : popups()) tags.push_back(popup->getTag());
    return tags;
  }
};

// Runs the list once at its shortest and once with ranking rows and a fever cell. Positions are
// compared with the neighbouring cells and not with fixed numbers, so the layouts' cell heights
// may change without touching the test.
TEST_F(RaidBossResultSceneTest, TheListStacksFromTheTopButtonUpWithFiveGapsAndRankOneHighest) {
  struct Case {
    size_t ranking;
    bool fever;
  };
  for (const Case& c : { Case { 0, false }, Case { 3, true } }) {
    SCOPED_TRACE(c.ranking);
    // The screen of the case before must go first, or its nodes would still stand in the running
    // scene beside the new one.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    joined(c.ranking);
    battle().feverTimeFlg = c.fever;
    CCBSceneRaidBossResult* screen = open();
    ASSERT_NE(nullptr, screen);
    auto* eventTop = cellOf<CCBPartsRaidCellEventTopButton>(screen);
    auto* belt = cellOf<CCBPartsRaidCellResultBelt>(screen);
    auto* rewards = cellOf<CCBPartsRaidRewardList>(screen);
    auto* twoButtons = cellOf<CCBPartsRaidCellResultTwoButtons>(screen);
    auto* fever = cellOf<CCBPartsRaidCellFeverMode>(screen);
    ASSERT_TRUE(eventTop && belt && rewards && twoButtons && screen->getBossCell());
    EXPECT_FLOAT_EQ(0, eventTop->getPositionY());
    // Rows come in child order, and the first child is rank 1. That makes rows[0] the highest row
    // and rows[2] the lowest of three.
    const std::vector<CCBPartsRaidCellDamageRanking*> rows = cellsOf<CCBPartsRaidCellDamageRanking>(screen);
    ASSERT_EQ(c.ranking, rows.size());
    if (c.ranking == 0) {
      EXPECT_FLOAT_EQ(top(eventTop) + 5, belt->getPositionY()) << "the belt right above the top button";
    } else {
      EXPECT_EQ("1", std::string(rows.front()->getRankLabel()->getString()).substr(0, 1));
      EXPECT_GT(rows[0]->getPositionY(), rows[2]->getPositionY()) << "rank 1 stands highest";
      EXPECT_FLOAT_EQ(top(eventTop) + 5, rows[2]->getPositionY());
      EXPECT_FLOAT_EQ(top(rows[0]) + 5, belt->getPositionY());
    }
    // The block's height comes from its number of rewards. None were set, so the next cell follows
    // after the gap alone.
    EXPECT_FLOAT_EQ(0, CCBPartsRaidRewardList::getContentHeight(0));
    EXPECT_FLOAT_EQ(rewards->getPositionY() + 5, twoButtons->getPositionY()) << "an empty reward block is 0 high";
    if (c.fever) {
      ASSERT_NE(nullptr, fever);
      EXPECT_FLOAT_EQ(top(twoButtons) + 5, fever->getPositionY());
      EXPECT_FLOAT_EQ(top(fever), screen->getBossCell()->getPositionY()) << "no gap above the fever cell";
    } else {
      EXPECT_EQ(nullptr, fever);
      EXPECT_FLOAT_EQ(top(twoButtons) + 5, screen->getBossCell()->getPositionY());
    }
    EXPECT_FLOAT_EQ(top(screen->getBossCell()), screen->getContainer()->getContentSize().height);
    ASSERT_NE(nullptr, screen->getScrollView());
    // View height minus content height is the lowest offset of the scroll: a content of 720 in a
    // view of 400 would give -320, where the upper end of the list fills the view.
    EXPECT_FLOAT_EQ(screen->getScrollView()->getViewSize().height - screen->getContainer()->getContentSize().height,
                    screen->getScrollView()->getContentOffset().y)
        << "the boss shows first";
  }
}

TEST_F(RaidBossResultSceneTest, OnlyAScreenTallerThanOnePointSevenMovesTheFourParts) {
  using S = devlayouts::RaidDevPreparationScene;
  struct Case {
    float frameHeight;
    float shift;
  };
  // 1088 / 640 is exactly 1.7 and must still count as not taller, so this case guards the strict
  // comparison. 1136 / 640 is 1.775 and moves the parts by 32.
  for (const Case& c : { Case { 1088, 0 }, Case { 1136, 32 } }) {  // 1.7 and 1.775
    SCOPED_TRACE(c.frameHeight);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    CCBSceneRaidBossResult* screen = open();
    ASSERT_NE(nullptr, screen);
    EXPECT_FLOAT_EQ(S::kHeaderY + c.shift, screen->getInnerHeader()->getPositionY());
    EXPECT_FLOAT_EQ(S::kHistoryY + c.shift, screen->getBattleHistoryButton()->getPositionY());
    EXPECT_FLOAT_EQ(S::kScrollY - c.shift, screen->getScrollNode()->getPositionY());
    // The scroll node goes down by 32 and grows by 64, so its far end, measured from its position,
    // rises by 32 just as the header and the history button do.
    EXPECT_FLOAT_EQ(S::kScrollHeight + 2 * c.shift, screen->getScrollNode()->getContentSize().height);
  }
  // The view is shared between tests, so the tall frame is replaced by 640 x 960, a ratio of 1.5,
  // before the test ends.
  CCEGLView::sharedOpenGLView()->setFrameSize(640, 960);
}

// Walks the whole chain with three achievements and leaves them by different buttons: close,
// receive, close. At each stop exactly one popup may be open, which shows that the one before has
// gone and that the chain did not run ahead.
TEST_F(RaidBossResultSceneTest, ThePointsThenEachAchievementOnceWhicheverButtonThenTheUnlockedQuest) {
  runEvent(kPreparationEvent, false);
  addQuest(kPreparationEvent, 12, "氷の洞窟");
  battle().nextQuestId = 12;
  // The entries stay at their defaults, because the test needs their number and not their content.
  battle().subjugationPointCompRewardList.resize(3);
  constexpr int kUnopenedGifts = 146;
  replyOk(kUnopenedGifts, "\"userGiftList\":[]");
  CCBSceneRaidBossResult* screen = open();
  ASSERT_NE(nullptr, screen);
  settle();
  ASSERT_EQ((std::vector<int> { 100 }), popupTags()) << "the raid points first";
  EXPECT_EQ((std::vector<std::string> { "閉じる" }), buttonTexts(lastPopup()));
  lastPopup()->pressedNeutralButton();
  settle();
  ASSERT_EQ((std::vector<int> { 200 }), popupTags());
  EXPECT_EQ((std::vector<std::string> { "受け取る", "閉じる" }), buttonTexts(lastPopup()));
  lastPopup()->pressedNegativeButton();
  settle();
  ASSERT_EQ((std::vector<int> { 200 }), popupTags()) << "the second achievement";
  lastPopup()->pressedPositiveButton();
  settle();
  auto* presents = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(lastPopup());
  ASSERT_NE(nullptr, presents) << "receiving goes through the present box";
  answer();
  // The chain waits for the present box as well: the third achievement comes once the box is
  // removed, not when the receive button is pressed.
  presents->removePopup(PopupMasterTypes::kNeutral);
  settle();
  ASSERT_EQ((std::vector<int> { 200 }), popupTags()) << "the third achievement after the box closed";
  lastPopup()->pressedNegativeButton();
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ("氷の洞窟が解放されました。", messageOf(lastPopup()));
  lastPopup()->pressedNeutralButton();
  settle();
  EXPECT_TRUE(popups().empty()) << "the notice ends the chain";
  // A second call on the same screen finds the achievements used up and goes on to the quest
  // notice, which can be shown again.
  screen->dispSubjugationPointCompReward();
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_NE(200, lastPopup()->getTag()) << "each achievement shows once per visit";
}

TEST_F(RaidBossResultSceneTest, WithoutAchievementsThePointsLeadStraightToTheNoticeOrToNothing) {
  runEvent(kPreparationEvent, false);
  addQuest(kPreparationEvent, 12, "氷の洞窟");
  struct Case {
    int nextQuestId;
    const char* notice;
  };
  // 12 has a quest row and gives the notice. -1 and 99 have none, so closing the points popup
  // leaves nothing open.
  for (const Case& c : { Case { 12, "氷の洞窟が解放されました。" }, Case { -1, nullptr }, Case { 99, nullptr } }) {
    SCOPED_TRACE(c.nextQuestId);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    battle().nextQuestId = c.nextQuestId;
    ASSERT_NE(nullptr, open());
    settle();
    ASSERT_EQ((std::vector<int> { 100 }), popupTags());
    lastPopup()->pressedNeutralButton();
    settle();
    if (c.notice) {
      ASSERT_EQ(1u, popups().size());
      EXPECT_EQ(c.notice, messageOf(lastPopup()));
    } else {
      EXPECT_TRUE(popups().empty()) << "no quest to tell of";
    }
  }
}

TEST_F(RaidBossResultSceneTest, TheBossCellHidesOnceWhollyAboveTheViewAndShowsWhenScrolledBack) {
  // Six ranking rows lengthen the list, which leaves room to scroll the boss cell out of the view.
  joined(6);
  CCBSceneRaidBossResult* screen = open();
  ASSERT_NE(nullptr, screen);
  closePopups();
  CCBPartsScrollTemplateView* scroll = screen->getScrollView();
  ASSERT_TRUE(scroll && screen->getBossCell());
  // A frame is stepped before each look at the cell, here and after both offset changes, so that
  // the screen has had an update with the new offset.
  testsupport::advanceFrames(1);
  EXPECT_TRUE(screen->getBossCell()->isVisible()) << "the top of the list first";
  const float bossHeight = screen->getBossCell()->getContentSize().height;
  const float minimum = scroll->minContainerOffset().y;
  // Raising the offset from its minimum by the cell's height puts the whole cell above the view.
  // The extra 1 keeps float rounding at the exact edge out of the result.
  scroll->setContentOffset(CCPoint(0, minimum + bossHeight + 1), false);
  testsupport::advanceFrames(1);
  EXPECT_FALSE(screen->getBossCell()->isVisible());
  scroll->setContentOffset(CCPoint(0, minimum), false);
  testsupport::advanceFrames(1);
  EXPECT_TRUE(screen->getBossCell()->isVisible());
}

TEST_F(RaidBossResultSceneTest, TheRescueTwinHasItsTitleTopButtonRankingBeltAndCells) {
  // The reverse event must be running before the screen opens. The joined user gives the ranking
  // one row.
  runEvent(kPreparationReverseEvent, true);
  joined(1);
  CCBSceneRaidReverseBossResult* screen = openRescue();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("お助け結果", title(screen));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsRaidReverseCellBoss*>(screen->getBossCell()));
  auto* eventTop = cellOf<CCBPartsRaidCellEventTopButton>(screen);
  ASSERT_NE(nullptr, eventTop);
  EXPECT_TRUE(eventTop->isReverse()) << "to the rescue top 14500";
  auto* belt = cellOf<CCBPartsRaidCellResultBelt>(screen);
  ASSERT_TRUE(belt && belt->getLabel());
  EXPECT_EQ("お助け参加者ランキング", std::string(belt->getLabel()->getString()));
  auto* twoButtons = cellOf<CCBPartsRaidCellResultTwoButtons>(screen);
  ASSERT_NE(nullptr, twoButtons);
  EXPECT_TRUE(twoButtons->isReverse());
  EXPECT_EQ((std::vector<int> { 100 }), popupTags());
  // Zero log lines naming this content stand for a successful read. The tag 100 check above cannot
  // tell it from the ordinary points content, as both screens use that tag.
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("CCBPartsContainerRaidReversePtGet"))
      << "the rescue points content was read";
}

}  // namespace
}  // namespace raidtest
