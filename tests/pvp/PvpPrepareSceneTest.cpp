// @file The battle preparation scene against a loopback server: the battle request of a normal
// and a full attack by the battle points, the stored battle answer and the playback, and the
// way back before and after a battle went out.
#include <gtest/gtest.h>

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttack.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttack.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTeam.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPrepare.h"
#include "Classes/ccb/scene/pvp/PvpBattleResources.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/common/MConfig.h"
#include "data/master/event/MEvent.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCScene.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/popup/PopupPanels.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "engine/scene/CCLabelTTF.h"
#include "platform/OSPluginManager.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"

namespace {

using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Used both to count requests and to find the body, so the two always look at the same endpoint.
constexpr const char* kBattlePath = "/pvp/battle/execute2/";
// Feeds the master configuration as well as setPoints(). If the two used different values, the
// points worked out from the recovery time would no longer match the number a test asked for.
constexpr int kRecoverySeconds = 600;

// Touching up inside sends "pressedBattle:" to the document root, which is the object that loaded
// the layout. The tests mostly call the scene's handlers directly instead.
LayoutNode button(const std::string& member, float x, float y) {
  LayoutNode made("CCControlButton");
  made.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedBattle:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Builds the whole preparation scene from small layouts and lets it talk to a loopback server. A
// test sets points, items, an event and the reply first, then calls openScene(), and finally
// checks requests, stored record and scene history.
class PvpPrepareSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // These tables are created even where a test leaves them empty, so that a lookup finds no rows
    // rather than no table.
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MPvpRank>();
    testsupport::createMasterTable<IUserConsumeItemExpire>();
    popupstest::writePopupFrames(m_sandbox.bundle());
    // The popup tests clear the registered panels; the item choice is the app's own again.
    PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
    // Five points are the maximum, and one point returns every 600 seconds. Together with the
    // recovery time these two rows determine the current number of points.
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_COUNT_RECOVERY_SECONDS" },
                                           { "value", std::to_string(kRecoverySeconds) } });
    // The three attack buttons share one shape: a control and five ball sprites, named ccbBall1_
    // to ccbBall5_. The balls show the points, so there are as many as the configured maximum.
    for (const char* name : { CCBPartsPvpBtnBattleStart::kLayout, CCBPartsPvpBtnNormalAttack::kLayout,
                              CCBPartsPvpBtnFullAttack::kLayout }) {
      LayoutNode root(name);
      root.child(button("ccbBtn_", 0, 0));
      for (int i = 1; i <= 5; ++i) {
        root.child(LayoutNode("CCSprite").member("ccbBall" + std::to_string(i) + "_", kCCBTargetTypeDocumentRoot));
      }
      write(name, root);
    }
    LayoutNode team(CCBPartsPvpTeam::kLayout);
    team.child(LayoutNode("CCLabelTTF").member("ccbLabelName_", kCCBTargetTypeDocumentRoot));
    write(CCBPartsPvpTeam::kLayout, team);
    LayoutNode icon(CCBPartsVothCharaCircleIcon::kLayout);
    icon.child(LayoutNode("CCNode").member("ccbNodeMaskChara_", kCCBTargetTypeDocumentRoot));
    write(CCBPartsVothCharaCircleIcon::kLayout, icon);
    // Sheets without frames are enough here, since the tests check which picture or node is used
    // and not what it looks like.
    for (const char* image : { "ui_minivoth_pvp_bg_001", "ui_minivoth_chara_vacancy_002" }) {
      testsupport::writeSpriteSheet(m_sandbox.bundle(), image, {});
    }
    LayoutNode prepare(CCBPartsPvpPrepare::kLayout);
    // The team and icon layouts are loaded twice under different member names, once for the player
    // and once for the opponent.
    prepare.child(testsupport::documentSubFile("ccbPartsPvpTeamUser_", "CCBPartsPvpTeam.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpTeamEnemy_", "CCBPartsPvpTeam.ccb"))
        .child(testsupport::documentSubFile("ccbPartsUserCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb"))
        .child(testsupport::documentSubFile("ccbPartsEnemyCharaIcon_", "CCBPartsVothCharaCircleIcon.ccb"));
    write(CCBPartsPvpPrepare::kLayout, prepare);
    // The normal and the full attack button sit under one parent node, so showing or hiding that
    // node switches the pair against the single battle button.
    LayoutNode eventButtons("CCNode");
    eventButtons.member("ccbNodeNormalAndFullBtn_", kCCBTargetTypeDocumentRoot)
        .child(testsupport::documentSubFile("ccbPartsPvpBtnNormalAttack_", "CCBPartsPvpBtnNormalAttack.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpBtnFullAttack_", "CCBPartsPvpBtnFullAttack.ccb"));
    // Both marks send the same "pressed:" message, so the tag is what tells the handler which of
    // them was touched.
    LayoutNode check("CCControlButton");
    check.tag(CCBScenePvpPrepare::kRecCheckTag)
        .position(100, 300)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // A copy keeps size and message, after which the tag and the position are replaced. The places
    // 100, 300 and 200, 300 are the ones the toggle test taps.
    LayoutNode cameraCheck = check;
    cameraCheck.tag(CCBScenePvpPrepare::kRecCameraCheckTag).position(200, 300);
    LayoutNode root("CCBScenePvpPrepare");
    root.child(check)
        .child(cameraCheck)
        .child(LayoutNode("CCSprite").member("ccbOpenRecCheck_", kCCBTargetTypeDocumentRoot).visible(false))
        .child(LayoutNode("CCSprite").member("ccbOpenRecCameraCheck_", kCCBTargetTypeDocumentRoot).visible(false))
        .child(testsupport::documentSubFile("ccbPartsPvpPrepare_", "CCBPartsPvpPrepare.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpBtnBattleStart_", "CCBPartsPvpBtnBattleStart.ccb"))
        .child(eventButtons);
    write("CCBScenePvpPrepare", root);

    // The opponent and the battle type reach the scene through this record, so it must be stored
    // before a test calls openScene().
    Data::PvpGameData record;
    record.matchingData.pvpBattleType = 1;
    record.targetUser.userId = 777;
    // The name is a fixed-size array. snprintf gets its size, so a longer text would be cut and
    // still be terminated.
    std::snprintf(record.targetUser.name, sizeof record.targetUser.name, "%s", "対戦相手");
    record.topData.pvpBattleType = 1;
    record.topData.pvpUser.remainingPromotionWinRankCount = 2;
    Data::GameDataManager::sharedManager()->setPvpGameData(&record);
    setScene(CCBScenePvpPrepare::kSceneId);
  }
  // The game data is shared by the whole process. Clearing it keeps one test's record and counters
  // out of the next.
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  // Writes the layout with two short sequences, "on" and "off", so parts that play either of them
  // find it. The name is given without its extension.
  void write(const std::string& name, const LayoutNode& root) const {
    LayoutBuilder layout;
    layout.sequence("on", 0.1f).sequence("off", 0.1f).root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Battle points: the full-recovery time that many recovery steps away.
  static void setPoints(int points) {
    // The points are not stored as a number but follow from the time of full recovery. Three
    // points mean (5 - 3) * 600 = 1200 seconds from now, five mean now, and zero means 3000
    // seconds.
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(now() + (5 - points) * kRecoverySeconds);
  }
  // The event runs from an hour ago until a day ahead, for both its own and its public period, so
  // the time a test takes cannot push it out of either range. Call it before openScene().
  static void openPvpEvent() {
    const std::string start = ZelvothTime::getAPIFormat(now() - 3600);
    const std::string end = ZelvothTime::getAPIFormat(now() + 86400);
    testsupport::insertMaster("MEvent", { { "eventId", "31" }, { "eventType", "3" }, { "enableFlg", "1" },
                                          { "startDatetime", start }, { "endDatetime", end },
                                          { "publicStartDatetime", start }, { "publicEndDatetime", end } });
  }
  CCBScenePvpPrepare* openScene() {
    // If the layout cannot be loaded or yields another type, the cast gives null. Nothing is added
    // then, and the caller's ASSERT ends the test.
    auto* prepare = dynamic_cast<CCBScenePvpPrepare*>(
        Util::loadCustomParts("CCBScenePvpPrepare", CCBScenePvpPrepareBuilderLoader::loader()));
    if (prepare) scene()->addChild(prepare);
    return prepare;
  }
  size_t battleRequests() const {
    size_t count = 0;
    // Counts by exact path, so other requests that the scene may send do not disturb the expected
    // number.
    for (const auto& request : m_server.requests()) count += request.path == kBattlePath ? 1 : 0;
    return count;
  }
  // The battle-point item popup on the running scene, under either tag.
  CCBPartsPopupMaster* itemPopup(int tag) const {
    // Gives null both when no child has the tag and when the child is not a popup, so one null
    // check by the caller covers the two cases.
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag));
  }
  static void giveBpItems(int count) {
    // The row has to belong to the user the platform layer reports, or the scene would not find
    // the items. "0" stands in when there is no user id.
    const char* userId = OSPluginManager::getUserId();
    testsupport::insertMaster("IUserConsumeItem", { { "userId", userId ? userId : "0" }, { "itemId", "4" },
                                                    { "count", std::to_string(count) } });
  }
  // Returns a copy of the scene history in order, with the latest request at the back.
  static std::vector<int> askedScenes() {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::vector<int>(ids.begin(), ids.end());
  }
};

