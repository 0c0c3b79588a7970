// @file The season ranking panel on fixture layouts over a loopback server: where each tab
// opens, the hidden rank, likes across lists, the coin counter and its panel, the empty notice,
// the remembered tab and the mini-room visit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonUserBelongCrown.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using apitest::okReply;
using testsupport::LayoutBuilder;
using pvptest::button;
using pvptest::memberNode;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using List = CCBPartsPvpSeasonRankingList;
using Cell = CCBPartsPvpSeasonRankingCell;

// Number of the like call. pathOf() turns it into the path used for the scripted reply, the
// request count and the body lookup.
constexpr int kLikeSend = 194;
// The user at index 5 of the near list, with rank 120. This is the row the near tab is expected to
// open at.
constexpr int kOwnUserId = 9005;
// Stands at index 2 in both the top and the near list, so one like has to mark two separate
// entries.
constexpr int kTwiceListed = 9002;

// The points fall as the rank number rises: rank 1 gets 999 and rank 120 gets 880. Attribute 2
// with rarity 31 leads to the frame card_thumb_flame_lily_ssr1.png, which the first test expects.
Work::SeasonPvpRankingUser row(int userId, int rank, bool own = false) {
  Work::SeasonPvpRankingUser made;
  made.rankingUser.userId = userId;
  made.rankingUser.name = "player" + std::to_string(userId);
  made.rankingUser.rank = rank;
  made.rankingUser.ownFlg = own;
  made.rankingUser.level = 30;
  made.rankingUser.pointSum = 1000 - rank;
  made.rankingUser.partnerAttributeType = 2;
  made.rankingUser.partnerRarityType = 31;
  made.rankingUser.partnerIconImagePath = "card_icon_001.png";
  return made;
}

