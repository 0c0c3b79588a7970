// @file The battle screen's actions on the fixture layout against the loopback server: the attack
// buttons by BP and life, the BP shortage popup and its items, the versus part and the scene after
// an attack, the double-up chance on coming back, the server's result codes and the menus.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpNext.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBpHealMenuBtn.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgPrepare.h"
#include "Classes/ccb/parts/gvg/GvgItemUse.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventItem.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/user/MyUserData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/gvg/GvgBattleSceneKit.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/gvg/GvgTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {
namespace {

using testsupport::advanceSeconds;

// The double-up tests register kRareMedal as an item of this event; any other item id, such as 5,
// is then not a rare medal.
constexpr int kEventId = 77;
constexpr int kRareMedal = 901;
constexpr int kItemUseApi = 143;

// Reads the file in binary mode, so its bytes reach the loopback server unchanged. A file that
// cannot be opened gives an empty string, and the test then fails at its own expectations.
std::string devReply(const std::string& file) {
  std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/gvg/" + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The helpers prepare the stored status and BP before the screen is entered, because the screen
// takes its first look from them. Most tests call the screen's handlers directly and use touches
// where the layout's binding matters.
class GvgBattleActionsTest : public GvgBattleSceneTest {
 protected:
  // The status stores its BP: the player's BP is set after it.
  CCBSceneGvgBattle* enterWithLife(int life, int bp = 5) {
    Work::APIGvgBattleStatus status = battleStatus();
    status.l = life;
    store(status);
    setBp(bp);
    return enter();
  }
  // Finds a button by its place among the children of the attack part: 1 is the normal attack, 2
  // the full one. Reordering the children in the fixture layout changes which button the tests
  // tap.
  CCNode* attackButton(bool full) const {
    CCArray* children = m_screen->getAttackButtons()->getChildren();
    return children ? dynamic_cast<CCNode*>(children->objectAtIndex(full ? 2 : 1)) : nullptr;
  }
  // Item 4 chosen in the BP popup and sent; the server answers `reply` and the player then has
  // `bpAfter`. The popup shown last.
  CCBPartsPopupMaster* useItem(CCBSceneGvgBattle* screen, const testsupport::LoopbackReply& reply, int bpAfter = 0) {
    // Opens the item popup only if the player lacks BP and holds items, so callers enter with 0 BP
    // and give items first.
    screen->atkBtnClicked();
    CCBPartsPopupMaster* items = popup();
    EXPECT_NE(nullptr, items);
    // ASSERT macros need a void function, so the failure is recorded above and the helper returns
    // early.
    if (!items) return nullptr;
    // Sets the choice directly on the screen; it must come before the positive button, which sends
    // what is chosen.
    screen->selectUseItemId(4, 1);
    m_server.setReply(pathOf(kItemUseApi), reply);
    screen->pressedPopupPositiveButton(items);
    // The loopback answer does not change the player's BP itself, so the new value is put in place
    // before pump() delivers the answer and the screen refreshes.
    setBp(bpAfter);
    pump(3);
    return popup();
  }
  // Gives an empty text for a missing popup or title label, so a comparison fails instead of
  // reading a null pointer.
  static std::string title(CCBPartsPopupMaster* popup) {
    return popup && popup->getTitleLabel() ? popup->getTitleLabel()->getString() : "";
  }
};

TEST_F(GvgBattleActionsTest, BpAndLifeDecideWhichAttacksAreOffered) {
  struct Case {
    int bp;
    int life;
    const char* look;
  };
  // A full attack needs all 5 BP and a normal one at least 1: 5 gives "onAll", 4 gives "onSingle".
  // Without life both are off whatever the BP. The heal button depends on the BP alone and is on
  // only at 0, so with 1 BP and no life it stays off.
  for (const Case& c : { Case { 5, 80, "onAll" }, Case { 4, 80, "onSingle" }, Case { 5, 0, "off" },
                         Case { 1, 0, "off" }, Case { 0, 80, "off" } }) {
    SCOPED_TRACE(std::to_string(c.bp) + "/" + std::to_string(c.life));
    CCBSceneGvgBattle* screen = enterWithLife(c.life, c.bp);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(c.look, running(screen->getAttackButtons()));
    EXPECT_EQ(c.bp == 0 ? "on" : "off", running(screen->getBpHealMenuButton()));
    // The marks fill from index 0: with 4 BP, marks 0 to 3 are visible and mark 4 is hidden.
    for (int index = 0; index < 5; ++index) EXPECT_EQ(index < c.bp, screen->getBpMark(index)->isVisible()) << index;
    screen->removeFromParent();
  }
}

// The popup follows from what the player holds: no items gives the shop offer, owned or expiring
// ones give the item list. The attack itself must not go out, since 4 BP do not pay for it.
TEST_F(GvgBattleActionsTest, AFullAttackAtFourBpOpensTheShortagePopupAndSendsNothing) {
  struct Case {
    int owned;
    int expiring;
    int tag;
    const char* title;
  };
  // Items are only added: none first, then owned ones, then expiring ones over them.
  for (const Case& c : { Case { 0, 0, GvgItemUse::kShopTag, "BPがなくなりました" },
                         Case { 3, 0, GvgItemUse::kItemsTag, "BPが足りません" },
                         Case { 0, 2, GvgItemUse::kItemsTag, "BPが足りません" } }) {
    SCOPED_TRACE(c.tag);
    if (c.owned) giveBpItems(c.owned, false);
    if (c.expiring) giveBpItems(c.expiring, true);
    CCBSceneGvgBattle* screen = enterWithLife(80, 4);
    ASSERT_NE(nullptr, screen);
    testsupport::TouchSimulator().tap(attackButton(true));
    pump(2);
    EXPECT_EQ(0u, battleRequests());
    // The screen stays busy while the popup is open, which keeps other actions out until it is
    // answered.
    EXPECT_TRUE(screen->isBusy());
    CCBPartsPopupMaster* shown = popup();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(c.tag, shown->getTag());
    EXPECT_EQ(c.title, title(shown));
    // Popup and screen are removed separately, so the next pass cannot find the old popup.
    shown->removeFromParent();
    screen->removeFromParent();
  }
}

TEST_F(GvgBattleActionsTest, TheShopPopupLeadsToTheShopAndCancellingReArmsThePoll) {
  CCBSceneGvgBattle* screen = enterWithLife(80, 0);
  ASSERT_NE(nullptr, screen);
  screen->atkBtnClicked();
  CCBPartsPopupMaster* shop = popup();
  ASSERT_NE(nullptr, shop);
  ASSERT_EQ(GvgItemUse::kShopTag, shop->getTag());
  // asked() hands over the scene requests since its last call. Calling it here drops those from
  // entering, so the next call shows only what the button caused.
  asked();
  screen->pressedPopupPositiveButton(shop);
  // The shop data is set along with the scene change; the menu test expects the same value after
  // its shop button.
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
  EXPECT_EQ(std::vector<int> { CCBSceneGvgBattle::kSceneShop }, asked());

  giveBpItems(2, false);
  CCBSceneGvgBattle* again = enterWithLife(80, 0);
  ASSERT_NE(nullptr, again);
  // The life recovery button leads to the same BP item popup as the attack when the player has 0
  // BP and holds items.
  again->pressedHealLife();
  CCBPartsPopupMaster* items = popup();
  ASSERT_NE(nullptr, items);
  ASSERT_EQ(GvgItemUse::kItemsTag, items->getTag());
  again->pressedPopupNegativeButton(items);
  EXPECT_FALSE(again->isBusy());
  EXPECT_TRUE(again->isPollScheduled());
  // The status reply is set before time moves on, as the re-armed check asks the server 0.5 s
  // later and 0.6 s are stepped.
  replyTo(Work::GvgWork::kBattleStatus, statusReply(battleStatus()));
  advanceSeconds(0.6f);
  pump(3);
  EXPECT_EQ(1u, statusRequests()) << "the check runs 0.5 s after the popup";
}

// Each outcome replaces the item popup with one message: the fixed text for a success, the
// server's errorMessage for a refusal, and the connection text when no answer arrives. Only the
// success updates the attack buttons, from "off" at 0 BP to "onAll" at 5.
TEST_F(GvgBattleActionsTest, AnItemUseSaysItWasUsedOrShowsTheServersMessageOrTheConnectionError) {
  struct Case {
    const char* name;
    testsupport::LoopbackReply reply;
    const char* message;
    int bpAfter;  // what the server's answer leaves the player
    const char* look;
  };
  const Case cases[] = {
    { "used", testsupport::LoopbackReply::json(apitest::okReply()), "使用しました", 5, "onAll" },
    { "refused", testsupport::LoopbackReply::json(apitest::codeReply(1201, "\"errorMessage\":\"使えません\"")),
      "使えません", 0, "off" },
    { "dropped", testsupport::LoopbackReply::dropped(), "通信エラーです。", 0, "off" },
  };
  giveBpItems(2, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one server log, and the check below counts exactly one send per case.
    m_server.clearLog();
    CCBSceneGvgBattle* screen = enterWithLife(80, 0);
    ASSERT_NE(nullptr, screen);
    CCBPartsPopupMaster* shown = useItem(screen, c.reply, c.bpAfter);
    EXPECT_EQ(1u, m_server.sendCount(pathOf(kItemUseApi)));
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->getContainerStringLabel());
    EXPECT_STREQ(c.message, shown->getContainerStringLabel()->getString());
    EXPECT_EQ(c.look, running(screen->getAttackButtons())) << "the BP marks are refreshed only after a use";
    // Takes the screen and its popups away together, so popup() in the next pass finds only new
    // ones.
    scene()->removeAllChildren();
  }
}

TEST_F(GvgBattleActionsTest, TheItemWorkReadsTheHeldBattlePointItemsAgainAfterAUse) {
  holdItemsOfEveryCategory();
  CCBSceneGvgBattle* screen = enterWithLife(80, 0);
  ASSERT_NE(nullptr, screen);
  // The pointer is kept across the item use: the same work object must give the shorter list
  // afterwards, without a new screen.
  Work::ItemWork* work = screen->getItemUse()->getItemWork();
  EXPECT_EQ((std::vector<int> { 8, 10 }), itemIdsOf(*work)) << "the other categories and the item not held stay out";
  // The answer spends the last of item 8.
  const std::string user = std::to_string(Data::MyUserData::getMyUserId());
  // The popup's choice is item 4 while the answer names item 8, so the list is shown to follow the
  // answer's counts. A count of 0 takes item 8 out. The entry carries the player's own id.
  useItem(screen, testsupport::LoopbackReply::json(apitest::okReply(
      "\"userConsumeItemList\":[{\"userId\":" + user + ",\"itemId\":8,\"count\":0,\"useCount\":1}]")));
  EXPECT_EQ(std::vector<int> { 10 }, itemIdsOf(*work));
}

// No request is sent here: the answer is put into the manager and the callback is called by hand,
// in the same order as after a real answer, since the callback reads the manager.
TEST_F(GvgBattleActionsTest, TheLifeRecoveryAnswerShowsTheNewLifeAndReplaysItsEntry) {
  CCBSceneGvgBattle* screen = enterWithLife(20);
  ASSERT_NE(nullptr, screen);
  Work::APIGvgBattleParam answer;
  // ml is shown as the maximum and l as the life, so the label changes from the 20 at entry to
  // "70/100".
  answer.ml = 100;
  answer.l = 70;
  answer.gh.hat = 1;
  answer.gh.uf = true;
  answer.gh.rh.un = "ミナ";
  GvgManager::sharedManager()->setApiGvgBattleParam(answer);
  // Clears the sounds of entering, so the list below holds just the one of the replayed entry.
  m_sound->clear();
  screen->callbackGvgBattleRecoverLife();
  EXPECT_FALSE(screen->isBusy());
  EXPECT_STREQ("70/100", screen->getLifeLabel()->getString());
  EXPECT_EQ("Action5_1", running(screen->getCard(false)));
  EXPECT_EQ(std::vector<std::string> { "se_gvg_03.mp3" }, sounds());
  EXPECT_TRUE(screen->isPollScheduled());
}

TEST_F(GvgBattleActionsTest, TheNormalAttackSendsAndAnAnswerWithoutOpponentOpensTheResonance) {
  replyTo(Work::GvgWork::kBattle, devReply("battle.json"));
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  // Drops the scenes asked for on entering; the check at the end expects a single one.
  asked();
  testsupport::TouchSimulator().tap(attackButton(false));
  // Busy already before the answer arrives, so a second tap cannot send another attack.
  EXPECT_TRUE(screen->isBusy());
  pump(3);
  ASSERT_EQ(1u, battleRequests());
  EXPECT_EQ(2.0, apitest::numberOf(bodyOf(pathOf(apiOf(Work::GvgWork::kBattle))), "actionType"));
  // The scene change waits a moment after the answer; 0.15 s is long enough to pass that wait.
  advanceSeconds(0.15f);
  EXPECT_EQ(std::vector<int> { 16005 }, asked());
  // The matching animation names the indicator while the attack is sent; the answer resets it.
  const std::vector<testsupport::JavaCall> names = m_java.recorder().callsTo("setIndicatorName");
  // The first two calls are read by index below, so fewer must end the test.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ("muching", names[0].arguments.at(0).asString());
  EXPECT_EQ(1, names[0].arguments.at(1).asInt());
  EXPECT_TRUE(names[1].arguments.at(0).isNull());
  EXPECT_EQ(0, names[1].arguments.at(1).asInt());
}

TEST_F(GvgBattleActionsTest, TheAttackAnswerChoosesTheNextScene) {
  struct Case {
    int opponent;
    size_t combos;
    bool won;
    int scene;
  };
  // Two or more combo entries decide first and lead to 16004, with or without an opponent. With
  // fewer, an opponent leads to 16008 and no opponent to 16005. Winning changes only the recorded
  // outcome: 1 for won, 2 for lost.
  for (const Case& c : { Case { 0, 1, true, 16005 }, Case { 0, 2, false, 16004 }, Case { 33, 1, false, 16008 },
                         Case { 33, 3, true, 16004 } }) {
    SCOPED_TRACE(c.scene);
    CCBSceneGvgBattle* screen = enterWithLife(80);
    ASSERT_NE(nullptr, screen);
    Work::APIGvgBattleParam answer;
    answer.gs.tui = c.opponent;
    answer.gs.w = c.won;
    answer.c.resize(c.combos);
    // The combo count is taken from the c of the first entry, not from the number of entries: two
    // or three entries both give 7. Each case has at least one entry, so the index is valid.
    answer.c[0].c = 7;
    answer.gh.hat = 2;
    GvgManager::sharedManager()->setApiGvgBattleParam(answer);
    asked();
    screen->callbackGvgBattle();
    EXPECT_EQ(c.won ? 1 : 2, GvgManager::sharedManager()->getLastAttackOutcome());
    // One entry in every pass: the history does not grow over the screens entered before.
    EXPECT_EQ(1u, GvgManager::sharedManager()->getGvgBattleHistoryList().size());
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    if (c.opponent != 0) {
      EXPECT_NE(nullptr, running->getChildByTag(SceneManager::kTagTouchGuard));
      bool laid = false;
      CCArray* children = screen->getChildren();
      for (unsigned i = 0; i < children->count(); ++i) laid = laid || dynamic_cast<CCBPartsGvgPrepare*>(children->objectAtIndex(i));
      EXPECT_TRUE(laid) << "the versus part goes over the screen";
      // Steps just past the end of the versus part. The scene change waits another 0.1 s, so
      // nothing may be asked for yet; the 0.15 s below pass that wait.
      advanceSeconds(kPartTimeline + 0.02f);
      EXPECT_TRUE(asked().empty()) << "0.1 s after the versus part";
    }
    advanceSeconds(0.15f);
    EXPECT_EQ(std::vector<int> { c.scene }, asked());
    if (c.combos >= 2) {
      EXPECT_EQ(7, GvgManager::sharedManager()->getComboCount());
    }
    // The indicator belongs to the shared SceneManager, not to the screen, so removing the screen
    // would not take it away before the next pass.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    screen->removeFromParent();
  }
  // Zero over all passes, because the answers were set by hand and only the callback ran.
  EXPECT_EQ(0u, battleRequests());
}

// The season versus panel's layouts, and a season running now.
class GvgSeasonVersusTest : public GvgBattleActionsTest {
 protected:
  void SetUp() override {
    GvgBattleActionsTest::SetUp();
    // With this table and a running season, the screen takes the season panel in place of
    // CCBPartsGvgPrepare, which the base fixture's attack test finds.
    testsupport::createMasterTable<MSeasonPvp>();
    testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "1" }, { "startDatetime", "2020-01-01T00:00:00" },
                                              { "endDatetime", "2099-12-31T23:59:59" },
                                              { "publicStartDatetime", "2020-01-01T00:00:00" },
                                              { "publicEndDatetime", "2099-12-31T23:59:59" } });
    using testsupport::LayoutNode;
    LayoutNode status(CCBPartsPvpSeasonPrepareStatus::kLayout);
    status.child(LayoutNode("CCNode").member("ccbNodeStatus_", kCCBTargetTypeDocumentRoot)
                     .child(LayoutNode("CCLabelTTF").member("ccbLabelName_", kCCBTargetTypeDocumentRoot))
                     .child(LayoutNode("CCLabelTTF").member("ccbLabelCrown_", kCCBTargetTypeDocumentRoot)));
    write(CCBPartsPvpSeasonPrepareStatus::kLayout, status, {});
    write(CCBPartsPvpSeasonPrepare::kVsLayout, LayoutNode(CCBPartsPvpSeasonPrepare::kVsLayout),
          { CCBPartsPvpSeasonPrepare::kRepeatTimeline });
    // The status layout is used twice, and only the member names tell the player's side from the
    // opponent's. A name that does not match the class leaves that side unbound.
    LayoutNode panel(CCBPartsPvpSeasonPrepare::kLayout);
    panel.child(testsupport::documentSubFile("ccbPartsPvpSeasonPrepareStatusMyUser_", "CCBPartsPvpSeasonPrepareStatus.ccb"))
        .child(testsupport::documentSubFile("ccbPartsPvpSeasonPrepareStatusTargetUser_",
                                            "CCBPartsPvpSeasonPrepareStatus.ccb"))
        .child(LayoutNode("CCBPartsCardThumbnail")
                   .member("ccbPartsCardThumbnailTargetUserCaptain_", kCCBTargetTypeDocumentRoot)
                   .position(280, 300))
        .child(LayoutNode("CCNode").member("ccbNodeCenterParts_", kCCBTargetTypeDocumentRoot).position(160, 240));
    write(CCBPartsPvpSeasonPrepare::kLayout, panel, { CCBPartsPvpSeasonPrepare::kBlackInTimeline });
  }
  // Writes one layout into the sandbox bundle. Each named timeline gets the length kPartTimeline,
  // which the tests' time steps are based on; an empty list writes a layout without timelines.
  void write(const std::string& name, const testsupport::LayoutNode& root, const std::vector<const char*>& timelines) const {
    testsupport::LayoutBuilder layout;
    for (const char* timeline : timelines) layout.sequence(timeline, kPartTimeline);
    layout.root(root);
    layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Counts the touch guards instead of looking one up by tag, because a lookup returns the first
  // match and cannot tell one guard from two.
  static size_t guards(CCScene* running) {
    size_t count = 0;
    CCArray* children = running->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      count += static_cast<CCNode*>(children->objectAtIndex(i))->getTag() == SceneManager::kTagTouchGuard ? 1 : 0;
    }
    return count;
  }
  // The first child of the screen that is of the given type, or null. Null is a useful answer too:
  // a test checks with it that the other versus part was not laid.
  template <class Part>
  Part* laid() const {
    CCArray* children = m_screen->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* part = dynamic_cast<Part*>(children->objectAtIndex(i))) return part;
    }
    return nullptr;
  }
};

