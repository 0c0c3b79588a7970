// @file The rival panel on fixture layouts and the loopback server: the banner brings in the teams
// and the footer, attacks are tested against the battle points in hand, the item popups lead to
// the shop or to an item use answered before the attack is sent again, the potion choice sends the
// triple full attack, the escape and the attack answers, and the wish errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTeam.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpSelectItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserMinivothDeck.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Panel = CCBPartsWishPvp;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Drives the rival panel from its banner to the answer of an attack, with layouts written into the
// sandbox and replies prepared on the loopback server. A test sets the points and the item stock,
// builds the panel with panel(), prepares a reply and taps the footer. The outcome is read from
// the parsed requests, the popups found by tag, the recorded scene ids and the messages to the
// platform. The reply has to be set before the action that sends the request. Tests that build
// several panels remove each one with its popups before the next case starts.
constexpr int kRivalId = 777;
constexpr int kMaxPoints = 15;
constexpr long kRecoverSeconds = 1000;
constexpr float kFooterY = 40;
constexpr float kNormalX = 40;
constexpr float kFullX = 100;
constexpr float kTripleX = 160;
constexpr float kEscapeX = 220;
constexpr float kRewardsX = 160;
constexpr float kRewardsY = 450;
constexpr float kPotionLeftX = 60;
constexpr float kPotionRightX = 220;
constexpr float kPotionY = 300;

class Escaped : public CCBPartsWishPvpDelegate {
 public:
  void pvpEscape() override { ++count; }
  int count { 0 };
};

// A time-limited item has its own id and names the ordinary item it stands for as parent:
// expiring(401, 4, 3) is three pieces of 401 that count for potion 4. The row is zeroed first, and
// snprintf keeps the date text within its buffer.
IUserConsumeItemExpire expiring(int itemId, int parentItemId, int count) {
  IUserConsumeItemExpire row {};
  row.userId = Data::MyUserData::getMyUserId();
  row.itemId = itemId;
  row.parentItemId = parentItemId;
  row.count = count;
  std::snprintf(row.expireDatetime, sizeof row.expireDatetime, "%s", at(3600).c_str());
  return row;
}

// A potion needs two master rows with the same id, the item and its effect. potion(4, name, 5)
// stores item 4 and an effect value of 5.0, the points it gives back.
void potion(int itemId, const char* name, int points) {
  MConsumeItem item {};
  item.itemId = itemId;
  std::snprintf(item.name, sizeof item.name, "%s", name);
  std::snprintf(item.description, sizeof item.description, "%s", name);
  testsupport::insertRow(item);
  MConsumeItemEffect effect {};
  effect.itemId = itemId;
  effect.effectValue = static_cast<float>(points);
  testsupport::insertRow(effect);
}

class WishPvpPanelTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    PopupFeature::registerFeature();
    // The tables must exist before potion() inserts its rows below. MSeasonPvp stays empty, which
    // is why the panel finds no season.
    testsupport::createMasterTable<MConsumeItem>();
    testsupport::createMasterTable<MConsumeItemEffect>();
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::createMasterTable<IUser>();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserDeck>();
    testsupport::createMasterTable<IUserDeckCard>();
    testsupport::createMasterTable<IUserMinivothDeck>();
    // These are master rows, not stock: the player owns nothing until a test calls setItem or adds
    // an expiring row. Item 401 gives the same five points as item 4, and item 5 gives one.
    potion(4, "BPポーション", 5);
    potion(5, "BPドリンク", 1);
    potion(401, "期限つきBPポーション", 5);
    SceneManager::getInstance()->setInterceptHandler([this](SceneManager::SceneId id) {
      m_changes.push_back(id);
      return true;
    });
    setConfig("PVP_OFFENSE_MAX_POINT", std::to_string(kMaxPoints).c_str());
    setConfig("PVP_OFFENSE_COUNT_RECOVERY_SECONDS", std::to_string(kRecoverSeconds).c_str());
    writeLayouts();
    writePotionChoiceLayouts(kPotionLeftX, kPotionRightX, kPotionY);
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture and must not outlive it.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    WishPartsTest::TearDown();
  }
  // The layouts nest: the panel holds the preparation and the footer, the preparation holds two
  // teams, and the footer holds the gauge. Sub-files are referred to by their ".ccb" name, so a
  // renamed layout has to be changed at both ends.
  void writeLayouts() const {
    LayoutNode gauge("CCBPartsGaugePvp");
    for (int i = 1; i <= 5; ++i) gauge.child(member("CCSprite", "ccbSpriteBp" + std::to_string(i) + "_"));
    writeTimelineLayout("CCBPartsGaugePvp", gauge, { "Default Timeline" });
    LayoutNode footer(CCBPartsWishPvpFooter::kLayout);
    footer.contentSize(320, 100)
        .child(button("ccbCtlBtnBattle_", "pressedAttack:", kNormalX, kFooterY, 1))
        .child(button("ccbCtlBtnBattleFull_", "pressedAttack:", kFullX, kFooterY, 2))
        .child(button("ccbCtlBtnBattleFullTriple_", "pressedAttack:", kTripleX, kFooterY, 3))
        .child(button("ccbCtlBtnEscape_", "pressedEscape:", kEscapeX, kFooterY))
        .child(testsupport::documentSubFile("ccbPartsGaugePvp_", "CCBPartsGaugePvp.ccb"));
    // The panel test expects "in" to run once the banner has ended, so this timeline must be in
    // the layout.
    writeTimelineLayout(CCBPartsWishPvpFooter::kLayout, footer, { "Default Timeline", "in", "out" });

    LayoutNode team(CCBPartsPvpTeam::kLayout);
    team.contentSize(320, 100)
        .child(popupstest::layouts::label("ccbLabelName_"))
        .child(popupstest::layouts::label("ccbLabelWin_"))
        .child(popupstest::layouts::label("ccbLabelLose_"));
    writeTimelineLayout(CCBPartsPvpTeam::kLayout, team, { "Default Timeline", "seiretu", "Idle" });
    LayoutNode prepare(CCBPartsPvpPrepare::kLayout);
    prepare.contentSize(320, 220)
        .child(testsupport::documentSubFile("ccbPartsPvpTeamUser_", "CCBPartsPvpTeam.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpTeamEnemy_", "CCBPartsPvpTeam.ccb"));
    writeTimelineLayout(CCBPartsPvpPrepare::kLayout, prepare, { "Default Timeline", "SceneIn", "SceneOut" });

    // This button is bound to no member and carries a tag instead, unlike the footer's buttons.
    LayoutNode rewards("CCControlButton");
    rewards.tag(Panel::kBannerRewardButton)
        .position(kRewardsX, kRewardsY)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
    // The end of "show" is what brings in the teams and the footer. Without this timeline the
    // tests would have no banner run to wait for.
    writeTimelineLayout(Panel::kBannerLayout, LayoutNode("CCBPartsBasicAnim").child(rewards), { "show" });
    LayoutNode panel(Panel::kLayout);
    panel.contentSize(320, 544)
        .child(testsupport::documentSubFile("ccbPartsPvpPrepare_", "CCBPartsPvpPrepare.ccb").position(0, 200))
        .child(testsupport::documentSubFile("ccbPartsWishPvpFooter_", "CCBPartsWishPvpFooter.ccb"))
        .child(member("CCNode", "ccbNodePvpAnim_"));
    writeTimelineLayout(Panel::kLayout, panel, {});
    popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsContainerPvpSelectItem", itemPanel());
  }
  // The battle-point item panel with its two slot buttons at (70, 100) and (200, 100).
  static LayoutNode itemPanel() {
    LayoutNode root("CCBPartsContainerPvpSelectItem");
    root.contentSize(270, 200).child(member("CCSprite", "ccbSpriteItemSelect"));
    // Member names count from one while the button tags count from zero: slot 0 is
    // ccbControlButton1 at x = 70 with tag 0, slot 1 is ccbControlButton2 at x = 200 with tag 1.
    for (int slot = 0; slot < 2; ++slot) {
      const std::string n = std::to_string(slot + 1);
      const float x = slot == 0 ? 70.0f : 200.0f;
      root.child(member("CCNode", "ccbNodeCell" + n, x, 100))
          .child(member("CCNode", "ccbNodeItem" + n + "Icon"))
          .child(member("CCLabelTTF", "ccbLabelItem" + n + "Count"))
          .child(button("ccbControlButton" + n, "pressIcon:", x, 100, slot));
    }
    root.child(member("CCLabelTTF", "ccbLabelItemUseCount_"));
    return root;
  }
  // Points in hand of kMaxPoints, one coming back every kRecoverSeconds.
  static void setPoints(int points) {
    // Points are not stored as a number but follow from the time at which they will be full. For
    // setPoints(5), ten are missing, so that time is now + 10 * 1000 - 500 = now + 9500 seconds.
    // The half interval keeps the value away from a boundary: the next point is 500 seconds off,
    // so a second passing during the test changes nothing.
    const long missing = kMaxPoints - points;
    Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(
        ZelvothTime::sharedTime()->getNowTimeJST() + missing * kRecoverSeconds - kRecoverSeconds / 2);
  }
  // The user id must come back as the target of each attack request, and the name must appear on
  // the enemy team's label.
  static Work::ApiWishQuestExecuteParam rival() {
    Work::ApiWishQuestExecuteParam param;
    param.pvpTargetUser.userId = kRivalId;
    std::snprintf(param.pvpTargetUser.name, sizeof param.pvpTargetUser.name, "%s", "ライバル");
    param.pvpTargetUser.defenseWinRankCount = 6;
    param.pvpTargetUser.defenseLoseRankCount = 2;
    param.pvpTargetUserTotalPower = 12345;
    param.offenseWinCountSum = 4;
    param.offenseLoseCountSum = 3;
    return param;
  }
  // The panel added to the scene with its rival, the banner run to its end.
  Panel* panel() {
    auto* part = dynamic_cast<Panel*>(Util::loadCustomParts(Panel::kLayout, CCBPartsWishPvpBuilderLoader::loader()));
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is noted here
    // and null is returned. Callers assert on the result before they use it.
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    // The tag lets the error test find the panel among the scene's children and confirm that it
    // stayed.
    part->setTag(Panel::kSceneTag);
    part->setDelegate(&m_escaped);
    scene()->addChild(part);
    // Starts the banner. The step after it lasts 0.25 seconds against a timeline of 0.2, so the
    // footer is in and can be tapped when the panel is returned.
    part->setPvpInfo(rival());
    step(kTimelineSeconds + 0.05f);
    return part;
  }
  // The footer moves down on a tall screen.
  void tapFooter(Panel* part, float x) {
    // The button positions are in the footer's own space, so they are converted at the moment of
    // the tap and follow the footer wherever it stands.
    testsupport::TouchSimulator().tap(part->getFooter()->convertToWorldSpace(CCPoint(x, kFooterY)));
    // Lets the request go out and its answer be handled, since the tests look at both right after
    // the tap.
    pump(2);
  }
  // An absent count reads as -1, so the answer always names it.
  void answerBattle(const std::string& members = "\"normalGetCount\":0") {
    m_server.setReply(pathOf(Work::WishWork::kApiWishQuestPvpExecute), LoopbackReply::json(apitest::okReply(members)));
  }
  // The message travels in the reply body, and the tests expect the same text in a popup or in the
  // platform's error line.
  void answerBattleWith(int code, const std::string& message) {
    m_server.setReply(pathOf(Work::WishWork::kApiWishQuestPvpExecute),
                      LoopbackReply::json(apitest::codeReply(code, "\"errorMessage\":\"" + message + "\"")));
  }
  // One attack as the server saw it. Each entry in items is an item id followed by the count used.
  struct Sent {
    int type;
    int target;
    std::vector<std::pair<int, int>> items;
  };
  // Every attack request so far, from its parsed body.
  std::vector<Sent> sent() const {
    std::vector<Sent> out;
    const std::string path = pathOf(Work::WishWork::kApiWishQuestPvpExecute);
    // The number of requests of all kinds is just an upper limit for the index. Where bodyOf gives
    // no body for the attack path the index is skipped, so an item use in the log adds no entry.
    for (size_t index = 0; index < m_server.requestCount(); ++index) {
      CCDictionary* body = bodyOf(path, index);
      if (!body) continue;
      Sent entry { static_cast<int>(apitest::numberOf(body, "wishPvpExecuteType")),
                   static_cast<int>(apitest::numberOf(body, "targetUserId")),
                   {} };
      auto* list = dynamic_cast<CCArray*>(body->objectForKey("consumedItemList"));
      EXPECT_NE(nullptr, list) << "the list is always sent";
      // The expectation above does not stop the function, so the loop tests the list itself and a
      // missing one leaves the items empty.
      for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* item = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
        if (item) {
          entry.items.emplace_back(static_cast<int>(apitest::numberOf(item, "itemId")),
                                   static_cast<int>(apitest::numberOf(item, "useCount")));
        }
      }
      out.push_back(entry);
    }
    return out;
  }
  // The popups of a panel go before the panel: they call it back while they close.
  void removeWithPopups(Panel* part) const {
    // Covers the tags from 1 up to the info popup's. Popups left behind would be found by
    // popupTagged in the next case of a looping test.
    for (int tag = 1; tag <= Panel::kInfoPopupTag; ++tag) {
      if (CCNode* popup = scene()->getChildByTag(tag)) popup->removeFromParent();
    }
    part->removeFromParent();
    // A recorded scene change leaves the loading indicator up, which holds the touches back.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }
  // Hides the base fixture's function of the same name. getChildByTag gives the first child with
  // the tag, not the one added last, so this depends on earlier popups having been removed.
  CCBPartsPopupMaster* popupTagged(int tag) const {
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag));
  }
  static std::string title(CCBPartsPopupMaster* popup) {
    return popup && popup->getTitleLabel() ? popup->getTitleLabel()->getString() : "<none>";
  }
  static std::string text(CCBPartsPopupMaster* popup) {
    return popup && popup->getContainerStringLabel() ? popup->getContainerStringLabel()->getString() : "<none>";
  }
  // The panel is given the address of this object, so it belongs to the fixture and not to a
  // single helper call.
  Escaped m_escaped;
  std::vector<SceneManager::SceneId> m_changes;
};

