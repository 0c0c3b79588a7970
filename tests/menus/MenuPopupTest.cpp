// @file The footer's menu popups through the development layouts: entries by tag, drags, review
// mode, badges, banners, the popup depth and web views, the tall Student layout, the contact flow.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerEtc.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerFriend.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStory.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuContainerStudent.h"
#include "Classes/ccb/parts/menu/CCBPartsMenuScroll.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/guild/GuildFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothContactLog.h"
#include "data/master/MDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/scene/CCEGLView.h"
#include "platform/JavaClassNames.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::TouchSimulator;

// Searches depth first and tests the root before its children, so if two buttons share a tag, the
// one met first is returned. A node must be a CCControlButton as well as carry the tag, so other
// nodes with the same number are passed over. A null root or a tree without a match gives null;
// getChildren() may be null too, hence the test in the loop condition.
CCControlButton* buttonTagged(CCNode* root, int tag) {
  if (!root) return nullptr;
  if (auto* button = dynamic_cast<CCControlButton*>(root); button && button->getTag() == tag) return button;
  CCArray* children = root->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (CCControlButton* found = buttonTagged(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
  }
  return nullptr;
}

// Builds a row of the installation type the menu asks for, with the fields not set here left at
// zero. The period runs from the start of 2019 to the end of 2030. snprintf cuts a path longer
// than its field and still ends it with a zero.
MBanner menuBanner(int bannerId, int priority, const char* image) {
  MBanner row {};
  row.bannerId = bannerId;
  row.installationType = CCBPartsMenuContainerEtc::kBannerInstallationType;
  row.priority = priority;
  std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "%s", image);
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2019-01-01T00:00:00");
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2030-12-31T23:59:59");
  return row;
}

// openMenu puts a menu into the running scene and pressEntry taps one of its buttons. The outcome
// is read from the next scene id, which the tests put back to kSceneIdNone between presses because
// pressEntry reports a change of that id.
class MenuPopupTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    storycatalog::CatalogSceneTest::SetUp();
    // The table starts without rows, so a menu has a banner when a test inserts one and opens the
    // menu afterwards.
    testsupport::createMasterTable<MBanner>();
    Data::MDataManager::destroyInstance();
  }
  void TearDown() override {
    // Several tests end with their menu still open, and an open menu counts in Util's shared popup
    // count. The reset keeps the count of 1 that the web view test expects independent of the
    // tests before it.
    Util::resetCurrentShowPopupCount();
    storycatalog::CatalogSceneTest::TearDown();
  }

  // The priority is read before createFromCCB because an open menu lowers Util's value by 8: from
  // a depth of d the menu gets d + 3, while a reading taken once it is open would give d - 5. The
  // result is null when creation fails, so callers assert it.
  CCBPartsMenuScroll* openMenu(int type) {
    // As the footer sets it: the footer's priority (the popup priority + 1 on entry) + 2.
    const int priority = Util::getPopupToucnPriority() + 3;
    CCBPartsMenuScroll* menu = CCBPartsMenuScroll::createFromCCB(type);
    if (!menu) return nullptr;
    menu->setTouchPriority(priority);
    scene()->addChild(menu);
    testsupport::advanceFrames(1);
    return menu;
  }
  // Taps the entry of `tag`; the scene asked for next (0 when none).
  int pressEntry(CCBPartsMenuScroll* menu, int tag) {
    // The result comes from comparing the ids before and after the tap, so a second request for
    // the same scene looks like no request: with 8500 still set, a press that asks for 8500 gives
    // 0.
    const int before = nextScene();
    CCControlButton* button = buttonTagged(menu->getContainer(), tag);
    // -1 sets a missing button apart from a button whose press asks for no scene.
    if (!button) return -1;
    TouchSimulator().tap(button);
    const int after = nextScene();
    // The scene change's loading indicator would take the next touches.
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    testsupport::advanceFrames(1);
    return after == before ? 0 : after;
  }
  // The second before the tap lets the popup finish opening, and the second after it lets the
  // popup finish closing, so the caller can count popups or tap the menu behind it straight away.
  static void closeSingleButtonPopup() {
    testsupport::advanceSeconds(1.0f);
    TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
    testsupport::advanceSeconds(1.0f);
  }
  // Review mode is the app version flag of the shared GameDataManager. Set it before openMenu, so
  // that the menu is built under it.
  static void setReview(bool review) { Data::GameDataManager::sharedManager()->setAppVersionFlag(review); }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
};

