// @file The PvP result scene with a stored record and fixture layouts: the chain of once-only
// popups (win rewards, the season's crown popups, the PvP event's badge), and the battle button
// of a season battle and of spent battle points (the item choice, an item use and its failures).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpResult.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupPanels.h"
#include "data/master/common/MConfig.h"
#include "data/master/event/MEvent.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "platform/OSPluginManager.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LoopbackReply;
using testsupport::LayoutNode;
using Scene = CCBScenePvpResult;

// Seconds until one battle point comes back. SetUp writes the value into MConfig and setPoints
// calculates with it, so both have to use this constant for the point counts to come out as asked.
constexpr int kRecoverySeconds = 600;

// Runs the real result scene on a stored PvpGameData record. A test usually fills a record, calls
// store, sets points or stock, calls openScene and then moves the popup chain on by hand with
// close. Checks read the record back through stored, because the once-only behaviour rests on what
// the scene writes there.
class PvpResultSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    // The base goes first, since the tables and layouts below are put into the environment it
    // prepares.
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MPvpRank>();
    testsupport::createMasterTable<MPvpWinReward>();
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // Registers the maker of the item choice panel, so that the item popup can hold a real
    // CCBPartsContainerPvpSelectItem, which one test casts to and asks for its counts.
    PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
    // The maximum of 5 is repeated as a literal in setPoints; change both together.
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_COUNT_RECOVERY_SECONDS" },
                                           { "value", std::to_string(kRecoverySeconds) } });
    // The scene's root layout includes this container as a sub-file, so it needs a layout of its
    // own in the bundle.
    write(Zorvik::CCBPartsPvpResultContainer::kLayout, LayoutNode(Zorvik::CCBPartsPvpResultContainer::kLayout).contentSize(320, 400));
    LayoutNode root("CCBScenePvpResult");
    // The sub-file and the two nodes are bound by member name to the document root, which is the
    // scene object; the names have to match the ones the scene assigns.
    root.child(testsupport::documentSubFile("ccbPartsPvpResultContainer_", "CCBPartsPvpResultContainer.ccb"))
        .child(LayoutNode("CCNode").member("ccbNodeCardBelovedUp_", kCCBTargetTypeDocumentRoot))
        .child(LayoutNode("CCNode").member("ccbNodeSeasonBG_", kCCBTargetTypeDocumentRoot));
    write("CCBScenePvpResult", root);
    setScene(Scene::kSceneId);
  }
  void TearDown() override {
    // The manager is shared by the whole process, so the record and the recovery time of one test
    // would otherwise carry over into the next.
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // Writes a layout into the sandbox bundle under its name plus ".ccbi". Call it before the scene
  // or popup that loads the layout is opened; for popups that open on entry this means before
  // openScene.
  void write(const std::string& name, const LayoutNode& root) const {
    LayoutBuilder layout;
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Points are not stored as a number but as the time at which they will be full again. Each
  // missing point adds one recovery period: 3 points give now + 2 * 600 = 1200 seconds, 0 points
  // give now + 3000, and 5 give now itself. Use it with values from 0 to 5.
  static void setPoints(int points) {
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now() + (5 - points) * kRecoverySeconds);
  }
  static void store(const Data::PvpGameData& record) { Data::GameDataManager::sharedManager()->setPvpGameData(&record); }
  // Reads the record afresh on each call. A test's own local record does not show what the scene
  // changed, so expectations go through this.
  static Data::PvpGameData stored() {
    Data::PvpGameData record;
    Data::GameDataManager::sharedManager()->getPvpGameData(&record);
    return record;
  }
  // Returns null if the layout does not load as the scene class, hence the assertion after each
  // call. A second call adds another result beside the first unless the test removes the children,
  // and the popup helpers then see the popups of both.
  Scene* openScene() {
    auto* made = dynamic_cast<Scene*>(Util::loadCustomParts("CCBScenePvpResult", CCBScenePvpResultBuilderLoader::loader()));
    if (made) scene()->addChild(made);  // entering a running scene also finishes its transition
    return made;
  }
  // Null both when no child has the tag and when the child found is not a popup, as dynamic_cast
  // passes null through.
  CCBPartsPopupMaster* popup(int tag) const { return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag)); }
  // Ends the popup of that tag with the button, as its close does, and takes it away.
  void close(Scene* result, int tag, PopupMasterTypes::PopupButtonType button) {
    CCBPartsPopupMaster* shown = popup(tag);
    // An ASSERT in a helper leaves only the helper: the test itself carries on after a missing
    // popup, with the failure recorded.
    ASSERT_NE(nullptr, shown) << tag;
    // Removing the popup from its parent may drop the last reference to it, yet the scene still
    // receives it in the callback below; the extra reference keeps it alive until then.
    shown->retain();
    // Taken out before the callback, because the callback may open the next popup at once and
    // openPopupTags should then list only that one.
    shown->removeFromParent();
    result->endRemovePopupAnimation(shown, button);
    shown->release();
  }
  // Tags of the popups directly under the running scene, in child order; other children, such as
  // the result itself, are skipped. Comparing the whole vector checks at once that the expected
  // popup is open and that no other is.
  std::vector<int> openPopupTags() const {
    std::vector<int> tags;
    for (unsigned i = 0; i < scene()->getChildrenCount(); ++i) {
      if (auto* shown = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(i))) {
        tags.push_back(shown->getTag());
      }
    }
    return tags;
  }
  // The popup opened last, whatever its tag.
  CCBPartsPopupMaster* lastPopup() const {
    // Each popup found replaces the one before, so the last in child order remains, or null if
    // there is none.
    CCBPartsPopupMaster* last = nullptr;
    for (unsigned i = 0; i < scene()->getChildrenCount(); ++i) {
      if (auto* shown = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(i))) last = shown;
    }
    return last;
  }
  // Gives the current user stock of item 4, plain and expiring in their separate tables. A count
  // of zero inserts no row at all, so the item is absent there and not present with a count of 0.
  static void ownItems(int plain, int expiring) {
    const char* userId = OSPluginManager::getUserId();
    // A missing user id becomes "0", since a std::string must not be built from a null pointer.
    const std::string user = userId ? userId : "0";
    if (plain > 0) {
      testsupport::insertMaster("IUserConsumeItem", { { "userId", user }, { "itemId", "4" },
                                                      { "count", std::to_string(plain) } });
    }
    if (expiring > 0) {
      testsupport::insertMaster("IUserConsumeItemExpire", { { "userId", user }, { "itemId", "4" },
                                                            { "parentItemId", "4" }, { "count", std::to_string(expiring) },
                                                            { "expireDatetime", "2020-01-03T00:00:00" } });
    }
  }
  // A copy of the scene history, with the latest request at the back. Check that it is not empty
  // before calling back(), which is undefined on an empty vector.
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }
};

