// @file The development raid event on the road home: the download scene over the stand-in's replies fills the raid tables, the home answer's boss makes the badge's mode, the party form opens the card picker, the found boss's preparation sends an attack, and its playback taps, skips and reaches the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"
#include "Classes/ccb/scene/raid/RaidFeature.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckForm.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelect.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FeatureServices.h"
#include "tests/mypage/StandInRoadKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace {

class RaidRoadTest : public roadtest::StandInRoadTest {
 protected:
  RaidRoadTest() : StandInRoadTest(300) {}
  void SetUp() override {
    StandInRoadTest::SetUp();
    testsupport::advanceFrames(1);
  }
  // The order matters. The intercept handler is cleared before its manager is released, so the
  // scene manager keeps no handler that is gone. replaceScene takes effect on the next frame, so a
  // frame has to pass before the managers and the scene table go, or the old scene would leave
  // without them.
  void TearDown() override {
    if (m_scene) m_scene->removeFromParent();
    m_scene = nullptr;
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    // The base scenes leave while the managers still exist.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    SceneInterceptManager::releaseManager();
    SceneConst::destroyInstance();
    FeatureServices::get().reset();
    StandInRoadTest::TearDown();
  }
  // Looks through all the requests the server has recorded, so it tells that a path was asked for
  // at least once, not how often or when. It also says nothing about the answer having been
  // handled.
  bool sent(const std::string& path) const {
    const auto& requests = m_server.requests();
    return std::any_of(requests.begin(), requests.end(), [&](const auto& request) { return request.path == path; });
  }

  // The running base scene of the id, once it has entered; null otherwise.
  static BasicScene* runningScene(int id) {
    auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    // The id alone is not enough: the new scene can be running while the change is still under
    // way. A next scene id of -1 marks the change as finished, and until then this returns null,
    // which suits a runUntil condition.
    return scene && scene->getSceneId() == id && SceneManager::getInstance()->getNextSceneId() == -1 ? scene : nullptr;
  }
  // Downloads, then reaches home with the home answer's raid block.
  void reachHome() {
    m_scene = dynamic_cast<CCBSceneDownloading*>(
        Util::loadCustomParts("CCBSceneDownloading", CCBSceneDownloadingBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_scene);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
    // Scene 1000 being asked for marks the end of the download. The second wait needs both the
    // request and the boss flag, since a request that was sent has not yet been answered.
    ASSERT_TRUE(runUntil([] { return SceneManager::getInstance()->getNextSceneId() == 1000; }));
    ASSERT_TRUE(runUntil([this] { return sent("/mypage/top2/") && Data::GameDataManager::sharedManager()->isRaidBossAppear(); }));
    m_scene->removeFromParent();
    m_scene = nullptr;
  }
  // Home as a base scene of the scene table, on a tall screen, with the intercept manager as at launch.
  static void runHome() {
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    SceneInterceptManager::releaseManager();
    SceneInterceptManager::registerWith(SceneManager::getInstance());
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(1000));
    testsupport::advanceFrames(1);
    SceneManager::getInstance()->setCurrentSceneId(1000);
    SceneManager::getInstance()->setNextSceneId(-1);
  }

  // The download scene while it hangs under the running scene, which holds it as a child. It is
  // set back to null once removed, and TearDown removes it if a test stopped halfway.
  CCBSceneDownloading* m_scene { nullptr };
};

// Repeats the start of reachHome() instead of calling it, because the tables are checked between
// the two waits: the event, quest and boss rows must be there from the download, before the home
// answer adds its raid block.
TEST_F(RaidRoadTest, TheRoadHomeBringsTheDevelopmentEventAndANewBoss) {
  m_scene = dynamic_cast<CCBSceneDownloading*>(
      Util::loadCustomParts("CCBSceneDownloading", CCBSceneDownloadingBuilderLoader::loader()));
  ASSERT_NE(nullptr, m_scene);
  CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
  ASSERT_TRUE(runUntil([] { return SceneManager::getInstance()->getNextSceneId() == 1000; }));
  EXPECT_EQ(devlayouts::RaidDevEvent::kEventId, Work::RaidWork::getRaidEventId());
  EXPECT_TRUE(Work::RaidWork::isEnableRaidEvent());
  EXPECT_FALSE(Work::RaidWork::isRaidReverseEvent(devlayouts::RaidDevEvent::kEventId));
  EXPECT_EQ(1, rowCount("MRaidQuest"));
  EXPECT_EQ(1, rowCount("MRaidBoss"));

  // The home answer hands its raid block over.
  ASSERT_TRUE(runUntil([this] { return sent("/mypage/top2/") && Data::GameDataManager::sharedManager()->isRaidBossAppear(); }));
  const Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(devlayouts::RaidDevEvent::kBossId, data->getRaidBossID());
  // The mode is worked out from four flags of the home answer: a boss, whether it is new, a relief
  // request, and whether that is new.
  EXPECT_EQ(CCBPartsRaidNoticeBtn::eMODE_NEW_BOSS,
            CCBPartsRaidNoticeBtn::modeFor(data->isRaidBossAppear(), data->isRaidNewBoss(), data->isRaidReliefRequest(),
                                           data->isRaidNewReliefRequest()));
}