TEST_F(GvgSeasonVersusTest, TheSeasonPanelShowsTheOpponentAsAGuildBattleThenHandsOverToThePlayback) {
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  Work::APIGvgBattleParam answer;
  answer.gs.tui = 33;
  // Two cards, the first with one sub card, make two thumbnails in the list: the second card and
  // the sub card. The first card itself is not counted in it.
  answer.gs.tud.mcl.resize(2);
  answer.gs.tud.mcl[0].ci = 21;
  answer.gs.tud.mcl[0].bsl.resize(1);
  answer.gs.tud.mcl[1].ci = 22;
  answer.c.resize(1);
  answer.gh.hat = 2;
  // The opponent's name on the panel comes from the log entry, not from the card data above.
  answer.gh.ah.eun = "ソラ";
  GvgManager::sharedManager()->setApiGvgBattleParam(answer);
  asked();
  screen->callbackGvgBattle();
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  EXPECT_NE(nullptr, running->getChildByTag(SceneManager::kTagTouchGuard));
  EXPECT_EQ(nullptr, laid<CCBPartsGvgPrepare>());
  auto* panel = laid<CCBPartsPvpSeasonPrepare>();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(CCBPartsPvpSeasonPrepare::kTypeGuildBattle, panel->getPrepareType());
  EXPECT_STREQ("ソラ", panel->getTargetStatus()->getNameLabel()->getString());
  EXPECT_STREQ("0", panel->getMyStatus()->getCrownLabel()->getString()) << "no crowns in a guild battle";
  EXPECT_EQ(2u, panel->getCardThumbnails().size()) << "the opponent's second card and the first one's sub card";

  // The settled emblem hands over: the screen's guard goes and the loading indicator, with its own
  // guard, shows.
  SceneManager* scenes = SceneManager::getInstance();
  // The loop below stops when the indicator appears, so one already showing would end it before
  // the first frame.
  ASSERT_EQ(0, scenes->getIndicatorCount());
  // Steps single frames, at most 120 or two seconds, to stop right at the handover. A larger step
  // could run past the 0.1 s wait, and the check that no scene is asked for yet would fail.
  for (int frame = 0; frame < 120 && scenes->getIndicatorCount() == 0; ++frame) advanceSeconds(1.0f / 60);
  ASSERT_EQ(1, scenes->getIndicatorCount());
  // Exactly one guard: the screen's own is gone and the indicator's is there. Two would mean that
  // the handover left the first behind.
  EXPECT_EQ(1u, guards(running));
  EXPECT_TRUE(asked().empty()) << "0.1 s after the panel";
  advanceSeconds(0.15f);
  EXPECT_EQ(std::vector<int> { 16008 }, asked());
  SceneManager::getInstance()->hideLoadingIndicatorForced();
}

