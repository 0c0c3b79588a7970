// @file The home menu panel and its smaller parts: notice icons and badges, the raid and election slot, the event strip, the mini-room and daily mission buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButtonDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageElectionBadge.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageEventScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainerDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMinivothButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMissionCompleteContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIcon.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/customView/FitScrollView.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FeatureServices.h"
#include "tests/homemenu/HomeMenuTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SpriteSheetFixture.h"
#include "tests/support/TouchSimulator.h"

namespace homemenutest {
namespace {

using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// Drives the menu panel and its parts through the same entry points as the game: kept home
// answers, stored progress, touches and the passing of time. A test puts its data into the
// managers, loads a part, and then reads the part's nodes, the delegate log or the scene ids that
// were requested. Data comes before loading, or is followed by an explicit update call, because
// the parts are checked straight afterwards. Time moves just when a test advances it, so
// animations and page turns are stepped through by hand.
Work::NewArrivals arrival(const char* key, int count) {
  Work::NewArrivals made;
  made.count = count;
  std::snprintf(made.arrivalsType, sizeof made.arrivalsType, "%s", key);
  return made;
}

// Serves both delegates with one list, so calls from the panel and from the daily mission button
// stay in the order in which they arrived.
class PanelLog : public CCBPartsMypageMenuContainerDelegate, public CCBPartsMypageDailyMissionButtonDelegate {
 public:
  void loadedMenuTextureIcon() override { calls.push_back("loaded"); }
  void endAnimationCallbackMypageContainer(bool out) override { calls.push_back(out ? "out" : "allIn"); }
  void pressedDailyMissionButton(int kind, const Work::Mission& mission) override {
    // Kind and mission id, in that order: kind 3 without an id becomes "daily:3:0".
    calls.push_back("daily:" + std::to_string(kind) + ":" + std::to_string(mission.missionId));
  }
  std::vector<std::string> calls;
};

class MenuPanelTest : public HomeMenuTest {
 protected:
  // Returns null after a non-fatal failure, since ASSERT macros need a void function; callers
  // assert on the result themselves. The delegate is set before addChild, so that a report made
  // while the panel enters the scene also reaches the log.
  CCBPartsMypageMenuContainer* panel() {
    CCBPartsMypageMenuContainer* made = CCBPartsMypageMenuContainer::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    made->setDelegate(&m_log);
    scene()->addChild(made);
    return made;
  }
  static void setRead(long when) {
    OMyPageLogTime row {};
    // Type 1 is the row that the announcements icon is compared with and that opening the
    // announcements writes.
    row.logType = 1;
    row.logDatetime = static_cast<int>(when);
    Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(row);
  }
  // The one sprite of the mini-room button's round icon (inside the mask when clipped), showing `image`.
  static bool iconShows(CCBPartsMypageMinivothButton* button, const std::string& image) {
    CCBPartsVothCharaCircleIcon* icon = button->getCharaIcon();
    // Anything but exactly one child means that an old picture was left behind or none was set,
    // and counts as not shown.
    if (!icon || !icon->getMaskHolder() || icon->getMaskHolder()->getChildrenCount() != 1) return false;
    CCNode* shown = static_cast<CCNode*>(icon->getMaskHolder()->getChildren()->objectAtIndex(0));
    // With a mask the sprite sits one level deeper, inside the clipping node.
    if (auto* clip = dynamic_cast<CCClippingNode*>(shown)) {
      if (clip->getChildrenCount() != 1) return false;
      shown = static_cast<CCNode*>(clip->getChildren()->objectAtIndex(0));
    }
    auto* sprite = dynamic_cast<CCSprite*>(shown);
    // Compares texture pointers, not file names; this relies on the resource manager handing out
    // the same texture for the same image.
    return sprite && sprite->getTexture() == Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  }
  PanelLog m_log;
  TouchSimulator m_finger;
};

TEST_F(MenuPanelTest, ThePanelLoadsItsIconsInOrderAndCountsTheNews) {
  std::vector<Work::NewArrivals> many;
  for (int i = 0; i < 120; ++i) many.push_back(arrival("GIFT", 1));
  // An entry with count 0 is no news: 121 entries are kept, but the label is expected to say 120.
  many.push_back(arrival("GREET", 0));
  MyPageManager::sharedManager()->setNewArrivalsList(many);
  CCBPartsMypageMenuContainer* menu = panel();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(0u, bindingErrors()) << "every member of the panel's layouts is bound";
  EXPECT_EQ(CCBPartsMypageNoticeIcon::kIconNews, menu->getNewsIcon()->getIconType());
  EXPECT_EQ(CCBPartsMypageNoticeIcon::kIconInfo, menu->getInfoIcon()->getIconType());
  EXPECT_EQ(2, menu->getLoadedIconCount());
  EXPECT_EQ(std::vector<std::string> { "loaded" }, m_log.calls) << "only the second icon finishes the panel";
  EXPECT_STREQ("in", menu->getAnimationManager()->getRunningSequenceName());
  EXPECT_TRUE(menu->getNewsIcon()->getBadgeNode()->isVisible());
  EXPECT_STREQ("120+", menu->getNewsIcon()->getBadgeLabel()->getString());

  // 99 entries of count 2 give "99", not 198, so the badge counts entries and doesn't add up their
  // counts. 99 is also still shown without the plus sign.
  MyPageManager::sharedManager()->setNewArrivalsList(std::vector<Work::NewArrivals>(99, arrival("GIFT", 2)));
  menu->updateNoticeBadge();
  EXPECT_STREQ("99", menu->getNewsIcon()->getBadgeLabel()->getString());
  MyPageManager::sharedManager()->setNewArrivalsList({ arrival("GIFT", 0) });
  // updateData refreshes the badge too, and with no entry above 0 the badge disappears.
  menu->updateData();
  EXPECT_FALSE(menu->getNewsIcon()->getBadgeNode()->isVisible());

  // Drops the "loaded" entry, leaving the list to the two animation reports.
  m_log.calls.clear();
  menu->runAnimation(false);
  // The report comes at the end of the animation, so it has to finish before the opposite one
  // starts.
  testsupport::advanceSeconds(0.3f);
  menu->runAnimation(true);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "allIn", "out" }), m_log.calls);
}