TEST_F(PvpPrepareSceneTest, DuringAnEventANormalAttackNeedsOnePointAndAFullAttackFive) {
  openPvpEvent();
  // Three points separate the two attacks: enough for the normal one, which costs one, and too few
  // for the full one, which costs five.
  setPoints(3);
  m_server.setDefaultReply(LoopbackReply::json(okReply("\"pvpBattleType\":1")));
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  EXPECT_TRUE(prepare->getEventButtons()->isVisible());
  EXPECT_FALSE(prepare->getBattleStartButton()->isVisible());
  EXPECT_STREQ("対戦相手", prepare->getPrepare()->getEnemyTeam()->getNameLabel()->getString());

  prepare->onPressedFullAttack();
  // Gives a request time to reach the server, without which a count of zero would prove nothing.
  pump(3);
  EXPECT_EQ(0u, battleRequests()) << "three points are not enough for a full attack";
  // The refused attack must not mark the battle as sent, because that mark changes where the back
  // button leads.
  EXPECT_FALSE(prepare->isBattleSent());

  prepare->onPressedNormalAttack();
  pump(3);
  ASSERT_EQ(1u, battleRequests());
  CCDictionary* body = bodyOf(kBattlePath);
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(777, numberOf(body, "targetUserId"));
  EXPECT_EQ(1, numberOf(body, "pvpBattleType"));
  // For a normal attack the key is missing altogether rather than sent as false.
  EXPECT_EQ("absent", kindOf(body->objectForKey("isEventFullForce")));
  EXPECT_TRUE(prepare->isBattleSent());
}