// The mark is checked while the popup is still open: it is stored on opening and not on closing,
// so leaving the scene halfway does not bring the rewards back.
TEST_F(PvpResultSceneTest, WinRewardsOpenOnceAndStoreTheirMarkAtOnce) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.battleData.win = true;
  record.battleData.pvpRewardList.resize(3);
  record.battleData.pvpRewardList[0].pvpRewardType = 2;
  record.battleData.pvpRewardList[1].pvpRewardType = 3;
  record.battleData.pvpRewardList[2].pvpRewardType = 1;
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::vector<int> { Scene::kWinRewardTag }, openPopupTags());
  EXPECT_TRUE(stored().battleData.rewardShownFlg) << "stored at once";
  EXPECT_FALSE(stored().battleData.promotionFlg);
  close(result, Scene::kWinRewardTag, PopupMasterTypes::kNegative);
  EXPECT_TRUE(openPopupTags().empty());

  // The first result is still a child here, but its popup has been closed, so any tag found would
  // come from the second entry.
  Scene* again = openScene();
  ASSERT_NE(nullptr, again);
  EXPECT_TRUE(openPopupTags().empty()) << "entering again shows no reward a second time";
}

TEST_F(PvpResultSceneTest, ALostSeasonBattleWithoutRewardsOpensNothing) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 5;
  record.battleData.win = false;
  // One reward is in the list on purpose: nothing opens because the battle is a season one (type
  // 5), not because the list is empty.
  record.battleData.pvpRewardList.resize(1);
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_TRUE(result->isSeason());
  EXPECT_TRUE(openPopupTags().empty()) << "no win rewards and no crown-gap notice in a season";
  // No close was called, so steps with nothing to show have to pass straight on to the next until
  // the chain stops at 4.
  EXPECT_EQ(4, result->getSeasonStep()) << "every step passed";
}