TEST_F(WishPvpPanelTest, TheBannerBringsInTheTeamsAndTheFooter) {
  setPoints(5);
  // Built by hand because panel() would already have run the banner to its end, and the state
  // before that is checked here.
  auto* part = dynamic_cast<Panel*>(Util::loadCustomParts(Panel::kLayout, CCBPartsWishPvpBuilderLoader::loader()));
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  part->setPvpInfo(rival());
  EXPECT_EQ(kRivalId, part->getTargetUserId());
  ASSERT_NE(nullptr, part->getBanner());
  EXPECT_EQ("show", timelineOf(part->getBanner()));
  EXPECT_FALSE(part->getPrepare()->isVisible());
  EXPECT_FALSE(part->getFooter()->isVisible());
  // The season table exists but has no row, so the ordinary preparation is used, and
  // getSeasonPrepare is null further down.
  EXPECT_FALSE(part->isSeason());
  EXPECT_EQ("ライバル", std::string(part->getPrepare()->getEnemyTeam()->getNameLabel()->getString()));

  step(kTimelineSeconds + 0.05f);
  EXPECT_TRUE(part->getPrepare()->isVisible());
  EXPECT_TRUE(part->getFooter()->isVisible());
  EXPECT_EQ("in", timelineOf(part->getFooter()));
  EXPECT_EQ("SceneIn", timelineOf(part->getPrepare()));
  EXPECT_EQ(nullptr, part->getSeasonPrepare());
  // The whole list is compared, so a second sound or a repeated jingle would fail as well.
  EXPECT_EQ((std::vector<std::string> { Panel::kJingle }), effects());

  // A child added last stands at the index equal to the old count, which is how the popup is
  // fetched below without knowing its tag.
  const unsigned before = scene()->getChildrenCount();
  testsupport::TouchSimulator().tap(part->getBanner()->convertToWorldSpace(CCPoint(kRewardsX, kRewardsY)));
  ASSERT_EQ(before + 1, scene()->getChildrenCount());
  auto* popup = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildren()->objectAtIndex(before));
  ASSERT_NE(nullptr, popup);
  EXPECT_NE(nullptr, popup->getWebView());
  EXPECT_EQ(Panel::kRewardListTitle, title(popup));
  // The popup is taken out directly and not closed by one of its buttons, so the test also drops
  // the front popup touch priority itself.
  popup->removeFromParent();
  Util::removeFrontPopupTouchPriority();
}