// Sets up what a double-up offer depends on: a running event, and an item registered for it with
// type 2, which makes that item a rare medal.
class GvgDoubleUpEntryTest : public GvgBattleActionsTest {
 protected:
  void SetUp() override {
    GvgBattleActionsTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MEventItem>();
    testsupport::insertRow(gvgEventRow(kEventId, -3600, 3600));
    // The braces set the remaining fields to zero, so the row holds no undefined values.
    MEventItem rare {};
    rare.eventId = kEventId;
    rare.itemId = kRareMedal;
    rare.eventItemType = 2;
    testsupport::insertRow(rare);
  }
  // Back from an attack whose log entry is of the type, with one medal.
  CCBSceneGvgBattle* comeBack(int hat, bool finished, bool won, Work::BoxMedal medal) {
    // The same entry goes into the stored status and into the last attack answer. Its ah and ch
    // parts are both filled, so one helper serves each attack type, whichever part is read for it.
    Work::APIGvgBattleStatus status = battleStatus();
    Work::GvgBattleHistory entry;
    entry.hat = hat;
    entry.uf = true;
    entry.ah.f = entry.ch.f = finished;
    entry.ah.bml = entry.ch.bml = { medal };
    status.ghl = { entry };
    store(status);
    Work::APIGvgBattleParam answer;
    answer.gs.w = won;
    answer.gh = entry;
    GvgManager::sharedManager()->setApiGvgBattleParam(answer);
    // Must be set before enter(): the screen reads the flag once while it comes up and clears it,
    // and without it there is no offer.
    GvgManager::sharedManager()->setReturnedFromAttack(true);
    return enter();
  }
  static Work::BoxMedal medal(int item, int count, int rate, int nextRate) {
    Work::BoxMedal box;
    box.i = item;
    box.c = count;
    box.r = rate;
    box.nr = nextRate;
    return box;
  }
};

