// @file The raid preparation scene and its rescue twin read from their development layouts: the
// content by role, the titles and the history button, the boss drawn only in view, the popups
// after a playback, and what the twin does differently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidCampaignsList.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellBoss.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellDeckForm.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"
#include "Classes/ccb/scene/raid/RaidFeature.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReversePreparation.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// Each test runs an event, writes the visit's data into the shared game data, loads the screen
// from its layout and then checks its rows, popups and requested scenes. The order matters:
// visit() and any extra flags come before open(), because the screen is built from that data.
// Results of taps are read from the kit's records, such as m_asked for scene changes and bodyOf
// for sent requests. The rescue tests reuse all of this with another event and screen class.
class RaidPreparationSceneTest : public RaidPreparationTest {
 protected:
  void SetUp() override {
    RaidPreparationTest::SetUp();
    runEvent(m_rescueEvent ? kPreparationReverseEvent : kPreparationEvent, m_rescueEvent);
  }

  // This is a reference into the shared manager, not a copy, so what a test writes here is what
  // the next opened screen reads.
  static Work::APIRaidBossAdvanceParam& advance() {
    return Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  }
  static void visit(bool finder, bool first, size_t joined = 0) {
    // The whole record is replaced first, so no flag leaks from an earlier case. Extra flags must
    // therefore be set after visit(), or they are lost.
    advance() = Work::APIRaidBossAdvanceParam();
    advance().findUserFlg = finder;
    advance().firstTimesFlg = first;
    advance().raidPoint = 3;
    advance().battleJoinUserList.resize(joined);
    // Ids start at 1, so no joined user has the id 0.
    for (size_t i = 0; i < joined; ++i) advance().battleJoinUserList[i].userId = static_cast<int>(i) + 1;
  }
  template <class Screen = CCBSceneRaidPreparation, class Loader = CCBSceneRaidPreparationBuilderLoader>
  Screen* open(int previousScene = 14005, const char* layout = "CCBSceneRaidPreparation") {
    // The previous scene must be set before the layout is loaded, since the history button and the
    // popups after a playback depend on it.
    SceneManager::getInstance()->setPreviousSceneId(previousScene);
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    // The cast gives null when the layout fails to load or builds another class, so callers assert
    // on the result before using it.
    if (!screen) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(screen);
    testsupport::advanceFrames(2);
    return screen;
  }
  CCBSceneRaidReversePreparation* openRescue(int previousScene = 14505) {
    return open<CCBSceneRaidReversePreparation, CCBSceneRaidReversePreparationBuilderLoader>(
        previousScene, "CCBSceneRaidReversePreparation");
  }
  static std::string title(CCBSceneRaidPreparation* screen) {
    CCLabelBMFont* label = screen->getInnerHeader() ? screen->getInnerHeader()->getLabelHeader() : nullptr;
    // A missing header or label gives a readable text, so a title check fails with a message
    // instead of a crash.
    return label ? label->getString() : "<none>";
  }
  // A null node counts as not shown. A negative check therefore also passes when the node does not
  // exist.
  static bool shown(CCNode* node) { return node && node->isVisible(); }

  // Only the rescue event runs.
  bool m_rescueEvent { false };
};

class RaidRescuePreparationSceneTest : public RaidPreparationSceneTest {
 protected:
  // gtest constructs the fixture before it calls SetUp, so the flag is already set when SetUp
  // picks the event to run.
  RaidRescuePreparationSceneTest() { m_rescueEvent = true; }
};

TEST_F(RaidPreparationSceneTest, TheVisitShowsRankingReliefAndAttackSlotsByRole) {
  struct Case {
    const char* who;
    bool finder;
    bool first;
    bool ranking;
    bool relief;
    bool midOnly;
  };
  const Case cases[] = {
    { "a supporter's first visit", false, true, true, false, true },
    { "the finder's first visit", true, true, false, false, false },
    { "the finder after the first attack", true, false, true, true, false },
    { "a supporter after the first attack", false, false, true, false, false },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    // The earlier case's screen is removed first, so that only one is in the scene. Pointers to it
    // must not be used after this.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    // Two joined users make the ranking count meaningful: 2 cells when the ranking shows, 0 when
    // it does not.
    visit(c.finder, c.first, 2);
    CCBSceneRaidPreparation* screen = open();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(c.ranking, screen->getRankingBelt() != nullptr);
    EXPECT_EQ(c.ranking ? 2 : 0, screen->getRankingCellCount());
    EXPECT_EQ(c.relief, screen->getReliefRow() != nullptr);
    CCBPartsRaidCellPreparationAttackButton* attack = screen->getAttackRow();
    ASSERT_NE(nullptr, attack);
    // A supporter's first visit has the single middle button, and the other visits have the left
    // and right pair. Checking all three nodes catches a layout that shows both forms at once.
    EXPECT_EQ(c.midOnly, shown(attack->getMidNode()));
    EXPECT_EQ(!c.midOnly, shown(attack->getLeftNode()));
    EXPECT_EQ(!c.midOnly, shown(attack->getRightNode()));
    EXPECT_EQ(3, attack->getRaidPoint());
  }
}