// Follows the season chain over two popups. Each one clears its own cause in the stored record as
// it opens, and the positive button of the second asks for the deck scene.
TEST_F(PvpResultSceneTest, SeasonCrownRewardsThenUnlockedSlotsLeadToTheDeckForm) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 5;
  record.battleData.seasonPvpResult.pointCompRewardList.resize(2);
  record.battleData.seasonPvpResult.unlockSupportCardFlg = true;
  record.battleData.seasonPvpResult.unlockSupportCardDeckNo = { 2 };
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::vector<int> { Scene::kCrownRewardTag }, openPopupTags());
  EXPECT_TRUE(stored().battleData.seasonPvpResult.pointCompRewardList.empty()) << "emptied in the record";
  close(result, Scene::kCrownRewardTag, PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int> { Scene::kUnlockedSlotsTag }, openPopupTags());
  // Already cleared while the popup is still open, so going to the deck form and back cannot open
  // it again.
  EXPECT_FALSE(stored().battleData.seasonPvpResult.unlockSupportCardFlg);
  close(result, Scene::kUnlockedSlotsTag, PopupMasterTypes::kPositive);
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(Scene::kSeasonDeckScene, askedScenes().back());

  Scene* again = openScene();
  ASSERT_NE(nullptr, again);
  EXPECT_TRUE(openPopupTags().empty()) << "back from the deck form nothing shows again";
}

TEST_F(PvpResultSceneTest, TheCrownGapNoticeShowsOnceForAWonRunningSeasonBattleWithoutCrowns) {
  // The period is set around now(), one day to each side with a public period of two days to each
  // side, so the season is running whenever the test is run.
  testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "4" },
                                            { "startDatetime", ZelvothTime::getAPIFormat(now() - 86400) },
                                            { "endDatetime", ZelvothTime::getAPIFormat(now() + 86400) },
                                            { "publicStartDatetime", ZelvothTime::getAPIFormat(now() - 2 * 86400) },
                                            { "publicEndDatetime", ZelvothTime::getAPIFormat(now() + 2 * 86400) } });
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 5;
  record.battleData.win = true;
  // With a win and a reward in the list, the empty screen after the notice shows that a season
  // battle leaves the win rewards out.
  record.battleData.pvpRewardList.resize(1);
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::vector<int> { Scene::kCrownGapTag }, openPopupTags());
  // Asserted before the text is read, as the next line goes through the label pointer.
  ASSERT_NE(nullptr, popup(Scene::kCrownGapTag)->getContainerStringLabel());
  EXPECT_STREQ(Scene::kCrownGapText, popup(Scene::kCrownGapTag)->getContainerStringLabel()->getString());
  EXPECT_TRUE(stored().crownGapNoticeFlg);
  close(result, Scene::kCrownGapTag, PopupMasterTypes::kNeutral);
  EXPECT_TRUE(openPopupTags().empty()) << "the chain ends; no win rewards in a season";

  Scene* again = openScene();
  ASSERT_NE(nullptr, again);
  EXPECT_TRUE(openPopupTags().empty()) << "only once";
}