TEST_F(GvgDoubleUpEntryTest, OnlyAFinishingResonanceOrWonFullAttackWithARareMedalOffersIt) {
  struct Case {
    int hat;
    bool won;
    int item;
    bool offered;
  };
  // Type 3 gives an offer only when won, type 5 also when lost, and type 2 never. The last case
  // has the right type and a win, but item 5 is not the event's rare medal.
  for (const Case& c : { Case { 2, true, kRareMedal, false }, Case { 3, true, kRareMedal, true },
                         Case { 3, false, kRareMedal, false }, Case { 5, false, kRareMedal, true },
                         Case { 5, true, 5, false } }) {
    SCOPED_TRACE(c.hat);
    CCBSceneGvgBattle* screen = comeBack(c.hat, true, c.won, medal(c.item, 12, 4, 4));
    ASSERT_NE(nullptr, screen);
    // Pending, busy and the running timeline have to agree: an offer holds the screen and plays
    // its entry, and without one the screen goes straight to "idle" and can be used.
    EXPECT_EQ(c.offered, screen->isDoubleUpPending());
    EXPECT_EQ(c.offered, screen->isBusy());
    EXPECT_EQ(c.offered ? "dobulUp_in" : "idle", runningOn(screen->getAnimationManager()));
    EXPECT_FALSE(GvgManager::sharedManager()->isReturnedFromAttack()) << "the flag is read once";
    screen->removeFromParent();
  }
}