// With no points and no stock, a normal attack sends nothing and opens popup 1. Its positive
// button asks for scene 10110 and leaves 1 as the shop data, and both are read after half a second
// has been stepped.
TEST_F(WishPvpPanelTest, NoPointsAndNoItemsLeadToTheShop) {
  setPoints(0);
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  tapFooter(part, kNormalX);
  EXPECT_TRUE(sent().empty());
  CCBPartsPopupMaster* popup = popupTagged(1);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(Panel::kNoItemsTitle, title(popup));
  EXPECT_EQ(PopupMasterTypes::kQuantityPositiveNegative, popup->getButtonQuantity());
  popup->pressedPositiveButton();
  step(0.5f);
  EXPECT_EQ((std::vector<SceneManager::SceneId> { 10110 }), m_changes);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
}

// The two cases sit on either side of the limit: 4 points open the item popup with tag 3, 5 points
// send the attack at once.
TEST_F(WishPvpPanelTest, AFullAttackNeedsFivePoints) {
  struct Case {
    int points;
    bool sentAtOnce;
  };
  for (const Case& c : { Case { 4, false }, Case { 5, true } }) {
    setPoints(c.points);
    // Without some stock the 4-point case would lead to the shop popup with tag 1 instead of the
    // item popup.
    setItem(5, 2);
    Panel* part = panel();
    ASSERT_NE(nullptr, part);
    answerBattle();
    // The request log is not cleared between the cases, so each one measures from its own starting
    // count.
    const size_t before = sent().size();
    tapFooter(part, kFullX);
    EXPECT_EQ(c.sentAtOnce ? before + 1 : before, sent().size()) << c.points;
    EXPECT_EQ(!c.sentAtOnce, popupTagged(3) != nullptr) << c.points;
    if (c.sentAtOnce) {
      // Copied by value, because sent() returns a temporary list that is gone after this
      // statement.
      const Sent last = sent().back();
      EXPECT_EQ(2, last.type);
      EXPECT_EQ(kRivalId, last.target);
      EXPECT_TRUE(last.items.empty());
      // The changes are not cleared between the cases either. A single entry therefore also shows
      // that the 4-point case changed no scene.
      EXPECT_EQ((std::vector<SceneManager::SceneId> { 15005 }), m_changes);
    }
    removeWithPopups(part);
  }
}