// Points popup, then badge popup, then nothing, although the record also holds a win reward.
TEST_F(PvpResultSceneTest, AnEventBadgeEndsTheChainWithoutTheWinRewards) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.topData.pvpUser.pvpUserEvent.isSet = true;
  record.battleData.addPvpEventPoint = 20;
  record.battleData.totalPvpEventPoint = 120;
  Work::PvpEventReward badge;
  badge.rewardType = 50;
  badge.achievedPoint = 100;
  record.battleData.pvpEventRewardList = { badge };
  record.battleData.pvpRewardList.resize(1);
  store(record);
  // Both popup contents need their layouts in place before openScene, because the points popup
  // opens on entry and the badge popup straight after its close.
  write("CCBPartsContainerPvpEvent", LayoutNode("CCBPartsContainerPvpEvent").contentSize(270, 200));
  write("CCBPartsContainerRewardBadgeGet", LayoutNode("CCBPartsContainerRewardBadgeGet").contentSize(270, 200));
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::vector<int> { Scene::kEventPointsTag }, openPopupTags());
  close(result, Scene::kEventPointsTag, PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int> { Scene::kEventRewardTag }, openPopupTags());
  close(result, Scene::kEventRewardTag, PopupMasterTypes::kNeutral);
  EXPECT_TRUE(openPopupTags().empty()) << "the badge ends the chain";
  // The step of the win rewards was not reached, so their mark stays unset even with an entry in
  // the list.
  EXPECT_FALSE(stored().battleData.rewardShownFlg);
}

// Two once-only popups in a row, each with its own mark: isCardBelovedUp is cleared for the first,
// rewardShownFlg is set for the second. The second entry has to respect both.
TEST_F(PvpResultSceneTest, AffectionUpComesFirstAndIsShownOnce) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.battleData.isCardBelovedUp = true;
  record.battleData.pvpRewardList.resize(1);
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(std::vector<int> { Scene::kBelovedTag }, openPopupTags()) << "before the win rewards";
  EXPECT_FALSE(stored().battleData.isCardBelovedUp) << "cleared and stored at once";
  close(result, Scene::kBelovedTag, PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int> { Scene::kWinRewardTag }, openPopupTags());
  close(result, Scene::kWinRewardTag, PopupMasterTypes::kNegative);

  Scene* again = openScene();
  ASSERT_NE(nullptr, again);
  EXPECT_TRUE(openPopupTags().empty()) << "neither the affection up nor the rewards again";
}

// A replay ends as the playback ends (back to the result, the stored battle untouched), so the
// result entered again opens none of the popups already shown.
TEST_F(PvpResultSceneTest, AReplayedBattleComesBackToTheResultWithoutTheShownPopups) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.battleData.win = true;
  record.battleData.isCardBelovedUp = true;
  record.battleData.pvpRewardList.resize(1);
  store(record);
  // The same battle type as in the record, kept in the user defaults where the PvP rules look for
  // it.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::PvpGameDataRules::kBattleTypeKey, 1);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  close(result, Scene::kBelovedTag, PopupMasterTypes::kNeutral);
  close(result, Scene::kWinRewardTag, PopupMasterTypes::kNegative);
  ASSERT_TRUE(openPopupTags().empty());
  // Drops the first result, so the later check sees only the one entered after the playback; the
  // result pointer must not be used from here on.
  scene()->removeAllChildren();

  // Gives the scene to return to. The two checks after it make sure that ending the playback did
  // not reset either mark.
  EXPECT_EQ(Scene::kSceneId, Work::PvpGameDataRules::finishPlayback());
  EXPECT_TRUE(stored().battleData.rewardShownFlg);
  EXPECT_FALSE(stored().battleData.isCardBelovedUp);
  ASSERT_NE(nullptr, openScene());
  EXPECT_TRUE(openPopupTags().empty());
}