TEST_F(GvgDoubleUpEntryTest, TheBaseCountShowsInOneOrTwoDigitsAndTheChanceEndFreesTheScreen) {
  // 12 medals at rate 4 make a base count of 3, which is one digit, so the second digit is hidden.
  // The offer's next rate is 8, while the manager keeps the 4 that came with the medal.
  CCBSceneGvgBattle* screen = comeBack(5, true, false, medal(kRareMedal, 12, 4, 4));
  ASSERT_NE(nullptr, screen);
  const GvgBattleRules::DoubleUpOffer& offer = screen->getDoubleUpOffer();
  EXPECT_EQ(4, offer.resultRate);
  EXPECT_EQ(8, offer.nextRate);
  EXPECT_EQ(3, offer.baseCount);
  EXPECT_FALSE(screen->getDoubleUpMedal(2)->isVisible()) << "one digit";
  EXPECT_EQ(4, GvgManager::sharedManager()->getDoubleUpNextRate());
  // Long enough for the callback inside the entry timeline, which brings up the hint part and
  // hides the attack buttons' own hint.
  advanceSeconds(0.15f);
  EXPECT_EQ("showDouble", running(screen->getDoubleUpNext())) << "the in timeline's changeNext: shows the hint";
  EXPECT_FALSE(screen->getAttackButtons()->getHint()->isVisible());
  screen->getDoubleUpNext()->hide();
  // The own hint returns when the out timeline has ended, not at hide(), so its whole length has
  // to pass first.
  advanceSeconds(kPartTimeline + 0.05f);
  EXPECT_TRUE(screen->getAttackButtons()->getHint()->isVisible()) << "the hint's out timeline ended";
  EXPECT_EQ("", running(screen->getDoubleUpNext())) << "and is not played again";
  screen->animationEndedDoubleUpChance();
  EXPECT_FALSE(screen->isBusy());
  EXPECT_EQ("dobulUp_out", runningOn(screen->getAnimationManager()));
  // The first screen goes before the second one is entered, so only one is on the scene.
  screen->removeFromParent();

  // 24 medals at rate 1 stay 24, which needs both digits.
  CCBSceneGvgBattle* two = comeBack(5, true, false, medal(kRareMedal, 24, 1, 0));
  ASSERT_NE(nullptr, two);
  EXPECT_EQ(24, two->getDoubleUpOffer().baseCount);
  EXPECT_TRUE(two->getDoubleUpMedal(2)->isVisible());
  // The pair is centred on 0: digit 2 stands 6 to the left and digit 1 6 to the right.
  EXPECT_FLOAT_EQ(-6.0f, two->getDoubleUpMedal(2)->getPositionX());
  EXPECT_FLOAT_EQ(6.0f, two->getDoubleUpMedal(1)->getPositionX());
}

