// @file The wish quest scene over the development layouts, the loopback server and the stepped
// director: entry, the door tap and the step's answer, the fever's opening, the quest-point
// recovery, the ranking points of a finished sheet, the header roulette and the circle menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildBbs.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMember.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButton.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/scene/wish/CCBSceneWishQuest.h"
#include "Classes/ccb/scene/wish/WishFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/local/OUserWishData.h"
#include "data/user/IGuild.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "data/local/OtherDataManager.h"
#include "data/master/wish/MWishItem.h"
#include "data/master/wish/MWishVoice.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishTestSupport.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/WishQuestDevLayouts.h"

namespace wishtest {
namespace {

using testsupport::LoopbackReply;
using Quest = CCBSceneWishQuest;
using Flow = WishQuestFlow;
using P = devlayouts::WishQuestPoints;

constexpr int kMaterialId = 41;
// No MWishItem row is inserted for this id, and that absence is what makes the item a plain one in
// the drop test.
constexpr int kPlainItemId = 42;

// Shared ground for the scene tests. A test first puts its answers on the loopback server, then
// opens the scene, then lets time pass with one of the settle helpers; an answer set after its
// request has gone out comes too late.
class WishQuestSceneTest : public WishTest {
 protected:
  void SetUp() override {
    WishTest::SetUp();
    SceneConst::createInstance()->create();
    // The layouts have to be in the sandbox bundle before a test calls openScene, which loads the
    // scene by its layout name.
    for (const auto& [name, layout] : devlayouts::all()) layout.writeTo(m_sandbox.bundle(), name);
    // Open for years: the answers move the game clock to the server's time.
    constexpr long kYears = 20L * 365 * 24 * 3600;
    // Both periods start 3600 seconds in the past and end about twenty years ahead, so the event
    // is running whichever of the two is consulted.
    testsupport::insertRow(wishEvent(P::kEventId, true, -3600, kYears, -3600, kYears));
    MWishItem material {};
    material.itemId = kMaterialId;
    material.wishItemRarityType = 2;
    testsupport::insertRow(material);
    testsupport::createMasterTable<MWishVoice>();
    MWishVoice line {};
    line.eventId = P::kEventId;
    line.wishSituationType = WishCommon::kSituationItem;
    line.wishItemRarityType = 2;
    std::snprintf(line.serif, sizeof line.serif, "%s", "みつけた");
    testsupport::insertRow(line);
  }
  // The scene is dropped while the managers still exist, and the base fixture is torn down last,
  // mirroring SetUp.
  void TearDown() override {
    testsupport::resetScene();
    Data::GameDataManager::destroyInstance();
    SceneConst::destroyInstance();
    WishTest::TearDown();
  }

  // The members are a bare JSON list without outer braces, since okReply puts them into a
  // successful answer. Error answers have to be set on m_server directly.
  void replyTo(int kind, const std::string& members) {
    m_server.setReply(pathOf(kind), LoopbackReply::json(apitest::okReply(members)));
  }
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // Lets answers arrive and timelines run.
  static void settle(float seconds = 1.5f) {
    // Time moves in whole quarter seconds and rounds up: 1.5 takes six steps, 0.3 would take two.
    for (float left = seconds; left > 0; left -= 0.25f) testsupport::advanceSeconds(0.25f);
  }
  void settleWithServer(float seconds = 1.5f) { settleWatching(seconds, [] {}); }
  // The same, calling `watch` after every quarter second.
  template <class Watch>
  void settleWatching(float seconds, Watch watch) {
    for (float left = seconds; left > 0; left -= 0.25f) {
      // The server gets its turn before the clock in every step, and the watcher looks after both.
      // A state that begins and ends within one quarter second therefore goes unseen.
      pump(1);
      testsupport::advanceSeconds(0.25f);
      watch();
    }
  }

