// @file The PvP top scene against a loopback server: its layout on a tall screen, the rank-down
// presentation before the reward popup, and the battle button's ways: the shop popup without
// items, an item use and the matching that follows it, and "使用する" with nothing chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpTopZv.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/common/MConfig.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserMoney.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tools/dev-layouts/PvpDevLayouts.h"

namespace {

using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Requests are counted by path because other calls, such as the item use, reach the same server.
constexpr const char* kMatchingPath = "/pvp/targets/matching2/";
// Used for the config row and in setPoints. The two must agree, or the time that setPoints stores
// would stand for a different number of points.
constexpr int kRecoverySeconds = 600;
// Layout values before the tall-screen adjustment. On the fixture's screen the view goes from y 60
// and height 300 to y 28 and height 364, and the header from y 390 to 422.
constexpr float kViewY = 60;
constexpr float kViewHeight = 300;
constexpr float kHeaderY = 390;

// Fixture that runs the top scene on small hand-written layouts, empty user tables and a loopback
// server. A test first stores the top data, points and items, then calls open(), and from there
// drives the scene through its callbacks. Popups are looked up by tag, requests in the server's
// log, and scene changes in the SceneManager's history.
class PvpTopSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // A tall frame, set before any scene is loaded, because the scene's positions depend on the
    // screen's height.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, 1136);
    // The tables start without rows, so by default the user owns no items; each test inserts just
    // the stock it needs.
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MPvpRank>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // Registers the function that builds the item choice's content. The tests that cast the
    // popup's container to this class rely on it.
    PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
    // The maximum of 5 is also written into setPoints and has to change together with it.
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_COUNT_RECOVERY_SECONDS" },
                                           { "value", std::to_string(kRecoverySeconds) } });
    LayoutNode header("CCBPartsInnerHeader");
    header.contentSize(320, 40)
        .child(LayoutNode("CCLabelBMFont").member("ccbLabelHeader_", kCCBTargetTypeDocumentRoot))
        .child(LayoutNode("CCControlButton")
                   .member("ccbBackButton_", kCCBTargetTypeDocumentRoot)
                   .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute));
    write("CCBPartsInnerHeader", header);
    // The container starts with no height of its own; it is the content of the scroll view and is
    // reached through the scene's getContainer.
    write(CCBPartsPvpTopContainer::kLayout, LayoutNode(CCBPartsPvpTopContainer::kLayout).contentSize(320, 0));
    // The rank-down presentation is a file of its own that the scene loads only after a demotion.
    // The test for it counts the result as a child of ccbNodeRankDown_.
    write("CCBPartsPvPRankDown", LayoutNode("CCNode").contentSize(100, 100));
    LayoutNode view("CCBPartsScrollTemplateView");
    view.member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
        .position(0, kViewY)
        .contentSize(320, kViewHeight)
        .propIntegerLabeled("direction", 1)
        .propCCBFile("container", "CCBPartsPvpTopContainer.ccb");
    LayoutNode root("CCBScenePvpTopZv");
    root.child(view)
        .child(LayoutNode("CCNode").member("ccbNodeRankDown_", kCCBTargetTypeDocumentRoot))
        .child(testsupport::documentSubFile("ccbPartsInnerHeader_", "CCBPartsInnerHeader.ccb").position(0, kHeaderY));
    write("CCBScenePvpTopZv", root);
    setScene(CCBScenePvpTopZv::kSceneId);
  }
  void TearDown() override {
    // The game data lives in a shared manager, so the stored record and recovery time would
    // otherwise carry over into the next test.
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // Files are written with the ending .ccbi, although the layouts refer to one another with .ccb.
  void write(const std::string& name, const LayoutNode& root) const {
    LayoutBuilder layout;
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Builds a new record around the top data, so the matching data in it is empty. The matching
  // tests rely on that when they look for targets in the record afterwards.
  static void storeTop(const Work::ApiPvpTopGetParam& top) {
    Data::PvpGameData record;
    record.topData = top;
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  }
  static void setPoints(int points) {
    // Points are stored only as the time at which all of them are back. With 0 points that is 5
    // times 600, or 3000 seconds from now; with 5 points it is now.
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now() + (5 - points) * kRecoverySeconds);
  }
  static void giveBpItems(int count) {
    // A missing user id falls back to "0", since the row needs a string. Item 4 is the one that
    // the tests then choose and count.
    const char* userId = OSPluginManager::getUserId();
    testsupport::insertMaster("IUserConsumeItem", { { "userId", userId ? userId : "0" }, { "itemId", "4" },
                                                    { "count", std::to_string(count) } });
  }
  // The running scene runs the arrival (rank-down, reward popup) as the page is added.
  CCBScenePvpTopZv* open() {
    auto* top = dynamic_cast<CCBScenePvpTopZv*>(
        Util::loadCustomParts("CCBScenePvpTopZv", CCBScenePvpTopZvBuilderLoader::loader()));
    if (!top) return nullptr;
    // Adding the page starts the arrival, so stored data, sound recorder and layouts must be in
    // place before open() is called.
    scene()->addChild(top);
    return top;
  }
  // A dynamic_cast of null is null, so a missing child and a child of another type both come back
  // as null.
  CCBPartsPopupMaster* popup(int tag) const { return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag)); }
  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }
};