TEST_F(PvpPrepareSceneTest, WithFivePointsAFullAttackSendsTheFullForceFlag) {
  openPvpEvent();
  // Exactly the price of a full attack, so this checks the lower limit at which it is let through.
  setPoints(5);
  m_server.setDefaultReply(LoopbackReply::json(okReply("\"pvpBattleType\":1")));
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  prepare->onPressedFullAttack();
  pump(3);
  ASSERT_EQ(1u, battleRequests());
  CCDictionary* body = bodyOf(kBattlePath);
  ASSERT_NE(nullptr, body);
  // The check covers the kind of the value: the flag has to travel as a JSON boolean, not as a
  // number or a string.
  EXPECT_EQ("bool", kindOf(body->objectForKey("isEventFullForce")));
}

TEST_F(PvpPrepareSceneTest, TheBattleAnswerIsStoredAndThePlaybackOpensAndBackLeadsToTheTop) {
  setPoints(2);
  // The rank 9 appears nowhere in the record made by SetUp, so finding it later shows that it came
  // from this answer.
  m_server.setDefaultReply(
      LoopbackReply::json(okReply("\"pvpBattleType\":1,\"pvpUser\":{\"pvpRank\":9,\"remainingOffensePoint\":1}")));
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  EXPECT_TRUE(prepare->getBattleStartButton()->isVisible()) << "no event: the single battle button";
  prepare->backButtonClicked(nullptr);
  // back() on an empty list is undefined, so the test stops here if no scene was asked for.
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(6004, askedScenes().back()) << "before a battle went out";

  prepare->onPressedBattleStart();
  pump(4);
  // Read again from the manager after the answer, because this is a separate object that does not
  // follow later changes.
  Data::PvpGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  EXPECT_EQ(9, record.battleData.pvpUser.pvpRank);
  EXPECT_EQ(9, record.topData.pvpUser.pvpRank) << "the top answer's status is replaced";
  EXPECT_EQ(6008, askedScenes().back());
  // The same button on the same scene now leads elsewhere: 6004 before the battle request and 6000
  // once it has gone out.
  prepare->backButtonClicked(nullptr);
  EXPECT_EQ(6000, askedScenes().back()) << "after a battle went out";
}