// Counts over everything recorded so far. A test that provokes log lines itself therefore takes
// the count beforehand and checks the difference.
size_t logLines(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

// Searches depth first, starting with the root itself, and returns the first node of the type. A
// null root, a node without children and a child that isn't a node all end that branch with null.
template <class T>
T* findIn(CCNode* root) {
  if (!root) return nullptr;
  if (auto* found = dynamic_cast<T*>(root)) return found;
  CCArray* children = root->getChildren();
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    if (T* found = findIn<T>(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
  }
  return nullptr;
}

class PvpSeasonRankingListTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<MSeasonPvpRank>();
    // The device clock stands at 2020-01-01: this season is running.
    testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "4" }, { "name", "第4シーズン" }, { "hideRank", "100" },
                                              { "startDatetime", "2019-12-01T00:00:00" },
                                              { "endDatetime", "2020-02-01T00:00:00" },
                                              { "publicStartDatetime", "2019-11-25T00:00:00" },
                                              { "publicEndDatetime", "2020-02-10T00:00:00" } });
    popupstest::writePopupFrames(m_sandbox.bundle());
    writeLayouts();
    // The reporter captures this fixture, so TearDown() has to remove it before the fixture is
    // gone. Keys other than sceneId are dropped.
    SceneHistory::setReporter([this](const std::string& key, long value) {
      if (key == "sceneId") m_asked.push_back(static_cast<int>(value));
    });
    Data::PvpGameData record;
    // The top list holds users 9000 to 9005 with ranks 1 to 6, the near list users 9000 to 9007
    // with ranks 115 to 122. The third list stays empty, and the empty-notice test relies on that.
    for (int i = 0; i < 6; ++i) record.seasonRankingData.seasonPvpTopRankingUserList.push_back(row(9000 + i, i + 1));
    for (int i = 0; i < 8; ++i) {
      record.seasonRankingData.seasonPvpNearRankingUserList.push_back(row(9000 + i, 115 + i, 9000 + i == kOwnUserId));
    }
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  }
  void TearDown() override {
    SceneHistory::setReporter(nullptr);
    // User defaults are shared between tests. Left at true, this flag would keep the like panel
    // from showing in the test that expects it.
    CCUserDefault::sharedUserDefault()->setBoolForKey(List::kLikePopupHideKey, false);
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // The flag adds the coin counter's half-second timeline, which the counter plays on a liked row.
  // The other layouts are written without a sequence.
  void write(const std::string& name, const LayoutNode& root, bool timeline = false) const {
    LayoutBuilder layout;
    if (timeline) layout.sequence(CCBPartsGreetingGetCoin::kTimeline, 0.5f);
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }

  void writeLayouts() const {
    write(CCBPartsPvpSeasonUserBelongCrown::kLayout,
          LayoutNode(CCBPartsPvpSeasonUserBelongCrown::kLayout).child(memberNode("CCLabelTTF", "ccbLabelCrownCount_")));
    write(Zorvik::CCBPartsPvpTitleName::kLayout,
          LayoutNode(Zorvik::CCBPartsPvpTitleName::kLayout).child(memberNode("CCSprite", "ccbSpriteRank_")));
    write(CCBPartsGreetingGetCoin::kLayoutName, LayoutNode(CCBPartsGreetingGetCoin::kLayoutName)
                                                    .child(memberNode("CCLabelTTF", "ccbLabelCount_")),
          true);
    LayoutNode like("CCBPartsContainerLike");
    for (const char* label : { "ccbLabelMessage", "ccbLabelGetCoin", "ccbLabelBeforeCount", "ccbLabelAfterCount",
                               "ccbLabelDailyMax" }) {
      like.child(memberNode("CCLabelTTF", label));
    }
    write("CCBPartsContainerLike", like);
    LayoutNode cell(Cell::kLayout);
    // The height of 100 is the row height behind the scroll offsets: six rows make 600, eight make
    // 800.
    cell.contentSize(320, 100)
        .child(memberNode("CCNode", "ccbNormalLine_"))
        .child(memberNode("CCBPartsCardThumbnail", "ccbThumbnail_"))
        .child(memberNode("CCNode", "ccbTopNode_").child(memberNode("CCSprite", "ccbTopRankCup_")))
        .child(memberNode("CCNode", "ccbMySelfNode_"))
        .child(button("ccbBtnGoMinivoth_", "pressedGoMinivoth:", 200, 50))
        .child(button("ccbBtnSend_", "pressedSendBtn:", 280, 50))
        .child(testsupport::documentSubFile("ccbPartsPvpTitleName_", "CCBPartsPvpTitleName.ccb"))
        .child(memberNode("CCLabelTTF", "ccbName_"))
        .child(memberNode("CCLabelTTF", "ccbLevel_"))
        .child(memberNode("CCNode", "ccbNormalRankNode_"))
        .child(memberNode("CCLabelTTF", "ccbRank_"))
        .child(memberNode("CCNode", "ccbNodeNoRank_"))
        .child(memberNode("CCNode", "ccbNodeGoldAnim_"))
        .child(testsupport::documentSubFile("ccbPartsCrownNum_", "CCBPartsPvpSeasonUserBelongCrown.ccb"));
    write(Cell::kLayout, cell);
    LayoutNode tabs("CCBPartsThreeTabs");
    // The tags are the tab numbers. chooseTab() finds the buttons by them, and the panel stores
    // the chosen one as the remembered tab.
    tabs.child(button("ccbButtonTab01_", "tabButtonClicked:", 40, 440).tag(2000))
        .child(button("ccbButtonTab02_", "tabButtonClicked:", 140, 440).tag(2001))
        .child(button("ccbButtonTab03_", "tabButtonClicked:", 240, 440).tag(2002));
    write("CCBPartsThreeTabs", tabs);
    LayoutNode list(List::kLayout);
    list.child(testsupport::documentSubFile("ccbPartsThreeTabs_", "CCBPartsThreeTabs.ccb"))
        .child(memberNode("CCNode", "ccbNodeContainer_", 0, 40).contentSize(320, 300))
        .child(memberNode("CCNode", "ccbTitleNode_"))
        .child(memberNode("CCLabelTTF", "ccbSeasonTitle_"))
        .child(memberNode("CCNode", "ccbPartsTouchGuard_"))
        .child(memberNode("CCNode", "ccbPartsNoInfomation_"))
        .child(button("ccbBtnReturnTop_", "returnTopBtnClicked:", 260, -16));
    write(List::kLayout, list);
  }

  // Returns the panel after its first load and slide-in are over, so the tests find finished rows.
  // Whatever the panel reads on loading, such as the remembered tab, has to be set before this
  // call.
  List* enter() {
    List* list = List::createFromCCB();
    if (!list) return nullptr;
    scene()->addChild(list);
    // Loading is 0.1 s after entering; the slowest slide-in ends within a second.
    testsupport::advanceFrames(70);
    return list;
  }
  // Presses the real tab button, so the tab part and its callback are covered too, then waits half
  // a second for the list to be rebuilt.
  void chooseTab(List* list, int tab) {
    testsupport::TouchSimulator().tap(list->getTabs()->getTabButton(tab));
    testsupport::advanceFrames(30);
  }
  size_t likeRequests() const { return m_server.sendCount(pathOf(kLikeSend)); }

  // Scene ids in the order they were asked for since SetUp(). Opening the panel must add none, as
  // the drag test expects it to be empty at the end.
  std::vector<int> m_asked;
};

