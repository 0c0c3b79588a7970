// @file The what's-new rows, the announcements screen (scene 600) and the banner actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/BannerWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/cell/CCBPartsCellNoticeInfo.h"
#include "Classes/ccb/parts/common/CCBPartsCommonBanner.h"
#include "Classes/ccb/parts/gacha/CCBPartsPopupPaymentProductList.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMissionCompleteContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/ccb/scene/notice/CCBSceneNoticeTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/ZYWebViewScene.h"
#include "platform/FeatureServices.h"
#include "platform/RunningScene.h"
#include "tests/homemenu/HomeMenuTestKit.h"
#include "tests/support/FrameStepper.h"

namespace homemenutest {
namespace {

using Zorvik::CCB::Parts::Cell::CCBPartsCellNoticeInfo;

// Tests how notices and banners turn into something visible or into a call. A notice goes in as a
// dictionary or a kept arrival and comes out as a row with text and icon; a banner row goes into
// an action and comes out as a scene request, a popup, a Java call or stored story data. The
// announcements screen runs inside a real scene change, so the frames after each request have to
// be stepped. Handlers that a test replaces are put back before its final checks.
CCDictionary* notice(const char* division, int count) {
  CCDictionary* made = CCDictionary::create();
  made->setObject(CCString::create(division), "division");
  made->setObject(CCInteger::create(count), "count");
  return made;
}

class NoticeAndBannerTest : public HomeMenuTest {};

TEST_F(NoticeAndBannerTest, EveryNoticeKindHasItsTextAndIcon) {
  struct Case {
    const char* division;
    const char* text;
    bool iconShown;  // the development pictures hold the present and talk icons only
  };
  // The count of 3 appears in texts such as those for GREET and GIFT; others, such as EPISODE,
  // leave it out. A kind added here needs its picture in the development files before iconShown
  // can be true.
  const Case cases[] = {
    { "NEW_TALK_VOICE", "生徒から電話がきています", false },
    { "NEW_TALK", "生徒からトークがきています", true },
    { "GREET", "挨拶が3件あります", false },
    { "GIFT", "プレゼントが3件あります", true },
    { "EPISODE", "未読のエピソードがあります", false },
    { "GUILD_JOIN_APPLICATION_COUNT", "サークル加入申請が3件あります", false },
    { "GUILD_INVITE_COUNT", "サークル勧誘が3件あります", false },
    { "GUILD_BBS_UNREAD_FLG", "サークルに書き込みがあります！", false },
    { "BADGE_UNREAD_COUNT", "称号を獲得しました！", false },
    { "LIKE_UNREAD_COUNT", "3人にイイネ! されました。", false },
    { "MESSAGE_UNREAD_COUNT", "3件の新着メッセージがあります。", true },
    { "DRAW_BEGINNER_FREE_GACHA", "SR50%ガチャが無料で引けます！", true },
    { "GUILD_ROLE_APPOINTED", "新しい役職に任命されました。", false },
    { "CARD_DICTIONARY_REWARD_COUNT", "ギャラリーボーナスが受け取れます", false },
    { "CARD_BELOVED_MAX_REWARD_COUNT", "親愛度MAXボーナスが受け取れます", false },
    { "CHARACTER_MISSION_CLEAR_COUNT", "キャラミッションが解放されました", false },
    { "MAIN_MISSION_CLEAR", "後編開放! 報酬が受け取れます", true },
  };
  for (const Case& c : cases) {
    // A new row for each case, so an icon hidden or a title moved by the case before has no
    // effect.
    CCBPartsCellNoticeInfo* row = CCBPartsCellNoticeInfo::create();
    ASSERT_NE(nullptr, row);
    // Read before setData, which moves the title to x 14 when the icon is missing. With an icon
    // the title must keep this place from the layout.
    const float titleX = row->getTitleLabel()->getPositionX();
    row->setData(notice(c.division, 3));
    EXPECT_STREQ(c.text, row->getTitleLabel()->getString()) << c.division;
    EXPECT_EQ(c.iconShown, row->getBadgeIcon()->isVisible()) << c.division;
    EXPECT_FLOAT_EQ(c.iconShown ? titleX : 14, row->getTitleLabel()->getPositionX()) << c.division;
  }
  EXPECT_EQ(0u, bindingErrors());
  CCBPartsCellNoticeInfo* unknown = CCBPartsCellNoticeInfo::create();
  // A text set beforehand shows that an unknown kind leaves the row alone instead of clearing it;
  // the icon stays visible as well.
  unknown->getTitleLabel()->setString("そのまま");
  unknown->setData(notice("SOMETHING_NEW", 2));
  EXPECT_STREQ("そのまま", unknown->getTitleLabel()->getString());
  EXPECT_TRUE(unknown->getBadgeIcon()->isVisible());
}

TEST_F(NoticeAndBannerTest, TheNoticeListBuildsItsRowsAsNoticeCells) {
  Work::NewArrivals gift;
  gift.count = 3;
  // The list delivers GIFT_COUNT, while the table above uses GIFT; both must lead to the same
  // text.
  std::snprintf(gift.arrivalsType, sizeof gift.arrivalsType, "%s", "GIFT_COUNT");
  Work::NewArrivals bbs;
  bbs.count = 1;
  std::snprintf(bbs.arrivalsType, sizeof bbs.arrivalsType, "%s", "GUILD_BBS_UNREAD_FLG");
  MyPageManager::sharedManager()->setNewArrivalsList({ gift, bbs });
  CCBPartsPopupMaster* popup = PopupUtil::noticePopup(nullptr);
  ASSERT_NE(nullptr, popup);
  scene()->addChild(popup);
  // Lets the popup open and build its rows before they are collected.
  testsupport::advanceSeconds(0.3f);
  std::vector<CCBPartsCellNoticeInfo*> rows;
  collect(popup, rows);
  ASSERT_EQ(2u, rows.size());
  std::vector<std::string> texts;
  for (CCBPartsCellNoticeInfo* row : rows) texts.push_back(row->getTitleLabel()->getString());
  // The order in which the tree is walked isn't part of the test, so the texts are sorted. Byte
  // order puts サ before プ.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ((std::vector<std::string> { "サークルに書き込みがあります！", "プレゼントが3件あります" }), texts);
}

// Adds the steps for reaching the announcements scene through the scene manager and for reading
// where its web view was placed.
class NoticeSceneTest : public NoticeAndBannerTest {
 protected:
  // Runs home on a screen of that frame, then asks for scene 600.
  CCBSceneNoticeTop* openNotice(CCSize frame) {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(frame.width, frame.height);
    // Screens taller than 1.7 times their width get a design height of 544, others 480: 480 / 320
    // = 1.5 gives 480, 1136 / 640 = 1.775 gives 544.
    view->setDesignResolutionSize(320, frame.height / frame.width > 1.7f ? 544 : 480, kResolutionShowAll);
    CCDirector::sharedDirector()->runWithScene(BasicScene::create(1000));
    testsupport::advanceFrames(1);
    // Forgets the calls made while home started, so later counts belong to the announcements
    // scene.
    m_java.clear();
    EXPECT_TRUE(SceneManager::getInstance()->changeScene(CCBSceneNoticeTop::kSceneId, false));
    // The change isn't finished when changeScene returns; the running scene is read after a few
    // frames.
    testsupport::advanceFrames(3);
    auto* running = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return running ? dynamic_cast<CCBSceneNoticeTop*>(running->getLayoutRoot()) : nullptr;
  }
  std::vector<int> shownRect() const {
    // The last call counts, should the view have been placed more than once. No call gives an
    // empty list, which the callers catch by asserting a size of 4.
    const auto calls = m_java.callsTo("displayWebViewScene");
    if (calls.empty()) return {};
    std::vector<int> rect;
    for (const auto& argument : calls.back().arguments) rect.push_back(argument.asInt());
    return rect;
  }
};

TEST_F(NoticeSceneTest, TheAnnouncementsPageFillsTheContainerAndGoesWithTheScene) {
  CCBSceneNoticeTop* notice = openNotice(CCSize(320, 480));
  ASSERT_NE(nullptr, notice);
  EXPECT_EQ(0u, bindingErrors());
  ASSERT_NE(nullptr, notice->getWebViewScene());
  EXPECT_EQ(notice, notice->getWebViewScene()->getDelegate());
  const std::vector<int> rect = shownRect();
  ASSERT_EQ(4u, rect.size());
  EXPECT_EQ(10, rect[0]);
  // Layout positions count from the bottom and the web view's from the top: the container's upper
  // edge is at 40 + 370 = 410, so the view starts at 480 - 410 = 70.
  EXPECT_EQ(480 - (40 + 370), rect[1]);
  EXPECT_EQ(300, rect[2]);
  EXPECT_EQ(370, rect[3]) << "unchanged on 320 × 480";
  EXPECT_FLOAT_EQ(450, notice->getHeader()->getPositionY());
  EXPECT_NE(std::string::npos, notice->getWebViewScene()->getPageUrl().find("/assets/html/announce.html"));
  // The loading indicator must have been released as often as it was requested.
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());