TEST_F(RaidPreparationSceneTest, TheBossCellIsOnTopOfTheStackAndAnEmptyRankingStillHasItsBelt) {
  visit(false, false, 0);
  advance().reliefPossibleFlg = true;
  advance().raidEventInfo.appearsBossNotAttackFlg = true;
  CCBSceneRaidPreparation* screen = open();
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getRankingBelt()) << "the belt comes even without entries";
  EXPECT_EQ(0, screen->getRankingCellCount());
  CCBPartsRaidCellBoss* boss = screen->getBossCell();
  ASSERT_NE(nullptr, boss);
  CCNode* container = screen->getContainer();
  ASSERT_NE(nullptr, container);
  // Y grows upwards, so a cell whose position plus height equals the container's height touches
  // the top. The comparisons below then give the order downwards: boss, attack, navigation,
  // ranking.
  EXPECT_FLOAT_EQ(container->getContentSize().height, boss->getPositionY() + boss->getContentSize().height);
  EXPECT_GT(boss->getPositionY(), screen->getAttackRow()->getPositionY());
  EXPECT_GT(screen->getAttackRow()->getPositionY(), screen->getNavigationRow()->getPositionY());
  EXPECT_GT(screen->getNavigationRow()->getPositionY(), screen->getRankingBelt()->getPositionY());
  // The new mark comes from appearsBossNotAttackFlg, set above after visit() had cleared the
  // record.
  EXPECT_TRUE(shown(screen->getNavigationRow()->getNewSprite()));
  // In cocos2d-x a lower priority number receives touches earlier.
  EXPECT_EQ(-100, screen->getNavigationRow()->getLeftButton()->getTouchPriority());

  // The list opens at its top; scrolled to its bottom (five ranking rows lower) the boss is out
  // of view and not drawn.
  CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  visit(false, false, 5);
  screen = open();
  ASSERT_NE(nullptr, screen);
  // The first screen is gone, so the boss and the container have to be fetched again from the new
  // one.
  boss = screen->getBossCell();
  container = screen->getContainer();
  CCBPartsScrollTemplateView* view = screen->getScrollView();
  ASSERT_NE(nullptr, view);
  // An offset of 0 shows the bottom of the content, so the top needs view height minus content
  // height. A view of 600 over content of 1000, for example, starts at -400.
  EXPECT_FLOAT_EQ(view->getViewSize().height - container->getContentSize().height, view->getContentOffset().y);
  testsupport::advanceFrames(1);
  EXPECT_TRUE(boss->isVisible());
  // Without animation the offset applies at once. The frame after it lets the screen update the
  // boss's visibility.
  view->setContentOffset(CCPoint(0, 0), false);
  testsupport::advanceFrames(1);
  EXPECT_FALSE(boss->isVisible());
}

TEST_F(RaidPreparationSceneTest, TheTitleFollowsTheFinderAndTheHistoryButtonShowsOnlyAfterAPlayback) {
  struct Case {
    bool finder;
    int previous;
    const char* title;
    bool history;
  };
  // The last two rows differ only in the previous scene, 14011 against 14006, which shows that the
  // playback scene alone brings up the history button.
  const Case cases[] = {
    { true, 14005, "レイドボス戦闘準備", false },
    { false, 14011, "レイドボス戦闘準備・救援中", true },
    { false, 14006, "レイドボス戦闘準備・救援中", false },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    visit(c.finder, true);
    CCBSceneRaidPreparation* screen = open(c.previous);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(c.title, title(screen));
    EXPECT_EQ(c.history, shown(screen->getBattleHistoryButton()));
    EXPECT_FALSE(shown(screen->getInnerHeader()->getBackButton()));
    // The deck's return scene is the same for all three previous scenes.
    EXPECT_EQ(14002, Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId());
  }
}

