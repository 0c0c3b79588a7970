// @file The raid quest walk from its development layout: the cost check, each answer's replay, holding, auto play, fever, sounds and the single scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/produceEvent/CCBPartsProduceEventContainerMenu.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRadeQuestBG.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRadeReverseQuestBG.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseUserParameter.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuest.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupFeature.h"
#include "data/master/MDataManager.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/master/raid/MRaidBoss.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/ItemDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FeatureServices.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace raidtest {
namespace {

constexpr int kEvent = 501;
constexpr int kQuest = 1;
constexpr int kCharacter = 10;
// The record takes this as the price of a step and the answer as the points spent, so kCost and
// kCost - 1 are the two sides of the affordability check: 5 points can pay, 4 cannot.
constexpr int kCost = 5;
constexpr int kCommonBoss = 1;
// The ids double as rarity types in SetUp, so boss 2 gets rarity 2, which the walk reports as
// rare, and boss 1 gets rarity 1, which it does not.
constexpr int kRareBoss = 2;

using R = RaidQuestResultData;

// Fixture that plays the server's part by hand. A test opens a walk, presses the screen button,
// checks getRequestCount() to see whether a step was sent, then passes a made-up answer to the
// callback and advances the frames to watch the replay. A step stays unanswered until the test
// answers it, so the state between request and answer can be checked too.
class RaidQuestSceneTest : public RaidPartsTest {
 protected:
  // The base fixture goes first because the layouts are written into its bundle folder. A fatal
  // failure here makes gtest skip the test body, so a layout that could not be written shows up as
  // such and not as a null screen later.
  void SetUp() override {
    RaidPartsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    addRaidEvent(kEvent, true);
    insertRow("MCharacterStandImage", { { "characterId", std::to_string(kCharacter) }, { "costumeType", "1" },
                                         { "poseType", "1" }, { "imagePath", "chara_10.png" } });
    writeImage("chara_10.png", 100, 200);
    // Each boss id is used as its own rarity, which gives the boss test one ordinary and one rare
    // row to tell apart.
    for (int boss : { kCommonBoss, kRareBoss }) {
      MRaidBoss row;
      row.bossId = boss;
      row.rarityType = boss;
      Data::MDataManager::sharedManager()->getMRaidData()->setMRaidBoss(row);
    }
    // Chosen to differ from the vital the tests put in the record (50, 5 or 4), so a check can
    // tell whether a figure came from the record or from the player's own data.
    setPlayerVital(100);
    // The user defaults are one shared object, so an auto play choice left by an earlier test
    // would make a walk start stepping by itself. Event id 0 matches no event used here.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("autoPlayRaidEventIdKey", 0);
    CCUserDefault::sharedUserDefault()->setBoolForKey("autoPlayRaidFlgKey", false);
  }

  // The player's quest points as the user data holds them (fully recovered).
  static void setPlayerVital(int vital) {
    // Writes the maximum alone; the tests then read the same number back as the current points,
    // for example 60 after setPlayerVital(60).
    Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus()->maxVital = vital;
  }

  // A complete record for one quest in which only the current points vary. A test that needs fever
  // or a full card box changes the returned copy before opening the walk.
  static Data::RaidQuestData record(int vital) {
    Data::RaidQuestData data;
    data.eventId = kEvent;
    data.raidQuestId = kQuest;
    data.characterId = kCharacter;
    data.costumeType = 1;
    data.poseType = 1;
    data.vital = vital;
    data.maxVital = 100;
    data.exp = 40;
    data.nextLevelExp = 100;
    data.vitalCost = kCost;
    data.expPerStep = 5;
    data.raidPoint = 2;
    data.cardCount = 3;
    data.maxCardCount = 10;
    MRaidQuest row;
    row.eventId = kEvent;
    row.raidQuestId = kQuest;
    // The quest list, the open flags and the boss counts get one entry each, all for the single
    // quest kQuest.
    data.questList = { row };
    data.openFlags = { true };
    data.bossCounts = { 0 };
    return data;
  }

  // The walk of that layout, entered with the record.
  template <class Screen, class Loader>
  Screen* openWalk(const char* layout, const Data::RaidQuestData& data) {
    // The record has to be in the game data before the layout is loaded and the screen enters,
    // because the screen is given no record directly.
    Data::GameDataManager::sharedManager()->setRaidQuestGameData(&data);
    // The cast gives null both when the layout does not load and when its root is of another
    // class, so callers check the result with ASSERT_NE before using it.
    auto* screen = dynamic_cast<Screen*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    scene()->addChild(screen);
    // One frame passes so that the work done on entering is over before a test presses anything.
    testsupport::advanceFrames(1);
    return screen;
  }
  CCBSceneRaidQuest* open(const Data::RaidQuestData& data) {
    return openWalk<CCBSceneRaidQuest, CCBSceneRaidQuestBuilderLoader>("CCBSceneRaidQuest", data);
  }
  CCBSceneRaidReverseQuest* openRescue(const Data::RaidQuestData& data) {
    return openWalk<CCBSceneRaidReverseQuest, CCBSceneRaidReverseQuestBuilderLoader>("CCBSceneRaidReverseQuest", data);
  }

