// @file The home screen on its development layouts: the panel swap, the mission buttons against loopback, the guide, the cached slide.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/mypage/CCBSceneMypage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MMainMission.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/voice/MVoice.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserMainMission.h"
#include "data/user/MyUserData.h"
#include "data/work/SchoolDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"
#include "tests/mypage/HomeTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Footer = Zorvik::CCB::Parts::CCBScenePartsFooter;

// Runs the whole home scene on the development layouts and checks what it does with taps, mission
// buttons, guide progress, popups and voices. Each test prepares saved progress, master rows or
// manager flags first, because the scene reads them while it opens; open() then loads it and lets
// half a second pass. Requests go to the loopback server, and the results are read from the scene,
// the shared managers and the user defaults. The voice tests build on the same fixture with one
// card and three packaged voice files, and count the seconds between interval voices.
constexpr int kAccept = 132;
constexpr int kClear = 133;
constexpr int kMainMission = 7;
constexpr int kDailyMission = 55;

class HomeSceneTest : public hometest::HomeTest {
 protected:
  // The guide is set to 100, its finished state, so that a test sees guide behaviour only if it
  // lowers the progress itself. The rows and the home parameter must be in place before open().
  void SetUp() override {
    hometest::HomeTest::SetUp();
    setGuideProgress(100);
    MMainMission main;
    main.mainMissionId = kMainMission;
    main.missionSeq = 7;
    main.beforeNovelId = 700;
    main.afterNovelId = 701;
    testsupport::insertRow(main);
    MDailyMission daily;
    daily.dailyMissionId = kDailyMission;
    daily.targetDayOfWeek = 3;
    daily.missionSeq = 5;
    testsupport::insertRow(daily);
    // The master holders keep what they read from their tables, so they are dropped after the
    // inserts; a holder filled earlier would not know these missions.
    Data::MDataManager::destroyInstance();
    Work::APIMyPageParam param;
    // Type 1 is the main mission and type 4 the daily one. Both start with status 0 and progress 0
    // of 3.
    param.mainMissionInfo = mission(kMainMission, 1, 0, 0, 3);
    param.dailyMissionInfo = mission(kDailyMission, 4, 0, 0, 3);
    MyPageManager::sharedManager()->setMyPageParamForTests(param);
  }
  static void setGuideProgress(int progress) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, progress);
  }
  // Returns null after a recorded failure, since EXPECT does not stop the test; callers assert on
  // the result before using it. The 0.5 s lets the entry play out, and it counts towards the voice
  // interval as well.
  CCBSceneMypage* open() {
    auto* home = dynamic_cast<CCBSceneMypage*>(Util::loadCustomParts("CCBSceneMypage", CCBSceneMypageBuilderLoader::loader()));
    EXPECT_NE(nullptr, home);
    if (!home) return nullptr;
    scene()->addChild(home);
    testsupport::advanceSeconds(0.5f);
    return home;
  }
  // The gacha button serves as the sample for the footer. A missing button also reads as off, so
  // the guide cases that expect true prove that the button exists.
  static bool footerOn(CCBSceneMypage* home) {
    CCControlButton* button = home->getFooter()->getFooterButton(Footer::FOOTER_BTN_TYPE_GACHA);
    return button && button->isTouchEnabled();
  }
  testsupport::TouchSimulator m_touches;
};

TEST_F(HomeSceneTest, ATapSwapsThePanelsOnlyWhenTheShownOnesOutHasEnded) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  ASSERT_NE(nullptr, home->getMenuContainer()) << "the menu panel comes first";
  EXPECT_TRUE(home->isMenuMode());
  // A single tap takes effect only after the double-tap wait, and the panel swaps only when the
  // "out" timeline has ended. The 20 frames stop between those two moments, where the menu must
  // still be current and no card panel may exist.
  m_touches.tap(CCPoint(160, 300));
  testsupport::advanceFrames(20);  // the double-tap wait has passed; "out" runs
  EXPECT_TRUE(home->isMenuMode()) << "not before the menu's out has ended";
  EXPECT_EQ(nullptr, home->getCardContainer());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(home->isMenuMode());
  ASSERT_NE(nullptr, home->getCardContainer());

  m_touches.tap(CCPoint(160, 300));
  testsupport::advanceSeconds(0.6f);
  EXPECT_TRUE(home->isMenuMode()) << "the card panel's out brings the menu back";
}