TEST_F(PvpPrepareSceneTest, WithoutPointsOrItemsTheShopPopupKeepsTheRecordAndOpensTheShop) {
  openPvpEvent();
  // Three points are short of the five needed, and no item row is inserted, which leads to the
  // shop popup rather than the item popup.
  setPoints(3);
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  prepare->onPressedFullAttack();
  CCBPartsPopupMaster* popup = itemPopup(CCBScenePvpPrepare::kShopPopupTag);
  ASSERT_NE(nullptr, popup) << "no items: the two-button popup";
  ASSERT_NE(nullptr, popup->getTitleLabel());
  EXPECT_STREQ("BPが足りません", popup->getTitleLabel()->getString());

  // The handler is called directly with the popup, as its positive button would do.
  prepare->pressedPopupPositiveButton(popup);
  // The keep count protects the battle record across the visit to the shop, and the value below is
  // set for the shop to read.
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getPvpGameDataKeepCount());
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(10110, askedScenes().back());
}

TEST_F(PvpPrepareSceneTest, UsingWithNothingChosenSendsNothingAnItemUseRefreshesTheBalls) {
  // Without an event the single battle button is in use. It needs a point, and with none left the
  // press opens the popup instead of sending a battle.
  setPoints(0);
  giveBpItems(2);
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  prepare->onPressedBattleStart();
  CCBPartsPopupMaster* popup = itemPopup(CCBScenePvpPrepare::kItemPopupTag);
  ASSERT_NE(nullptr, popup) << "with items: the three-button popup";
  // With zero points the title says that they have run out. With three of five, in the shop test,
  // it says that they are not enough.
  EXPECT_STREQ("BPがなくなりました", popup->getTitleLabel()->getString());
  // Remembered before the press, since the history may already hold entries from opening the
  // scene.
  const size_t scenesBefore = askedScenes().size();
  prepare->pressedPopupPositiveButton(popup);
  pump(3);
  EXPECT_EQ(0u, m_server.requestCount()) << "nothing chosen: no request";
  EXPECT_EQ(scenesBefore, askedScenes().size()) << "and no scene change";

  EXPECT_EQ(0, prepare->getBattleStartButton()->getVisibleBallCount());
  // One piece of item 4, the item that giveBpItems() put in the user's stock.
  prepare->selectUseItemId(4, 1);
  prepare->pressedPopupPositiveButton(popup);
  pump(3);
  // The earlier press sent nothing, so the total is exactly one and front() below is the item
  // request.
  ASSERT_EQ(1u, m_server.requestCount());
  EXPECT_EQ(pathOf(143), m_server.requests().front().path);
  EXPECT_EQ(0, prepare->getSelectedItemId()) << "the choice is cleared";
  // The number is taken from the user's state after the answer and not written out, so the balls
  // and the record are compared with the same source.
  const int points = Work::MyUserWork().getNowPvpPoint();
  EXPECT_GT(points, 0) << "the answer's status leaves points";
  EXPECT_EQ(points, prepare->getBattleStartButton()->getVisibleBallCount()) << "the balls show them";
  Data::PvpGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  EXPECT_EQ(points, record.topData.pvpUser.remainingOffensePoint) << "and the record keeps them";
}