// Follows one chain: the tap finds no points and opens popup 2, the chosen potion is sent as an
// item use, and its answer decides whether the attack goes out. The second case answers the item
// use with an error, which must end the chain and show the server's message.
TEST_F(WishPvpPanelTest, AnItemUsedFromThePopupIsAnsweredBeforeTheAttackIsSentAgain) {
  struct Case {
    bool used;                // the item use is answered without an error
    std::string info;         // the message shown afterwards; empty: none
  };
  for (const Case& c : { Case { true, "" }, Case { false, "使えません" } }) {
    // The list of all request paths is compared below, so the previous case's requests have to go
    // first.
    m_server.clearLog();
    m_changes.clear();
    setPoints(0);
    setItem(4, 2);
    Panel* part = panel();
    ASSERT_NE(nullptr, part);
    tapFooter(part, kNormalX);
    CCBPartsPopupMaster* popup = popupTagged(2);
    ASSERT_NE(nullptr, popup);
    auto* items = dynamic_cast<CCBPartsContainerPvpSelectItem*>(popup->getContainer());
    ASSERT_NE(nullptr, items);
    EXPECT_EQ(2, items->getOwnedCount(0)) << "ordinary stock: the flag is off";
    // Picks the first slot by calling the handler directly. The slot stands for item 4, which is
    // checked before the popup is confirmed.
    items->pressIcon(items->getSlotButton(0), CCControlEventTouchUpInside);
    ASSERT_EQ(4, items->getSelectedItemId());

    m_server.setReply(pathOf(Work::ItemWork::kApiItemUse),
                      LoopbackReply::json(c.used ? apitest::okReply()
                                                 : apitest::codeReply(1, "\"errorMessage\":\"使えません\"")));
    answerBattle();
    // The prepared reply names no points, so the test sets them itself: 0 plus one potion of 5.
    // This has to come before the button press, or the repeated attack would find no points again.
    setPoints(5);  // what the answered item use leaves in hand
    popup->pressedPositiveButton();
    step(0.5f);
    // Up to two exchanges follow each other here, the item use and then the attack, so this pumps
    // twice as often as a footer tap does.
    pump(4);
    const std::string use = pathOf(Work::ItemWork::kApiItemUse);
    ASSERT_NE(nullptr, bodyOf(use));
    EXPECT_EQ(4.0, apitest::numberOf(bodyOf(use), "itemId"));
    EXPECT_EQ(1.0, apitest::numberOf(bodyOf(use), "useCount"));
    std::vector<std::string> paths;
    for (const testsupport::LoopbackRequest& request : m_server.requests()) paths.push_back(request.path);
    if (c.used) {
      // Comparing the whole list proves the order as well as the absence of further requests.
      EXPECT_EQ((std::vector<std::string> { use, pathOf(Work::WishWork::kApiWishQuestPvpExecute) }), paths);
      ASSERT_EQ(1u, sent().size());
      EXPECT_EQ(1, sent()[0].type) << "the same execute type once the item use is answered";
      EXPECT_EQ((std::vector<SceneManager::SceneId> { 15005 }), m_changes);
    } else {
      EXPECT_EQ(std::vector<std::string> { use }, paths) << "no attack without the item";
      EXPECT_EQ(c.info, text(popupTagged(Panel::kInfoPopupTag)));
    }
    removeWithPopups(part);
  }
}

