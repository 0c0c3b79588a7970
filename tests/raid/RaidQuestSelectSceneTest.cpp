// @file The raid quest select scene from the development layouts: the rows' places, locked and open quests, the opening story, the released stories offered once, taps during a drag, and the rescue twin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidQuest.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidStoryReleaseContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuestSelect.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupFeature.h"
#include "data/local/OtherDataManager.h"
#include "data/master/raid/MRaidNovel.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

constexpr int kEvent = 501;
constexpr int kReverseEvent = 502;

// Fixture that fills the raid master data and the hand-over record first and then opens the scene,
// which builds its rows from them. Read marks, the novel hand-over and the scenes asked for are
// shared state that outlives a screen, so a test can open the list several times and see what was
// remembered.
class RaidQuestSelectSceneTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    std::string failed;
    // A fatal failure here leaves SetUp at once, and gtest then skips the test body; the message
    // says what failed.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    PopupFeature::registerFeature();
    addRaidEvent(kEvent, true);
    addRaidEvent(kReverseEvent, false, 2);
  }

  // Stores a quest in the master data and also returns it, so the same row can go into handOver.
  // The numbers derive from the id: quest 1 gets vital 11 and exp 1. A premise of 0 means that no
  // other quest has to come first.
  static MRaidQuest quest(int eventId, int questId, const char* name, int premise = 0, int clearCount = 0) {
    MRaidQuest row;
    row.eventId = eventId;
    row.raidQuestId = questId;
    row.premiseRaidQuestId = premise;
    row.clearBossSubjugationCount = clearCount;
    row.dispSeq = questId;
    row.vital = 10 + questId;
    row.exp = questId;
    // The size of the array bounds the copy, so a longer name would be cut and still end in a
    // zero.
    std::snprintf(row.raidQuestName, sizeof row.raidQuestName, "%s", name);
    std::snprintf(row.raidQuestTitle, sizeof row.raidQuestTitle, "%s", name);
    Data::RaidDataWork().setMRaidQuest(row);
    return row;
  }
  // In these tests a story with storySeq 1 and 0 bosses is a quest's opening story; later ones
  // carry the boss count that releases them.
  static void novel(int eventId, int questId, int novelId, int storySeq, int bosses) {
    MRaidNovel row;
    row.eventId = eventId;
    row.raidQuestId = questId;
    row.novelId = novelId;
    row.storySeq = storySeq;
    row.bossSubjugationCount = bosses;
    Data::RaidDataWork().setMRaidNovel(row);
  }
  // The hand-over record with the rows: (quest, open, boss count).
  static void handOver(int eventId, const std::vector<MRaidQuest>& rows, const std::vector<bool>& open,
                       const std::vector<int>& bosses) {
    // The three lists run in parallel: index i of questList, openFlags and bossCounts describes
    // the same row. No raidQuestId is set here, so a value found there later was put in by the
    // screen.
    Data::RaidQuestData data;
    data.eventId = eventId;
    data.questList = rows;
    data.openFlags = open;
    data.bossCounts = bosses;
    Data::GameDataManager::sharedManager()->setRaidQuestGameData(&data);
  }
  template <class Scene = CCBSceneRaidQuestSelect, class Loader = CCBSceneRaidQuestSelectBuilderLoader>
  Scene* open(const char* layout = "CCBSceneRaidQuestSelect") {
    // The cast gives null both when the layout fails to load and when it yields another class, so
    // callers assert the result before using it.
    auto* screen = dynamic_cast<Scene*>(Util::loadCustomParts(layout, Loader::loader()));
    if (!screen) return nullptr;
    scene()->addChild(screen);
    testsupport::advanceFrames(1);
    return screen;
  }
  // Rows are children of the scroll container tagged with their index in the handed-over list, so
  // 0 is the first quest. The rescue screen can be passed too, since it derives from this scene
  // class.
  static CCBPartsCellRaidQuest* row(CCBSceneRaidQuestSelect* screen, int index) {
    return screen->getContainer() ? dynamic_cast<CCBPartsCellRaidQuest*>(screen->getContainer()->getChildByTag(index))
                                  : nullptr;
  }
  static std::string naviText(CCBPartsPopupMaster* popup) {
    auto* navi = popup ? dynamic_cast<CCBPartsContainerNavi*>(popup->getContainer()) : nullptr;
    return navi && navi->getTextLabel() ? navi->getTextLabel()->getString() : "<none>";
  }
  static bool isRead(int novelId) {
    return Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(novelId);
  }
  static void markRead(int novelId) {
    Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(novelId);
  }
  static Data::NovelGameData novelHandOver() {
    Data::NovelGameData novel;
    Data::GameDataManager::sharedManager()->getNovelGameData(&novel);
    return novel;
  }
};