TEST_F(MenuPanelTest, TheAnnouncementsIconShowsNewAgainstTheLastRead) {
  // The latest announcement was issued an hour ago. A read time of one minute ago is later, so the
  // badge goes; one of two hours ago is earlier, so it returns.
  Work::APIMyPageParam home;
  std::snprintf(home.latestInformationIssueDatetime, sizeof home.latestInformationIssueDatetime, "%s",
                inSeconds(-3600).c_str());
  setHome(home);
  CCBPartsMypageMenuContainer* menu = panel();
  ASSERT_NE(nullptr, menu);
  CCBPartsMypageNoticeIcon* info = menu->getInfoIcon();
  EXPECT_TRUE(info->isInfoNewIcon()) << "never read";
  EXPECT_STREQ("new", info->getBadgeLabel()->getString());
  setRead(now() - 60);
  // The icon doesn't watch the log; setBadge compares the times again.
  info->setBadge();
  EXPECT_FALSE(info->getBadgeNode()->isVisible());
  setRead(now() - 7200);
  info->setBadge();
  EXPECT_TRUE(info->getBadgeNode()->isVisible());

  // Opening the announcements requests the scene, stores the current time as read and clears the
  // badge, with no setBadge call from the test.
  menu->pressedNoticeIcon(CCBPartsMypageNoticeIcon::kIconInfo);
  EXPECT_EQ(std::vector<int> { 600 }, askedScenes());
  const OMyPageLogTime* read = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(1);
  ASSERT_NE(nullptr, read);
  // Exact equality works because the game clock doesn't run on between the press and this line.
  EXPECT_EQ(now(), read->logDatetime);
  EXPECT_FALSE(info->getBadgeNode()->isVisible());
}