// The player owns no ordinary potion here, only three of item 401, whose parent is item 4. They
// must show as 3 in slot 0 and leave that slot's button enabled, and the tap must not lead to the
// shop.
TEST_F(WishPvpPanelTest, OnlyExpiringItemsOpenTheItemPopupWithTheExpiringFlag) {
  setPoints(0);
  Data::ItemDataWork().setIUserConsumeItemExpire(expiring(401, 4, 3));
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  tapFooter(part, kFullX);
  CCBPartsPopupMaster* popup = popupTagged(3);
  ASSERT_NE(nullptr, popup);
  auto* items = dynamic_cast<CCBPartsContainerPvpSelectItem*>(popup->getContainer());
  ASSERT_NE(nullptr, items);
  EXPECT_EQ(3, items->getOwnedCount(0)) << "the time-limited stock is offered";
  EXPECT_TRUE(items->getSlotButton(0)->isEnabled());
  popup->pressedNeutralButton();
  // Gives a closing popup the time to go, so finding it afterwards means that it really stayed.
  step(0.5f);
  EXPECT_EQ(popup, popupTagged(3)) << "取り消し keeps the popup";
}

TEST_F(WishPvpPanelTest, TheTripleFullAttackSendsTheChosenPotions) {
  setPoints(7);
  setItem(4, 3);
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  tapFooter(part, kTripleX);
  // The tap itself sends nothing; the request waits for the potions to be confirmed.
  EXPECT_TRUE(sent().empty());
  CCBPartsPopupMaster* popup = popupTagged(4);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(Panel::kPotionTitle, title(popup));
  auto* potions = dynamic_cast<CCBPartsWishContainerPvpSelectItem*>(popup->getContainer());
  ASSERT_NE(nullptr, potions);
  // Two presses on item 4 raise the hand from 7 to 7 + 2 * 5 = 17 points, while one press would
  // give 12.
  for (int press = 0; press < 2; ++press) potions->itemClickedCallback(4);
  answerBattle();
  popup->pressedPositiveButton();
  step(0.5f);
  pump(2);
  ASSERT_EQ(1u, sent().size());
  EXPECT_EQ(3, sent()[0].type);
  // Both presses arrive as one entry with count 2. Three potions are owned, so this also shows
  // that the chosen count is sent and not the stock.
  EXPECT_EQ((std::vector<std::pair<int, int>> { { 4, 2 } }), sent()[0].items);
}