TEST_F(RaidQuestSelectSceneTest, RowsStackFromTheBottomFourPointsApartAndOneRowSitsAtTheTopWithoutScrolling) {
  // A step is 60 + 4 = 64, which gives 0, 64 and 128. The height is the last offset plus the row
  // plus 8, so 128 + 60 + 8 = 196, which fits into the view of 268.
  const CCBSceneRaidQuestSelect::ListLayout three = CCBSceneRaidQuestSelect::layoutRows(3, 60, 268);
  EXPECT_EQ((std::vector<float> { 0, 64, 128 }), three.offsets);
  EXPECT_FLOAT_EQ(196, three.containerHeight);
  EXPECT_FALSE(three.scrolls);
  // 268 - 196 = 72: a list shorter than the view is lifted until its top meets the view's top.
  EXPECT_FLOAT_EQ(72, three.contentOffsetY);
  const CCBSceneRaidQuestSelect::ListLayout five = CCBSceneRaidQuestSelect::layoutRows(5, 60, 268);
  EXPECT_FLOAT_EQ(324, five.containerHeight);
  EXPECT_TRUE(five.scrolls);
  // 268 - 324 = -56: the same formula turns negative for a longer list, so it opens at its top
  // with the rest hanging below the view.
  EXPECT_FLOAT_EQ(-56, five.contentOffsetY);

  handOver(kEvent, { quest(kEvent, 1, "廊下") }, { true }, { 2 });
  CCBSceneRaidQuestSelect* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsCellRaidQuest* only = row(screen, 0);
  ASSERT_NE(nullptr, only);
  EXPECT_STREQ("廊下", only->getTitleLabel()->getString());
  // The quest point label shows the row's vital, 10 + 1 for quest 1.
  EXPECT_STREQ("11", only->getQuestPointLabel()->getString());
  EXPECT_STREQ("2", only->getBossLabel()->getString());
  // The row is centred across a width of 320.
  EXPECT_FLOAT_EQ((320 - devlayouts::RaidDevQuestRow::kWidth) / 2, only->getPositionX());
  EXPECT_FALSE(screen->getScrollView()->isTouchEnabled());
  const float view = screen->getScrollView()->getViewSize().height;
  // A single row makes a container of its height plus 8, by the same sum as above.
  EXPECT_FLOAT_EQ(view - (devlayouts::RaidDevQuestRow::kHeight + 8), screen->getScrollView()->getContentOffset().y);
}

TEST_F(RaidQuestSelectSceneTest, ALockedRowTellsWhichQuestOpensItAndTakesNoStart) {
  // The second quest names the first as its premise. The message must therefore carry the first
  // quest's name, and its 5 matches the clear count set here, while the second quest's own count
  // is 0.
  const MRaidQuest first = quest(kEvent, 1, "はじまりの廊下", 0, 5);
  const MRaidQuest second = quest(kEvent, 2, "奥の書庫", 1);
  handOver(kEvent, { first, second }, { true, false }, { 5, 0 });
  CCBSceneRaidQuestSelect* screen = open();
  ASSERT_NE(nullptr, screen);
  CCBPartsCellRaidQuest* locked = row(screen, 1);
  ASSERT_NE(nullptr, locked);
  EXPECT_TRUE(locked->getCheckButton()->isVisible());
  EXPECT_FALSE(locked->getQuestButton()->isEnabled());
  EXPECT_FALSE(row(screen, 0)->getCheckButton()->isVisible());
  // Scenes may have been asked for before the taps, so the test compares counts rather than
  // expecting an empty list.
  const size_t before = askedScenes().size();
  testsupport::TouchSimulator().tap(locked->getQuestButton());
  testsupport::TouchSimulator().tap(locked->getCheckButton());
  // Half a second passes so that a delayed scene change would be noticed too.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(before, askedScenes().size());
  // Two taps but one popup: the disabled quest button stays silent and the check button alone
  // explains the lock.
  ASSERT_EQ(1u, popups().size());
  EXPECT_EQ("はじまりの廊下でレイドボスを5体討伐すると、\nこのクエストに挑戦できるぞ！", naviText(popups()[0]));
}