TEST_F(PvpTopSceneTest, OnATallScreenTheViewGrowsAndTheHeaderRises) {
  storeTop({});
  CCBScenePvpTopZv* top = open();
  ASSERT_NE(nullptr, top);
  CCBPartsScrollTemplateView* view = top->getScrollTemplateView();
  ASSERT_NE(nullptr, view);
  // The height grows by 64 while y drops by 32, so the view gains 32 at both ends. Its upper edge
  // rises as far as the header does, which keeps the gap between them.
  EXPECT_FLOAT_EQ(kViewHeight + 64, view->getViewSize().height);
  EXPECT_FLOAT_EQ(kViewY - 32, view->getPositionY());
  CCBPartsInnerHeader* header = top->getInnerHeader();
  ASSERT_NE(nullptr, header);
  EXPECT_FLOAT_EQ(kHeaderY + 32, header->getPositionY());
  ASSERT_NE(nullptr, header->getLabelHeader());
  EXPECT_STREQ("対抗戦", header->getLabelHeader()->getString());
  ASSERT_NE(nullptr, header->getBackButton());
  // The header part has a back button, but the top scene hides it.
  EXPECT_FALSE(header->getBackButton()->isVisible());
  EXPECT_NE(nullptr, top->getContainer());
}

TEST_F(PvpTopSceneTest, ADemotionShowsTheRankDownBeforeTheRewardPopup) {
  Work::ApiPvpTopGetParam top;
  // The field is a fixed character array; snprintf with its size cuts a longer text and still ends
  // it with a null.
  std::snprintf(top.pvpUser.promotionDemotionType, sizeof top.pvpUser.promotionDemotionType, "%s", "DEMOTION");
  // One reward is enough to bring up the popup.
  top.pvpRewardList.push_back({ 1, 2, 3, 4 });
  storeTop(top);
  // Created before open(), because the rank-down sound plays during the arrival and would be
  // missed afterwards.
  testsupport::SoundRecorder sound;
  CCBScenePvpTopZv* scene6000 = open();
  ASSERT_NE(nullptr, scene6000);
  EXPECT_EQ(1u, scene6000->getRankDownNode()->getChildrenCount());
  const std::vector<std::string> effects = sound.effectFileNames();
  EXPECT_NE(effects.end(), std::find(effects.begin(), effects.end(), "se_2048.mp3"));
  CCBPartsPopupMaster* reward = popup(CCBScenePvpTopZv::kRewardPopupTag);
  ASSERT_NE(nullptr, reward);
  ASSERT_NE(nullptr, reward->getTitleLabel());
  EXPECT_STREQ("報酬獲得", reward->getTitleLabel()->getString());
}

TEST_F(PvpTopSceneTest, NoRewardsNoPopupAndNoDemotionNoRankDown) {
  storeTop({});
  CCBScenePvpTopZv* scene6000 = open();
  ASSERT_NE(nullptr, scene6000);
  // The two parts of the arrival are independent: default top data has neither a reward nor a
  // demotion, so both must stay away.
  EXPECT_EQ(nullptr, popup(CCBScenePvpTopZv::kRewardPopupTag));
  EXPECT_EQ(0u, scene6000->getRankDownNode()->getChildrenCount());
}

