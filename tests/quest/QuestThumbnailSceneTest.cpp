// @file Scene 7005 over the development layouts: the selector's geometry, the key unlock of a newly opened chapter, a burst chapter's pictures, a beginner's start, the outbreak's end and an item use that reloads the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreak.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerRewardContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaThumbnail.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/school/MMissionReward.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUser.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/UserDataManager.h"
#include "data/work/QuestDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/quest/QuestScreenTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using Page = CCBSceneQuestRizerAreaThumbnail;

// Fixture for the page under test. A test first puts its rows and its event state in place, then
// calls open(), then drives the page through its public callbacks. Requested scene changes are
// read from m_scenes and the current dialog from popup(), so no test has to leave the page to see
// where it would go.
class QuestThumbnailSceneTest : public questtest::QuestScreenTest {
 protected:
  // Records chapter id as played once. A chapter without such a row is a candidate for the key
  // unlock or for being skipped as not seen yet.
  static void cleared(int id) { played(id, 1); }
  // Builds a new page parameter with only the event info filled and hands it to the shared
  // manager. Each call therefore replaces the earlier state, and passing a default QuestEventInfo
  // ends a running event.
  static void events(const Work::QuestEventInfo& info) {
    Work::APIMyPageParam param;
    param.questEventInfo = info;
    MyPageManager::sharedManager()->setMyPageParamForTests(param);
  }
  // Opens the scene anew on every call, so a second call shows what survives a reload. The cast
  // gives null if the opened scene is of another type, which is why each test asserts the pointer
  // before using it.
  static Page* open() { return dynamic_cast<Page*>(openScene(Page::kSceneId)); }
};

// A button is 65 wide and placed by its centre, so the first sits at 32.5. The gap shrinks as the
// count grows: two buttons with gap 85 take 215, four with gap 10 take 290 and still fit the 320
// wide view, and eight need 590 and must scroll.
TEST_F(QuestThumbnailSceneTest, TheSelectorSpacesItsButtonsByTheirCountAndEightScrollFromTheRightEnd) {
  struct Case {
    int count;
    float gap;
    bool scrolls;
  };
  const Case cases[] = { { 2, 85, false }, { 3, 35, false }, { 4, 10, false }, { 8, 10, true } };
  for (const Case& c : cases) {
    // The tables are created again in every round because the ids start at 1 each time. The check
    // on the chapter list's size relies on the previous round's chapters being gone.
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::createMasterTable<MQuestArea>();
    testsupport::createMasterTable<MCard>();
    testsupport::createMasterTable<IUserQuest>();
    for (int id = 1; id <= c.count; ++id) {
      chapter(id, 1);
      cleared(id);
    }
    Page* page = open();
    ASSERT_NE(nullptr, page) << c.count;
    ASSERT_EQ(static_cast<size_t>(c.count), page->getChapterList().size()) << c.count;
    EXPECT_EQ(0u, page->getKeyAnimationCount()) << "every chapter played: no key";
    CCNode* first = page->getSelectorButton(1);
    CCNode* second = page->getSelectorButton(2);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_FLOAT_EQ(32.5f, first->getPositionX()) << c.count;
    // The next centre is one button width plus the gap further on: 182.5 for two buttons, 132.5
    // for three and 107.5 for four or eight.
    EXPECT_FLOAT_EQ(32.5f + 65 + c.gap, second->getPositionX()) << c.count;
    CCBPartsScrollTemplateView* selector = page->getSelector();
    // There is one gap fewer than there are buttons, so eight give 65 * 8 + 10 * 7 = 590.
    const float content = 65.0f * c.count + c.gap * (c.count - 1);
    EXPECT_FLOAT_EQ(content, selector->getContentSize().width) << c.count;
    // A row that fits shrinks the view to its own width, which leaves nothing to scroll. Only a
    // longer row gets the full 320.
    EXPECT_FLOAT_EQ(c.scrolls ? 320.0f : content, selector->getViewSize().width) << c.count;
    EXPECT_EQ(c.scrolls, selector->isTouchEnabled()) << c.count;
    // The right end is reached when the offset is the view width minus the content width, here 320
    // - 590 = -270. The 590 is written out for the row of eight, so another scrolling case would
    // need its own width.
    EXPECT_FLOAT_EQ(c.scrolls ? 320.0f - 590.0f : 0.0f, selector->getContentOffset().x) << c.count;
    // At the right end there is hidden content on the left only, so just the left arrow shows. A
    // row that fits shows neither arrow.
    EXPECT_EQ(c.scrolls, page->getArrowLeft()->isVisible()) << c.count;
    EXPECT_FALSE(page->getArrowRight()->isVisible()) << c.count;
  }
}