// Covers the entries that need no data or state of their own: tag 102 of the friend menu, for
// instance, has to ask for scene 12100. Entries that hand data over or depend on progress, such as
// tag 100 of the story menu or 204 of kEtc, are tested separately.
TEST_F(MenuPopupTest, EachEntryChangesToItsScene) {
  struct Case {
    int type;
    int tag;
    int scene;
  };
  const Case cases[] = {
    { CCBPartsMenuScroll::kFriend, 100, 12000 }, { CCBPartsMenuScroll::kFriend, 102, 12100 },
    { CCBPartsMenuScroll::kFriend, 103, 9000 },  { CCBPartsMenuScroll::kFriend, 104, 21000 },
    { CCBPartsMenuScroll::kStory, 101, 17000 },  { CCBPartsMenuScroll::kStory, 103, 3000 },
    { CCBPartsMenuScroll::kStory, 104, 17002 },  { CCBPartsMenuScroll::kStudent, 102, 20000 },
    { CCBPartsMenuScroll::kStudent, 103, 22000 }, { CCBPartsMenuScroll::kStudent, 201, 2000 },
    { CCBPartsMenuScroll::kStudent, 202, 2100 }, { CCBPartsMenuScroll::kStudent, 203, 18000 },
    { CCBPartsMenuScroll::kStudent, 204, 2400 }, { CCBPartsMenuScroll::kStudent, 205, 19000 },
    { CCBPartsMenuScroll::kStudent, 206, 2301 }, { CCBPartsMenuScroll::kStudent, 207, 2302 },
    { CCBPartsMenuScroll::kEtc, 200, 7005 },     { CCBPartsMenuScroll::kEtc, 201, 5000 },
    { CCBPartsMenuScroll::kEtc, 202, 6000 },     { CCBPartsMenuScroll::kEtc, 203, 24000 },
    { CCBPartsMenuScroll::kEtc, 301, 10200 },    { CCBPartsMenuScroll::kEtc, 400, 10100 },
    { CCBPartsMenuScroll::kEtc, 600, 10400 },    { CCBPartsMenuScroll::kEtc, 700, 10000 },
    { CCBPartsMenuScroll::kEtc, 703, 8501 },
  };
  // The guild top's intercept row asks the server first; here only the menu's change counts.
  SceneInterceptRows::get().removeRow(GuildFeature::kSceneIdGuildTop);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.type << " tag " << c.tag);
    CCBPartsMenuScroll* menu = openMenu(c.type);
    ASSERT_NE(nullptr, menu);
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    EXPECT_EQ(c.scene, pressEntry(menu, c.tag));
    // Taken down before the next row opens its menu, so that two menus do not compete for the tap
    // and the popup priority returns to its starting depth.
    menu->removeFromParentAndCleanup(true);
  }
  // The rows are shared through get(), so the guild top's check goes back in for whatever runs
  // after this test.
  SceneInterceptRows::get().setRow(GuildFeature::kSceneIdGuildTop, &GuildFeature::interceptGuildTop);
}

TEST_F(MenuPopupTest, EntriesThatHandDataOverSetItBeforeTheSceneChange) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  CCBPartsMenuScroll* story = openMenu(CCBPartsMenuScroll::kStory);
  ASSERT_NE(nullptr, story);
  // Both entries lead to scene 8500, so the scene cannot tell them apart. The first value of the
  // stored selection does: 0 for tag 100 and 4 for tag 102.
  for (const auto& [tag, mode] : { std::pair<int, int> { 100, 0 }, std::pair<int, int> { 102, 4 } }) {
    // With 8500 left over from tag 100, pressEntry would report 0 for tag 102.
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    EXPECT_EQ(8500, pressEntry(story, tag));
    Data::StorySelectGameData selection;
    ASSERT_TRUE(data->getStorySelectGameData(&selection));
    EXPECT_EQ((std::array<int32_t, 8> { mode, 0, 1, 0, 0, 0, 0, 0 }), selection.values) << tag;
  }
  story->removeFromParentAndCleanup(true);

  CCBPartsMenuScroll* student = openMenu(CCBPartsMenuScroll::kStudent);
  ASSERT_NE(nullptr, student);
  // Again two entries share a scene: 3000 either way, with album view mode 1 for tag 100 and 2 for
  // tag 101.
  for (const auto& [tag, viewMode] : { std::pair<int, int> { 100, 1 }, std::pair<int, int> { 101, 2 } }) {
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    EXPECT_EQ(3000, pressEntry(student, tag));
    Data::AlbumGameData album;
    data->getAlbumGameData(&album);
    EXPECT_EQ(viewMode, album.value1) << tag;
  }
  // Starting from 0 shows that the 1 read below was set by the press on tag 200.
  data->setPvpGameDataKeepCount(0);
  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  EXPECT_EQ(2200, pressEntry(student, 200));
  EXPECT_EQ(1, data->getPvpGameDataKeepCount());
  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  EXPECT_EQ(31000, pressEntry(student, 208));
  // A tag the table does not know is reported and changes nothing.
  student->getContainer()->pressed(CCNode::create(), 0);
  // A count of exactly one also shows that the entries pressed earlier in this test were known to
  // the table.
  EXPECT_EQ(1u, logged("Assert failed: type error"));
}