  // Home and the other ways out fetch before they open: the changes asked land in `asked`
  // instead, until the test ends.
  static void hearChanges(std::vector<int>& asked) {
    // Returning true reports the change as handled, so the target scene is not opened. The vector
    // is captured by reference and has to live for as long as a change can be asked.
    SceneManager::getInstance()->setInterceptHandler([&asked](int id) {
      asked.push_back(id);
      return true;
    });
  }
  // The scene manager and the feature services are shared between tests and may hold lambdas that
  // point at a test's local variables, so both are reset here before the base fixture is taken
  // down.
  void TearDown() override {
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    FeatureServices::get().reset();
    RaidPartsTest::TearDown();
  }

  // Frames until the walk shows the popup of that kind; false when it never does.
  static bool untilPopup(CCBSceneRaidQuest* screen, int kind) {
    // The check comes before the frame advances, so the function returns on the very frame where
    // the popup was first seen. The tests that measure 1.2 s and 0.65 s from the popup depend on
    // this. A popup that is already open costs no frame.
    for (int frame = 0; frame < 600; ++frame) {
      if (screen->getPopupKind() == kind) return true;
      testsupport::advanceFrames(1);
    }
    return false;
  }

  // The answer to one step, with amounts that agree with record(): 5 points spent, 5 experience, 2
  // raid points. Tests add the boss, drop or fever fields themselves. The type goes into a fixed
  // array, so snprintf is bounded by the array's size and ends it with a zero.
  static Work::APIRaidQuestExecuteParam step(const char* type) {
    Work::APIRaidQuestExecuteParam param;
    std::snprintf(param.resultType, sizeof param.resultType, "%s", type);
    param.eventId = kEvent;
    param.raidQuestId = kQuest;
    param.maxVital = 100;
    param.decreaseVital = kCost;
    param.addExp = 5;
    param.raidPoint = 2;
    param.level = 3;
    return param;
  }

  // Calls the handler directly, without a hit test. Until release() is called the button counts as
  // held, and a held button sends further steps and closes popups by itself, so a test that wants
  // one single step must release right away.
  static void touchDown(CCBSceneRaidQuest* screen) { screen->pressedScreen(screen->getScreenButton(), CCControlEventTouchDown); }
  static void release(CCBSceneRaidQuest* screen) { screen->pressedScreen(screen->getScreenButton(), CCControlEventTouchUpInside); }