TEST_F(RaidPreparationSceneTest, BackFromAPlaybackThePointsThenEachRewardOnceThenTheReliefNotice) {
  visit(true, false);
  Work::APIRaidBossExecuteParam& battle = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  // The popup chain is driven by this battle record: the gained points, two rewards and the relief
  // flag each give it something to show.
  battle.thisTimeDamage = 900;
  battle.getSubjugationPoint = 300;
  battle.subjugationPoint = 1300;
  battle.circleMemberReliefFlg = true;
  battle.subjugationPointCompRewardList.resize(2);
  battle.subjugationPointCompRewardList[0].rewardTargetPoint = 1000;
  battle.subjugationPointCompRewardList[1].rewardTargetPoint = 1200;
  battle.subjugationPointCompRewardList[1].rewardTargetType = 2;
  CCBSceneRaidPreparation* screen = open(14011);
  ASSERT_NE(nullptr, screen);
  settle();
  std::vector<int> tags;
  for (CCBPartsPopupMaster* popup : popups()) tags.push_back(popup->getTag());
  // The tags tell the popups apart: 100 is the points, 200 a reward and 400 the relief notice.
  // Only the first is open, because each next one waits for the one before it to close.
  ASSERT_EQ((std::vector<int> { 100 }), tags);
  popups()[0]->pressedNeutralButton();
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ(200, lastPopup()->getTag());
  EXPECT_EQ((std::vector<std::string> { "受け取る", "閉じる" }), buttonTexts(lastPopup()));
  // The index already points past the reward on display, so it is 1 while the first reward is
  // open.
  EXPECT_EQ(1u, screen->getNextCompRewardIndex());

  // Closing a reward without receiving it still moves the chain on to the next one.
  lastPopup()->pressedNegativeButton();
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ(200, lastPopup()->getTag());
  EXPECT_EQ(2u, screen->getNextCompRewardIndex());
  lastPopup()->pressedNegativeButton();
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ(400, lastPopup()->getTag());
  EXPECT_EQ("サークルメンバーに救援依頼を送りました。", messageOf(lastPopup()));
  lastPopup()->pressedNeutralButton();
  settle();
  EXPECT_TRUE(popups().empty()) << "the relief notice ends the chain";
  // The index has reached the list's size, 2 of 2, so there is nothing left to show and the call
  // returns false.
  EXPECT_FALSE(screen->dispSubjugationPointCompReward()) << "each reward shows once per visit";
}

TEST_F(RaidPreparationSceneTest, ReceivingARewardOpensThePresentBoxWhoseCloseShowsTheNextRewardOnly) {
  visit(true, false);
  Work::APIRaidBossExecuteParam& battle = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  // Two rewards are needed, so that one is still waiting when the present box closes.
  battle.subjugationPointCompRewardList.resize(2);
  battle.circleMemberReliefFlg = true;
  constexpr int kUnopenedGifts = 146;
  // The reply is prepared before the popup that asks for it opens.
  replyOk(kUnopenedGifts, "\"userGiftList\":[]");
  CCBSceneRaidPreparation* screen = open(14011);
  ASSERT_NE(nullptr, screen);
  settle();
  popups()[0]->pressedNeutralButton();
  settle();
  ASSERT_EQ(200, lastPopup()->getTag());
  // The positive button is the receiving one, and it leads to the present box instead of straight
  // to the next reward.
  lastPopup()->pressedPositiveButton();
  settle();
  auto* presents = dynamic_cast<Zorvik::CCB::Parts::Popup::CCBPartsPopupGift*>(lastPopup());
  ASSERT_NE(nullptr, presents) << "the present box";
  answer();
  // The expected value comes first, so this reads as at least one request.
  EXPECT_LE(1u, sent(kUnopenedGifts)) << "it loads the unopened presents";
  presents->removePopup(PopupMasterTypes::kNeutral);
  settle();
  EXPECT_EQ(200, lastPopup()->getTag());
  EXPECT_EQ(2u, screen->getNextCompRewardIndex());
  closePopups();
  // The relief flag is set and both rewards have been shown, yet this path must end silently,
  // unlike closing the last reward in the test above.
  screen->closePopup();
  EXPECT_TRUE(popups().empty()) << "no relief notice from the present box's close";
}