TEST_F(PvpTopSceneTest, WithoutPointsOrItemsTheShopPopupOpensTheShop) {
  storeTop({});
  // No points and no item rows together lead to the shop popup. With items in stock the same press
  // opens the item choice, as the next test shows.
  setPoints(0);
  CCBScenePvpTopZv* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  CCBPartsPopupMaster* shop = popup(CCBScenePvpTopZv::kShopPopupTag);
  ASSERT_NE(nullptr, shop);
  EXPECT_STREQ("BPがなくなりました", shop->getTitleLabel()->getString());
  // The popup's answer is given by calling the delegate method directly, so no button position or
  // animation is involved.
  top->pressedPopupPositiveButton(shop);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
  EXPECT_EQ(10110, askedScenes().back());
}

TEST_F(PvpTopSceneTest, AnItemUseIsReportedAndItsClosingStartsTheMatching) {
  Work::ApiPvpTopGetParam stored;
  stored.pvpBattleType = 1;
  storeTop(stored);
  setPoints(0);
  giveBpItems(2);
  // Every request gets a plain success for now. The reply is replaced later, before the matching,
  // which needs a list of opponents.
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  CCBScenePvpTopZv* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  CCBPartsPopupMaster* items = popup(CCBScenePvpTopZv::kItemPopupTag);
  ASSERT_NE(nullptr, items);
  // Confirms while no item is selected. The popup's answer must then send nothing, and the same
  // popup is used again below with a choice made.
  top->pressedPopupPositiveButton(items);
  pump(3);
  EXPECT_EQ(0u, m_server.requestCount()) << "nothing chosen: no use of item 0";

  // Picks one piece of item 4. The selection is kept by the scene, so it has to come before the
  // button press that reads it.
  top->selectUseItemId(4, 1);
  top->pressedPopupPositiveButton(items);
  pump(3);
  ASSERT_EQ(1u, m_server.requestCount());
  EXPECT_EQ(pathOf(143), m_server.requests().front().path);
  CCBPartsPopupMaster* used = popup(CCBScenePvpTopZv::kUsedPopupTag);
  ASSERT_NE(nullptr, used);
  ASSERT_NE(nullptr, used->getContainerStringLabel());
  EXPECT_STREQ("使用しました", used->getContainerStringLabel()->getString());

  // The last battle was ranked too: the answer opens the opponent choice directly.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::PvpGameDataRules::kBattleTypeKey, 1);
  m_server.setDefaultReply(LoopbackReply::json(okReply(
      "\"pvpBattleType\":1,\"matchingPvpTargetUserList\":[{\"userId\":9,\"name\":\"相手\",\"npc\":false}]")));
  // Reports the end of the popup's closing directly instead of waiting for the animation. This is
  // the step that starts the matching, so it doesn't begin while the "used" message is still open.
  top->endRemovePopupAnimation(used, PopupMasterTypes::kNeutral);
  pump(3);
  // Counted by path, as the server's log still holds the item-use request from before.
  ASSERT_EQ(1u, requestsTo(kMatchingPath));
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6004, askedScenes().back());
  Data::PvpGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  // The opponent from the answer must be in the stored record, since that is where the choice
  // scene can find it.
  ASSERT_EQ(1u, record.matchingData.matchingPvpTargetUserList.size());
}

TEST_F(PvpTopSceneTest, WithOnlyExpiringItemsTheItemChoiceOpensOnThem) {
  storeTop({});
  setPoints(0);
  const char* userId = OSPluginManager::getUserId();
  // The stock exists only in the table of expiring items, with no row in the ordinary one. A check
  // that looked at the ordinary table alone would wrongly open the shop popup.
  testsupport::insertMaster("IUserConsumeItemExpire", { { "userId", userId ? userId : "0" }, { "itemId", "4" },
                                                        { "parentItemId", "4" }, { "count", "3" },
                                                        { "expireDatetime", "2020-01-03T00:00:00" } });
  testsupport::createMasterTable<MConsumeItem>();
  for (const char* item : { "4", "5" }) testsupport::insertMaster("MConsumeItem", { { "itemId", item } });
  // A bare layout is enough here: the test needs the container object and its count, not its
  // buttons.
  write("CCBPartsContainerPvpSelectItem", LayoutNode("CCBPartsContainerPvpSelectItem").contentSize(270, 200));
  CCBScenePvpTopZv* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  EXPECT_EQ(nullptr, popup(CCBScenePvpTopZv::kShopPopupTag)) << "expiring items are items: no shop popup";
  CCBPartsPopupMaster* items = popup(CCBScenePvpTopZv::kItemPopupTag);
  ASSERT_NE(nullptr, items);
  auto* choice = dynamic_cast<CCBPartsContainerPvpSelectItem*>(items->getContainer());
  ASSERT_NE(nullptr, choice);
  // Slot 0 belongs to item 4, and its count of 3 comes entirely from the expiring row.
  EXPECT_EQ(3, choice->getOwnedCount(0)) << "the choice counts the expiring stock";
  EXPECT_EQ(0u, m_server.requestCount());
}