  std::vector<CCControlButton*> buttons;
  collect(notice, buttons);
  ASSERT_EQ(1u, buttons.size());
  // A request for home runs the home arrival chain; here its row only notes the request.
  std::vector<int> home;
  SceneInterceptRows::get().setRow(1000, [&home](int id) {
    home.push_back(id);
    return false;
  });
  buttons[0]->sendActionsForControlEvents(CCControlEventTouchUpInside);
  testsupport::advanceFrames(3);
  // The replacement row holds a reference to the local list, so it has to go before this test
  // ends. The usual home handler takes its place again.
  SceneInterceptRows::get().setRow(1000, &DownloadingFeature::interceptHome);
  EXPECT_EQ(std::vector<int> { 1000 }, home);
  // The request is kept in the history even though the row answered false.
  EXPECT_EQ(1000, askedScenes().back());
  EXPECT_EQ(1u, m_java.callsTo("removeWebViewScene").size()) << "leaving removes the web view";
}

TEST_F(NoticeSceneTest, OnATallScreenTheContainerGrowsAndLeavingAnyWayRemovesTheView) {
  CCBSceneNoticeTop* notice = openNotice(CCSize(640, 1136));
  ASSERT_NE(nullptr, notice);
  const std::vector<int> rect = shownRect();
  ASSERT_EQ(4u, rect.size());
  // The design height grows from 480 to 544, and the container takes all 64 points. The size is
  // expected in design points, not doubled for the 640 wide frame.
  EXPECT_EQ(370 + 64, rect[3]);
  // The header moves up by half of the 64 points, and so does its title.
  EXPECT_FLOAT_EQ(450 + 32, notice->getHeader()->getPositionY());
  EXPECT_FLOAT_EQ(450 + 32, notice->getHeaderTitle()->getPositionY());
  // Leaves by a direct scene change instead of the back button; the web view has to go in this
  // case too.
  SceneManager::getInstance()->changeScene(2, false);
  testsupport::advanceFrames(3);
  EXPECT_EQ(1u, m_java.callsTo("removeWebViewScene").size());
}

TEST_F(NoticeAndBannerTest, EveryPartReadsFromTheDevelopmentLayoutsWithAllItsMembersBound) {
  addBanner(banner(1, 7, 1));
  CCBPartsMypageMenuContainer* menu = CCBPartsMypageMenuContainer::createFromCCB();
  ASSERT_NE(nullptr, menu);
  scene()->addChild(menu);
  menu->setElectionBadge(0);
  EXPECT_EQ(3u, menu->getFooterScroll()->getButtons().size());
  EXPECT_NE(nullptr, CCBPartsMypageMissionCompleteContainer::createFromCCB());
  EXPECT_NE(nullptr, CCBPartsCellNoticeInfo::create());
  // The error count adds up over the test, so one check at the end covers every part created
  // above.
  EXPECT_EQ(0u, bindingErrors());
}

TEST_F(NoticeAndBannerTest, EachBannerActionMakesItsCall) {
  // The story banners below record this scene as the one they came from.
  SceneManager::getInstance()->setCurrentSceneId(5000);
  // This local hides the fixture's scene() for the rest of the test; the running scene is
  // therefore fetched through RunningScene.
  MBanner scene = banner(1, 7, 1, Work::BannerWork::kActionScene, 7005);
  Work::BannerWork::bannerPressedAction(scene, false);
  EXPECT_EQ(std::vector<int> { 7005 }, askedScenes());
  EXPECT_TRUE(effects().empty()) << "no sound unless asked";
  Work::BannerWork::bannerPressedAction(scene, true);
  EXPECT_EQ(std::vector<std::string> { "se_1000.mp3" }, effects());

  MBanner popup = banner(2, 7, 1, Work::BannerWork::kActionWebViewPopup);
  std::snprintf(popup.popupTitle, sizeof popup.popupTitle, "%s", "お知らせ");
  std::snprintf(popup.popupUrl, sizeof popup.popupUrl, "%s", "https://example.com/event.html");
  popup.popupSizeType = 1;
  clearEffects();
  Work::BannerWork::bannerPressedAction(popup, true);
  EXPECT_NE(nullptr, RunningScene::scene()->getChildByTag(Work::BannerWork::kWebViewPopupTag));
  // Asserted first, because front() on an empty list is undefined.
  ASSERT_FALSE(effects().empty());
  EXPECT_EQ("se_1000.mp3", effects().front()) << "then the popup's own opening sound";

  MBanner outside = banner(3, 7, 1, Work::BannerWork::kActionOutsidePage);
  std::snprintf(outside.popupUrl, sizeof outside.popupUrl, "%s", "https://example.com/store");
  Work::BannerWork::bannerPressedAction(outside, false);
  ASSERT_EQ(1u, m_java.callsTo("openStoreUrl").size());
  EXPECT_EQ("https://example.com/store", m_java.callsTo("openStoreUrl")[0].arguments.at(0).asString());

  // From here to the end of the test no sound may be added, although each call passes true.
  clearEffects();
  for (int transit : { 0, 1000 }) {
    MBanner story = banner(4, 7, 1, Work::BannerWork::kActionStory, transit);
    story.novelId = 321;
    Work::BannerWork::bannerPressedAction(story, true);
    Data::NovelGameData novel;
    ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
    EXPECT_EQ(321u, novel.novelId);
    EXPECT_EQ(5000, novel.fromSceneId);
    // A transit scene of 0 means going back to where the player was, here 5000; any other value,
    // such as 1000, is taken as the next scene.
    EXPECT_EQ(transit == 0 ? 5000 : 1000, novel.nextSceneId);
    // The banner's own scene isn't opened at once. The story scene 150 is requested, and the
    // stored data says where to go afterwards.
    EXPECT_EQ(150, askedScenes().back());
  }

  int commands = 0;
  // Swaps the builder for one that counts its calls and returns null, so the command is noticed
  // without building the real panel.
  PopupPanels::add(PopupPanels::kPaymentProductList, [&commands](const PopupPanelArgs&) -> CCNode* {
    ++commands;
    return nullptr;
  });
  MBanner command = banner(5, 7, 1, Work::BannerWork::kActionWebViewCommand, 300);
  Work::BannerWork::bannerPressedAction(command, true);
  // Restored before the checks, since the counting builder refers to a local variable.
  PopupPanels::add(PopupPanels::kPaymentProductList, &CCBPartsPopupPaymentProductList::makePanel);
  EXPECT_EQ(1, commands);
  EXPECT_TRUE(effects().empty()) << "stories and commands never sound";

  // The banner does name a scene, 7005, so an unchanged number of requests shows that the unknown
  // action 9 stopped it.
  const size_t asked = askedScenes().size();
  Work::BannerWork::bannerPressedAction(banner(6, 7, 1, 9, 7005), true);
  EXPECT_EQ(asked, askedScenes().size());
  EXPECT_TRUE(effects().empty()) << "an unknown action does nothing";
}

TEST_F(NoticeAndBannerTest, BannersByIdAndTappedBannerPartsRunTheirAction) {
  addBanner(banner(41, 7, 1, Work::BannerWork::kActionScene, 6000));
  Work::BannerWork::bannerPressedAction(41, false);
  EXPECT_EQ(std::vector<int> { 6000 }, askedScenes());
  // No row has id 77: the lookup writes a log line and returns without a scene request, so the
  // count stays at 1.
  Work::BannerWork::bannerPressedAction(77, true);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: MBanner NotFound! bannerId = 77"));
  EXPECT_EQ(1u, askedScenes().size());

  testsupport::LayoutNode root("CCBPartsCommonBanner");
  root.child(popupstest::layouts::sprite("ccbSpriteBanner_")).child(popupstest::layouts::label("ccbLabelBanner_"));
  writeLayout("CCBPartsCommonBanner", root);
  CCBPartsCommonBanner* part = CCBPartsCommonBanner::createFromCCB();
  ASSERT_NE(nullptr, part);
  const MBanner row = banner(42, 7, 1, Work::BannerWork::kActionScene, 14000);
  // The part is given a pointer, so the row is kept in a local that lives past the press.
  part->setBanner(&row);
  part->bannerPressedAction();
  EXPECT_EQ(14000, askedScenes().back());

  // The row with priority 2 is added first, so taking the first row found would fail. Id 44 has
  // priority 1 and, being even, picture 001; its scene 16000 confirms the choice.
  addBanner(banner(43, 9, 2, Work::BannerWork::kActionScene, 13000));
  addBanner(banner(44, 9, 1, Work::BannerWork::kActionScene, 16000));
  auto* button = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  button->setButtonType(kFooterButtonBanner);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ("dev_banner_event_001.png", button->getImageName()) << "the lowest priority value";
  button->pressed(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(16000, askedScenes().back());
}

TEST_F(NoticeAndBannerTest, WithoutACampaignBannerTheBannerButtonHidesItself) {
  auto* button = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  // No banner was added, so setting the type is enough to hide the button.
  button->setButtonType(kFooterButtonBanner);
  EXPECT_FALSE(button->isVisible());
}

}  // namespace
}  // namespace homemenutest