// Two drinks of one point bring 3 points up to 5 at most, so the choice with tag 4 is not offered.
// Popup 1 comes instead, under its own title but still with the potion container inside.
TEST_F(WishPvpPanelTest, TooFewPotionsForTheTripleFullAttackOfferTheShop) {
  setPoints(3);
  setItem(5, 2);
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  tapFooter(part, kTripleX);
  EXPECT_EQ(nullptr, popupTagged(4));
  CCBPartsPopupMaster* popup = popupTagged(1);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(Panel::kTripleShortTitle, title(popup));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsWishContainerPvpSelectItem*>(popup->getContainer()));
}

// The escape goes through the same request as the attacks, with type 4 and an empty item list. Its
// answer calls the delegate once and asks for no scene, where an answered attack asks for 15005.
TEST_F(WishPvpPanelTest, AnEscapeNeedsNoPointsAndItsAnswerStaysInTheQuest) {
  setPoints(0);
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  answerBattle();
  tapFooter(part, kEscapeX);
  ASSERT_EQ(1u, sent().size());
  EXPECT_EQ(4, sent()[0].type);
  EXPECT_TRUE(sent()[0].items.empty());
  EXPECT_EQ(1, m_escaped.count);
  EXPECT_TRUE(m_changes.empty());
}

// The answer counts as a success for the server, and the negative count alone stops the change to
// the battle scene. The default reply carries 0 and passes, so the limit lies between -1 and 0.
TEST_F(WishPvpPanelTest, ANegativeStoredMaterialCountRefusesTheReplay) {
  setPoints(3);
  Panel* part = panel();
  ASSERT_NE(nullptr, part);
  answerBattle("\"normalGetCount\":-1");
  tapFooter(part, kNormalX);
  ASSERT_EQ(1u, sent().size());
  Data::WishGameData stored;
  // Reads back what the answer left in the game data, to show that the refusal comes after storing
  // and not in place of it.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getWishGameData(&stored));
  EXPECT_EQ(-1, stored.pvpResult.normalGetCount) << "the work stored the answer first";
  EXPECT_TRUE(m_changes.empty());
  EXPECT_EQ(Panel::kBadResultText, text(popupTagged(Panel::kInfoPopupTag)));
}

// Each code is sent as the answer to a normal attack. 21000 and 22304 give platform error 2 with a
// fixed text, 29050 gives error 1000 with the server's own message, and 29011 shows that message
// in a popup and keeps the panel.
TEST_F(WishPvpPanelTest, WishErrorsGoToTheTitleStayOrGoHome) {
  struct Case {
    int code;
    std::string platform;  // what the platform was asked; empty: the panel stays
  };
  const Case cases[] = {
    { 21000, "error 2 ユーザーデータが不正なため、再取得します" },
    { 22304, "error 2 ユーザーデータが不正なため、再取得します" },
    { 29011, "" },
    { 29050, "error 1000 だめです" },
  };
  setPoints(3);
  for (const Case& c : cases) {
    Panel* part = panel();
    ASSERT_NE(nullptr, part);
    // Cleared after the panel is built, so the lines read below stem from this attack alone.
    m_platform.clear();
    answerBattleWith(c.code, "だめです");
    tapFooter(part, kNormalX);
    std::vector<std::string> errors;
    for (const std::string& line : m_platform) {
      // rfind with position 0 can match at the start of the line and nowhere else, so it works as
      // a prefix test. Other calls to the platform are left out of the comparison.
      if (line.rfind("error ", 0) == 0) errors.push_back(line);
    }
    if (c.platform.empty()) {
      EXPECT_TRUE(errors.empty()) << c.code;
      EXPECT_EQ("だめです", text(popupTagged(Panel::kInfoPopupTag))) << c.code;
      EXPECT_EQ(part, scene()->getChildByTag(Panel::kSceneTag));
    } else {
      EXPECT_EQ(std::vector<std::string> { c.platform }, errors) << c.code;
    }
    // Holds for each code: none of these errors may ask for a scene through the scene manager.
    EXPECT_TRUE(m_changes.empty()) << c.code;
    // The next case needs a fresh panel and no old info popup, or its message check could read
    // this one's text.
    removeWithPopups(part);
  }
}

}  // namespace
}  // namespace wishtest