TEST_F(GvgDoubleUpEntryTest, SkippingTheChanceShowsWhatWasStoredMeanwhile) {
  CCBSceneGvgBattle* screen = comeBack(5, true, false, medal(kRareMedal, 12, 4, 4));
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(screen->isDoubleUpPending());
  EXPECT_STREQ("80/100", screen->getLifeLabel()->getString());
  // Changes only the manager. The label still shows 80 from entering and is brought up to date
  // when the chance is skipped, so the tap has to read the manager again.
  GvgManager::sharedManager()->setLife(30);
  testsupport::TouchSimulator().tap(kDoubleUpSkip);
  EXPECT_STREQ("30/100", screen->getLifeLabel()->getString());
}

TEST_F(GvgBattleActionsTest, KeptResultCodesShowTheMessageAndOthersLeadToTheEventTop) {
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  // These two codes leave the player on the screen: the message holds it busy, and closing it
  // frees the screen and arms the poll again.
  for (int code : { 24115, 24118 }) {
    SCOPED_TRACE(code);
    screen->callbackGvgError(code, "今は攻撃できません");
    EXPECT_TRUE(screen->isBusy());
    CCBPartsPopupMaster* shown = popup();
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->getContainerStringLabel());
    EXPECT_STREQ("今は攻撃できません", shown->getContainerStringLabel()->getString());
    shown->pressedNeutralButton();
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->isPollScheduled());
    advanceSeconds(0.5f);
  }
  // Sets the stored error scene to 0, so the check below can only pass through the value that
  // 24104 sets.
  SceneManager::getInstance()->changeSceneForError("", 0);
  screen->callbackGvgError(24104, "期間外です");
  EXPECT_EQ(CCBSceneGvgBattle::kSceneEventTop, SceneManager::getInstance()->getErrorNextSceneId());
}