  // Collects the texts in the fixed order positive, negative, neutral, whatever their places on
  // screen. Hidden buttons and buttons without a label are left out, so an expected list states
  // exactly what the player can choose.
  static std::vector<std::string> buttonTexts(CCBPartsPopupMaster* popup) {
    std::vector<std::string> texts;
    for (auto type : { PopupMasterTypes::kPositive, PopupMasterTypes::kNegative, PopupMasterTypes::kNeutral }) {
      CCBPartsPopupButton* button = popup->getButton(type);
      if (button && button->isVisible() && button->getButtonLabel()) texts.push_back(button->getButtonLabel()->getString());
    }
    return texts;
  }
  // Open popups of the level up ("続ける" / "マイページ"); the failed request's own popup aside.
  size_t levelUpPopups() const {
    size_t count = 0;
    for (CCBPartsPopupMaster* popup : popups()) {
      // The whole list must match, so a popup with a third visible button or with other texts is
      // not counted.
      if (buttonTexts(popup) == std::vector<std::string> { "続ける", "マイページ" }) ++count;
    }
    return count;
  }
  // Counts exact file names among the effects recorded since the last clearEffects(). Tests that
  // loop over cases clear the record, or the count would grow from round to round.
  size_t played(const std::string& file) const {
    const std::vector<std::string> all = effects();
    return static_cast<size_t>(std::count(all.begin(), all.end(), file));
  }
};

// Checks both sides of the cost: 5 points against a cost of 5 send the step, 4 points send none
// and lead to the popup.
TEST_F(RaidQuestSceneTest, VitalEqualToTheCostSendsTheStepAndOneBelowLeadsToTheOutOfPointsPopup) {
  CCBSceneRaidQuest* enough = open(record(kCost));
  ASSERT_NE(nullptr, enough);
  EXPECT_EQ(0, bindingErrors());
  // A simulated touch at the button's centre, unlike touchDown(), also shows that the button can
  // be reached on screen and that its events are bound to the walk.
  const CCPoint button = testsupport::TouchSimulator::worldCenterOf(enough->getScreenButton());
  testsupport::TouchSimulator touch;
  touch.down(button);
  EXPECT_EQ(1, enough->getRequestCount());
  EXPECT_EQ(RaidQuestRules::kButtonPushAdvance, enough->getButtonAnime());
  touch.up(button);
  EXPECT_EQ(RaidQuestRules::kButtonNormalAdvance, enough->getButtonAnime());
  enough->removeFromParent();

  CCBSceneRaidQuest* shortOf = open(record(kCost - 1));
  ASSERT_NE(nullptr, shortOf);
  // The button already offers recovery on entry, before the first press, because 4 is below the
  // cost of 5.
  EXPECT_EQ(RaidQuestRules::kButtonNormalRecovery, shortOf->getButtonAnime());
  touchDown(shortOf);
  EXPECT_EQ(0, shortOf->getRequestCount());
  EXPECT_EQ(RaidQuestRules::kStatusMessageWait, shortOf->getStatus());
  EXPECT_EQ(RaidQuestRules::kSituationOutOfPoints, shortOf->getSituation());
  EXPECT_STREQ("　", shortOf->getMessage().text);
  EXPECT_EQ(2, shortOf->getMessage().faceId);
  // Time for the out-of-points message to pass; the popup opens after it, not at the press.
  testsupport::advanceSeconds(3);
  ASSERT_EQ(CCBSceneRaidQuest::kPopupQuestPoint, shortOf->getPopupKind());
  ASSERT_EQ(1u, popups().size());
  // No recovery items: the shop or home.
  EXPECT_EQ((std::vector<std::string> { "購買部", "マイページ" }), buttonTexts(popups()[0]));
  // The positive button is the shop here, and the shop is scene 10100. With a recovery item in the
  // bag the same button uses the item instead, as the item tests below show.
  popups()[0]->pressedPositiveButton();
  testsupport::advanceSeconds(1);
  EXPECT_EQ(10100, askedScenes().back());
}

TEST_F(RaidQuestSceneTest, APlainStepAnimatesFromThePreviousRecordAndWaitsBeforeTheNextTap) {
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  touchDown(screen);
  // Released before the answer, so the second request at the end can come from the second tap
  // alone and not from a hold.
  release(screen);
  screen->getRaidQuestExecuteApiCallback(step("NORMAL"));
  // The replay needs both ends: the record from before the step, 50, and the new one. The new
  // figure is the player's own 100 and not 50 - 5 = 45, so the points are read from the user data
  // and not worked out from the cost.
  EXPECT_EQ(50, screen->getPreviousData().vital);
  EXPECT_EQ(100, screen->getQuestData().vital);  // the player's points after the step
  EXPECT_EQ(CCBPartsRadeQuestBG::eANIME_TYPE_ONESTEP, screen->getBackground()->getAnimeType());
  EXPECT_EQ(RaidQuestRules::kStatusTapWait, screen->getStatus());
  // The tap wait has a pause of its own: at 0.3 s it is still in step 1, at 0.4 s it has reached
  // step 2, where the next tap is accepted.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1, screen->getStep());
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(2, screen->getStep());
  touchDown(screen);
  EXPECT_EQ(2, screen->getRequestCount());
}

TEST_F(RaidQuestSceneTest, HeldStepsWalkOnceThenDashAndTheReleaseStops) {
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  touchDown(screen);  // held on
  // The animation for each answer in turn while the button is held: a single step first, then a
  // dash for as long as the hold goes on.
  const int expected[] = { CCBPartsRadeQuestBG::eANIME_TYPE_ONESTEP, CCBPartsRadeQuestBG::eANIME_TYPE_DASH,
                           CCBPartsRadeQuestBG::eANIME_TYPE_DASH };
  for (int held = 0; held < 3; ++held) {
    SCOPED_TRACE(held);
    // Counts 1, 2 and 3 at the top of the rounds: the press sends the first step, and the 0.5 s
    // after each answer is enough for the hold to send the next.
    ASSERT_EQ(held + 1, screen->getRequestCount()) << "the hold sends the next step by itself";
    screen->getRaidQuestExecuteApiCallback(step("NORMAL"));
    EXPECT_EQ(expected[held], screen->getBackground()->getAnimeType());
    testsupport::advanceSeconds(0.5f);
  }
  // Letting go changes the background to idle and the button to its normal look at once, without
  // waiting for a frame.
  release(screen);
  EXPECT_EQ(CCBPartsRadeQuestBG::eANIME_TYPE_IDLE, screen->getBackground()->getAnimeType());
  EXPECT_EQ(RaidQuestRules::kButtonNormalAdvance, screen->getButtonAnime());
}

TEST_F(RaidQuestSceneTest, ABossIsStoredAndLeadsOnceToThePreparation) {
  struct Case {
    int bossId;
    bool rare;
    const char* jingle;
  };
  for (const Case& c : { Case { kCommonBoss, false, "jingle_raid_raidboss_appear.mp3" },
                         Case { kRareBoss, true, "jingle_raid_r_raidboss_appear.mp3" } }) {
    SCOPED_TRACE(c.bossId);
    // Both rounds ask for the same scene, 14002, so the change left by the first round is cleared
    // before the second walk opens.
    SceneManager::getInstance()->setNextSceneId(-1);
    CCBSceneRaidQuest* screen = open(record(50));
    ASSERT_NE(nullptr, screen);
    touchDown(screen);
    Work::APIRaidQuestExecuteParam boss = step("BOSS");
    boss.encountBossId = c.bossId;
    // Gives 701 and 702, so the battle id found in the shared game data must belong to this
    // round's answer.
    boss.raidBattleId = 700 + c.bossId;
    screen->getRaidQuestExecuteApiCallback(boss);
    EXPECT_EQ(700 + c.bossId, Data::GameDataManager::sharedManager()->raidGameData().raidBattleId);
    EXPECT_EQ(c.rare, screen->getResult().rareBoss);
    testsupport::advanceSeconds(3);
    EXPECT_EQ(RaidQuestRules::kStatusRaid, screen->getStatus());
    EXPECT_EQ(1u, played(c.jingle));
    // Ends the boss's appearance by hand; the walk asks for the battle preparation at that point
    // and counts as leaving from then on.
    screen->endRaidInEffect();
    EXPECT_TRUE(screen->isLeaving());
    EXPECT_EQ(14002, askedScenes().back());
    // Leaving blocks every later change and request.
    const size_t changes = askedScenes().size();
    screen->pressedMenuButton(0);
    touchDown(screen);
    EXPECT_EQ(changes, askedScenes().size());
    EXPECT_EQ(1, screen->getRequestCount());
    // The screen and the recorded sounds are dropped so that the next round has one walk on the
    // scene and counts its own jingle from zero.
    screen->removeFromParent();
    clearEffects();
  }
}

TEST_F(RaidQuestSceneTest, ALevelUpOpensItsPopupSetsTheBattlePointTimeAndAHoldPressesIt) {
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  touchDown(screen);  // held on
  // Zeroed first, so a time between start and now() can only have been written by the level-up
  // answer.
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(0);
  const long start = now();
  screen->getRaidQuestExecuteApiCallback(step("LEVEL_UP"));
  EXPECT_TRUE(screen->getResult().levelUp);
  ASSERT_TRUE(untilPopup(screen, CCBSceneRaidQuest::kPopupLevelUp));
  EXPECT_EQ(RaidQuestRules::kStatusLevelup, screen->getStatus());
  EXPECT_EQ(1u, levelUpPopups());
  const long recovered = Data::GameDataManager::sharedManager()->getPvpBpMaxRecoveryTime();
  EXPECT_GE(recovered, start);
  EXPECT_LE(recovered, now());
  EXPECT_EQ(1u, played("jingle_01_level_up.mp3"));
  // The held button presses "続ける" 1.2 s after the popup; the walk goes back to the tap wait.
  CCBPartsPopupMaster* popup = screen->getPopup();
  ASSERT_NE(nullptr, popup);
  // 1.15 s and then 1.25 s after the popup lie on either side of the 1.2 s at which the hold
  // presses the button, so pressing too early and pressing too late both fail.
  testsupport::advanceSeconds(1.15f);
  EXPECT_TRUE(popup->isReadyToClose()) << "not pressed yet";
  testsupport::advanceSeconds(0.1f);
  EXPECT_FALSE(popup->isReadyToClose()) << "pressed at 1.2 s";
  testsupport::advanceSeconds(3);
  EXPECT_EQ(0u, levelUpPopups());
  EXPECT_EQ(RaidQuestRules::kStatusTapWait, screen->getStatus());
  EXPECT_EQ(2, screen->getRequestCount());  // still held: the next step went at once
}

// The label follows the player's status and not the answer: step() always says level 3, yet a
// player at level 7 reads "Lv.7". Level 1 is raised to "Lv.2", since nobody can level up to 1.
TEST_F(RaidQuestSceneTest, TheLevelUpPopupNamesThePlayersLevelAndAtLeastTwo) {
  const std::pair<int, const char*> cases[] = { { 1, "Lv.2" }, { 2, "Lv.2" }, { 7, "Lv.7" } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus()->level = c.first;
    CCBSceneRaidQuest* screen = open(record(50));
    ASSERT_NE(nullptr, screen);
    touchDown(screen);
    // Without the release the hold would press the popup's button by itself; released, the popup
    // stays open for its content to be read.
    release(screen);
    screen->getRaidQuestExecuteApiCallback(step("LEVEL_UP"));
    testsupport::advanceSeconds(1.5f);
    ASSERT_EQ(CCBSceneRaidQuest::kPopupLevelUp, screen->getPopupKind());
    ASSERT_NE(nullptr, screen->getPopup());
    auto* content = dynamic_cast<CCBPartsContainerLevelUp*>(screen->getPopup()->getContainer());
    ASSERT_NE(nullptr, content);
    ASSERT_NE(nullptr, content->getLabelLevel());
    EXPECT_STREQ(c.second, content->getLabelLevel()->getString());
    ASSERT_NE(nullptr, content->getLabelRestore());
    EXPECT_TRUE(content->getLabelRestore()->isVisible());
    screen->removeFromParent();
  }
}

TEST_F(RaidQuestSceneTest, AutoPlayIsKeptPerEventAndItsReleaseIsTheOnlyOneHeard) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // A choice stored for another event. Opening event 501 must not take over the switched-on flag
  // 999 left behind: it stores its own id and turns the flag off.
  defaults->setIntegerForKey("autoPlayRaidEventIdKey", 999);
  defaults->setBoolForKey("autoPlayRaidFlgKey", true);
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  EXPECT_FALSE(screen->isAutoPlay());
  EXPECT_EQ(kEvent, defaults->getIntegerForKey("autoPlayRaidEventIdKey"));
  EXPECT_FALSE(defaults->getBoolForKey("autoPlayRaidFlgKey"));