TEST_F(MenuPopupTest, TheProfileKeepsThePvpHandOverOnlyFromThePvpScenes) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Scene 6000 sits right beside scenes that keep the hand-over and still gives 0, so the rule
  // goes by single scene ids and not by the 6000 range.
  for (const auto& [current, kept] : { std::pair<int, int> { 6004, 1 }, std::pair<int, int> { 6001, 1 },
                                       std::pair<int, int> { 6002, 1 }, std::pair<int, int> { 6000, 0 },
                                       std::pair<int, int> { 1000, 0 } }) {
    setScene(current);
    // The count lives in the shared manager and outlasts the menu. Without the reset, the row for
    // 6000 would find the 1 left by 6002.
    data->setPvpGameDataKeepCount(0);
    CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
    ASSERT_NE(nullptr, menu);
    SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
    EXPECT_EQ(1003, pressEntry(menu, 300)) << current;
    EXPECT_EQ(kept, data->getPvpGameDataKeepCount()) << current;
    menu->removeFromParentAndCleanup(true);
  }
}

TEST_F(MenuPopupTest, TheMiniRoomEntryFollowsTheMiniRoomTutorial) {
  struct Case {
    int progress;
    bool enabled;
    int scene;
  };
  // Progress 10 and 11 lie on the two sides of the point where the button becomes enabled. 31
  // shows that later progress sends the same button to scene 30000 instead of 5000.
  const Case cases[] = { { 10, false, 0 }, { 11, true, 5000 }, { 31, true, 30000 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress);
    // Stored before the menu is opened, since the button state checked below is that of a freshly
    // built menu.
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, c.progress);
    CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
    ASSERT_NE(nullptr, menu);
    auto* etc = dynamic_cast<CCBPartsMenuContainerEtc*>(menu->getContainer());
    ASSERT_NE(nullptr, etc);
    EXPECT_EQ(c.enabled, etc->getButtonMinivoth()->isEnabled());
    // With progress 10 the button is disabled and no tap is made, so the 0 in that row is not
    // compared.
    if (c.enabled) {
      SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
      EXPECT_EQ(c.scene, pressEntry(menu, 204));
    }
    menu->removeFromParentAndCleanup(true);
  }
  // User defaults are shared, so the progress goes back to 0 rather than staying at 31 for later
  // tests.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
}

TEST_F(MenuPopupTest, APressThatEndsADragOfTheMenuDoesNothing) {
  CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
  ASSERT_NE(nullptr, menu);
  CCControlButton* button = buttonTagged(menu->getContainer(), 301);
  ASSERT_NE(nullptr, button);
  const CCPoint start = TouchSimulator::worldCenterOf(button);
  SceneManager::getInstance()->setNextSceneId(SceneConst::kSceneIdNone);
  // A travel of 11 counts as a drag and 6 still as a press, so the limit lies between them. The
  // order matters: the drag leaves the next scene at kSceneIdNone and the press then sets 10200.
  // The other way round, that 10200 would still be there when the drag is checked.
  for (float travel : { 11.0f, 6.0f }) {
    TouchSimulator touch;
    touch.down(start);
    touch.move(CCPoint(start.x + travel, start.y));
    touch.up(CCPoint(start.x + travel, start.y));
    EXPECT_EQ(travel > 10 ? SceneConst::kSceneIdNone : 10200, nextScene()) << travel;
  }
}