TEST_F(PvpPrepareSceneTest, TheOpenRecMarksToggleAndClearEachOther) {
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  testsupport::TouchSimulator finger;
  // The point is the centre of the first mark's control in the layout. Real touches are used here,
  // so the route from the control through its tag to the handler is tested too.
  finger.tap(CCPoint(100, 300));
  EXPECT_TRUE(prepare->getRecCheck()->isVisible());
  EXPECT_FALSE(prepare->getRecCameraCheck()->isVisible());
  // Choosing the second mark clears the first, so at most one of the two is shown.
  finger.tap(CCPoint(200, 300));
  EXPECT_FALSE(prepare->getRecCheck()->isVisible());
  EXPECT_TRUE(prepare->getRecCameraCheck()->isVisible());
  // A second tap on a visible mark takes it away, which leaves neither chosen.
  finger.tap(CCPoint(200, 300));
  EXPECT_FALSE(prepare->getRecCameraCheck()->isVisible());
  EXPECT_EQ(0u, m_server.requestCount()) << "nothing reads them";
}

// The one child of a round icon's mask holder.
CCNode* iconContent(CCBPartsVothCharaCircleIcon* icon) {
  // Requires exactly one child. An icon that kept its old picture when a new one was added would
  // give null here and fail the test.
  if (!icon || !icon->getMaskHolder() || icon->getMaskHolder()->getChildrenCount() != 1) return nullptr;
  return static_cast<CCNode*>(icon->getMaskHolder()->getChildren()->objectAtIndex(0));
}

TEST_F(PvpPrepareSceneTest, BothSidesShowTheirMiniCharacterInARoundIcon) {
  // The stored record is read, changed and written back, so the other values from SetUp stay. This
  // must happen before the scene opens and builds its icons.
  Data::PvpGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&record));
  record.targetUser.minivothCharacterId = 9;
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  CCBScenePvpPrepare* prepare = openScene();
  ASSERT_NE(nullptr, prepare);
  ASSERT_NE(nullptr, prepare->getPrepare());
  // The player has no mini-room leader: the vacancy image.
  auto* own = dynamic_cast<CCSprite*>(iconContent(prepare->getPrepare()->getUserIcon()));
  ASSERT_NE(nullptr, own);
  EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(CCBPartsVothCharaCircleIcon::kVacancyImage, true),
            own->getTexture());
  // The opponent's character is live (the live mask scale, not the thumbnail's).
  auto* enemy = dynamic_cast<CCClippingNode*>(iconContent(prepare->getPrepare()->getEnemyIcon()));
  ASSERT_NE(nullptr, enemy);
  EXPECT_FLOAT_EQ(CCBPartsVothCharaCircleIcon::kCharaMaskScale, enemy->getStencil()->getScale());
}

TEST_F(PvpPrepareSceneTest, TheOpponentsCardsAreFetchedBeforeThePreparation) {
  // Starts from an empty record instead of the one from SetUp, so the cards listed here are the
  // only ones to collect. No scene is needed, since the collector reads the stored record.
  Data::PvpGameData record;
  Work::PvpCard first;
  first.cardId = 11;
  // The sub card hangs on the first main card, and its id 12 must be collected along with the main
  // ids.
  first.pvpSubCardList.push_back({ "s1", 12, 0, 0, 0 });
  Work::PvpCard second;
  // Repeats the id 11. The cards to collect are thus 11, 12 and 11, and the expected result is 11
  // and 12.
  second.cardId = 11;
  record.targetUser.mainPvpCardList = { first, second };
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  EXPECT_EQ((std::vector<int> { 11, 12 }), PvpBattleResources::collectOpponentCards()) << "each card once";
}

}  // namespace