  screen->pressedAutoButton(nullptr, CCControlEventTouchUpInside);
  EXPECT_TRUE(screen->isAutoPlay());
  EXPECT_TRUE(defaults->getBoolForKey("autoPlayRaidFlgKey"));
  EXPECT_EQ(1, screen->getRequestCount());  // the touch down it sent ran the step
  screen->getRaidQuestExecuteApiCallback(step("NORMAL"));
  release(screen);  // from the player: ignored while auto play is on
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(2, screen->getRequestCount());

  // Switched off while the second step is still unanswered. The answer is replayed as usual, but
  // no third step follows it.
  screen->pressedAutoButton(nullptr, CCControlEventTouchUpInside);
  EXPECT_FALSE(screen->isAutoPlay());
  screen->getRaidQuestExecuteApiCallback(step("NORMAL"));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(2, screen->getRequestCount());  // the release it sent ended the hold
}

TEST_F(RaidQuestSceneTest, FeverExtendedByALaterStepReArmsTheCountDown) {
  Data::RaidQuestData data = record(50);
  data.feverEndTime = static_cast<int>(now() + 60);
  CCBSceneRaidQuest* screen = open(data);
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(screen->isFeverRunning());
  ASSERT_NE(nullptr, screen->getFeverTime());
  EXPECT_EQ(1u, played("se_raid_rash_effect.mp3"));
  // Called with 60 s still to go, the end of the count-down does not end the fever: it keeps
  // running towards the same limit.
  screen->endRaidQuestFeverTime();
  EXPECT_TRUE(screen->isFeverRunning());
  EXPECT_EQ(now() + 60, screen->getFeverTime()->getLimitTime());
  // One second past the end time, so the same call now finds no time left and the fever stops.
  m_clock.advance(61);
  screen->endRaidQuestFeverTime();
  EXPECT_FALSE(screen->isFeverRunning());
}