TEST_F(MenuPanelTest, TheNewsIconOpensTheListOfTheKeptNotices) {
  MyPageManager::sharedManager()->setNewArrivalsList({ arrival("GIFT_COUNT", 3), arrival("NEW_TALK", 1) });
  CCBPartsMypageMenuContainer* menu = panel();
  ASSERT_NE(nullptr, menu);
  // A real touch at the button's place, so the button's position and its wiring are covered as
  // well as the handler.
  m_finger.tap(static_cast<CCNode*>(menu->getNewsIcon()->getNoticeButton()));
  testsupport::advanceSeconds(0.3f);
  std::vector<CCBPartsPopupNotice*> popups;
  collect(scene(), popups);
  // The size is asserted before popups[0] is used; an empty list would otherwise be read out of
  // range.
  ASSERT_EQ(1u, popups.size());
  EXPECT_EQ(2u, popups[0]->getNoticeRows()->count());
}

TEST_F(MenuPanelTest, TheRaidSlotHoldsTheRaidButtonAndTheElectionBadge) {
  CCBPartsMypageMenuContainer* menu = panel();
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(0u, menu->getRaidNode()->getChildrenCount()) << "no boss, no relief request, phase -1";

  menu->setRaidBadge();
  EXPECT_EQ(0u, menu->getRaidNode()->getChildrenCount()) << "nothing to tell";
  Data::RaidEventInfoData info;
  // A boss id is what gives the slot something to tell. The same call without it left the slot
  // empty.
  info.appearsBossId = 4;
  Data::GameDataManager::sharedManager()->setRaidEventInfo(info);
  menu->setRaidBadge();
  CCNode* raid = menu->getRaidNode()->getChildByTag(CCBPartsMypageMenuContainer::kRaidButtonTag);
  ASSERT_NE(nullptr, dynamic_cast<CCBPartsRaidNoticeBtn*>(raid)) << "the raid's own notice button";
  // Taken before the election badge arrives, because the badge moves the raid button.
  const float before = raid->getPositionY();
  // Phase -1 stands for no election: the raid button stays alone in the slot.
  menu->setElectionBadge(-1);
  EXPECT_EQ(1u, menu->getRaidNode()->getChildrenCount());
  menu->setElectionBadge(1);
  // Both share one slot, so the raid button moves down by 90 to make room.
  EXPECT_FLOAT_EQ(before - 90, raid->getPositionY());
  std::vector<CCBPartsMypageElectionBadge*> badges;
  collect(menu->getRaidNode(), badges);
  ASSERT_EQ(1u, badges.size());
  badges[0]->pressedBadge(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<int> { 25000 }, askedScenes());
}

TEST_F(MenuPanelTest, TheEventStripAdvancesEveryFiveSecondsAndRunsTheShownBanner) {
  // The strip takes the rows of installation type 7. The third row has type 9 and must not appear,
  // which is why two banners are expected.
  addBanner(banner(1, 7, 1, 1, 7005));
  addBanner(banner(2, 7, 2, 1, 6000));
  addBanner(banner(3, 9, 1, 1, 14000));
  auto* strip = load<CCBPartsMypageEventScroll, CCBPartsMypageEventScrollBuilderLoader>("CCBPartsMypageEventScroll");
  ASSERT_NE(nullptr, strip);
  // Fixes the strip's place on the screen; the touch point further down counts on this y of 100.
  strip->setPosition(CCPoint(0, 100));
  ASSERT_EQ(2u, strip->getBanners().size());
  EXPECT_TRUE(strip->isVisible());
  CCNode* content = strip->getScrollView()->getContainer();
  for (int i = 0; i < 2; ++i) {
    // Pictures are tagged with their page index and stand 150.5 apart: 0.8 for the first and 151.3
    // for the second.
    CCNode* picture = content->getChildByTag(i);
    ASSERT_NE(nullptr, picture);
    EXPECT_FLOAT_EQ(0.8f + 150.5f * static_cast<float>(i), picture->getPositionX());
    EXPECT_FLOAT_EQ(0, picture->getPositionY());
  }
  EXPECT_EQ(0, strip->getScrollView()->getFocusIndex());
  // 5.2 seconds pass the first turn, and the further second lets the page finish moving before its
  // index is read. The next pair ends at 12.2 seconds, past the second turn but short of a third.
  testsupport::advanceSeconds(5.2f);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, strip->getScrollView()->getFocusIndex());
  testsupport::advanceSeconds(5.0f);
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, strip->getScrollView()->getFocusIndex()) << "page 0 after the last";

  const CCPoint guard(4 + 75, 100 + 8 + 24);
  // A movement of 60 points starts and ends on the strip, yet it must scroll and not count as a
  // press.
  m_finger.drag(CCPoint(guard.x - 40, guard.y), CCPoint(guard.x + 20, guard.y));
  EXPECT_TRUE(askedScenes().empty()) << "a drag is no tap";
  // The drag may have changed the page. Once the strip has come to rest, the focus is read instead
  // of assumed, and the expected scene is taken from that banner.
  testsupport::advanceSeconds(1.0f);
  clearEffects();
  const int focus = strip->getScrollView()->getFocusIndex();
  m_finger.tap(guard);
  EXPECT_EQ(std::vector<int> { strip->getBanners()[static_cast<size_t>(focus)].transitSceneId }, askedScenes());
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, effects());
}