TEST_F(RaidQuestSelectSceneTest, AnUnreadOpeningStoryIsMarkedReadAndPlayedBeforeTheQuest) {
  novel(kEvent, 1, 9001, 1, 0);
  handOver(kEvent, { quest(kEvent, 1, "廊下") }, { true }, { 0 });
  CCBSceneRaidQuestSelect* screen = open();
  ASSERT_NE(nullptr, screen);
  testsupport::TouchSimulator().tap(row(screen, 0)->getQuestButton());
  // The mark is set by the press itself, before the story has been played through.
  EXPECT_TRUE(isRead(9001));
  EXPECT_EQ(150, askedScenes().back());
  // The press asks for 150, the story, and leaves 14005 as the scene to follow it. That is the
  // scene the quest asks for directly once the story has been read.
  EXPECT_EQ(14005, novelHandOver().nextSceneId);
  Data::RaidQuestData stored;
  Data::GameDataManager::sharedManager()->getRaidQuestGameData(&stored);
  // The screen has written the pressed row's quest id into the shared record, where the next scene
  // can find it.
  EXPECT_EQ(1, stored.raidQuestId);

  // Read once, the quest starts at once.
  screen->removeFromParent();
  // The first press began a scene change; its loading indicator is taken away by force before the
  // second screen is tapped.
  SceneManager::getInstance()->hideLoadingIndicatorForced();
  CCBSceneRaidQuestSelect* again = open();
  ASSERT_NE(nullptr, again);
  testsupport::TouchSimulator().tap(row(again, 0)->getQuestButton());
  EXPECT_EQ(14005, askedScenes().back());
}

TEST_F(RaidQuestSelectSceneTest, AReleasedStoryIsOfferedOnceAndReadLeadsBackToTheList) {
  novel(kEvent, 1, 9001, 1, 0);  // the opening story: never offered by kills
  novel(kEvent, 1, 9002, 2, 3);
  novel(kEvent, 1, 9003, 3, 5);
  markRead(9001);
  // Five bosses reach both goals, 3 and 5, so 9002 and 9003 count as released.
  handOver(kEvent, { quest(kEvent, 1, "廊下") }, { true }, { 5 });
  CCBSceneRaidQuestSelect* first = open();
  ASSERT_NE(nullptr, first);
  ASSERT_EQ(2u, first->getReleasedNovels().size());
  // The index points into getReleasedNovels, so 0 is story 9002.
  EXPECT_EQ(0, first->getOfferedNovelIndex());
  ASSERT_EQ(1u, popups().size());
  auto* content = dynamic_cast<CCBPartsRaidStoryReleaseContainer*>(popups()[0]->getContainer());
  ASSERT_NE(nullptr, content);
  // The text names the goal of the offered story, 3, and not the 5 bosses beaten so far.
  EXPECT_EQ("廊下クエスト討伐数3達成！", content->getText());
  // Both the screen and its popup go, so that the popup of the next visit is again the first in
  // popups().
  first->removeFromParent();
  popups()[0]->removeFromParent();

  // Left unread, it is not offered again; the next one is.
  CCBSceneRaidQuestSelect* second = open();
  ASSERT_NE(nullptr, second);
  // Story 9002 was never read, yet 9003 comes next. Having been offered is thus remembered apart
  // from the read mark, which the checks below show to be still missing for 9002.
  EXPECT_EQ(1, second->getOfferedNovelIndex());
  second->pressedPopupPositiveButton(popups()[0]);
  EXPECT_TRUE(isRead(9003));
  EXPECT_FALSE(isRead(9002));
  EXPECT_EQ(150, askedScenes().back());
  // A released story leads back to the list, 14004, whereas an opening story leads on to the
  // quest, 14005.
  EXPECT_EQ(14004, novelHandOver().nextSceneId);
  second->removeFromParent();
  popups()[0]->removeFromParent();

  CCBSceneRaidQuestSelect* third = open();
  ASSERT_NE(nullptr, third);
  // -1 stands for no offer: both stories have had their turn, although one of them is still
  // unread.
  EXPECT_EQ(-1, third->getOfferedNovelIndex());
  EXPECT_TRUE(popups().empty());
}