TEST_F(RaidQuestSceneTest, EveryEighthSoundRestartsTheLoopingFeverSound) {
  Data::RaidQuestData data = record(50);
  data.feverEndTime = static_cast<int>(now() + 600);
  CCBSceneRaidQuest* screen = open(data);
  ASSERT_NE(nullptr, screen);
  const int before = screen->getSoundCount();
  // Opening the walk may already have counted some sounds, so the loop plays just what is left up
  // to eight. If the count stood at 1, seven calls would bring it to 8, where it starts again from
  // 0.
  for (int i = 0; i < 8 - before; ++i) screen->playSe("se_1000.mp3");
  EXPECT_EQ(0, screen->getSoundCount());
  // Once when the walk opened in fever and once for the restart at the eighth sound.
  EXPECT_EQ(2u, played("se_raid_rash_effect.mp3"));
}

TEST_F(RaidQuestSceneTest, EachDropShowsItsWindowAndATapClosesIt) {
  // One drop and what it should show. A maxCardCount of 0 makes the box full. cardCountAfter is
  // not the record's 3 plus one: the count is taken afresh after the step, so it is 0, or 1 when a
  // card was added.
  struct Case {
    int rewardType;
    int popupKind;
    int maxCardCount;
    int cardCountAfter;
    bool cardContent;
  };
  const Case cases[] = {
    { 15, CCBSceneRaidQuest::kPopupDropQuestPoint, 10, 0, false },
    { 16, CCBSceneRaidQuest::kPopupDropBattlePoint, 10, 0, false },
    { 11, CCBSceneRaidQuest::kPopupDropCoin, 10, 0, false },
    { 14, CCBSceneRaidQuest::kPopupDropBond, 10, 0, false },
    { 2, CCBSceneRaidQuest::kPopupDropCard, 10, 1, true },
    { 2, CCBSceneRaidQuest::kPopupDropCard, 0, 0, true },  // the box is full: the count stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rewardType) + " max " + std::to_string(c.maxCardCount));
    Data::RaidQuestData data = record(50);
    data.maxCardCount = c.maxCardCount;
    CCBSceneRaidQuest* screen = open(data);
    ASSERT_NE(nullptr, screen);
    touchDown(screen);
    release(screen);
    Work::APIRaidQuestExecuteParam drop = step("CARD_REWARD");
    drop.getRewardType = c.rewardType;
    drop.getRewardId = 77;
    drop.getRewardCount = 3;
    drop.level = 0;  // no level row: the record's card limit stays
    screen->getRaidQuestExecuteApiCallback(drop);
    testsupport::advanceSeconds(2);
    ASSERT_EQ(RaidQuestRules::kStatusDropItem, screen->getStatus());
    EXPECT_EQ(c.popupKind, screen->getPopupKind());
    ASSERT_NE(nullptr, screen->getDropWindow());
    EXPECT_EQ(c.cardCountAfter, screen->getQuestData().cardCount);
    auto* card = dynamic_cast<CCBPartsContainerQuestGetCard*>(screen->getDropContent());
    EXPECT_EQ(c.cardContent, card != nullptr);
    if (card) {
      // The label for a card that did not fit is shown in the full-box case alone.
      EXPECT_EQ(c.maxCardCount == 0, card->getLabelOverName()->isVisible());
    } else {
      EXPECT_NE(nullptr, dynamic_cast<CCBPartsContainerCommonGet*>(screen->getDropContent()));
    }
    // Not held: the window waits for a tap.
    testsupport::advanceSeconds(2);
    EXPECT_EQ(RaidQuestRules::kStatusDropItem, screen->getStatus());
    // Cleared while the window is open, so the two sounds counted below belong to the tap and the
    // closing.
    clearEffects();
    touchDown(screen);
    release(screen);
    testsupport::advanceSeconds(1.5f);
    EXPECT_EQ(nullptr, screen->getDropWindow());
    EXPECT_EQ(RaidQuestRules::kStatusTapWait, screen->getStatus());
    EXPECT_EQ(1u, played("se_1000.mp3"));
    EXPECT_EQ(1u, played("se_1003.mp3"));
    screen->removeFromParent();
  }
}