TEST_F(GvgBattleActionsTest, TheMenuLeadsHomeToTheGachaTheShopAndTheEventTop) {
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  m_sound->clear();
  testsupport::TouchSimulator().tap(screen->getChildByTag(kMenuTag));
  EXPECT_TRUE(screen->isBusy());
  ASSERT_FALSE(sounds().empty());
  EXPECT_EQ("se_1000.mp3", sounds().front());
  CCBPartsPopupMaster* menu = popup();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ("メニュー", title(menu));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsProduceEventContainerMenu*>(menu->getContainer()));
  // Drops earlier requests, so each pass of the loop sees only the scene of its own button.
  asked();
  struct Case {
    int button;
    int scene;
  };
  for (const Case& c : { Case { 0, 1000 }, Case { 1, 4000 }, Case { 2, 10110 }, Case { 3, 16000 } }) {
    // Each button leaves the screen, so each gets a newly entered one.
    CCBSceneGvgBattle* fresh = enterWithLife(80);
    ASSERT_NE(nullptr, fresh);
    fresh->pressedMenuButton(c.button);
    EXPECT_EQ(std::vector<int> { c.scene }, asked()) << c.button;
    fresh->removeFromParent();
  }
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
}

TEST_F(GvgBattleActionsTest, TheHistoryAndBpMenuPopups) {
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  testsupport::TouchSimulator().tap(screen->getChildByTag(kHistoryTag));
  EXPECT_TRUE(screen->isBusy());
  CCBPartsPopupMaster* history = popup();
  ASSERT_NE(nullptr, history);
  EXPECT_EQ("戦歴", title(history));
  // Closing must both free the screen and arm the poll again; otherwise the status would no longer
  // be refreshed after a look at the history.
  history->pressedNeutralButton();
  EXPECT_FALSE(screen->isBusy()) << "closed with its button";
  EXPECT_TRUE(screen->isPollScheduled());
  advanceSeconds(0.4f);
  screen->pressedHealBp();
  CCBPartsPopupMaster* menu = popup();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ("BP回復メニュー", title(menu));
  // The tag is what tells this menu from the shortage popups, since the screen's button handlers
  // receive the popup itself.
  EXPECT_EQ(CCBSceneGvgBattle::kBpMenuTag, menu->getTag());
  EXPECT_TRUE(screen->isBusy());
}