TEST_F(MenuPopupTest, ReviewModeHidesItsEntriesAndNoGuildDisablesTheBoardOnly) {
  struct Case {
    int type;
    std::vector<int> hiddenTags;
  };
  // The serial code and mini room, the greetings and board, both stories, album, gallery and
  // multi-character viewer.
  const Case cases[] = {
    { CCBPartsMenuScroll::kEtc, { 600, 204 } },
    { CCBPartsMenuScroll::kFriend, { 104 } },
    { CCBPartsMenuScroll::kStory, { 101, 104 } },
    { CCBPartsMenuScroll::kStudent, { 100, 101, 103 } },
  };
  // An entry can be hidden through a node above it, so the walk goes from the button up to the
  // root, and one invisible node is enough for false. A null node skips the loop and counts as
  // shown, which makes a missing tag fail in the review pass.
  auto shown = [](CCNode* node) {
    for (; node; node = node->getParent()) {
      if (!node->isVisible()) return false;
    }
    return true;
  };
  // The same tags are checked in both modes, so an entry that is hidden for some other reason
  // fails in the first pass.
  for (bool review : { false, true }) {
    setReview(review);
    for (const Case& c : cases) {
      CCBPartsMenuScroll* menu = openMenu(c.type);
      ASSERT_NE(nullptr, menu);
      for (int tag : c.hiddenTags) {
        EXPECT_EQ(!review, shown(buttonTagged(menu->getContainer(), tag))) << c.type << " tag " << tag;
      }
      menu->removeFromParentAndCleanup(true);
    }
  }
  // Back to normal mode for the guild check, and for later tests, as the flag sits in a shared
  // manager.
  setReview(false);
  CCBPartsMenuScroll* friends = openMenu(CCBPartsMenuScroll::kFriend);
  ASSERT_NE(nullptr, friends);
  auto* container = dynamic_cast<CCBPartsMenuContainerFriend*>(friends->getContainer());
  ASSERT_NE(nullptr, container);
  EXPECT_FALSE(container->getCircleBbsButton()->isEnabled());
  EXPECT_TRUE(container->getCircleButton()->isEnabled());
}

TEST_F(MenuPopupTest, TheTalkBadgeCountsUpToNinetyNine) {
  // The text gives no sign of what lies beyond the cap: 150 gives "99", just as 99 does. Zero
  // gives an empty text.
  const std::pair<int, const char*> cases[] = { { 0, "" }, { 1, "1" }, { 99, "99" }, { 150, "99" } };
  for (const auto& [count, text] : cases) EXPECT_EQ(text, CCBPartsMenuContainerStudent::talkBadgeText(count)) << count;
  CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kStudent);
  ASSERT_NE(nullptr, menu);
  auto* student = dynamic_cast<CCBPartsMenuContainerStudent*>(menu->getContainer());
  ASSERT_NE(nullptr, student);
  EXPECT_FALSE(student->getTalkBadgeNode()->isVisible()) << "no new talks";
}

// Priority 3 has to win over priority 5. The winner is inserted second and has the higher id, so
// neither insertion order nor the lowest id would lead to the expected result.
TEST_F(MenuPopupTest, TheMenuBannerOfTheLowerPriorityIsShownAndPressedAsThatBanner) {
  testsupport::insertRow(menuBanner(1, 5, "dev_banner_event_001.png"));
  testsupport::insertRow(menuBanner(2, 3, "dev_banner_event_002.png"));
  // The rows came in after SetUp had dropped the manager. Dropping it again makes the menu read a
  // table that contains them.
  Data::MDataManager::destroyInstance();
  CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
  ASSERT_NE(nullptr, menu);
  auto* etc = dynamic_cast<CCBPartsMenuContainerEtc*>(menu->getContainer());
  ASSERT_NE(nullptr, etc);
  EXPECT_EQ(2, etc->getBanner().bannerId);
  EXPECT_TRUE(etc->getBannerNode()->isVisible());
  EXPECT_EQ(3u, etc->getBannerNode()->getChildrenCount()) << "the banner's button, frame and picture";
  // The layout's height, less the folded entries, plus the banner and its gap.
  EXPECT_FLOAT_EQ(380 - 40 + 60 + 20, etc->getContentSize().height);
}