TEST_F(PvpSeasonRankingListTest, TheTopListOpensAtItsFirstRowAndTheNearListAtThePlayersOwnRow) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(0u, logLines("Assert failed"));
  EXPECT_STREQ("第4シーズン", list->getSeasonTitle()->getString());
  EXPECT_EQ(100, list->getHideRank());
  EXPECT_EQ(2000, list->getTab());
  ASSERT_NE(nullptr, list->getTableView()) << "tag 1092 in the container";
  EXPECT_EQ(6u, list->numberOfCellsInTableView(list->getTableView()));
  Cell* first = list->getCellAt(0);
  ASSERT_NE(nullptr, first) << "row 0 in view";
  EXPECT_FLOAT_EQ(0, first->getPositionX()) << "slid in";
  EXPECT_EQ("ui_common_ranking_cup_001.png", first->getCupImage());
  // Rows are built with no limit break, hence the frame ending in 1.
  EXPECT_EQ("card_thumb_flame_lily_ssr1.png", first->getThumbnail()->getFrameImageName());
  EXPECT_FALSE(list->getNoInformation()->isVisible());

  chooseTab(list, 2001);
  EXPECT_EQ(2001, list->getTab());
  EXPECT_EQ(2001, Data::GameDataManager::sharedManager()->m_pvpSeasonRankingTab) << "remembered";
  // The index of the own row in the near list. The table scrolls so that this row is in view,
  // which is why row 0 has no cell below.
  EXPECT_EQ(5, list->getFocusIndex());
  EXPECT_EQ(nullptr, list->getCellAt(0)) << "the first rows are scrolled away";
  Cell* own = list->getCellAt(5);
  ASSERT_NE(nullptr, own) << "the own row is in view";
  EXPECT_TRUE(own->isOwn());
  EXPECT_FLOAT_EQ(0, own->getPositionX()) << "rows are placed without slide-in after the first load";
  EXPECT_TRUE(own->getNoRankNode()->isVisible()) << "rank 120 lies beyond the hide-rank border of 100";
  EXPECT_FALSE(own->getRankLabel()->isVisible());
}

TEST_F(PvpSeasonRankingListTest, TheRememberedTabOpensAndAnUnknownTabChangesNothing) {
  // Set before the panel is created, because the opening tab is taken from here.
  Data::GameDataManager::sharedManager()->m_pvpSeasonRankingTab = 2001;
  List* list = enter();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(2001, list->getTab());
  EXPECT_FALSE(list->getTabs()->getTabButton(2001)->isEnabled()) << "the current tab";
  EXPECT_TRUE(list->getTabs()->getTabButton(2000)->isEnabled());
  ASSERT_NE(nullptr, list->getCellAt(5));

  // The log may already hold such lines, so the count from before is kept. Each of the two calls
  // below has to add exactly one.
  const size_t before = logLines("Assert failed: unexcepted type = 2005");
  list->setTargetList(2005);
  // 2005 is no tab, so the cast forces in a value the enum doesn't name. Both ways into a tab
  // change have to refuse it and leave the tab, the focus and the remembered value as they were.
  list->tabClicked(static_cast<CCBPartsThreeTabs::ETabType>(2005));
  testsupport::advanceFrames(30);
  EXPECT_EQ(before + 2, logLines("Assert failed: unexcepted type = 2005"));
  EXPECT_EQ(2001, list->getTab());
  EXPECT_EQ(5, list->getFocusIndex());
  EXPECT_EQ(2001, Data::GameDataManager::sharedManager()->m_pvpSeasonRankingTab);
}