TEST_F(GvgBattleActionsTest, TheBoardAndTheCircleNames) {
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  // An empty member list is a valid answer and is enough here, as the test looks at the request
  // and not at the rows.
  replyTo(Work::GvgWork::kMemberList, apitest::okReply("\"guildMemberSupportDetailList\":[]"));
  testsupport::TouchSimulator().tap(screen->getChildByTag(CCBSceneGvgBattle::kOwnGuildNameTag));
  pump(3);
  ASSERT_NE(nullptr, popup());
  popup()->removeFromParent();
  // The node passed in decides the side: the own guild's name sends guildType 1, the enemy's sends
  // 2.
  screen->pressedGuildName(screen->getChildByTag(kEnemyGuildNameTag), 0);
  pump(3);
  ASSERT_EQ(2u, sent(Work::GvgWork::kMemberList));
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(apiOf(Work::GvgWork::kMemberList)), 0), "guildType"));
  EXPECT_EQ(2.0, apitest::numberOf(bodyOf(pathOf(apiOf(Work::GvgWork::kMemberList)), 1), "guildType"));
  asked();
  // The handler does not need a sender, so null is passed.
  screen->pressedBbs(nullptr, 0);
  EXPECT_EQ(std::vector<int> { CCBSceneGvgBattle::kSceneBoard }, asked());
}

// The development layouts instead of the fixture: every member binds, and the normal attack's
// place on the screen sends the attack whose stand-in answer leads to the resonance scene.
class GvgBattleDevLayoutTest : public GvgBattleActionsTest {
 protected:
  // The development layouts are written after the base set-up, so they replace fixture layouts of
  // the same name. If writing fails, the fatal failure in SetUp keeps the test body from running.
  void SetUp() override {
    GvgBattleActionsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // The BP limit row is written again after the development files.
    testsupport::insertMaster("MConfig", { { "configKeyType", "PVP_OFFENSE_MAX_POINT" }, { "value", "5" } });
  }
};

TEST_F(GvgBattleDevLayoutTest, TheScreenBindsEveryMemberAndItsAttackLeadsToTheResonance) {
  // A member that finds no match in the layout logs this text. The count is compared with the one
  // before entering, so lines logged earlier do not matter.
  const size_t before = engine::LogRecorder::getInstance()->countContaining("function:onAssignCCBMemberVariable");
  CCBSceneGvgBattle* screen = enterWithLife(80);
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(before, engine::LogRecorder::getInstance()->countContaining("function:onAssignCCBMemberVariable"));
  EXPECT_STREQ("星の会", screen->getGuildNameLabel(false)->getString());
  EXPECT_EQ("onAll", running(screen->getAttackButtons()));
  replyTo(Work::GvgWork::kBattle, devReply("battle.json"));
  asked();
  // Taps a point on the screen instead of a child by index, so moving the normal attack in the
  // development layout breaks this test.
  testsupport::TouchSimulator().tap(CCPoint(110, 40));
  pump(3);
  ASSERT_EQ(1u, battleRequests());
  advanceSeconds(0.15f);
  EXPECT_EQ(std::vector<int> { 16005 }, asked());
}

}  // namespace
}  // namespace gvgtest