TEST_F(HomeSceneTest, TheMissionButtonsActByStatus) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  // Status 0 sends the accept request. The reply needs no members, because the story to play comes
  // from the mission's master row.
  reply(kAccept, "");
  home->pressedMissionButton(0, mission(kMainMission, 1, 0));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kAccept)));
  EXPECT_EQ(1, home->getMissionRequestKind());
  // The accepted mission 7 has beforeNovelId 700 and afterNovelId 701, so 700 in the hand-over
  // shows that the story before the mission was picked. Story kind 1 tells the next home visit
  // that it returns from an accept.
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(700u, novel.novelId) << "the accepted mission's story before it";
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getMissionStoryKind());

  // With status 1 a button opens its detail popup. Main and daily popups carry different tags, so
  // the second check cannot be met by the popup that the first press left open.
  home->pressedMissionButton(1, mission(kMainMission, 1, 1));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kMainPopupTag));
  home->pressedDailyMissionButton(1, mission(kDailyMission, 4, 1));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kDailyPopupTag));

  reply(kClear, "\"nextMission\":{\"missionId\":56,\"missionType\":4}");
  // The daily row was inserted with missionSeq 5, which makes it the fifth of its day. Clearing it
  // raises the review counter by one, here from 2 to 3.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(CCBSceneMypage::kReviewCountKey, 2);
  // Status 2 means the goal is reached, so this press sends the clear request.
  home->pressedDailyMissionButton(2, mission(kDailyMission, 4, 2));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kClear)));
  EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey(CCBSceneMypage::kReviewCountKey, 0))
      << "the fifth daily mission of the day asks for a review once more";
}

TEST_F(HomeSceneTest, TheGuideOfTheFirstMissionKeepsTheFooterOffOnlyAtItsFirstStep) {
  struct Case {
    int progress;
    bool footer;
  };
  // Steps 1, 2 and 3 all show the guide node; the footer is locked at step 1 alone.
  for (const Case& c : { Case { 1, false }, Case { 2, true }, Case { 3, true } }) {
    SCOPED_TRACE(c.progress);
    setGuideProgress(c.progress);
    CCBSceneMypage* home = open();
    ASSERT_NE(nullptr, home);
    EXPECT_NE(nullptr, home->getChildByTag(CCBSceneMypage::kGuideTag));
    EXPECT_EQ(c.footer, footerOn(home));
    // The scene is removed before the next progress is set, so that each case opens a home of its
    // own.
    home->removeFromParent();
  }
}

TEST_F(HomeSceneTest, ReturningFromTheAcceptStoryShowsTheStartPopupAndNoGuide) {
  // Progress 2 alone would show the guide, as the cases above prove. Story kind 1 has to take
  // precedence, with the start popup appearing in its place.
  setGuideProgress(2);
  Data::GameDataManager::sharedManager()->setMissionStoryKind(1);
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  EXPECT_EQ(nullptr, home->getChildByTag(CCBSceneMypage::kGuideTag));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kMainPopupTag));
  // The kind is used up when the popup opens; left at 1, it would open the start popup again on
  // the next visit.
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getMissionStoryKind());
}

TEST_F(HomeSceneTest, ASecondVisitReusesTheCachedSlide) {
  CCBSceneMypage* first = open();
  ASSERT_NE(nullptr, first);
  CCNode* slide = first->getCardSlide();
  ASSERT_NE(nullptr, slide);
  // The slide is taken from the first scene before that scene goes. MyPageManager's cache keeps
  // the node beyond its parent, which is what makes the later pointer comparison meaningful.
  first->removeFromParent();
  testsupport::advanceFrames(1);
  CCBSceneMypage* second = open();
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(slide, second->getCardSlide());
  EXPECT_EQ(static_cast<CCNode*>(second->getCardSlide()), MyPageManager::sharedManager()->getCacheCCBPartsMypageCardSlide());
}

TEST_F(HomeSceneTest, TheDeckUpdateNoticeShowsOnce) {
  MyPageManager::sharedManager()->setDeckUpdatePopupFlag(true);
  setGuideProgress(100);
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  // Showing the notice lowers the flag, so a later home visit finds nothing to show. The popup is
  // found by its class, and the count of one also rules out a second popup on top.
  EXPECT_FALSE(MyPageManager::sharedManager()->showDeckUpdatePopup());
  EXPECT_EQ(1u, collect<CCBPartsPopupMaster>(CCDirector::sharedDirector()->getRunningScene()).size());
}

TEST_F(HomeSceneTest, TheExtensionPopupFollowsItsFlagAndTheFirstMissionsStatus) {
  // A raised flag blocks the popup whatever the status (2, true), and status 3 blocks it even with
  // the flag down (3, false). Status 2 with the flag down shows it. The flag is up after all three
  // cases, including the one where no popup came.
  struct Case {
    int status;
    bool flag;
    bool popup;
  };
  // The popup's answer changes the scene, so its case comes last.
  for (const Case& c : { Case { 2, true, false }, Case { 3, false, false }, Case { 2, false, true } }) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " flag " << c.flag);
    // The extension check looks at main mission 1 of the current user, so the row needs the real
    // user id rather than a fixed one.
    IUserMainMission first;
    first.mainMissionId = 1;
    first.userId = Data::MyUserData::getMyUserId();
    first.statusType = c.status;
    Data::SchoolDataWork().setIUserMainMission(first);
    CCUserDefault::sharedUserDefault()->setBoolForKey(CCBSceneMypage::kExtensionKey, c.flag);
    CCBSceneMypage* home = open();
    ASSERT_NE(nullptr, home);
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(popupOfTag(CCBSceneMypage::kExtensionPopupTag));
    EXPECT_EQ(c.popup, popup != nullptr);
    EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(CCBSceneMypage::kExtensionKey, false));
    if (popup) {
      // The popup's end callback is called directly with the positive answer, which spares the
      // test the button and closing timeline. The answer must lead to scene 5000.
      home->endRemovePopupAnimation(popup, PopupMasterTypes::kPositive);
      const auto& ids = SceneManager::getInstance()->getHistory().ids();
      ASSERT_FALSE(ids.empty());
      EXPECT_EQ(5000, ids.back());
      // The popup hangs on the running scene and not on the home, so removing the home would leave
      // it behind.
      popup->removeFromParent();
    }
    home->removeFromParent();
  }
}