TEST_F(PvpSeasonRankingListTest, AnEmptyListShowsTheNoticeAndNoRows) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  chooseTab(list, 2002);
  EXPECT_TRUE(list->getNoInformation()->isVisible());
  // An empty list has no table at all, so code that asks for the table must expect null. Going
  // back to the first tab builds one again and hides the notice.
  EXPECT_EQ(nullptr, list->getTableView());
  chooseTab(list, 2000);
  EXPECT_FALSE(list->getNoInformation()->isVisible());
  EXPECT_NE(nullptr, list->getTableView());
}

TEST_F(PvpSeasonRankingListTest, ALikeMarksTheUserInEveryListAndIsSentOnce) {
  // With the panel switched off, a rewarded like plays just the coin counter. The unchanged number
  // of scene children further down depends on this.
  CCUserDefault::sharedUserDefault()->setBoolForKey(List::kLikePopupHideKey, true);
  // The reward flag and the getCount of 15 drive the coin counter, whose label must then show 15.
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::json(okReply(
      "\"targetUserId\":9002,\"targetUserName\":\"player9002\",\"rewardGetFlg\":true,\"getCount\":15,"
      "\"beforeCount\":1,\"afterCount\":2,\"targetUserGetCount\":3")));
  List* list = enter();
  ASSERT_NE(nullptr, list);
  Cell* third = list->getCellAt(2);
  ASSERT_NE(nullptr, third);
  ASSERT_EQ(kTwiceListed, third->getUserId());
  const size_t popupsBefore = scene()->getChildrenCount();
  testsupport::TouchSimulator().tap(third->getSendButton());
  testsupport::advanceFrames(1);
  // The answer comes in during the pump. The frame before it sends the request, and the frames
  // after it let the counter appear.
  pump(2);
  testsupport::advanceFrames(2);
  EXPECT_EQ(1u, likeRequests());
  EXPECT_EQ(kTwiceListed, apitest::numberOf(bodyOf(pathOf(kLikeSend)), "targetUserId"));
  EXPECT_FALSE(third->getSendButton()->isEnabled());
  auto* coin = findIn<CCBPartsGreetingGetCoin>(third->getGoldAnimNode());
  ASSERT_NE(nullptr, coin) << "the coin counter plays on the liked row";
  EXPECT_STREQ("15", coin->getCountLabel()->getString());
  EXPECT_EQ(popupsBefore, scene()->getChildrenCount()) << "no panel with LikePopupHideFlg";
  // The lists hold separate entries for the same user, so the like has to be looked up by user id
  // in each of them. Here both are at index 2.
  EXPECT_TRUE(list->getLists().seasonPvpTopRankingUserList[2].todayLikeFlg);
  EXPECT_TRUE(list->getLists().seasonPvpNearRankingUserList[2].todayLikeFlg);

  chooseTab(list, 2001);
  // The near list opens at the own row (5); the row of the same user is two rows above it.
  list->getTableView()->setContentOffset(list->getTableView()->minContainerOffset());
  testsupport::advanceFrames(2);
  Cell* again = list->getCellAt(2);
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(kTwiceListed, again->getUserId());
  EXPECT_FALSE(again->getSendButton()->isEnabled()) << "already liked from the top list";
  EXPECT_EQ(1u, likeRequests());
}

// The hide flag is left at false here, so the same kind of answer as in the test before brings up
// the like panel besides the coin counter.
TEST_F(PvpSeasonRankingListTest, ARewardedLikeShowsTheLikePanelUnlessHidden) {
  m_server.setReply(pathOf(kLikeSend), LoopbackReply::json(okReply(
      "\"targetUserId\":9001,\"targetUserName\":\"player9001\",\"rewardGetFlg\":true,\"getCount\":15,"
      "\"beforeCount\":1,\"afterCount\":2,\"targetUserGetCount\":3")));
  List* list = enter();
  ASSERT_NE(nullptr, list);
  Cell* second = list->getCellAt(1);
  ASSERT_NE(nullptr, second);
  testsupport::TouchSimulator().tap(second->getSendButton());
  testsupport::advanceFrames(1);
  pump(2);
  testsupport::advanceFrames(2);
  EXPECT_NE(nullptr, findIn<CCBPartsGreetingGetCoin>(second->getGoldAnimNode()));
  auto* panel = findIn<CCBPartsContainerLike>(scene());
  ASSERT_NE(nullptr, panel) << "the like panel in a popup";
  EXPECT_STREQ("15", panel->getCoinLabel()->getString());
}