TEST_F(PvpTopSceneTest, TheMatchingSendsTheTopsBattleTypeAndAnotherTypeOpensItsPresentationFirst) {
  struct Case {
    int storedType;
    int answerType;
    int scene;
    int returnScene;
  };
  // The same type as the last battle opens the opponent choice; another opens its presentation
  // (6005 for a promotion battle), which returns to the opponent choice.
  for (const Case& c : { Case { 2, 2, 6004, 0 }, Case { 1, 2, 6005, 6004 } }) {
    SCOPED_TRACE(c.storedType);
    Work::ApiPvpTopGetParam stored;
    stored.pvpBattleType = 2;
    storeTop(stored);
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::PvpGameDataRules::kBattleTypeKey, c.storedType);
    // Clears the first round's request, so that one matching request is expected in each round.
    m_server.clearLog();
    m_server.setDefaultReply(LoopbackReply::json(okReply(
        "\"pvpBattleType\":" + std::to_string(c.answerType) + ",\"matchingPvpTargetUserList\":[{\"userId\":9,\"name\":\"相手\"}]")));
    CCBScenePvpTopZv* top = open();
    ASSERT_NE(nullptr, top);
    top->onBattleStartCallback();
    pump(3);
    ASSERT_EQ(1u, requestsTo(kMatchingPath));
    EXPECT_EQ(2, numberOf(bodyOf(kMatchingPath), "pvpBattleType")) << "the stored top's battle type";
    ASSERT_FALSE(askedScenes().empty());
    EXPECT_EQ(c.scene, askedScenes().back());
    Data::PvpGameData record;
    ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
    if (c.returnScene != 0) {
      EXPECT_EQ(c.returnScene, record.returnSceneId);
    }
    // The page of this round is removed before the next one is opened, so the rounds don't run
    // with two top pages in the scene.
    top->removeFromParent();
  }
}

TEST_F(PvpTopSceneTest, TheDevelopmentItemChoiceBindsBothSlotsAndTheGauge) {
  for (auto& [name, layout] : devlayouts::pvpLayouts()) {
    // Only the item choice and its gauge come from the development layouts; the scene around them
    // keeps the fixture's small ones.
    if (name == "CCBPartsContainerPvpSelectItem.ccbi" || name == "CCBPartsGaugePvp.ccbi") {
      layout.writeTo(m_sandbox.bundle(), name);
    }
  }
  testsupport::createMasterTable<MConsumeItem>();
  for (const char* item : { "4", "5" }) testsupport::insertMaster("MConsumeItem", { { "itemId", item } });
  storeTop({});
  setPoints(0);
  giveBpItems(2);
  // The log may already hold such messages, so the number before opening is kept and compared at
  // the end. An unchanged number means that no member was left unbound from here on.
  const size_t unbound = engine::LogRecorder::getInstance()->countContaining("CCBメンバ変数がバインドされていない");
  CCBScenePvpTopZv* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  CCBPartsPopupMaster* items = popup(CCBScenePvpTopZv::kItemPopupTag);
  ASSERT_NE(nullptr, items);
  auto* choice = dynamic_cast<CCBPartsContainerPvpSelectItem*>(items->getContainer());
  ASSERT_NE(nullptr, choice);
  // The gauge is a nested layout file, so finding it shows that the sub-file was loaded and bound
  // too.
  EXPECT_NE(nullptr, choice->getGauge());
  EXPECT_NE(nullptr, choice->getSlotButton(0));
  EXPECT_NE(nullptr, choice->getSlotButton(1));
  EXPECT_EQ(2, choice->getOwnedCount(0));
  EXPECT_EQ(unbound, engine::LogRecorder::getInstance()->countContaining("CCBメンバ変数がバインドされていない"));
}

}  // namespace