// Chapters 1 and 2 are played and chapter 3 is not, so exactly one key is due. The page starts on
// chapter 2, plays the unlock, and only then moves to chapter 3.
TEST_F(QuestThumbnailSceneTest, ANewlyOpenedChapterShowsItsKeyThenBecomesTheShownChapterOnce) {
  for (int id : { 1, 2, 3 }) chapter(id, 1);
  cleared(1);
  cleared(2);
  Page* page = open();
  ASSERT_NE(nullptr, page);
  EXPECT_EQ(2u, page->getShownChapter().chapterId) << "the key's chapter is not shown yet";
  EXPECT_EQ(1u, page->getKeyAnimationCount());
  auto* key = dynamic_cast<CCControlButton*>(page->getSelectorButton(3));
  ASSERT_NE(nullptr, key);
  // The new chapter's button stays disabled while its key is on it, so it can't be pressed before
  // the unlock has run.
  EXPECT_FALSE(key->isEnabled());
  EXPECT_NE(nullptr, key->getChildByTag(Page::kButtonExtraTag));

  // "chara_in" (0.2 s), then "opne_in" (0.2 s), the scroll to the right end and 0.3 s.
  testsupport::advanceSeconds(0.45f);
  // After 0.45 s both 0.2 s timelines are over, which brings the key count to zero, but the scroll
  // phase that follows has only just begun. A much longer or shorter step would miss this state.
  EXPECT_EQ(0u, page->getKeyAnimationCount());
  EXPECT_TRUE(page->isKeyUnlockScrolling());
  // This makes 0.85 s in all, enough for the scroll and the 0.3 s after it. The shown chapter
  // changes only at the end of that phase.
  testsupport::advanceSeconds(0.4f);
  EXPECT_FALSE(page->isKeyUnlockScrolling());
  EXPECT_EQ(3u, page->getShownChapter().chapterId);
  // The flag is stored per chapter id, and the default of false makes a missing entry fail the
  // check as well.
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("chapterUnlockAnimationFlg_3", false));

  // The rows have not changed and chapter 3 is still unplayed, so the second page must rely on the
  // stored flag to leave out the key. It opens directly on chapter 3.
  Page* again = open();
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(0u, again->getKeyAnimationCount());
  EXPECT_EQ(3u, again->getShownChapter().chapterId);
}

// Two chapters are involved in a burst: chapterId names the one that is played, and
// sourceChapterId the normal one that lends its pictures. Here these are 21 and 1.
TEST_F(QuestThumbnailSceneTest, ABurstChapterShowsTheBurstBackgroundWithItsSourceChaptersTitlesAndCharacter) {
  chapter(1, 1);
  chapter(2, 1);
  cleared(1);
  chapter(21, 2, 5);
  Work::QuestEventInfo info;
  info.burstInfo.chapterId = 21;
  info.burstInfo.sourceChapterId = 1;
  info.burstInfo.questAreaId = 1;
  info.burstInfo.tapCount = 7;
  std::strcpy(info.burstInfo.endDatetime, "2026-12-30T13:00:00");
  events(info);
  Page* page = open();
  ASSERT_NE(nullptr, page);
  EXPECT_EQ(21u, page->getShownChapter().chapterId);
  EXPECT_EQ(std::string(Page::kBackImageBurst), page->getBackImageName());
  EXPECT_EQ("title_1.png", page->getTitleImageNames()[0]);
  EXPECT_EQ("subtitle_1.png", page->getTitleImageNames()[1]);
  EXPECT_EQ(51, page->getCharacterId());
  // Both a page without a selector and one whose selector's parent is hidden satisfy this check.
  EXPECT_FALSE(page->getSelector() && page->getSelector()->getParent()->isVisible()) << "no selector for a burst";
  // The children array may be null when nothing was added, so it is tested before the first entry
  // is read. A missing or different panel then fails the check instead of crashing the test.
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsQuestRizerAreaInfoBurst*>(page->getAreaPanelHolder()->getChildren()
                                                                        ? page->getAreaPanelHolder()->getChildren()->objectAtIndex(0)
                                                                        : nullptr));

  // The start goes out through the burst entry, with the source chapter as the one left.
  page->onPressedAdvanceButton(21);
  EXPECT_TRUE(started());
  Data::QuestGameData* record = Data::GameDataManager::sharedManager()->getQuestGameData();
  ASSERT_NE(nullptr, record);
  // The game data keeps both ids: 21 as the chapter being played and 1, the source chapter, as the
  // one the player came from.
  EXPECT_EQ(21u, record->chapterId);
  EXPECT_EQ(1, record->beforeChapterId);
  // The test never marks chapter 21 as played. Area 1 and tap count 7 are the values of the burst
  // info, so starting must have carried them into the user's row.
  IUserQuest row;
  ASSERT_TRUE(Data::QuestDataWork().getIUserQuest(21, &row));
  EXPECT_EQ(1, row.currentQuestAreaId);
  EXPECT_EQ(7, row.tapCount);

  // Once the event is over the normal chapter shows again.
  events(Work::QuestEventInfo());
  // Chapter 21 is still in the master table and now has a user row too, yet without a running
  // event it must not be chosen.
  Page* after = open();
  ASSERT_NE(nullptr, after);
  EXPECT_EQ(1u, after->getShownChapter().chapterId) << "chapter 2 is not seen yet";
  EXPECT_EQ("bg_1.jpg", after->getBackImageName());
}