TEST_F(PvpResultSceneTest, TheAffectionUpPopupWarnsOfTheConfiguredDailyLimit) {
  // Only a handle for finding the label inside the popup's content; the scene does not depend on
  // it.
  constexpr int kWarningTag = 99;
  LayoutNode content("CCBPartsContainerCardBelovedUp");
  // The label starts hidden, so finding it visible proves that the popup switched it on.
  content.contentSize(270, 200).child(LayoutNode("CCLabelTTF")
                                          .member("ccbLabelWarning_", kCCBTargetTypeDocumentRoot)
                                          .tag(kWarningTag)
                                          .visible(false));
  write("CCBPartsContainerCardBelovedUp", content);
  // The limit of 3 has to turn up in the text below as "1日3回", which shows that the number comes
  // from the configuration.
  testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_ADD_CARD_BELOVED_POINT_LIMIT_COUNT_PER_DAY" },
                                         { "value", "3" } });
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.battleData.isCardBelovedUp = true;
  store(record);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  CCBPartsPopupMaster* shown = popup(Scene::kBelovedTag);
  ASSERT_NE(nullptr, shown);
  ASSERT_NE(nullptr, shown->getContainer());
  auto* warning = dynamic_cast<CCLabelTTF*>(shown->getContainer()->getChildByTag(kWarningTag));
  ASSERT_NE(nullptr, warning);
  EXPECT_TRUE(warning->isVisible());
  EXPECT_STREQ("※対抗戦での親愛度アップは1日3回までです", warning->getString());
  EXPECT_EQ(255, warning->getColor().g) << "in white";
}

// The longer event path: points, reward, gift box, win rewards. The positive button on the reward
// popup leads into the gift box, where the badge test ends its chain instead.
TEST_F(PvpResultSceneTest, EventRewardsGoThroughTheGiftBoxToTheWinRewards) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  record.topData.pvpUser.pvpUserEvent.isSet = true;
  Work::PvpEventReward reward;
  reward.rewardType = 1;
  reward.rewardId = 4;
  reward.count = 2;
  record.battleData.pvpEventRewardList = { reward };
  record.battleData.pvpRewardList.resize(1);
  store(record);
  write("CCBPartsContainerPvpEvent", LayoutNode("CCBPartsContainerPvpEvent").contentSize(270, 200));
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  close(result, Scene::kEventPointsTag, PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int> { Scene::kEventRewardTag }, openPopupTags());
  close(result, Scene::kEventRewardTag, PopupMasterTypes::kPositive);
  CCBPartsPopupMaster* gift = popup(Scene::kGiftTag);
  ASSERT_NE(nullptr, gift) << "受け取る opens the gift box";
  // The gift box reports its end through a callback of its own, so close() does not fit; the same
  // order of retain, remove, callback and release is repeated here.
  gift->retain();
  gift->removeFromParent();
  result->endRemoveGiftPopupAnimation(gift, PopupMasterTypes::kNegative);
  gift->release();
  EXPECT_EQ(std::vector<int> { Scene::kWinRewardTag }, openPopupTags()) << "its close goes on to the win rewards";
}

TEST_F(PvpResultSceneTest, TheSeasonBattleButtonResumesTheSeasonTop) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 5;
  store(record);
  // With points left the button does not stop at the item choice or the shop, which are for spent
  // points.
  setPoints(3);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  result->battleStartFromResultContainer();
  EXPECT_TRUE(stored().seasonTopResumeFlg);
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(Scene::kSeasonTopScene, askedScenes().back());
  EXPECT_TRUE(m_server.requests().empty()) << "no matching request after a season battle";
}

// No stock row is inserted, so with 0 points there is no item to offer and the shop popup opens in
// place of the item choice.
TEST_F(PvpResultSceneTest, SpentPointsWithoutItemsOfferTheShop) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  store(record);
  setPoints(0);
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  result->battleStartFromResultContainer();
  EXPECT_EQ(std::vector<int> { Scene::kShopPopupTag }, openPopupTags());
  result->pressedPopupPositiveButton(popup(Scene::kShopPopupTag));
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Both values are set in the shared manager along with the scene request, so the shop can tell
  // that it was entered from PvP.
  EXPECT_TRUE(data->m_shopFromPvp);
  EXPECT_EQ(1, data->getShopGameData());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(Scene::kShopScene, askedScenes().back());
}