TEST_F(MenuPopupTest, TheMenuCountsAsAPopupWhileItLivesAndKeepsWebViewsHiddenBehindAnother) {
  m_java.recorder().onStatic(kJavaBridgeClass, "setWebViwewVisible", "(Z)V");
  m_java.recorder().onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
  // Collects the values sent to setWebViwewVisible in call order from the start of the test, so
  // the expected lists grow from step to step.
  auto flags = [this] {
    std::vector<bool> seen;
    for (const auto& call : m_java.recorder().callsTo("setWebViwewVisible")) seen.push_back(call.arguments.at(0).asBool());
    return seen;
  };
  // Reference for both priority checks: 8 lower while the menu lives, and this value again once it
  // is gone.
  const int depth = Util::getPopupToucnPriority();
  CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(depth - 8, Util::getPopupToucnPriority());
  EXPECT_EQ(1, Util::getCurrentShowPopupCount());
  EXPECT_EQ(std::vector<bool> { false }, flags());

  // Another popup still open: the web views stay hidden when the menu closes.
  Util::addCurrentShowPopupCount();
  // The count is 2 here, so closing the menu brings it to 1 and not to 0, and no true is sent.
  menu->removeFromParentAndCleanup(true);
  EXPECT_EQ(depth, Util::getPopupToucnPriority());
  EXPECT_EQ(std::vector<bool> { false }, flags());
  // Takes off the count added by hand, so that the next menu is the last popup when it closes and
  // can bring the web views back.
  Util::minusCurrentShowPopupCount();

  CCBPartsMenuScroll* alone = openMenu(CCBPartsMenuScroll::kFriend);
  ASSERT_NE(nullptr, alone);
  alone->removeFromParentAndCleanup(true);
  // One false for each of the two openings, then the true from the second closing.
  EXPECT_EQ((std::vector<bool> { false, false, true }), flags());
}