TEST_F(MenuPanelTest, OneBannerStaysOnItsPageAndNoneHidesTheStrip) {
  auto* empty = load<CCBPartsMypageEventScroll, CCBPartsMypageEventScrollBuilderLoader>("CCBPartsMypageEventScroll");
  ASSERT_NE(nullptr, empty);
  EXPECT_FALSE(empty->isVisible());
  // The row is added after the first strip was checked, and a second strip is loaded to see it.
  addBanner(banner(1, 7, 1));
  auto* one = load<CCBPartsMypageEventScroll, CCBPartsMypageEventScrollBuilderLoader>("CCBPartsMypageEventScroll");
  ASSERT_NE(nullptr, one);
  EXPECT_TRUE(one->isVisible());
  // Long enough for two turns, which a single page must not make.
  testsupport::advanceSeconds(11.0f);
  EXPECT_EQ(0, one->getScrollView()->getFocusIndex());
  EXPECT_FLOAT_EQ(0, one->getScrollView()->getContentOffset().x);
}

TEST_F(MenuPanelTest, TheMiniRoomButtonStaysLockedAndExplainsWhy) {
  // The message popup reads this layout, so it has to exist before the button is pressed.
  LayoutNode navi("CCBPartsContainerNavi");
  navi.child(popupstest::layouts::label("ccbLabelText"))
      .child(popupstest::layouts::sprite("ccbSpriteImage"))
      .child(popupstest::layouts::label("ccbLabelSubText"));
  writeLayout("CCBPartsContainerNavi", navi);
  auto* button =
      load<CCBPartsMypageMinivothButton, CCBPartsMypageMinivothButtonBuilderLoader>("CCBPartsMypageMinivothButton");
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(button->getLockIcon()->isVisible());
  EXPECT_TRUE(iconShows(button, CCBPartsVothCharaCircleIcon::kVacancyImage)) << "a locked button has no leader";
  // Calls the handler directly, so it runs although the button is disabled. While locked it shows
  // the message and requests no scene.
  button->pressed(nullptr, CCControlEventTouchUpInside);
  std::vector<CCBPartsContainerNavi*> shown;
  collect(scene(), shown);
  ASSERT_EQ(1u, shown.size());
  EXPECT_STREQ("ミニヴォスはメインミッション5 - 10クリア後に入れるようになるぞ！", shown[0]->getTextLabel()->getString());
  EXPECT_TRUE(askedScenes().empty());

  MConfig word {};
  std::snprintf(word.configKeyType, sizeof word.configKeyType, "%s", "MINIVOTH_TUTORIAL_DISABLE_WORD");
  // A text from the config replaces the default one. Its first two %d become 5 and 10; the %s, the
  // third %d and the doubled percent sign stay as they are.
  std::snprintf(word.value, sizeof word.value, "%s", "第%d章%sの%d話 %d%%");
  testsupport::insertRow(word);
  // Without this the manager could go on answering from rows read before the insert.
  Data::MDataManager::destroyInstance();
  EXPECT_EQ("第5章%sの10話 %d%%", CCBPartsMypageMinivothButton::lockMessage());
  EXPECT_EQ(5000, CCBPartsMypageMinivothButton::unlockedScene(false));
  EXPECT_EQ(30000, CCBPartsMypageMinivothButton::unlockedScene(true));

  // Set before loading, because the new button is checked with no update call in between.
  Data::GameDataManager::sharedManager()->setAppVersionFlag(true);
  auto* review =
      load<CCBPartsMypageMinivothButton, CCBPartsMypageMinivothButtonBuilderLoader>("CCBPartsMypageMinivothButton");
  EXPECT_FALSE(review->isVisible()) << "review mode hides it";
}