// Covers the whole way from spent points to the next battle: item choice, item use, the confirming
// popup and, once that is closed, the matching request.
TEST_F(PvpResultSceneTest, AnItemUseStoresThePointsAndItsClosingRunsTheRematch) {
  Data::PvpGameData record;
  record.battleData.pvpBattleType = 1;
  store(record);
  setPoints(0);
  const char* userId = OSPluginManager::getUserId();
  testsupport::insertMaster("IUserConsumeItem", { { "userId", userId ? userId : "0" }, { "itemId", "4" },
                                                  { "count", "2" } });
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  Scene* result = openScene();
  ASSERT_NE(nullptr, result);
  result->battleStartFromResultContainer();
  EXPECT_EQ(std::vector<int> { Scene::kItemPopupTag }, openPopupTags()) << "plain items only";
  CCBPartsPopupMaster* items = popup(Scene::kItemPopupTag);
  result->pressedPopupPositiveButton(items);
  // Pumping gives a request sent by mistake time to reach the server, so that the count of 0 means
  // something.
  pump(3);
  EXPECT_EQ(0u, m_server.requestCount()) << "nothing chosen: nothing sent";

  result->selectUseItemId(4, 1);
  result->pressedPopupPositiveButton(items);
  pump(3);
  ASSERT_EQ(1u, m_server.requestCount());
  CCBPartsPopupMaster* used = popup(Scene::kUsedPopupTag);
  ASSERT_NE(nullptr, used);
  ASSERT_NE(nullptr, used->getContainerStringLabel());
  EXPECT_STREQ("使用しました", used->getContainerStringLabel()->getString());
  // The record has to agree with the points worked out from the recovery time, so both are updated
  // by the item use.
  EXPECT_EQ(Work::MyUserWork().getNowPvpPoint(), stored().topData.pvpUser.remainingOffensePoint);

  // The stored battle type differs from the answer's: the promotion start, then the opponent choice.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::PvpGameDataRules::kBattleTypeKey, 1);
  // The rematch checks the points again; with 0 it would end up in the item choice once more and
  // no matching request would go out.
  setPoints(2);
  // Exchanged only now, after the item use has had its plain answer, because closing the popup
  // sends the matching request. Type 2 against the stored 1 is what makes the route change.
  m_server.setDefaultReply(LoopbackReply::json(okReply(
      "\"pvpBattleType\":2,\"matchingPvpTargetUserList\":[{\"userId\":9,\"name\":\"相手\",\"npc\":false}]")));
  close(result, Scene::kUsedPopupTag, PopupMasterTypes::kNeutral);
  pump(3);
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6005, askedScenes().back());
  // Scene 6005 is asked for now, and 6004 is kept in the record as the scene to go on to from
  // there.
  EXPECT_EQ(6004, stored().returnSceneId);
  EXPECT_EQ(2, stored().topData.pvpBattleType);
  ASSERT_EQ(1u, stored().matchingData.matchingPvpTargetUserList.size());
}