  static std::string questGet(int status, const std::string& bingo = "{\"bingoSheetCount\":1}") {
    return "\"wishQuestStatusType\":" + std::to_string(status) + ",\"bingoInfo\":" + bingo +
           ",\"rouletteInfo\":{\"storedCount\":0},\"wishGuildMemberHistoryList\":[]";
  }
  // Drop and bingo are raw JSON, so a step without a drop passes "{}". The result is again a bare
  // list, which lets a caller append members such as the level and maximum of a level-up.
  static std::string step(int resultType, const std::string& drop, const std::string& bingo = "{\"bingoSheetCount\":1}") {
    return "\"resultType\":" + std::to_string(resultType) + ",\"dropReward\":" + drop + ",\"bingoInfo\":" + bingo +
           ",\"rouletteInfo\":{\"storedCount\":0},\"wishGuildMemberHistoryList\":[]";
  }

  // Advances a single frame and does not pump the server, so a test can look at what the entry
  // does by itself. A failed load is reported with EXPECT and a null return, because ASSERT cannot
  // be used in a function that returns a value; callers check the pointer.
  Quest* openScene() {
    auto* quest = dynamic_cast<Quest*>(Util::loadCustomParts("CCBSceneWishQuest", CCBSceneWishQuestBuilderLoader::loader()));
    EXPECT_NE(nullptr, quest);
    if (!quest) return nullptr;
    scene()->addChild(quest);
    testsupport::advanceFrames(1);
    return quest;
  }
  // Entered, the quest answered with the walk open and the entrance played: status 0.
  Quest* readyScene(const std::string& bingo = "{\"bingoSheetCount\":1}") {
    // The answer must be in place before the scene opens, as the entry sends the quest request.
    replyTo(Work::WishWork::kApiWishQuestGet, questGet(1, bingo));
    Quest* quest = openScene();
    if (!quest) return nullptr;
    settleWithServer(2.0f);
    // A wrong status marks the test as failed but the scene is still returned, so later
    // expectations run too.
    EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
    return quest;
  }
  // Taps the stage's door button where the scene put it, and lets the step play.
  // Returns the statuses the scene went through, one per change.
  std::vector<int> tapDoor(Quest* quest) {
    std::vector<int> seen;
    // Looked up afresh on each call, so a tap goes to the button that is on the stage at that
    // moment.
    CCNode* holder = quest->getStage()->getButtonNode()->getChildByTag(CCBPartsWishQuest::kTagTapButton);
    auto* button = dynamic_cast<CCBPartsWishQuestButton*>(holder);
    EXPECT_NE(nullptr, button);
    if (!button) return seen;
    testsupport::TouchSimulator().tap(button->getTapButton());
    settleWatching(3.0f, [&] {
      // Recording starts a quarter second after the tap, so the ready status from before it is
      // normally absent. Repeats in a row collapse: door, door, message, popup gives three
      // entries.
      if (seen.empty() || seen.back() != quest->getStatus()) seen.push_back(quest->getStatus());
    });
    return seen;
  }
  CCBPartsPopupMaster* popupTagged(int tag) const {
    // Searches the direct children of the running scene only. The result is null both when the tag
    // is missing and when the node carrying it is not a popup.
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(tag));
  }
  // Depth-first search for a quest that the scene manager has built itself. A child that is not a
  // CCNode casts to null and ends at the first check, and a node without a child array is skipped
  // by the loop condition.
  static Quest* findQuest(CCNode* node) {
    if (!node) return nullptr;
    if (auto* quest = dynamic_cast<Quest*>(node)) return quest;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (Quest* quest = findQuest(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return quest;
    }
    return nullptr;
  }
  // Reads the stored record back from the data manager, so a test sees what was saved and not what
  // the scene displays.
  static Data::WishGameData record() {
    Data::WishGameData wish;
    Data::GameDataManager::sharedManager()->getWishGameData(&wish);
    return wish;
  }
};

TEST_F(WishQuestSceneTest, WithoutACurrentEventTheSceneLeavesForHome) {
  // SetUp has already inserted a running event, so the table is made anew to lose that row.
  testsupport::createMasterTable<MEvent>();  // emptied: no wish event
  Quest* quest = openScene();
  ASSERT_NE(nullptr, quest);
  settleWithServer(1.0f);
  EXPECT_EQ(Quest::kSceneHome, SceneManager::getInstance()->getErrorNextSceneId());
  // Without an event the scene must give up before it asks the server anything.
  EXPECT_EQ(0u, sent(Work::WishWork::kApiWishQuestGet));
  bool shown = false;
  CCArray* children = scene()->getChildren();
  // The popup is recognised by its text among the scene's direct children, since the test has no
  // tag to look for.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    CCLabelTTF* text = popup ? popup->getContainerStringLabel() : nullptr;
    if (text && text->getString() == std::string("イベントを終了しました。\nご参加ありがとうございました。")) shown = true;
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(quest->getHeader()->isVisible());
}

TEST_F(WishQuestSceneTest, AnUnfinishedStepEmptiesTheOpenedChestsOnEntry) {
  Data::OUserWishData* opened = Data::OtherDataManager::sharedManager()->getOUserWishData();
  OUserWishTreasureOpen row {};
  row.event_id = P::kEventId;
  row.treasure_idx = 2;
  ASSERT_TRUE(opened->saveOUserWishTreasureOpen(row));
  // A false flag stands for a step that was started and never answered. Together with the saved
  // chest it forms the state left by an interrupted session.
  CCUserDefault::sharedUserDefault()->setBoolForKey(Quest::kExecuteDoneKey, false);
  replyTo(Work::WishWork::kApiWishQuestGet, questGet(1));
  Quest* quest = openScene();
  ASSERT_NE(nullptr, quest);
  // Checked after one frame and without pumping the server, so the clearing belongs to the entry
  // and not to the quest answer.
  EXPECT_TRUE(opened->getOUserWishTreasureList(P::kEventId).empty());
  // The default passed here is false, so the expectation holds only if the entry really wrote
  // true.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(Quest::kExecuteDoneKey, false));
  EXPECT_FLOAT_EQ(P::kEndMsgDelay, quest->getEndMsgDelay());
}

// Reached through the scene manager from the replay's basic scene, as the game does.
TEST_F(WishQuestSceneTest, EntryFromTheRivalReplayShowsTheResultAndSendsNoQuestRequest) {
  WishFeature::registerFeature();
  replyTo(Work::WishWork::kApiWishQuestGet, questGet(1));
  testsupport::resetScene();
  // The fixture's scene is replaced by one that carries the replay's id, because changeScene takes
  // the previous scene from what is running. The quest's choice of entry depends on that id, which
  // is why it is asserted before anything else.
  testsupport::startScene(BasicScene::create(Flow::kRivalReplaySceneId));
  SceneManager::getInstance()->changeScene(Quest::kSceneId, false);
  settleWithServer(1.0f);
  ASSERT_EQ(Flow::kRivalReplaySceneId, SceneManager::getInstance()->getPreviousSceneId());
  Quest* quest = findQuest(CCDirector::sharedDirector()->getRunningScene());
  ASSERT_NE(nullptr, quest);
  EXPECT_EQ(Flow::kStatusRivalResult, quest->getStatus());
  auto* result = dynamic_cast<CCBPartsWishPvpResult*>(quest->getEventNode()->getChildByTag(Quest::kTagRivalResult));
  ASSERT_NE(nullptr, result);
  // An answer is ready on the server, so a count of zero means the scene did not ask. The first
  // request goes out once the result is closed below.
  EXPECT_EQ(0u, sent(Work::WishWork::kApiWishQuestGet));
  quest->endWishPvpResult(result);
  settleWithServer(1.0f);
  EXPECT_EQ(1u, sent(Work::WishWork::kApiWishQuestGet));
  EXPECT_EQ(nullptr, quest->getEventNode()->getChildByTag(Quest::kTagRivalResult));
}

// One drop and whether its announcement is expected; the item id alone decides the path.
struct DropCase {
  int itemId;
  bool announced;
};

class WishQuestDropTest : public WishQuestSceneTest, public ::testing::WithParamInterface<DropCase> {};

// The door's item ends in the item popup; a wish material is announced first by the line of
// situation 1 with the material's rarity (the only line there is has rarity 2).
TEST_P(WishQuestDropTest, AnItemBehindTheDoorIsAnnouncedOnlyWhenItIsAWishMaterial) {
  const DropCase c = GetParam();
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  replyTo(Work::WishWork::kApiWishQuestExecute,
          step(3, "{\"rewardType\":1,\"rewardId\":" + std::to_string(c.itemId) + ",\"count\":2}"));
  const std::vector<int> seen = tapDoor(quest);
  EXPECT_EQ(1u, sent(Work::WishWork::kApiWishQuestExecute));
  // The answered step has set the flag back to true, so the next entry will not treat it as
  // interrupted.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(Quest::kExecuteDoneKey, false));
  EXPECT_NE(nullptr, popupTagged(Quest::kTagItemPopup));
  // The message status comes between door and popup for the material alone. The whole sequence is
  // compared, so an extra or missing stop fails as well.
  const std::vector<int> announced { Flow::kStatusOpenDoor, Flow::kStatusMessage, Flow::kStatusItemPopup };
  const std::vector<int> plain { Flow::kStatusOpenDoor, Flow::kStatusItemPopup };
  EXPECT_EQ(c.announced ? announced : plain, seen);
  EXPECT_EQ(c.announced, quest->getMsgWindow()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Drops, WishQuestDropTest,
                         ::testing::Values(DropCase { kPlainItemId, false }, DropCase { kMaterialId, true }));

TEST_F(WishQuestSceneTest, TheFeverOpeningPlaysOncePerFever) {
  // Far ahead: the answers set the game clock to the server's time.
  const std::string end = "2099-01-01T00:00:00";
  const std::string fever = "{\"bingoSheetCount\":1,\"feverFlg\":true,\"feverEndDate\":\"" + end + "\"}";
  Quest* quest = readyScene(fever);
  ASSERT_NE(nullptr, quest);
  EXPECT_TRUE(quest->isFeverShown());
  ASSERT_NE(nullptr, quest->getFeverEffect());
  // The tag tells which answer last touched the effect: the quest answer here, the step's answer
  // after the door tap.
  EXPECT_EQ(Quest::kTagFeverByGet, quest->getFeverEffect()->getTag());
  // The fever's end date is what gets remembered as shown. A fever with the same end counts as the
  // same one, also for a newly opened scene.
  EXPECT_EQ(end, CCUserDefault::sharedUserDefault()->getStringForKey(Quest::kFeverShowedKey));
  // The second answer of the same fever keeps the effect looping.
  replyTo(Work::WishWork::kApiWishQuestExecute, step(1, "{}", fever));
  tapDoor(quest);
  EXPECT_EQ(Quest::kTagFeverByExecute, quest->getFeverEffect()->getTag());
  // The tag has changed, yet the node still has a single child: the effect was taken over and not
  // added a second time.
  EXPECT_EQ(1, quest->getAnimNode()->getChildrenCount());
  // Leaving and coming back before the end: at once in the loop, the answer not held back.
  quest->removeFromParent();
  replyTo(Work::WishWork::kApiWishQuestGet, questGet(1, fever));
  Quest* again = openScene();
  ASSERT_NE(nullptr, again);
  // One second is shorter than the two that readyScene allows, so a replayed opening that held
  // back the answer would leave the status at loading.
  settleWithServer(1.0f);
  EXPECT_TRUE(again->isFeverShown());
  ASSERT_NE(nullptr, again->getFeverEffect());
  EXPECT_NE(Flow::kStatusLoading, again->getStatus()) << "the entrance started without waiting for an opening";
}

class WishQuestNoPointsTest : public WishQuestSceneTest, public ::testing::WithParamInterface<bool> {};

// Runs once with three pieces of item 1 in stock and once with none. The stock is set before the
// scene opens, and exactly one of the two popups may appear.
TEST_P(WishQuestNoPointsTest, ADoorTapWithoutQuestPointsOffersItemsOrTheShop) {
  const bool items = GetParam();
  if (items) setItem(1, 3);
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  // Set directly because replyTo always wraps its members in a successful answer, while this one
  // has to carry an error code.
  m_server.setReply(pathOf(Work::WishWork::kApiWishQuestExecute),
                    LoopbackReply::json(apitest::codeReply(Quest::kCodeNoQuestPoint, "\"errorMessage\":\"クエPが足りません\"")));
  tapDoor(quest);
  // The tap does send its request; the shortage is learned from the server's code.
  EXPECT_EQ(1u, sent(Work::WishWork::kApiWishQuestExecute));
  EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
  EXPECT_EQ(items, popupTagged(Quest::kTagNoQuestPointItems) != nullptr) << "使用する";
  EXPECT_EQ(!items, popupTagged(Quest::kTagNoQuestPointShop) != nullptr) << "購買部";
  // This code is handled inside the scene, so no error transition may be scheduled.
  EXPECT_EQ(SceneConst::kSceneIdNone, SceneManager::getInstance()->getErrorNextSceneId());
}

INSTANTIATE_TEST_SUITE_P(Items, WishQuestNoPointsTest, ::testing::Bool());

TEST_F(WishQuestSceneTest, ASuccessfulItemUseReportsTheRecovery) {
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  // Called directly in place of a real item use, so no request or server answer is involved.
  quest->ApiConnectResponse();
  CCBPartsPopupMaster* popup = popupTagged(Quest::kTagInfoPopup);
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_EQ(std::string("回復しました"), popup->getContainerStringLabel()->getString());
}

TEST_F(WishQuestSceneTest, AFinishedSheetsRankingPointsShowOnce) {
  replyTo(Work::WishWork::kApiWishQuestGet, questGet(1, "{\"bingoSheetCount\":1,\"totalRankingPoint\":120}"));
  Quest* quest = openScene();
  ASSERT_NE(nullptr, quest);
  settleWithServer(2.0f);
  EXPECT_NE(nullptr, popupTagged(Quest::kTagRankingPoint));
  // The stored points go to 0 once they are shown, which is what keeps a later return to ready
  // from showing them again.
  EXPECT_EQ(0, record().currentBingo.totalRankingPoint);
  EXPECT_NE(Flow::kStatusReady, quest->getStatus()) << "the popup holds the return to ready";
  // The next return to ready shows nothing.
  scene()->removeChildByTag(Quest::kTagRankingPoint);
  // With the popup removed by hand, the end of the zoom-out is reported to drive the scene through
  // its return to ready a second time.
  quest->wishQuestAnimationEnded(CCBPartsWishQuest::kEndZoomOut);
  EXPECT_EQ(nullptr, popupTagged(Quest::kTagRankingPoint));
  EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
}

TEST_F(WishQuestSceneTest, TheOwnLastBingoPlaysItsClearingBeforeTheRankingPoints) {
  Data::WishGameData wish;
  wish.ownLastBingoFlg = true;
  wish.previousBingo.totalRankingPoint = 50;
  // Stored before the scene opens, so the entry finds the flag and the old sheet's 50 points
  // already in the record.
  Data::GameDataManager::sharedManager()->setWishGameData(&wish);
  replyTo(Work::WishWork::kApiWishQuestGet, questGet(1));
  Quest* quest = openScene();
  ASSERT_NE(nullptr, quest);
  bool clearing = false;
  bool rankingFirst = false;
  settleWatching(2.0f, [&] {
    // The clearing is looked for before the popup, so both turning up in the same quarter second
    // does not count as the wrong order. Only a popup seen before any clearing sets rankingFirst.
    if (quest->getEventNode()->getChildByTag(Quest::kTagBingoMenuLastBingo)) clearing = true;
    if (!clearing && popupTagged(Quest::kTagRankingPoint)) rankingFirst = true;
  });
  EXPECT_TRUE(clearing);
  EXPECT_FALSE(rankingFirst);
  EXPECT_FALSE(record().ownLastBingoFlg);
}

TEST_F(WishQuestSceneTest, TheHeaderRouletteWithNothingStockedOpensTheHelpPage) {
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  // The second number is the stock that decides: 3 and 0 leads to the help page, 0 and 1 opens the
  // wheel. The help page leaves the status at ready, so the next press is accepted without closing
  // it.
  quest->pressedWishHeaderRoulette(Work::RouletteInfo { 3, 0 });
  EXPECT_NE(nullptr, popupTagged(Quest::kTagRouletteHelp));
  EXPECT_EQ(nullptr, quest->getEventNode()->getChildByTag(Quest::kTagRoulette));
  EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
  quest->pressedWishHeaderRoulette(Work::RouletteInfo { 0, 1 });
  EXPECT_NE(nullptr, quest->getEventNode()->getChildByTag(Quest::kTagRoulette));
  EXPECT_EQ(Flow::kStatusRoulette, quest->getStatus());
}

TEST_F(WishQuestSceneTest, TheCircleMenuSwitchesTabsAndClosesBackToReady) {
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  quest->pressedMessageAreaText();
  EXPECT_EQ(Flow::kStatusGuildMenu, quest->getStatus());
  auto* menu = dynamic_cast<CCBPartsWishGuildMenu*>(quest->getEventNode()->getChildByTag(Quest::kTagGuildMenu));
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(CCBPartsWishGuildMenu::kModeMember, menu->getMode());
  EXPECT_NE(nullptr, menu->getMember());
  EXPECT_EQ(nullptr, menu->getBbs()) << "the board is made on its first showing";
  // The button of the tab on show is disabled and the other enabled; the pair swaps with the mode.
  EXPECT_FALSE(menu->getMemberButton()->isEnabled());
  EXPECT_TRUE(menu->getBbsButton()->isEnabled());
  // The tab pictures are mirrored for the member mode and unmirrored for the board, where the
  // scale returns to 1.
  EXPECT_FLOAT_EQ(-1.0f, menu->getTabLeft()->getScaleX());
  EXPECT_FLOAT_EQ(-1.0f, menu->getTabRight()->getScaleX());
  testsupport::TouchSimulator().tap(menu->getBbsButton());
  settleWithServer(0.5f);
  EXPECT_EQ(CCBPartsWishGuildMenu::kModeBbs, menu->getMode());
  ASSERT_NE(nullptr, menu->getBbs());
  EXPECT_TRUE(menu->getBbsNode()->isVisible());
  EXPECT_FALSE(menu->getMemberNode()->isVisible());
  EXPECT_FALSE(menu->getBbsButton()->isEnabled());
  EXPECT_FLOAT_EQ(1.0f, menu->getTabLeft()->getScaleX());
  menu->pressedCloseButton(nullptr, 0);
  // Closing takes the menu out of the event node, so the menu pointer must not be used from here
  // on.
  EXPECT_EQ(nullptr, quest->getEventNode()->getChildByTag(Quest::kTagGuildMenu));
  EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
}

// The circle board inside the menu: one row per response with the board list's heights, and a
// deletion only after "はい" for the response chosen last.
TEST_F(WishQuestSceneTest, TheCircleBoardAsksBeforeDeletingOnlyTheLastChosenResponse) {
  testsupport::createMasterTable<IGuild>();
  IGuild guild {};
  std::snprintf(guild.guildId, sizeof guild.guildId, "%s", "g-7");
  // The board takes its circle id from this stored guild, and the request body is checked for the
  // same "g-7" further down.
  Data::GuildDataWork().setIGuild(guild);
  std::string longComment;
  // Twelve times five characters makes a comment of 60, long enough to need several lines.
  for (int i = 0; i < 12; ++i) longComment += "あいうえお";
  const std::string board =
      "\"bbsTopic\":{\"bbsTopicId\":\"t-1\"},\"bbsResponseList\":["
      "{\"bbsResponseId\":\"r1\",\"ownerUserId\":5,\"comment\":\"やあ\",\"updateDatetime\":\"2026-12-30T10:00:00\"},"
      "{\"bbsResponseId\":\"r2\",\"ownerUserId\":6,\"comment\":\"" + longComment + "\",\"updateDatetime\":\"2026-12-30T10:05:00\"}],"
      "\"bbsResponseOwnerUserList\":[{\"userId\":5,\"name\":\"ミナ\",\"partnerCardId\":1001},{\"userId\":6,\"name\":\"ソラ\"}]";
  m_server.setReply(pathOf(Work::GuildWork::kBbsGet), LoopbackReply::json(apitest::okReply(board)));
  m_server.setReply(pathOf(Work::GuildWork::kBbsDelete), LoopbackReply::json(apitest::okReply(board)));
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // This way in opens the menu on the board at once, so getBbs is already set without a tab
  // change.
  quest->menuBbsTapped();
  settleWithServer(1.0f);
  auto* menu = dynamic_cast<CCBPartsWishGuildMenu*>(quest->getEventNode()->getChildByTag(Quest::kTagGuildMenu));
  ASSERT_NE(nullptr, menu);
  CCBPartsWishGuildBbs* bbs = menu->getBbs();
  ASSERT_NE(nullptr, bbs);
  EXPECT_EQ("g-7", bbs->getGuildId());
  EXPECT_EQ("g-7", apitest::textOf(bodyOf(pathOf(Work::GuildWork::kBbsGet)), "guildId"));
  CCArray* rows = bbs->getList()->getTableList();
  ASSERT_NE(nullptr, rows);
  ASSERT_EQ(2u, rows->count());
  // Returns -1 when the row or its height is missing or has another type, so the comparison fails
  // cleanly instead of dereferencing null.
  auto height = [&](unsigned index) {
    auto* row = dynamic_cast<CCDictionary*>(rows->objectAtIndex(index));
    auto* value = row ? dynamic_cast<CCString*>(row->objectForKey("cellHeight")) : nullptr;
    return value ? value->floatValue() : -1.0f;
  };
  EXPECT_FLOAT_EQ(CCBPartsListCommunityTopicBBS::cellHeightFor("やあ"), height(0));
  EXPECT_FLOAT_EQ(CCBPartsListCommunityTopicBBS::cellHeightFor(longComment), height(1));
  EXPECT_GT(height(1), 72.0f) << "a comment of several lines makes a higher row";

  bbs->deleteBtnClicked("r1");
  CCBPartsPopupMaster* ask = popupTagged(CCBPartsWishGuildBbs::kTagDeletePopup);
  ASSERT_NE(nullptr, ask);
  ASSERT_NE(nullptr, ask->getContainerStringLabel());
  EXPECT_EQ(std::string("本当に削除しますか？"), ask->getContainerStringLabel()->getString());
  ask->pressedNegativeButton();
  settleWithServer(1.0f);
  // Refusing must send nothing, although r1 had already been chosen.
  EXPECT_EQ(0u, sent(Work::GuildWork::kBbsDelete)) << "いいえ";
  bbs->deleteBtnClicked("r2");
  // Each question is a popup of its own, so the pointer from the refused one is not reused.
  ask = popupTagged(CCBPartsWishGuildBbs::kTagDeletePopup);
  ASSERT_NE(nullptr, ask);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  ask->pressedPositiveButton();
  settleWithServer(1.0f);
  // Asserted because the next line reads the body of that request. It must name r2: the later
  // choice has replaced r1.
  ASSERT_EQ(1u, sent(Work::GuildWork::kBbsDelete));
  EXPECT_EQ("r2", apitest::textOf(bodyOf(pathOf(Work::GuildWork::kBbsDelete)), "bbsResponseId"));
  EXPECT_TRUE(bbs->getPendingDelete().empty()) << "the chosen response is forgotten once sent";
}

TEST_F(WishQuestSceneTest, ALevelUpShowsItsTextThenThePopupAndClosingItReturnsToReady) {
  Quest* quest = readyScene();
  ASSERT_NE(nullptr, quest);
  // The level and the new maximum sit beside the step's other members, which is why they are
  // appended to the bare list.
  replyTo(Work::WishWork::kApiWishQuestExecute, step(2, "{}") + ",\"level\":13,\"maxVital\":120");
  const std::vector<int> seen = tapDoor(quest);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(Flow::kStatusLevelUp, seen.back());
  EXPECT_EQ(nullptr, quest->getAnimNode()->getChildByTag(Quest::kTagLevelUpText)) << "the text has played";
  ASSERT_NE(nullptr, popupTagged(Quest::kTagLevelUpPopup));
  // The footer already holds the answer's maxVital of 120 while the popup is still open, so the
  // refill does not wait for its closing.
  EXPECT_EQ(120, quest->getFooter()->getQuep()) << "the quest points are full at once";
  // A touch at the place of the popup's neutral button, so this also covers the touch reaching the
  // popup above the scene. No server pumping follows, as the return to ready needs no answer.
  testsupport::TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
  settle(1.0f);
  EXPECT_EQ(nullptr, popupTagged(Quest::kTagLevelUpPopup));
  EXPECT_EQ(Flow::kStatusReady, quest->getStatus());
}

}  // namespace
}  // namespace wishtest