TEST_F(RaidQuestSceneTest, AHeldDropWindowClosesByItselfAndTheWalkGoesOn) {
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  touchDown(screen);
  Work::APIRaidQuestExecuteParam drop = step("CARD_REWARD");
  drop.getRewardType = 11;
  drop.getRewardCount = 100;
  screen->getRaidQuestExecuteApiCallback(drop);
  ASSERT_TRUE(untilPopup(screen, CCBSceneRaidQuest::kPopupDropCoin));
  CCBPartsPopupWindow* window = screen->getDropWindow();
  ASSERT_NE(nullptr, window);
  // 0.6 s and then 0.7 s lie on either side of the 0.65 s at which a held window closes.
  testsupport::advanceSeconds(0.6f);
  EXPECT_NE(CCBPartsPopupWindow::kStateClosing, window->getState()) << "still open";
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(CCBPartsPopupWindow::kStateClosing, window->getState()) << "closed at 0.65 s";
  testsupport::advanceSeconds(2);
  EXPECT_EQ(nullptr, screen->getDropWindow());
  EXPECT_EQ(0u, played("se_1000.mp3"));  // closed by the hold, not a tap
  // The button was never released, so the step after the drop was sent without another press.
  EXPECT_EQ(2, screen->getRequestCount());
}

TEST_F(RaidQuestSceneTest, FeverStartedWithABossPlaysTheFeverThenOnlyTheBossAppearance) {
  CCBSceneRaidQuest* screen = open(record(50));
  ASSERT_NE(nullptr, screen);
  touchDown(screen);
  release(screen);
  Work::APIRaidQuestExecuteParam boss = step("BOSS");
  boss.encountBossId = kCommonBoss;
  boss.feverModeOccurrenceFlg = true;
  // The answer carries the end of the fever as text in the API's date format, where the record
  // carries it as seconds.
  std::snprintf(boss.feverModeEndDatetime, sizeof boss.feverModeEndDatetime, "%s",
                ZelvothTime::getAPIFormat(now() + 600).c_str());
  screen->getRaidQuestExecuteApiCallback(boss);
  // The fever takes over as soon as the answer arrives; the boss from the same answer has to wait
  // until the fever's jingle is over.
  EXPECT_EQ(RaidQuestRules::kStatusFever, screen->getStatus());
  testsupport::advanceSeconds(3);
  EXPECT_EQ(1u, played("jingle_raid_rash.mp3"));
  EXPECT_TRUE(screen->isFeverRunning());
  EXPECT_EQ(RaidQuestRules::kStatusRaid, screen->getStatus());
  EXPECT_EQ(1u, played("jingle_raid_raidboss_appear.mp3"));
  EXPECT_EQ(0, screen->getSituation());  // no guide line in between
}