TEST_F(MenuPopupTest, OnTheGachaTopAMenuClosingOverSceneWebViewsThatCouldNotComeBackEntersTheTopAgain) {
  struct Case {
    const char* name;
    int scene;
    bool platformShowsSceneViews;
    std::vector<int> asked;  // the scene changes asked for
  };
  // The last row differs from the first in the platform's answer and from the second in the scene,
  // which shows that both conditions are needed before a scene is asked for.
  const Case cases[] = {
    { "gacha top, views back", 4000, true, {} },
    { "home, views lost", 1000, false, {} },
    { "gacha top, views lost", 4000, false, { 4000 } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The Java side answers for the scene web views only while this case's recorder lives.
    testsupport::JavaCallRecorder java;
    java.onStatic(kJavaBridgeClass, "setWebViwewVisible", "(Z)V");
    // Leaving this method unregistered is how a case makes the scene's web views fail to come
    // back.
    if (c.platformShowsSceneViews) java.onStatic(kJavaBridgeClass, "setWebViwewVisibleScene", "(Z)V");
    setScene(c.scene);
    std::vector<int> asked;
    // Installed after setScene, so that setting up the case cannot add to the list, which is meant
    // for what the closing menu asks for.
    SceneHistory::setReporter([&asked](const std::string& key, long value) {
      if (key == "sceneId") asked.push_back(static_cast<int>(value));
    });
    CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
    if (menu) menu->removeFromParentAndCleanup(true);
    // Cleared before the first assertion of the case: a failed ASSERT returns from the test, and
    // the reporter would be left with a reference to a list that is gone. For the same reason the
    // line above tolerates a null menu.
    SceneHistory::setReporter(nullptr);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(c.asked, asked);
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }
}

TEST_F(MenuPopupTest, TheStudentMenuReadsItsTallLayoutOnATallScreen) {
  // The fixture's own frame size counts as tall. The layout is chosen while the menu is created,
  // so the frame size has to change before the second createFromCCB; the heights are then 400 and
  // 344 - 24 = 320.
  CCBPartsMenuScroll* tall = CCBPartsMenuScroll::createFromCCB(CCBPartsMenuScroll::kStudent);
  ASSERT_NE(nullptr, tall);
  EXPECT_FLOAT_EQ(400, tall->getContainer()->getContentSize().height);
  CCEGLView::sharedOpenGLView()->setFrameSize(320, 480);
  CCBPartsMenuScroll* normal = CCBPartsMenuScroll::createFromCCB(CCBPartsMenuScroll::kStudent);
  ASSERT_NE(nullptr, normal);
  EXPECT_FLOAT_EQ(344 - 24, normal->getContainer()->getContentSize().height);
  // An unknown type still yields a menu object. What it lacks is the container, so code that uses
  // getContainer() must expect null.
  EXPECT_EQ(nullptr, CCBPartsMenuScroll::createFromCCB(7)->getContainer()) << "no container of another type";
}

TEST_F(MenuPopupTest, TheContactFlowAsksTwiceAndAttachesTheLogsOnlyWhenAllowed) {
  testsupport::JavaCallRecorder& java = m_java.recorder();
  // mailTo is registered with two signatures: one text for the mail without logs, five arguments
  // for the mail with them. The argument count later tells which one was used.
  java.onStatic(kJavaBridgeClass, "mailTo", "(Ljava/lang/String;)V");
  java.onStatic(kJavaBridgeClass, "mailTo",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
  // The first question about the network is answered with Network_NON and later ones with
  // Network_WIFI, so the same button is refused once and then works without a new menu.
  java.onStaticInOrder(kJavaBridgeClass, "getNetworkType", "()Ljava/lang/String;",
                       { engine::JavaValue("Network_NON") }, engine::JavaValue("Network_WIFI"));
  CCBPartsMenuScroll* menu = openMenu(CCBPartsMenuScroll::kEtc);
  ASSERT_NE(nullptr, menu);
  CCControlButton* contact = buttonTagged(menu->getContainer(), 702);
  ASSERT_NE(nullptr, contact);

  TouchSimulator().tap(contact);
  EXPECT_NE(nullptr, popupTagged(CCBPartsMenuContainerEtc::kTagNoNetwork));
  EXPECT_EQ(nullptr, popupTagged(CCBPartsMenuContainerEtc::kTagContactAsk));
  closeSingleButtonPopup();
  // Asserted because a popup still open would take the taps of the loop below.
  ASSERT_EQ(0u, popupCount());

  // Refusing the logs does not cancel the contact: both answers end in one mail. The round with
  // logs comes first, so the log check at the end can show that the second round added no heading.
  for (bool attach : { true, false }) {
    SCOPED_TRACE(attach);
    // Forgets the calls of the earlier round; otherwise the second round would count two mails.
    java.clear();
    TouchSimulator().tap(contact);
    ASSERT_NE(nullptr, popupTagged(CCBPartsMenuContainerEtc::kTagContactAsk));
    answer(true);
    ASSERT_NE(nullptr, popupTagged(CCBPartsMenuContainerEtc::kTagContactAttach));
    answer(attach);
    std::vector<testsupport::JavaCall> mails = java.callsTo("mailTo");
    ASSERT_EQ(1u, mails.size());
    // The long form carries the user id as readable text. The short form gets its single text
    // percent-encoded, so the id is looked for in that form.
    if (attach) {
      ASSERT_EQ(5u, mails[0].arguments.size());
      const int count = mails[0].arguments[4].asInt();
      EXPECT_GE(count, 1);
      EXPECT_NE(std::string::npos, mails[0].arguments[3].asString().find(ZelvothContactLog::kFilePrefix));
      EXPECT_NE(std::string::npos, mails[0].arguments[2].asString().find("ユーザID：501"));
    } else {
      ASSERT_EQ(1u, mails[0].arguments.size());
      EXPECT_NE(std::string::npos, mails[0].arguments[0].asString().find("%EF%BC%9A501")) << "the user id only";
    }
  }
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  const std::string today = ZelvothContactLog::decrypted(
      m_sandbox.writable().read(std::string(ZelvothContactLog::kFolderName) + "/" + log->todayFileName()),
      ZelvothContactLog::logKey());
  // Written once, for the mail with the logs, and followed by the contact information.
  EXPECT_EQ(0u, today.find("MenuContainer Contact\n"));
  // Searching from position 1 skips the heading found at 0, so a second heading later in the file
  // would be found and fail the test.
  EXPECT_EQ(std::string::npos, today.find("MenuContainer Contact", 1));
  EXPECT_GT(today.size(), std::string("MenuContainer Contact\n").size());
}

}  // namespace