TEST_F(PvpSeasonRankingListTest, ALikeOrAVisitWhileTheTableIsDraggedIsIgnored) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  Cell* second = list->getCellAt(1);
  ASSERT_NE(nullptr, second);
  testsupport::TouchSimulator finger;
  // The finger moves 50 down in two steps and stays on the table. The handlers are called before
  // it lifts, as the table counts as dragged just until then.
  finger.down(CCPoint(100, 250));
  finger.move(CCPoint(100, 230));
  finger.move(CCPoint(100, 200));
  testsupport::advanceFrames(1);
  ASSERT_TRUE(list->getTableView()->isDragging());
  list->onClickLikeBtn(1, second);
  list->onClickGoMinivothBtn(second->getUserId());
  finger.up(CCPoint(100, 200));
  testsupport::advanceFrames(1);
  // Gives a wrongly sent like the chance to arrive before the count is read. The button must also
  // stay enabled, so that the row can still be liked after the drag.
  pump(1);
  EXPECT_EQ(0u, likeRequests());
  EXPECT_TRUE(second->getSendButton()->isEnabled());
  EXPECT_TRUE(m_asked.empty());
}

TEST_F(PvpSeasonRankingListTest, TheVisitButtonStoresTheTargetAndOpensTheMiniRoom) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  Cell* fourth = list->getCellAt(3);
  ASSERT_NE(nullptr, fourth);
  // Set to true first, so the check below shows that the visit clears it and not that it was false
  // all along.
  Data::GameDataManager::sharedManager()->m_minivothVisitFlag = true;
  testsupport::TouchSimulator().tap(fourth->getGoMinivothButton());
  testsupport::advanceFrames(1);
  EXPECT_EQ(9003, Data::GameDataManager::sharedManager()->m_minivothVisitUserId);
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->m_minivothVisitFlag) << "a chosen room, not a random one";
  // Compares the whole list, so a second request for the scene would fail as well as a wrong one.
  EXPECT_EQ(std::vector<int> { List::kRoomSceneId }, m_asked);
}

TEST_F(PvpSeasonRankingListTest, TheReturnTopButtonRisesPastHalfTheContentAndScrollsBackToTheFirstRow) {
  List* list = enter();
  ASSERT_NE(nullptr, list);
  CCNode* button = list->getReturnTopButton();
  CCTableView* table = list->getTableView();
  ASSERT_NE(nullptr, table);
  EXPECT_FALSE(button->isVisible()) << "at the first row";
  // Six rows of 100 in a 300-high table: the first row is at offset -300, the last at 0.
  table->setContentOffset(CCPoint(0, -100));
  testsupport::advanceFrames(30);
  EXPECT_TRUE(button->isVisible());
  EXPECT_FLOAT_EQ(-16 + 50, button->getPositionY());
  EXPECT_FLOAT_EQ(260, button->getPositionX());
  testsupport::TouchSimulator().tap(button);
  testsupport::advanceFrames(60);
  EXPECT_FLOAT_EQ(table->minContainerOffset().y, table->getContentOffset().y) << "back at the first row";
  EXPECT_FLOAT_EQ(-16, button->getPositionY());
  testsupport::advanceFrames(2);
  // Sets the same offset once more, so that the list handles another scroll with the button back
  // at its resting height. Its visibility is read after that.
  table->setContentOffset(table->getContentOffset());
  EXPECT_FALSE(button->isVisible());
}

TEST_F(PvpSeasonRankingListTest, TheReturnTopButtonStaysHiddenForContentThatFitsTheTable) {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  // Two rows of 100 make 200, less than the table's 300, so there is nothing to scroll back from.
  // The shortened record has to be stored before enter(), which loads the list.
  record.seasonRankingData.seasonPvpTopRankingUserList.resize(2);
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  List* list = enter();
  ASSERT_NE(nullptr, list);
  ASSERT_NE(nullptr, list->getTableView());
  list->getTableView()->setContentOffset(CCPoint(0, 0));
  testsupport::advanceFrames(30);
  EXPECT_FALSE(list->getReturnTopButton()->isVisible());
}

}  // namespace