TEST_F(RaidRescuePreparationSceneTest, TheRescueTwinUsesItsTitlesRowsAndScenesAndFillsTheQuestsEvent) {
  // The quest hand-over starts out cleared, so the event id found below can only have been written
  // after this point.
  Data::GameDataManager::sharedManager()->clearRaidQuestGameData();
  visit(false, true);
  CCBSceneRaidReversePreparation* screen = openRescue();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("お助け準備・救援中", title(screen));
  EXPECT_EQ(14502, Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId());
  Data::RaidQuestData quest;
  Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest);
  EXPECT_EQ(kPreparationReverseEvent, quest.eventId) << "the running event is written into the quest hand-over";
  ASSERT_NE(nullptr, screen->getAttackRow());
  EXPECT_TRUE(screen->getAttackRow()->isReverse());
  ASSERT_NE(nullptr, screen->getNavigationRow());
  EXPECT_TRUE(screen->getNavigationRow()->isReverse());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsRaidReverseCellDeckForm*>(screen->getDeckCell())) << "the class party panel";
  // Scene requests made while the screen opened are dropped, so the exact comparison below sees
  // only the tap's.
  m_asked.clear();
  screen->getDeckCell()->onSingleTapFromFrontGroup();
  // The twin asks for 14510 where the plain raid's panel asks for 14010.
  EXPECT_EQ((std::vector<int> { 14510 }), m_asked);
}

TEST_F(RaidRescuePreparationSceneTest, TheRescueTwinSendsTheRescuePartyAndGreetsFromItsOwnPlayback) {
  // The attribute picks which rescue party is used, and it must match the 2 passed to saveRaidDeck
  // below.
  Data::GameDataManager::sharedManager()->raidGameData().reverseDeckAttribute = 2;
  saveParty({ 1 }, 3);
  std::vector<IUserCard> rescue(Work::RaidWork::kFrontSlots);
  // The raid party leads with card 1 and the rescue party holds only card 3, so the id in the
  // request shows which party was sent.
  rescue[0] = boxCard(3, 103, 30, 15, 10);
  ASSERT_TRUE(Work::RaidWork().saveRaidDeck(rescue, 2));
  // The rest of the test means something only while a rescue event is running, so it stops here
  // otherwise.
  ASSERT_TRUE(Work::RaidWork::isRaidReverseEvent(Work::RaidWork::getRaidEventId()));
  replyOk(Work::RaidWork::kApiBossExecute, "\"thisTimeDamage\":10");
  visit(true, false);
  CCBSceneRaidReversePreparation* screen = openRescue(14011);
  ASSERT_NE(nullptr, screen);
  settle();
  EXPECT_TRUE(popups().empty()) << "the raid's playback is not the rescue's";
  m_asked.clear();
  tap(screen->getAttackRow()->getLeftButton());
  answer();
  CCDictionary* body = bodyOf(pathOf(Work::RaidWork::kApiBossExecute));
  ASSERT_NE(nullptr, body);
  auto* main = dynamic_cast<CCArray*>(body->objectForKey("mainUserCardIdList"));
  // Only one slot was filled, and the empty ones must not be sent, so the list holds exactly one
  // id.
  ASSERT_TRUE(main && main->count() == 1);
  EXPECT_EQ("3", Work::WorkParameter::getStringFromCCObject(main->objectAtIndex(0), ""));
  EXPECT_EQ((std::vector<int> { 14511 }), m_asked);

  // visit() is not called again and the battle record is left as it is. Only the previous scene
  // changes, from 14011 to 14511, and now the points popup appears.
  CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  screen = openRescue(14511);
  ASSERT_NE(nullptr, screen);
  settle();
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ(100, lastPopup()->getTag());
}

TEST_F(RaidPreparationSceneTest, ThePartyCellShowsTheSavedPartyAndItsFrontTapOpensThePicker) {
  saveParty({ 1 }, 3);
  visit(true, true);
  CCBSceneRaidPreparation* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsRaidCellDeckForm* cell = screen->getDeckCell();
  ASSERT_NE(nullptr, cell);
  // A plain deck cell fails this cast, which tells the two panels apart even though the twin's
  // cell is reached through the same getter.
  EXPECT_EQ(nullptr, dynamic_cast<CCBPartsRaidReverseCellDeckForm*>(cell)) << "the plain raid's panel";
  EXPECT_EQ(screen->getContainer(), cell->getParent());
  // An assertion, since reading element 0 of an empty list below would be undefined behaviour.
  ASSERT_FALSE(cell->getFrontGroup()->getInfos().empty());
  EXPECT_EQ("1", cell->getFrontGroup()->getInfos()[0].userCardId) << "the saved party's first card";
  m_asked.clear();
  cell->onSingleTapFromFrontGroup();
  EXPECT_EQ((std::vector<int> { 14010 }), m_asked);
}