// Integer division makes the cost 10 / 3 = 3, so three points are just enough, while the full cost
// of 10 would be out of reach. Points equal to the cost are accepted here, unlike the walk's own
// tap check, which wants at least one point left over.
TEST_F(QuestThumbnailSceneTest, ABeginnerWithThreePointsStartsAChapterOfCostTenDividedByThree) {
  chapter(1, 1, 10);
  questPoints(3);
  beginnerPlayer();
  Page* page = open();
  ASSERT_NE(nullptr, page);
  testsupport::advanceSeconds(0.3f);
  page->onPressedAdvanceButton(1);
  EXPECT_TRUE(started());
  EXPECT_EQ(nullptr, popup());
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->getQuestGameData()->flag) << "a first start";
}

// The outbreak's end can reach the page in three ways: from the outbreak's own panel, from the
// change part shown beside a normal chapter, and from pressing that part too late. Each must raise
// the same popup, tag 104.
TEST_F(QuestThumbnailSceneTest, AnOutbreakThatEndsWhileItsChangePartShowsReturnsToTheDefaultChapter) {
  chapter(1, 1);
  chapter(2, 1);
  cleared(1);
  chapter(31, 6);
  Work::QuestEventInfo info;
  info.outBreakInfo.chapterId = 31;
  info.outBreakInfo.questAreaId = 1;
  std::strcpy(info.outBreakInfo.endDatetime, "2026-12-30T12:00:02");
  events(info);
  Page* page = open();
  ASSERT_NE(nullptr, page);
  ASSERT_EQ(31u, page->getShownChapter().chapterId) << "the running outbreak shows first";
  // The default chapter is kept apart from the shown one. It is already 1 while chapter 31 is on
  // screen, and it is where the popup's button leads.
  EXPECT_EQ(1u, page->getDefaultChapter().chapterId);
  // The outbreak's own panel runs out: its popup's button returns to the default chapter.
  testsupport::advanceSeconds(0.3f);
  // The panel's callback is called directly, with the clock not yet moved past the end. The page
  // acts on the report itself, and because the event still counts as running, chapter 1 then
  // offers the change part.
  page->questRizerAreaInfoTimeOut(31);
  ASSERT_NE(nullptr, popup());
  EXPECT_EQ(104, popup()->getTag());
  EXPECT_STREQ("ゲリラクエストは終了しました。", popup()->getContainerStringLabel()->getString());
  testsupport::TouchSimulator().tap(popup()->getButton(PopupMasterTypes::kNeutral));
  // The popup's closing and the change of content both need frames, so the result is read after a
  // second and checked to be at rest.
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1u, page->getShownChapter().chapterId);
  EXPECT_FALSE(page->isContentAnimating());
  ASSERT_NE(nullptr, page->getChangeHolder()->getChildren());
  auto* change = dynamic_cast<CCBPartsQuestRizerAreaChangeOutbreak*>(page->getChangeHolder()->getChildren()->objectAtIndex(0));
  ASSERT_NE(nullptr, change) << "a normal chapter during the outbreak offers it";

  // The outbreak ends: its count-down reports, and any button returns to the default chapter.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:05");
  // The clock now stands three seconds after the outbreak's end of 12:00:02. It has to be moved
  // before the late press further down, which must find the outbreak over and answer with the
  // popup instead of switching.
  page->questRizerAreaChangeOutbreakTimeOut();
  CCBPartsPopupMaster* shown = popup();
  ASSERT_NE(nullptr, shown);
  EXPECT_EQ(104, shown->getTag());
  EXPECT_STREQ("ゲリラクエストは終了しました。", shown->getContainerStringLabel()->getString());
  testsupport::TouchSimulator().tap(shown->getButton(PopupMasterTypes::kNeutral));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1u, page->getShownChapter().chapterId);
  page->pressedChangeOutbreak();
  ASSERT_NE(nullptr, popup()) << "the outbreak is over: its popup again";
  EXPECT_EQ(104, popup()->getTag());
  // All these returns happen inside the page: no scene change was requested at any point.
  EXPECT_TRUE(m_scenes.empty());
}