TEST_F(RaidQuestSelectSceneTest, TapsDuringADragDoNothing) {
  std::vector<MRaidQuest> rows;
  // Six rows make the list taller than its view; the assertion on touch below guards this
  // precondition, since a list that cannot scroll could not be dragged.
  for (int id = 1; id <= 6; ++id) rows.push_back(quest(kEvent, id, "廊下"));
  handOver(kEvent, rows, std::vector<bool>(6, true), std::vector<int>(6, 0));
  CCBSceneRaidQuestSelect* screen = open();
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(screen->getScrollView()->isTouchEnabled());
  CCBPartsCellRaidQuest* cell = row(screen, 5);
  ASSERT_NE(nullptr, cell);
  const size_t before = askedScenes().size();
  // The drag starts beside the buttons, on the list itself.
  const CCPoint start(60, devlayouts::RaidDevQuestSelect::kScrollY + 100);
  testsupport::TouchSimulator touch;
  touch.down(start);
  touch.move(CCPoint(start.x, start.y - 40));
  // Makes sure the move of 40 points really counts as a drag; without that, the silence checked
  // below would prove nothing.
  ASSERT_TRUE(screen->getScrollView()->isTouchMoved());
  // The callbacks are called directly while the finger is still down, so it is the screen's own
  // check of the drag that is tested and not whether a button receives the touch.
  screen->pressedQuestButton(cell);
  screen->pressedQuestCheckButton(cell);
  touch.up(CCPoint(start.x, start.y - 40));
  EXPECT_EQ(before, askedScenes().size());
  EXPECT_TRUE(popups().empty());
  // Once the drag is over a press goes through.
  screen->pressedQuestButton(cell);
  EXPECT_EQ(14005, askedScenes().back());
}

TEST_F(RaidQuestSelectSceneTest, TheRescueListUsesItsTextsAndScenes) {
  const MRaidQuest first = quest(kReverseEvent, 1, "森", 0, 4);
  const MRaidQuest second = quest(kReverseEvent, 2, "湖", 1);
  // Four rescues reach this story's goal of 2, so opening the list offers it at once. Its storySeq
  // is 2, so it is no opening story and does not stand before the quest start further down.
  novel(kReverseEvent, 1, 9101, 2, 2);
  handOver(kReverseEvent, { first, second }, { true, false }, { 4, 0 });
  auto* screen = open<CCBSceneRaidReverseQuestSelect, CCBSceneRaidReverseQuestSelectBuilderLoader>(
      "CCBSceneRaidReverseQuestSelect");
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(1u, popups().size());
  auto* content = dynamic_cast<CCBPartsRaidStoryReleaseContainer*>(popups()[0]->getContainer());
  ASSERT_NE(nullptr, content);
  EXPECT_EQ("森クエストクリア数2達成！", content->getText());
  screen->pressedPopupPositiveButton(popups()[0]);
  // The counterpart of 14004: reading leads back to the rescue list.
  EXPECT_EQ(14504, novelHandOver().nextSceneId);

  screen->pressedQuestCheckButton(row(screen, 1));
  // The story popup has not been removed, so the lock message is the second in the list.
  ASSERT_EQ(2u, popups().size());
  EXPECT_EQ("森でお助けを4回成功すると、\nこのクエストに挑戦できるぞ！", naviText(popups()[1]));
  screen->pressedQuestButton(row(screen, 0));
  EXPECT_EQ(14505, askedScenes().back());
  // The handler is given the node tagged kTagBack, as it would be on a real press, and leaves for
  // the rescue top scene.
  screen->pressedButton(screen->getChildByTag(CCBSceneRaidQuestSelect::kTagBack), CCControlEventTouchUpInside);
  EXPECT_EQ(14500, askedScenes().back());
}

}  // namespace
}  // namespace raidtest