TEST_F(RaidQuestSceneTest, TheRescueWalkUsesItsOwnKeysAndPartsAndStopsStepsOnceABossIsFound) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Only the rescue walk's own key is reset, so finding the event id under it shows that this walk
  // does not share the ordinary walk's keys.
  defaults->setIntegerForKey("autoPlayRaidReverseEventIdKey", 0);
  CCBSceneRaidReverseQuest* screen = openRescue(record(50));
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(0, bindingErrors());
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsRadeReverseQuestBG*>(screen->getBackground()));
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsRaidReverseUserParameter*>(screen->getUserParameter()));
  EXPECT_EQ(kEvent, defaults->getIntegerForKey("autoPlayRaidReverseEventIdKey"));

  // The boss's silhouette is drawn per attribute: only attribute 2's is there.
  testsupport::LayoutBuilder silhouette;
  silhouette.root(testsupport::LayoutNode("CCBPartsRaidBossAction"));
  // Builds the name CCBPartsRescueBossbrack1_2 from the boss id and the attribute. It has to be
  // written before the answer arrives, since the silhouette is loaded when the boss appears.
  writeLayout("CCBPartsRescueBossbrack" + std::to_string(kCommonBoss) + "_2", silhouette);
  touchDown(screen);
  Work::APIRaidQuestExecuteParam boss = step("BOSS");
  boss.encountBossId = kCommonBoss;
  boss.encountBossAttribute = 2;
  screen->getRaidQuestExecuteApiCallback(boss);
  // Goes frame by frame and stops on the first frame of the boss's appearance. A fixed wait could
  // overrun it, because this walk leaves by itself within the following 3 s.
  for (int frame = 0; frame < 300 && screen->getStatus() != RaidQuestRules::kStatusRaid; ++frame) {
    testsupport::advanceFrames(1);
  }
  ASSERT_EQ(RaidQuestRules::kStatusRaid, screen->getStatus());
  EXPECT_EQ(1u, played("jingle_rescue_rescueboss_appear.mp3"));
  CCBPartsBasicAnim* bossIn = screen->getBackground()->getBossIn();
  ASSERT_NE(nullptr, bossIn);
  CCNode* holder = bossIn->getChildByTag(CCBPartsRadeQuestBG::kSilhouetteHolderTag);
  ASSERT_NE(nullptr, holder);
  ASSERT_NE(nullptr, holder->getChildByTag(CCBPartsRadeQuestBG::kSilhouetteTag));
  // The tagged node alone would not prove much; its one child is the layout that was loaded under
  // the name with the attribute.
  EXPECT_EQ(1u, holder->getChildByTag(CCBPartsRadeQuestBG::kSilhouetteTag)->getChildrenCount());
  EXPECT_FALSE(screen->isLeaving());
  // Found, not yet gone: the walk sends no more steps.
  screen->pressedAutoButton(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(1, screen->getRequestCount());
  testsupport::advanceSeconds(3);
  EXPECT_TRUE(screen->isLeaving());
  EXPECT_EQ(14002, askedScenes().back());
}

TEST_F(RaidQuestSceneTest, TheMenuOffersItsFourWaysOut) {
  const int expected[] = { 1000, 4000, 10100, 14000 };
  std::vector<int> asked;
  hearChanges(asked);
  int cleared = 0;
  // The counter is kept across all four rounds. Home, tag 0, comes first and raises it to 1, so a
  // 1 in the later rounds means that the other ways out did not touch it.
  FeatureServices::get().clearProduceEventMenuFlags = [&cleared] { ++cleared; };
  for (int tag = 0; tag < 4; ++tag) {
    SCOPED_TRACE(tag);
    CCBSceneRaidQuest* screen = open(record(50));
    ASSERT_NE(nullptr, screen);
    screen->pressedUnderMenuButton(nullptr, CCControlEventTouchUpInside);
    EXPECT_EQ(CCBSceneRaidQuest::kPopupMenu, screen->getPopupKind());
    ASSERT_NE(nullptr, screen->getPopup());
    EXPECT_NE(nullptr, dynamic_cast<CCBPartsProduceEventContainerMenu*>(screen->getPopup()->getContainer()));
    EXPECT_FALSE(screen->isLeaving());
    screen->pressedMenuButton(tag);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(expected[tag], asked.back());
    EXPECT_TRUE(screen->isLeaving());
    EXPECT_EQ(1, cleared) << "only the way home clears the produce event's menu flags, once";
    // A second press on home after the change was asked; on the first round this would raise the
    // counter to 2 if leaving did not block it.
    screen->pressedMenuButton(0);
    EXPECT_EQ(1, cleared) << "leaving: nothing more";
    screen->removeFromParent();
  }
}

TEST_F(RaidQuestSceneTest, TheRescueMenuGoesToItsOwnTopAndHomeWithoutTheProduceEventFlags) {
  int cleared = 0;
  FeatureServices::get().clearProduceEventMenuFlags = [&cleared] { ++cleared; };
  std::vector<int> asked;
  hearChanges(asked);
  // Home is the same scene as in the ordinary walk, while tag 3 leads to 14500 instead of 14000.
  const std::pair<int, int> cases[] = { { 0, 1000 }, { 3, 14500 } };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    CCBSceneRaidReverseQuest* screen = openRescue(record(50));
    ASSERT_NE(nullptr, screen);
    screen->pressedMenuButton(c.first);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(c.second, asked.back());
    screen->removeFromParent();
  }
  EXPECT_EQ(0, cleared);
}

// The player holds recovery items: the out-of-points popup offers them, its cancel keeps it open
// and clears the choice, and "使用する" uses the chosen one.
class RaidQuestItemUseTest : public RaidQuestSceneTest {
 protected:
  // The item belongs to the current user and is stored before a walk opens, so the out-of-points
  // popup finds something to offer in place of the shop.
  void SetUp() override {
    RaidQuestSceneTest::SetUp();
    IUserConsumeItem potion;
    potion.userId = Data::MyUserData::getMyUserId();
    potion.itemId = 1;
    potion.count = 2;
    Data::ItemDataWork().setIUserConsumeItem(potion);
  }

  // Opens a walk one point short of the cost and runs it to the item popup.
  CCBSceneRaidQuest* openItemPopup() {
    CCBSceneRaidQuest* screen = open(record(kCost - 1));
    if (!screen) return nullptr;
    touchDown(screen);
    // Released so that no hold is active while the message passes and the popup opens.
    release(screen);
    testsupport::advanceSeconds(3);
    return screen;
  }