TEST_F(RaidRoadTest, TheQuestListOpensWithTheDevelopmentQuest) {
  RaidFeature::registerFeature();
  reachHome();
  runHome();
  // The versions the home answer announced are the ones the road has just stored.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // The quest scenes take their event from this record. Home's own button is not tapped here, so
  // the record is filled by hand before the scene change.
  Data::RaidQuestData quest;
  quest.eventId = Work::RaidWork::getRaidEventId();
  Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);

  // Only asks for the change. The scene is usable once runningScene() returns it, and its screen
  // is then given another second before the rows are read.
  SceneManager::getInstance()->changeScene(14004, false);
  ASSERT_TRUE(runUntil([] { return runningScene(14004) != nullptr; }));
  testsupport::advanceSeconds(1.0f);
  auto* select = dynamic_cast<CCBSceneRaidQuestSelect*>(runningScene(14004)->getLayoutRoot());
  ASSERT_NE(nullptr, select);
  ASSERT_EQ(1u, select->getQuestData().questList.size());
  // Rows are tagged by their index, so tag 0 is the first and, with one quest in the list, the
  // only row.
  auto* row = dynamic_cast<CCBPartsCellRaidQuest*>(select->getContainer()->getChildByTag(0));
  ASSERT_NE(nullptr, row);
  EXPECT_STREQ("第1話", row->getTitleLabel()->getString());
  EXPECT_TRUE(sent("/raid/quest/list/"));
  EXPECT_TRUE(row->getQuestButton()->isEnabled());

  // The row's button starts the quest: the quest prefetch, then the walk. Every answer announces
  // the school resources again; the road has no such download, so the announcement is dropped.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  row->getQuestButton()->sendActionsForControlEvents(CCControlEventTouchUpInside);
  ASSERT_TRUE(runUntil([] { return runningScene(14005) != nullptr; }));
  EXPECT_TRUE(sent("/raid/quest/get/"));
  testsupport::advanceSeconds(1.0f);
  auto* walk = dynamic_cast<CCBSceneRaidQuest*>(runningScene(14005)->getLayoutRoot());
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(CCBSceneRaidQuest::kPopupNone, walk->getPopupKind());

  // One tap: the step's answer is a boss, whose arrival leads to the preparation.
  walk->getScreenButton()->sendActionsForControlEvents(CCControlEventTouchDown);
  walk->getScreenButton()->sendActionsForControlEvents(CCControlEventTouchUpInside);
  ASSERT_TRUE(runUntil([this] { return sent("/raid/quest/execute2/"); }));
  ASSERT_TRUE(runUntil([walk] { return walk->getStatus() == RaidQuestRules::kStatusRaid; }));
  // The announcement is dropped after the step has been answered and before the preparation is
  // asked for. Any earlier, and the step's own answer would have brought it back.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // Looks for the preparation in the history and does not wait for it to run, as this test is
  // about the walk leading there.
  ASSERT_TRUE(runUntil([] {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::find(ids.begin(), ids.end(), 14002) != ids.end();
  }));
  // The battle id came with the step's answer. Tests that skip the walk set the same 9001 by hand.
  EXPECT_EQ(9001, Data::GameDataManager::sharedManager()->raidGameData().raidBattleId);
}

TEST_F(RaidRoadTest, ThePartyFormOpensAndAFrontTapOpensTheCardPicker) {
  RaidFeature::registerFeature();
  reachHome();
  runHome();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  SceneManager::getInstance()->changeScene(14008, false);
  ASSERT_TRUE(runUntil([] { return runningScene(14008) != nullptr; }));
  testsupport::advanceSeconds(1.0f);
  auto* form = dynamic_cast<CCBSceneRaidDeckForm*>(runningScene(14008)->getLayoutRoot());
  ASSERT_NE(nullptr, form);
  ASSERT_NE(nullptr, form->getDeckCell());
  // The form has named itself as the place to return to, so the picker opened from it leads back
  // to the form.
  EXPECT_EQ(14008, Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId());
  CCBPartsThumb* first = form->getDeckCell()->getFrontGroup()->getThumb(1);
  ASSERT_NE(nullptr, first);
  // No party was saved in this test, so a card in the first place shows that the form composed a
  // party by itself.
  EXPECT_NE(0u, first->getCardId()) << "a missing party file is composed from the card box";

  testsupport::TouchSimulator().tap(first);
  ASSERT_TRUE(runUntil([] { return runningScene(14010) != nullptr; }));
  testsupport::advanceSeconds(1.0f);
  auto* picker = dynamic_cast<CCBSceneRaidDeckSelectCard*>(runningScene(14010)->getLayoutRoot());
  ASSERT_NE(nullptr, picker);
  // The first check is that the card box reached the picker, the second that the composed party
  // arrived as its selection.
  EXPECT_FALSE(picker->getContainer()->getThumbnailInfos().empty());
  EXPECT_FALSE(picker->getSelected().empty());
}