// Spent points open the item choice whenever any stock is held; expiring stock is what the
// choice counts then, ahead of the plain stock.
TEST_F(PvpResultSceneTest, TheItemChoiceCountsExpiringStockAheadOfPlainStock) {
  struct Case {
    int plain;
    int expiring;
    // The count expected for the first entry of the choice. With 2 plain and 3 expiring it is 3:
    // the expiring stock replaces the plain stock and is not added to it.
    int shown;
  };
  // SetUp does not create this table. The choice takes its entries from it, with item 4 first,
  // which is why getOwnedCount(0) below is about item 4.
  testsupport::createMasterTable<MConsumeItem>();
  for (const char* item : { "4", "5" }) testsupport::insertMaster("MConsumeItem", { { "itemId", item } });
  write("CCBPartsContainerPvpSelectItem", LayoutNode("CCBPartsContainerPvpSelectItem").contentSize(270, 200));
  for (const Case& c : { Case { 2, 0, 2 }, Case { 0, 3, 3 }, Case { 2, 3, 3 } }) {
    SCOPED_TRACE(std::to_string(c.plain) + " plain, " + std::to_string(c.expiring) + " expiring");
    // Created anew for each case, so that stock from the case before does not count in this one.
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    ownItems(c.plain, c.expiring);
    // Without this the item popup of the previous case would still be a child, and the tag list
    // would hold the same tag twice.
    scene()->removeAllChildren();
    Data::PvpGameData record;
    record.battleData.pvpBattleType = 1;
    store(record);
    setPoints(0);
    Scene* result = openScene();
    ASSERT_NE(nullptr, result);
    result->battleStartFromResultContainer();
    EXPECT_EQ(std::vector<int> { Scene::kItemPopupTag }, openPopupTags());
    CCBPartsPopupMaster* items = popup(Scene::kItemPopupTag);
    ASSERT_NE(nullptr, items);
    auto* choice = dynamic_cast<CCBPartsContainerPvpSelectItem*>(items->getContainer());
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ(c.shown, choice->getOwnedCount(0));
    // Opening the choice sends nothing by itself; a request needs a chosen item and the positive
    // button.
    EXPECT_EQ(0u, m_server.requestCount());
  }
}

// A refused or failed item use shows its message and leaves the points and the record alone;
// no "使用しました" follows and no matching is sent.
TEST_F(PvpResultSceneTest, AFailedItemUseShowsItsMessageAndStoresNothing) {
  // A reply and the message it has to produce: a refusal shows the text sent by the server, a
  // dropped connection the client's own text.
  struct Case {
    const char* name;
    LoopbackReply reply;
    const char* message;
  };
  const Case cases[] = {
    { "refused", LoopbackReply::json(apitest::codeReply(22001, "\"errorMessage\":\"使用できません\"")), "使用できません" },
    { "dropped", LoopbackReply::dropped(), "通信エラーです。" },
  };
  // Set once for both cases, since neither gets as far as a successful use.
  ownItems(2, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene()->removeAllChildren();
    // Clears the requests of the previous case, so that exactly one item use is counted for this
    // one.
    m_server.clearLog();
    Data::PvpGameData record;
    record.battleData.pvpBattleType = 1;
    // Above the maximum of 5 and different from the 0 points set below, so an update from the
    // current points could not leave 7 by chance.
    record.topData.pvpUser.remainingOffensePoint = 7;
    store(record);
    setPoints(0);
    m_server.setDefaultReply(c.reply);
    Scene* result = openScene();
    ASSERT_NE(nullptr, result);
    result->battleStartFromResultContainer();
    ASSERT_NE(nullptr, popup(Scene::kItemPopupTag));
    result->selectUseItemId(4, 1);
    result->pressedPopupPositiveButton(popup(Scene::kItemPopupTag));
    pump(3);
    // Makes sure the request really went out; otherwise the unchanged record would say nothing
    // about failure handling.
    ASSERT_EQ(1u, m_server.requestsTo(apitest::ApiTest::pathOf(Work::ItemWork::kApiItemUse)).size());
    EXPECT_EQ(nullptr, popup(Scene::kUsedPopupTag));
    // Looked up by position because the message popup's tag is not fixed here, and the item popup
    // may still be among the children.
    CCBPartsPopupMaster* shown = lastPopup();
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->getContainerStringLabel());
    EXPECT_STREQ(c.message, shown->getContainerStringLabel()->getString());
    EXPECT_EQ(7, stored().topData.pvpUser.remainingOffensePoint);
    // The recovery time is untouched too: still 0 points, as the first would come back only after
    // 600 seconds.
    EXPECT_EQ(0, Work::MyUserWork().getNowPvpPoint());
  }
}

}  // namespace