  // Chooses the first slot's item through the popup's content with a tap.
  static CCBPartsContainerQuestSelectItem* choose(CCBPartsPopupMaster* popup) {
    // Gives null when the popup holds other content, which the callers check. The potion is the
    // one item stored, so slot 0 is item 1. The popup itself is not closed by choosing.
    auto* content = dynamic_cast<CCBPartsContainerQuestSelectItem*>(popup->getContainer());
    if (content) testsupport::TouchSimulator().tap(content->getSlotButton(0));
    return content;
  }

  // Runs frames until the popup has closed and the choice was handled.
  static void settle() { testsupport::advanceSeconds(1); }
};

TEST_F(RaidQuestItemUseTest, TheChosenItemIsUsedAndTheWalkGoesOnWithTheRestoredPoints) {
  CCBSceneRaidQuest* screen = openItemPopup();
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(CCBSceneRaidQuest::kPopupQuestPoint, screen->getPopupKind());
  ASSERT_EQ(1u, popups().size());
  CCBPartsPopupMaster* popup = popups()[0];
  EXPECT_EQ((std::vector<std::string> { "使用する", "マイページ", "取り消し" }), buttonTexts(popup));
  CCBPartsContainerQuestSelectItem* content = choose(popup);
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(1, content->getSelectItemId());

  // "取り消し" keeps the popup and drops the choice: "使用する" then uses nothing.
  popup->pressedNeutralButton();
  EXPECT_EQ(1u, popups().size());
  // 0 stands for no choice, which is why the item has to be chosen again before the positive
  // button can use it.
  EXPECT_EQ(0, content->getSelectItemId());
  choose(popup);
  popup->pressedPositiveButton();
  // Lets the popup close and the request go out. Step 3 of the no-points status is the wait for
  // the answer, and the two Api calls in these tests are made from there.
  testsupport::advanceFrames(30);
  ASSERT_EQ(RaidQuestRules::kStatusNotQuestPoint, screen->getStatus());
  ASSERT_EQ(3, screen->getStep()) << "the item-use request is out";

  // Stands in for the server's effect. It must come before the response, because the walk takes
  // its new points from the user data while handling it.
  setPlayerVital(60);
  screen->ApiConnectResponse();
  // The old 4 is kept as the start of the replay and 60 becomes current, both on the screen and in
  // the stored record, so a walk opened later would start from 60 as well.
  EXPECT_EQ(kCost - 1, screen->getPreviousData().vital);
  EXPECT_EQ(60, screen->getQuestData().vital);
  Data::RaidQuestData stored;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getRaidQuestGameData(&stored));
  EXPECT_EQ(60, stored.vital);
  EXPECT_EQ(RaidQuestRules::kSituationPointDrop, screen->getSituation());
  EXPECT_EQ(RaidQuestRules::kButtonNormalAdvance, screen->getButtonAnime());
  settle();
  EXPECT_EQ(RaidQuestRules::kStatusTapWait, screen->getStatus());
  touchDown(screen);
  // Using the item is not counted as a step, so this press is the first one: 60 points cover the
  // cost of 5.
  EXPECT_EQ(1, screen->getRequestCount());
}

TEST_F(RaidQuestItemUseTest, AFailedItemUseShowsTheErrorAndReturnsToTheTapWait) {
  CCBSceneRaidQuest* screen = openItemPopup();
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(1u, popups().size());
  ASSERT_NE(nullptr, choose(popups()[0]));
  popups()[0]->pressedPositiveButton();
  testsupport::advanceFrames(30);
  ASSERT_EQ(3, screen->getStep());
  // Fails the request in the same waiting step in which the other test answers it. The points stay
  // at 4, so after the error popup the button still offers recovery.
  screen->ApiConnectFailed();
  ASSERT_EQ(CCBSceneRaidQuest::kPopupItemError, screen->getPopupKind());
  ASSERT_NE(nullptr, screen->getPopup());
  EXPECT_EQ((std::vector<std::string> { "閉じる" }), buttonTexts(screen->getPopup()));
  screen->getPopup()->pressedPositiveButton();
  settle();
  EXPECT_EQ(RaidQuestRules::kStatusTapWait, screen->getStatus());
  EXPECT_EQ(kCost - 1, screen->getQuestData().vital);
  EXPECT_EQ(RaidQuestRules::kButtonNormalRecovery, screen->getButtonAnime());
}

TEST_F(RaidQuestItemUseTest, MyPageFromTheItemPopupGoesHome) {
  std::vector<int> asked;
  hearChanges(asked);
  CCBSceneRaidQuest* screen = openItemPopup();
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(1u, popups().size());
  popups()[0]->pressedNegativeButton();
  settle();
  // Compares the whole list, so a second change asked while the popup closes would fail the test
  // too.
  EXPECT_EQ(std::vector<int> { 1000 }, asked);
  EXPECT_TRUE(screen->isLeaving());
}

}  // namespace
}  // namespace raidtest