// Leaving a scene group clears that group's record. The test makes sure this affects the quest
// record but not the boss being fought, which the preparation still needs when the player comes
// back from the picker.
TEST_F(RaidRoadTest, ThePickerBetweenPreparationsClearsTheQuestRecordAndKeepsTheRaidBlock) {
  RaidFeature::registerFeature();
  reachHome();
  runHome();
  // The preparation as if it were running, with its boss and the quest record it came from.
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(14002));
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setCurrentSceneId(14002);
  SceneManager::getInstance()->setNextSceneId(-1);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->clearDownLoadGameData();
  // The event id must not be 0 here, or the cleared record could not be told from one that was
  // never filled.
  Data::RaidQuestData quest;
  quest.eventId = Work::RaidWork::getRaidEventId();
  data->setRaidQuestGameData(&quest);
  data->raidGameData().raidBattleId = 9001;
  // The picker's back button goes to this scene. With the party form's id in it, the way back to
  // the preparation would not be tested.
  data->setRaidDeckReturnSceneId(14002);

  SceneManager::getInstance()->changeScene(14010, false);
  ASSERT_TRUE(runUntil([] { return runningScene(14010) != nullptr; }));
  Data::RaidQuestData left;
  data->getRaidQuestGameData(&left);
  EXPECT_EQ(0, left.eventId) << "group 23 is cleared on the way to group 22";
  EXPECT_EQ(9001, data->raidGameData().raidBattleId);

  testsupport::advanceSeconds(1.0f);
  auto* picker = dynamic_cast<CCBSceneRaidDeckSelectCard*>(runningScene(14010)->getLayoutRoot());
  ASSERT_NE(nullptr, picker);
  // Calls the handler directly with a null sender; the return scene, not the sender, decides where
  // it leads.
  picker->backButtonClicked(nullptr);
  ASSERT_TRUE(runUntil([] { return runningScene(14002) != nullptr; }));
  EXPECT_EQ(9001, data->raidGameData().raidBattleId) << "the raid block is not a group's record";
}