// Kept at namespace scope because the deck source is a plain function pointer.
std::vector<std::string> s_deck;
std::vector<std::string> deck() { return s_deck; }

// Card "11" of character 8, whose greeting (the time-of-day voice of an answer without a time
// range, and one of its chat voices too) and two more chat voices are packaged.
class HomeVoiceTest : public HomeSceneTest {
 protected:
  // The base SetUp comes first, as it makes the card tables and the sandbox that are filled here.
  // User card "11" leads to card 100, that to character 8, and the character to its voices; a
  // break in this chain would leave the home silent.
  void SetUp() override {
    HomeSceneTest::SetUp();
    testsupport::createMasterTable<MVoice>();
    IUserCard card;
    std::strcpy(card.userCardId, "11");
    card.userId = 501;
    card.cardId = 100;
    testsupport::insertRow(card);
    MCard master;
    master.cardId = 100;
    master.characterId = 8;
    testsupport::insertRow(master);
    int id = 1;
    for (const auto& [category, path] : std::vector<std::pair<int, const char*>> {
             { 3001, "voice_8_greeting.ogg" }, { 3002, "voice_8_chat1.ogg" }, { 3003, "voice_8_chat2.ogg" } }) {
      MVoice voice;
      voice.voiceId = id++;
      voice.characterId = 8;
      voice.voiceCategoryType = category;
      std::strcpy(voice.voicePath, path);
      testsupport::insertRow(voice);
      // The path has to exist among the packaged files for the voice to count as available. The
      // content is plain text, since the tests follow the list and index and not the sound.
      m_sandbox.bundle().write(path, "voice");
    }
    // Dropped after the last insert, so that the holders read the card and voice rows on their
    // next use.
    Data::MDataManager::destroyInstance();
    s_deck = { "11" };
    MyPageManager::setDeckCardSource(&deck);
  }
  void TearDown() override {
    MyPageManager::setDeckCardSource(nullptr);
    HomeSceneTest::TearDown();
  }
};

TEST_F(HomeVoiceTest, TheFirstVoiceIsTheTimeOfDaysThenTheChatListRunsAndWraps) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  EXPECT_TRUE(MyPageManager::sharedManager()->isTimeVoicePlayed()) << "the first voice of the process";
  EXPECT_TRUE(home->getVoiceList().empty()) << "the time-of-day voice comes before the chat list";

  // The home has already run 0.5 s in open(), so 20.1 s more passes the first interval at 20 s,
  // and the following steps of 20 s pass 40 s and 60 s. The index moves on with each voice: 1, 2,
  // then 0 for a list of three.
  testsupport::advanceSeconds(20.1f);
  EXPECT_EQ(3u, home->getVoiceList().size()) << "the interval voice plays every 20 s";
  EXPECT_EQ(1, home->getVoiceIndex());
  testsupport::advanceSeconds(20.0f);
  EXPECT_EQ(2, home->getVoiceIndex());
  testsupport::advanceSeconds(20.0f);
  EXPECT_EQ(0, home->getVoiceIndex()) << "the list wraps";
}

TEST_F(HomeVoiceTest, ASwipePlaysAFreshShuffleAndATapRestartsTheInterval) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  // Three interval voices have played at about 60.6 s, which leaves a full list with its index
  // wrapped to 0. An index of 1 after the swipe therefore means one more voice was played.
  testsupport::advanceSeconds(60.1f);
  ASSERT_EQ(0, home->getVoiceIndex());
  home->xtSwipeGesture(XTLayer::XTTouchDirectionLeft, 100, 1);
  EXPECT_EQ(1, home->getVoiceIndex()) << "the list was emptied, filled again and played from its start";
  EXPECT_EQ("11", home->getCardSlide()->getCurrentUserCardId()) << "a slide of one card does not flick";
  // The tap falls 15 s after the swipe and the next check another 15 s later. Had the tap not
  // restarted the interval, a voice would have fallen due in that second stretch and filled the
  // list. The last 6 s bring the time since the tap to 21 s, just past the new interval.
  testsupport::advanceSeconds(15.0f);
  m_touches.tap(CCPoint(160, 300));
  testsupport::advanceSeconds(15.0f);
  EXPECT_TRUE(home->getVoiceList().empty()) << "the tap emptied the list and started the 20 s again";
  testsupport::advanceSeconds(6.0f);
  EXPECT_EQ(1, home->getVoiceIndex());
}

}  // namespace