// The reply handler is called directly in place of a real item request. The page refreshes itself
// by asking for its own scene id again.
TEST_F(QuestThumbnailSceneTest, ASuccessfulItemUseReloadsThePageAndTheListSwitchOpensTheAreaList) {
  chapter(1, 1);
  Page* page = open();
  ASSERT_NE(nullptr, page);
  page->ApiConnectResponse();
  EXPECT_EQ(std::vector<int> { Page::kSceneId }, m_scenes);
  // The recorded scenes add up, so the list is emptied to let the next check see the switch's
  // request alone.
  m_scenes.clear();
  // The handler tells the switches apart by the sender's tag, so a bare node with the right tag
  // can stand for the button.
  CCNode* list = CCNode::create();
  list->setTag(Page::kListSwitchTag);
  page->pressedSwitch(list, CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<int> { Page::kSceneAreaList }, m_scenes);
}

// Rewards are chosen by mission type and mission id together. Of the three rows only { 1, 1, 3 }
// fits mission 1; the second differs in its id and the third in its type.
TEST_F(QuestThumbnailSceneTest, TheStoryViewOfTheFirstMissionInProgressListsItsRewardsOnce) {
  chapter(1, 1);
  testsupport::createMasterTable<MMissionReward>();
  for (const auto& [type, id, count] : { std::tuple<int, int, int> { 1, 1, 3 }, { 1, 2, 5 }, { 2, 1, 9 } }) {
    MMissionReward reward;
    reward.missionType = type;
    reward.missionId = id;
    reward.count = count;
    // The counts 3, 5 and 9 differ, so they serve as distinct row numbers and also tell in the
    // popup's text which row was listed.
    reward.internalNumber = count;
    testsupport::insertRow(reward);
  }
  // The parameter is built by hand because events() fills the event info only and would leave the
  // mission empty.
  Work::APIMyPageParam param;
  param.mainMissionInfo.missionId = 1;
  param.mainMissionInfo.missionStatus = 1;
  MyPageManager::sharedManager()->setMyPageParamForTests(param);
  Page* page = open();
  ASSERT_NE(nullptr, page);
  EXPECT_EQ(nullptr, popup()) << "the quest view shows no rewards";
  page->questStoryButtonClicked(true);
  CCBPartsPopupMaster* shown = popup();
  ASSERT_NE(nullptr, shown);
  EXPECT_TRUE(page->isRewardPopupOpen());
  auto* rewards = dynamic_cast<CCBPartsQuestRizerRewardContainer*>(shown->getContainer());
  ASSERT_NE(nullptr, rewards);
  EXPECT_STREQ(Page::kNoticeShowReward, rewards->getLabelNotice()->getString());
  const std::string text = rewards->getLabelRewardDetail()->getString();
  // The line break in the searched text ends the number, so a count such as 30 would not pass for
  // 3.
  EXPECT_NE(std::string::npos, text.find(" x 3\n")) << text;
  EXPECT_EQ(std::string::npos, text.find(" x 5")) << "another mission's reward: " << text;
  EXPECT_EQ(std::string::npos, text.find(" x 9")) << "another mission type's reward: " << text;
  // While it is open the page does not open it again.
  page->start();
  // A second popup would be another object, so the same pointer shows that running start() again
  // opened nothing.
  EXPECT_EQ(shown, popup());
  testsupport::TouchSimulator().tap(shown->getButton(PopupMasterTypes::kNeutral));
  testsupport::advanceSeconds(1.0f);
  // The flag that blocks a second popup is released once the popup has closed.
  EXPECT_FALSE(page->isRewardPopupOpen());
}

}  // namespace