// Follows one attack through four scenes: the preparation, the attack request, the playback and
// the result. The battle id and the party are set by hand in place of the quest walk and the deck
// screens.
TEST_F(RaidRoadTest, TheFoundBossesPreparationSendsTheNormalAttackAndOpensThePlayback) {
  RaidFeature::registerFeature();
  reachHome();
  runHome();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // The party as the deck screens would have saved it: the player's first two cards.
  std::vector<IUserCard> party = Data::CardDataWork().getIUserCardListAllFromUserCard();
  // Checked before the list is cut, because resize(2) on a shorter list would quietly add empty
  // cards.
  ASSERT_GE(party.size(), 2u);
  party.resize(2);
  // The second resize fills the list up with empty cards to the full number of front places, so
  // the saved party has two cards followed by empty places.
  party.resize(Work::RaidWork::kFrontSlots);
  ASSERT_TRUE(Work::RaidWork().saveRaidDeck(party, 0));
  // The preparation asks the server about this battle, so the id has to be there before the scene
  // change.
  Data::GameDataManager::sharedManager()->raidGameData().raidBattleId = 9001;

  SceneManager::getInstance()->changeScene(14002, false);
  ASSERT_TRUE(runUntil([] { return runningScene(14002) != nullptr; }));
  // The request belongs to the change itself, so it has been sent by the time the preparation is
  // running.
  EXPECT_TRUE(sent("/raid/boss/advance/"));
  testsupport::advanceSeconds(1.0f);
  auto* preparation = dynamic_cast<CCBSceneRaidPreparation*>(runningScene(14002)->getLayoutRoot());
  ASSERT_NE(nullptr, preparation);
  CCBPartsRaidCellPreparationAttackButton* attack = preparation->getAttackRow();
  ASSERT_NE(nullptr, attack);
  // The finder's first visit: the normal and full attacks, no first attack, no ranking.
  EXPECT_FALSE(attack->getMidNode()->isVisible());
  EXPECT_TRUE(attack->getLeftNode()->isVisible());
  EXPECT_EQ(nullptr, preparation->getRankingBelt());
  EXPECT_EQ(5, attack->getRaidPoint());

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // The left button is the normal attack. The announcement was dropped just before, so that it
  // does not hold up the change to the playback.
  attack->getLeftButton()->sendActionsForControlEvents(CCControlEventTouchUpInside);
  ASSERT_TRUE(runUntil([this] { return sent("/raid/boss/execute/"); }));
  ASSERT_TRUE(runUntil([] {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::find(ids.begin(), ids.end(), 14011) != ids.end();
  }));
  // Both values come from the attack's answer. They must be stored by the time the playback is
  // asked for, since it replays this result and decides nothing itself.
  EXPECT_EQ(3000, Data::GameDataManager::sharedManager()->raidGameData().bossExecute.thisTimeDamage);
  EXPECT_EQ(2u, Data::GameDataManager::sharedManager()->raidGameData().bossExecute.subjugationPointCompRewardList.size());

  // The playback: the tap starts the replay, the skip jumps to the win and the result follows.
  ASSERT_TRUE(runUntil([] { return runningScene(14011) != nullptr; }));
  auto* playback = dynamic_cast<CCBSceneRaidBoss*>(runningScene(14011)->getLayoutRoot());
  ASSERT_NE(nullptr, playback);
  // The screen button stays disabled until the playback is ready to start, and a tap before that
  // would be lost. The loading indicator is then taken down by force, because the following taps
  // are real touches on the screen.
  ASSERT_TRUE(runUntil([playback] { return playback->getScreenButton()->isEnabled(); }));
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  testsupport::TouchSimulator().tap(playback->getScreenButton());
  testsupport::advanceFrames(1);
  EXPECT_FALSE(playback->getScreenButton()->isEnabled()) << "one tap starts the replay";
  ASSERT_TRUE(playback->getSkipButton()->isVisible());
  // The skip button is on show once the replay has started. One frame after the tap the boss gauge
  // is already at 0, so the fight is not played out step by step.
  testsupport::TouchSimulator().tap(playback->getSkipButton());
  testsupport::advanceFrames(1);
  EXPECT_EQ(0, playback->getBossGauge()->getValue());
  // The result scene is asked for after the win, some frames later, so its id is awaited in the
  // history.
  ASSERT_TRUE(runUntil([] {
    const auto& ids = SceneManager::getInstance()->getHistory().ids();
    return std::find(ids.begin(), ids.end(), 14003) != ids.end();
  }));
}

// The tap on the opening does not play the story here. It hands a record to the story scene, and
// the test reads that record.
TEST_F(RaidRoadTest, TheStoryListPlaysTheDevelopmentEventsOpening) {
  RaidFeature::registerFeature();
  reachHome();
  runHome();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  SceneManager::getInstance()->changeScene(14007, false);
  ASSERT_TRUE(runUntil([] { return runningScene(14007) != nullptr; }));
  testsupport::advanceSeconds(0.5f);
  auto* list = dynamic_cast<CCBSceneRaidEventStory*>(runningScene(14007)->getLayoutRoot());
  ASSERT_NE(nullptr, list);
  CCBPartsRaidEventStory* content = list->getContent();
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(devlayouts::RaidDevEvent::kEventId, content->getEventId());
  EXPECT_FALSE(content->getEndingButton()->isEnabled()) << "the development event runs";
  // The opening button lies one level down, inside one of the content's children, so each child is
  // asked for the tag until one has it. It stays null when none does, and the assertion after the
  // loop catches that.
  CCNode* opening = nullptr;
  CCArray* children = content->getChildren();
  for (unsigned i = 0; children && i < children->count() && !opening; ++i) {
    auto* node = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    opening = node ? node->getChildByTag(CCBPartsRaidEventStory::kTagOpening) : nullptr;
  }
  ASSERT_NE(nullptr, opening);
  testsupport::TouchSimulator().tap(opening);
  // Accepts the story scene as asked for or as already running, because the change may finish
  // between two looks.
  ASSERT_TRUE(runUntil([] { return SceneManager::getInstance()->getNextSceneId() == 150 || runningScene(150); }));
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(5010001u, novel.novelId);
  // The list names itself both as the scene it came from and as the next one, so the player lands
  // on the story list again after the opening.
  EXPECT_EQ(14007, novel.fromSceneId);
  EXPECT_EQ(14007, novel.nextSceneId);
}

}  // namespace