TEST_F(MenuPanelTest, TheMiniRoomButtonUnlocksWithTheTutorialAndOpensTheRoomOnceItMay) {
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files.bundle(), "minivoth_chara_sprite_7", {}));
  // Two decks with the leader second, so that a button which simply took the first deck would show
  // the wrong character.
  for (int character : { 5, 7 }) {
    IUserMinivothDeck deck {};
    deck.userId = Work::MyUserWork::getUserId();
    deck.deckNo = character;
    deck.minivothCharacterId = character;
    deck.leaderFlg = character == 7 ? 1 : 0;
    Data::MiniVothDataWork().setIUserMinivothDeck(deck);
  }
  // Progress 11 is enough to unlock the button, but a press still leads to 5000; from progress 31
  // the same button leads to 30000. The progress is read at the press, as the button isn't loaded
  // again.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 11);
  auto* button =
      load<CCBPartsMypageMinivothButton, CCBPartsMypageMinivothButtonBuilderLoader>("CCBPartsMypageMinivothButton");
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(button->getLockIcon()->isVisible());
  EXPECT_TRUE(iconShows(button, "minivoth_chara_sprite_7.png")) << "the leader's thumbnail inside the mask";
  EXPECT_FALSE(iconShows(button, CCBPartsVothCharaCircleIcon::kVacancyImage));
  button->pressed(nullptr, CCControlEventTouchUpInside);
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 31);
  button->pressed(nullptr, CCControlEventTouchUpInside);
  // Puts the stored progress back so that it can't unlock the button elsewhere.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
  EXPECT_EQ((std::vector<int> { 5000, 30000 }), askedScenes());
}

TEST_F(MenuPanelTest, ADailyMissionWithoutAnIdIsKindThreeAndReportsIt) {
  Work::APIMyPageParam home;
  // Id 0 means no mission, and this outweighs the status: status 1 is set, but the kind is still
  // kNone, whose value is 3.
  home.dailyMissionInfo.missionId = 0;
  home.dailyMissionInfo.missionStatus = 1;
  setHome(home);
  CCBPartsMypageMenuContainer* menu = panel();
  ASSERT_NE(nullptr, menu);
  menu->setDailyMissionButton(&m_log);
  CCBPartsMypageDailyMissionButton* daily = menu->getDailyMissionButton();
  EXPECT_EQ(CCBPartsMypageDailyMissionButton::kNone, daily->getKind());
  EXPECT_FALSE(daily->getIcon()->isVisible());
  // The panel has already logged "loaded", which would spoil the exact comparison below.
  m_log.calls.clear();
  m_finger.tap(static_cast<CCNode*>(daily->getButton()));
  EXPECT_EQ(std::vector<std::string> { "daily:3:0" }, m_log.calls);

  home.dailyMissionInfo.missionId = 8;
  home.dailyMissionInfo.missionStatus = 2;
  setHome(home);
  // The second call updates the existing button: the pointer taken before it is used again for the
  // checks. With an id present, the kind follows the status, here 2.
  menu->setDailyMissionButton(&m_log);
  EXPECT_EQ(2, daily->getKind());
  EXPECT_TRUE(daily->getIcon()->isVisible());

  auto* complete = CCBPartsMypageMissionCompleteContainer::createFromCCB();
  ASSERT_NE(nullptr, complete);
  complete->setText("ミッションはすべてクリアしました");
  complete->setBannerImage("dev_banner_event_001.png");
  EXPECT_STREQ("ミッションはすべてクリアしました", complete->getTextLabel()->getString());
  EXPECT_EQ(0u, bindingErrors());
}

}  // namespace
}  // namespace homemenutest