TEST_F(RaidPreparationSceneTest, TheAutoFormationPickerSortsTheSavedPartyAndReloadsTheCell) {
  saveParty({ 1 }, 3);
  visit(true, false);
  CCBSceneRaidPreparation* screen = open();
  ASSERT_NE(nullptr, screen);
  ASSERT_NE(nullptr, screen->getDeckCell());
  CCControlButton* button = CCControlButton::create();
  // The tag starts at 0, so the -1 expected below proves that the handler changed it.
  button->setTag(0);
  screen->onDeckAutoFormPicker(button);
  EXPECT_EQ(-1, button->getTag());
  ASSERT_NE(nullptr, screen->getScrollPickerNode());
  EXPECT_EQ(1u, screen->getScrollPickerNode()->getChildrenCount()) << "the picker opens in its holder";

  // The text is copied into a string, so later changes to the label cannot alter the value
  // compared.
  const std::string before = screen->getDeckCell()->getSortNameLabel()->getString();
  screen->pickerClose(CCString::create("編成メニュー"), 0);
  EXPECT_EQ(before, screen->getDeckCell()->getSortNameLabel()->getString()) << "the menu row sorts nothing";
  // Row 2 is not sort type 2: the rules map it to type 3, which is what getSortType must return.
  screen->pickerClose(CCString::create("攻撃重視"), 2);
  EXPECT_EQ(3, screen->getSortType());
  EXPECT_STREQ("攻撃重視", screen->getDeckCell()->getSortNameLabel()->getString());
  // The party is read back through a new RaidWork, so this checks what was saved, and the next
  // check covers what the panel shows.
  const std::vector<IUserCard> sorted = Work::RaidWork().loadRaidDeck(0);
  EXPECT_STREQ("3", sorted.at(0).userCardId) << "offence first: the strongest card leads";
  EXPECT_EQ("3", screen->getDeckCell()->getFrontGroup()->getInfos().at(0).userCardId) << "the panel shows it";
}

TEST_F(RaidPreparationSceneTest, TheHistoryButtonAsksForTheCampaignListAndBackGoesToThePreviousScene) {
  RaidFeature::registerFeature();
  visit(false, false);
  CCBSceneRaidPreparation* screen = open(14011);
  ASSERT_NE(nullptr, screen);
  settle();
  // Arriving from a playback opens popups of its own. They are closed first, so that the front
  // popup below is the one the history button opened.
  closePopups();
  replyOk(Work::RaidWork::kApiHistoryDetailGet, "\"raidBattleHistoryDetailList\":[]");
  tap(screen->getBattleHistoryButton());
  // Calling front() on an empty vector is undefined, so an empty list is turned into null and
  // fails the assertion cleanly.
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsPopupRaidCampaignsList*>(popups().empty() ? nullptr : popups().front()));
  answer();
  CCDictionary* body = bodyOf(pathOf(Work::RaidWork::kApiHistoryDetailGet));
  ASSERT_NE(nullptr, body) << "the list asks for the boss battle's attacks";
  EXPECT_EQ(kPreparationBattle, static_cast<int>(apitest::numberOf(body, "raidBattleId")));
  closePopups();
  m_asked.clear();
  // Back returns to the previous scene given to open(), here 14011, and works without a sender.
  screen->backButtonClicked(nullptr);
  EXPECT_EQ((std::vector<int> { 14011 }), m_asked);
}

TEST_F(RaidPreparationSceneTest, OnATallScreenTheHeaderRisesAndTheListGrowsDownwards) {
  using S = devlayouts::RaidDevPreparationScene;
  struct Case {
    float frameHeight;
    float shift;
  };
  // The second row expects no shift, so it also shows that nothing is carried over from the tall
  // screen.
  const Case cases[] = { { 1136, 32 }, { 960, 0 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameHeight);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    // The frame size is set before open(), because the positions are worked out for the new
    // screen.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    visit(true, true);
    CCBSceneRaidPreparation* screen = open();
    ASSERT_NE(nullptr, screen);
    EXPECT_FLOAT_EQ(S::kHeaderY + c.shift, screen->getInnerHeader()->getPositionY());
    EXPECT_FLOAT_EQ(S::kHistoryY + c.shift, screen->getBattleHistoryButton()->getPositionY());
    // The picker's holder moves down by as much as the header moves up.
    EXPECT_FLOAT_EQ(-c.shift, screen->getScrollPickerNode()->getPositionY());
    ASSERT_NE(nullptr, screen->getScrollView());
    // The list gains the shift at both ends: 32 above and 32 below make it 64 taller on the 1136
    // screen.
    EXPECT_FLOAT_EQ(S::kScrollHeight + 2 * c.shift, screen->getScrollView()->getViewSize().height);
  }
}

}  // namespace
}  // namespace raidtest
