// @file The story select screen over the development layouts and fixture rows, tapped through the touch simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/story/CCBPartsCellStorySelect.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/storySelect/CCBSceneStorySelect.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MMainMission.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::createMasterTable;
using testsupport::insertRow;
using testsupport::TouchSimulator;

// Opens the story select screen over a few fixture rows and checks its lists, titles, popups,
// pickers and the records it leaves for the next scene. A test inserts its rows first, then writes
// the hand-over record with select(), then calls openSelect(), because the screen builds itself
// from both when it is made. From there it is driven by taps or direct calls, and the results are
// read from its getters, the running scene's popups and the shared game data. The player id ties
// the fixture's progress rows to one user.
constexpr int kPlayer = 501;

// A longer title is cut to the field, with its ending zero kept. The type defaults to 1, a main
// chapter; chapterFixture() passes 4 for the special one, which is what puts a chapter in the
// other list.
MQuestChapter chapter(int id, int seq, const char* title, int type = 1) {
  MQuestChapter row;
  row.chapterId = id;
  row.chapterSeq = seq;
  row.chapterType = type;
  std::snprintf(row.chapterTitle, sizeof(row.chapterTitle), "%s", title);
  return row;
}

// A progress row makes its chapter appear in the list: chapterFixture() adds one for both the main
// and the special chapter.
IUserQuest reached(int chapterId) {
  IUserQuest row;
  row.userId = kPlayer;
  row.chapterId = chapterId;
  row.currentQuestAreaId = 9;
  row.clearCount = 1;
  return row;
}

class StorySelectSceneTest : public storycatalog::CatalogSceneTest {
 protected:
  // The base comes first because it prepares the sandbox and scene tables. The six tables start
  // empty, so a test that inserts nothing sees the screen's empty state rather than a missing
  // table.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    createMasterTable<MQuestChapter>();
    createMasterTable<IUserQuest>();
    createMasterTable<MQuestNovel>();
    createMasterTable<MMainMission>();
    createMasterTable<IUserMainMission>();
    createMasterTable<MDailyNovel>();
  }

  // Chapter 102 (sequence 2, "第2章　旅立ち") reached, with missions 11 to 13 of which 13 is
  // accepted but not cleared; a special chapter 401 ("特級　章").
  void chapterFixture() {
    insertRow(chapter(102, 2, "第2章　旅立ち"));
    insertRow(reached(102));
    insertRow(chapter(401, 1, "特級　章", 4));
    insertRow(reached(401));
    // The novel ids follow from the mission id: mission 12 has the before-story 1012 and the
    // after-story 2012. The tests recognise a tapped row by these numbers. Rows are listed in
    // mission order, so row 0 is mission 11 and row 2 is mission 13.
    for (int seq = 11; seq <= 13; ++seq) {
      MMainMission row;
      row.mainMissionId = seq;
      row.missionSeq = seq;
      row.beforeNovelId = 1000 + seq;
      row.afterNovelId = 2000 + seq;
      std::snprintf(row.missionName, sizeof(row.missionName), "任務%d", seq);
      insertRow(row);
    }
    // One progress row is enough for all three missions. It names the furthest one, 13, with
    // status 1; missions 11 and 12 below it then count as cleared, so their after-stories are open
    // while that of 13 stays closed.
    IUserMainMission top;
    top.userId = kPlayer;
    top.mainMissionId = 13;
    top.statusType = 1;
    insertRow(top);
  }

  void select(int mode, int chapterIndex = 0, int subTab = 1, int novelId = 0) {
    Data::StorySelectGameData record;
    // Slot 0 holds the mode, slot 1 the chapter index, slot 2 the sub-tab and slot 7 the novel to
    // return to. The slots between them are left at 0 and filled by the screen when a story is
    // chosen.
    record.values = { mode, chapterIndex, subTab, 0, 0, 0, 0, novelId };
    Data::GameDataManager::sharedManager()->setStorySelectGameData(&record);
  }

  // The cast gives null both when the layout cannot be read and when its root is another class, so
  // the one null check in a test covers both.
  CCBSceneStorySelect* openSelect() {
    return dynamic_cast<CCBSceneStorySelect*>(open("CCBSceneStorySelect", CCBSceneStorySelectBuilderLoader::loader()));
  }

  static std::string title(CCBSceneStorySelect* select) {
    return select->getInnerHeader()->getLabelHeader()->getString();
  }
};

// One screen is walked through all five modes in turn, so a mode must also undo what the one
// before it showed. Quest and daily lists have 0 rows because their tables are empty.
TEST_F(StorySelectSceneTest, ModesSetTitlesHeightsAndLists) {
  chapterFixture();
  select(0);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  struct Case {
    CCBSceneStorySelect::eMODE mode;
    const char* title;
    float height;
    int rows;
  } cases[] = { { CCBSceneStorySelect::kModeMainChapter, "メインストーリー", 295, 1 },
                { CCBSceneStorySelect::kModeSubChapter, "特級クエスト", 295, 1 },
                { CCBSceneStorySelect::kModeQuestStory, "メインストーリー", 257, 0 },
                { CCBSceneStorySelect::kModeMissionStory, "メインストーリー", 257, 3 },
                { CCBSceneStorySelect::kModeDaily, "vod、あのね。", 285, 0 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The second case leaves the screen on the special chapters. The story modes are expected
    // under the main title, so the screen passes through the main chapters before entering one.
    if (c.mode == CCBSceneStorySelect::kModeQuestStory || c.mode == CCBSceneStorySelect::kModeMissionStory) {
      screen->setMode(CCBSceneStorySelect::kModeMainChapter);
    }
    screen->setMode(c.mode);
    EXPECT_EQ(c.title, title(screen));
    // The view grows by the 64 points a tall screen adds: 295 becomes 359 for the chapter lists
    // and 257 becomes 321 for the story lists.
    EXPECT_FLOAT_EQ(c.height + 64, screen->getScrollView()->getViewSize().height) << "a tall screen";
    EXPECT_EQ(static_cast<unsigned>(c.rows), screen->getContainer()->getChildrenCount());
    // Modes 0 and 1 are the chapter lists and show the main tab; 2 and 3 are the story lists and
    // show the other tab; the daily mode, 4, shows neither.
    EXPECT_EQ(c.mode <= 1, screen->getMainTab()->isVisible());
    EXPECT_EQ(c.mode == 2 || c.mode == 3, screen->getTab()->isVisible());
  }
}

TEST_F(StorySelectSceneTest, OneChapterFitsTheViewWithoutScrolling) {
  chapterFixture();
  select(0, 0);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  CCBPartsScrollTemplateView* view = screen->getScrollView();
  EXPECT_FALSE(view->isTouchEnabled());
  const float height = screen->getContainer()->getContentSize().height;
  // One row of 57 points and a 6 point gap make 63, less than the view's height, which is why
  // touch scrolling is off.
  EXPECT_FLOAT_EQ(57 + 6, height);
  // The y axis points up, so a list shorter than its view needs a positive offset to stand at the
  // top. With the tall view of 359 points that is 359 - 63 = 296.
  EXPECT_FLOAT_EQ(view->getViewSize().height - height, view->getContentOffset().y) << "the top of the list, no seek";
  EXPECT_STREQ("第2章　", screen->getRow(0)->getLabel1()->getString());
}

// The head and the name are separate labels. The name moves up to fill the place of an empty head,
// and must come back exactly when a head is set again, so that a row used twice does not drift by
// 7 points.
TEST_F(StorySelectSceneTest, AnEmptyHeadPutsTheNameSevenPointsHigher) {
  chapterFixture();
  select(0);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  CCBPartsCellStorySelect* row = screen->getRow(0);
  const float withHead = row->getLabel2()->getPositionY();
  row->setTypeChapter("", "旅立ち");
  EXPECT_FLOAT_EQ(withHead + 7, row->getLabel2()->getPositionY());
  row->setTypeChapter("第2章　", "旅立ち");
  EXPECT_FLOAT_EQ(withHead, row->getLabel2()->getPositionY());
}

// Row 2 is mission 13, accepted but not cleared: its before-story can be played and its
// after-story cannot. The tap on the closed button comes first, so that the missing popup is not
// confused with the one the second tap opens.
TEST_F(StorySelectSceneTest, AClosedAfterStoryReadsNotClearedAndTakesNoTap) {
  chapterFixture();
  select(3, 0, 1);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  ASSERT_EQ(3u, screen->getContainer()->getChildrenCount());
  CCBPartsCellStorySelect* closed = screen->getRow(2);
  EXPECT_STREQ("未クリア", closed->getBMFontAfter()->getString());
  EXPECT_FALSE(closed->getButtonAfter()->isEnabled());
  EXPECT_FALSE(closed->getButtonBg()->isTouchEnabled()) << "the mission row takes taps on its buttons only";
  TouchSimulator().tap(closed->getButtonAfter());
  EXPECT_EQ(nullptr, popupTagged(CCBSceneStorySelect::kPopupTagPlay));
  TouchSimulator().tap(closed->getButtonBefore());
  ASSERT_NE(nullptr, popupTagged(CCBSceneStorySelect::kPopupTagPlay));
  // The before-story of mission 13, 1000 + 13.
  EXPECT_EQ(1013, screen->getNovelId());
}

// Follows one choice to its end: row 1 is mission 12, its after button stands for novel 2012, and
// the answer "yes" writes three records before the scene changes. Select data lets this screen be
// restored, novel data tells the story scene what to play, and auto-play data lets it offer the
// next story.
TEST_F(StorySelectSceneTest, YesWritesTheRecordsAndChangesToTheStoryScene) {
  chapterFixture();
  select(3, 0, 1);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  TouchSimulator().tap(screen->getRow(1)->getButtonAfter());
  ASSERT_NE(nullptr, popupTagged(CCBSceneStorySelect::kPopupTagPlay));
  answer(true);
  EXPECT_EQ(150, nextScene());
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::StorySelectGameData record;
  data->getStorySelectGameData(&record);
  EXPECT_EQ(3, record.values[0]);
  EXPECT_EQ(1, record.values[3]) << "story index";
  EXPECT_EQ(1, record.values[4]) << "chapter type";
  EXPECT_EQ(2012, record.values[7]);
  Data::NovelGameData novel;
  ASSERT_TRUE(data->getNovelGameData(&novel));
  EXPECT_EQ(2012u, novel.novelId);
  // Both the origin and the destination are this screen's scene, 8500, so the story comes back
  // here when it ends.
  EXPECT_EQ(8500, novel.fromSceneId);
  EXPECT_EQ(8500, novel.nextSceneId);
  Data::NovelAutoPlayGameData autoPlay;
  ASSERT_TRUE(data->getNovelAutoPlayGameData(&autoPlay));
  EXPECT_EQ(1, autoPlay.value) << "mission stories";
  EXPECT_EQ(2012, autoPlay.novelId);
  // The last number is the same story index, 1, that stands in slot 3 of the select record.
  EXPECT_EQ((std::array<int, 3> { 1, 0, 1 }), autoPlay.values);
  EXPECT_EQ(1, autoPlay.counts[1]) << "asks for the next story";
}

// A novel id in slot 7 marks a return from a story. The screen uses it to find its place while
// building and then clears it.
TEST_F(StorySelectSceneTest, ReturningFromAMissionStoryReopensItsChapterAndRow) {
  chapterFixture();
  select(3, 0, 1, 2012);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(CCBSceneStorySelect::kModeMissionStory, screen->getMode());
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, screen->getTab()->getCurrentTab()) << "the mission-story tab";
  Data::StorySelectGameData record;
  Data::GameDataManager::sharedManager()->getStorySelectGameData(&record);
  // The record is written back with mode and novel id at 0. Otherwise the next plain visit would
  // reopen the old chapter as if a story had just ended.
  EXPECT_EQ(0, record.values[0]) << "mode is consumed";
  EXPECT_EQ(0, record.values[7]) << "novel id is consumed";
  EXPECT_EQ(0, screen->getNovelId()) << "reset after building";
}

// The way back is not the way in: special chapters, then a chapter's missions, then back to the
// main chapters with their first tab, not to the special ones. A second press of the same back
// button leaves the screen for scene 8501.
TEST_F(StorySelectSceneTest, BackFromAChapterGoesToTheMainChaptersEvenFromTheSpecialTab) {
  chapterFixture();
  select(1);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(CCBSceneStorySelect::kModeSubChapter, screen->getMode());
  TouchSimulator().tap(screen->getRow(0)->getButtonBg());
  EXPECT_EQ(CCBSceneStorySelect::kModeMissionStory, screen->getMode());
  EXPECT_EQ(nullptr, popupTagged(CCBSceneStorySelect::kPopupTagPlay)) << "a chapter opens no popup";
  TouchSimulator().tap(screen->getInnerHeader()->getBackButton());
  EXPECT_EQ(CCBSceneStorySelect::kModeMainChapter, screen->getMode());
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, screen->getMainTab()->getCurrentTab());
  TouchSimulator().tap(screen->getInnerHeader()->getBackButton());
  EXPECT_EQ(8501, nextScene());
}

// Separates a tap from a drag at its limit: 10 points of movement still press the button, 11 do
// not. The finger moves sideways, so the distance counts even across the direction in which the
// list scrolls.
TEST_F(StorySelectSceneTest, AFingerMovedElevenPointsIsADrag) {
  chapterFixture();
  // Missions 14 to 20 join 11 to 13 to make ten rows, enough to exceed the view and turn scrolling
  // on. The progress row for mission 20 below opens the added ones.
  for (int seq = 14; seq <= 20; ++seq) {
    MMainMission row;
    row.mainMissionId = seq;
    row.missionSeq = seq;
    row.beforeNovelId = 1000 + seq;
    insertRow(row);
  }
  IUserMainMission top;
  top.userId = kPlayer;
  top.mainMissionId = 20;
  top.statusType = 1;
  insertRow(top);
  select(3, 0, 1);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  ASSERT_TRUE(screen->getScrollView()->isTouchEnabled()) << "ten rows scroll";
  const CCPoint start = TouchSimulator::worldCenterOf(screen->getRow(0)->getButtonBefore());
  TouchSimulator finger;
  finger.down(start);
  finger.move(CCPoint(start.x + 11, start.y));
  finger.up(CCPoint(start.x + 11, start.y));
  EXPECT_TRUE(screen->getScrollView()->isMoved());
  EXPECT_EQ(0u, popupCount()) << "11 points is a drag";
  // The same finger starts again from the same point. A new touch must clear the moved state left
  // by the drag, or this short move would be refused as well.
  finger.down(start);
  finger.move(CCPoint(start.x + 10, start.y));
  finger.up(CCPoint(start.x + 10, start.y));
  EXPECT_FALSE(screen->getScrollView()->isMoved());
  EXPECT_EQ(1u, popupCount()) << "10 points is a tap";
}

// The picker lists run from newest to oldest. The screen therefore opens on November 2019, year
// index 1 is 2018, and the first month of 2018 is May although March also has a story.
TEST_F(StorySelectSceneTest, AYearWithoutTheMonthSwitchesToItsFirstMonth) {
  m_clock->setTimeZone("Asia/Tokyo");
  for (const auto& [date, id] : { std::pair<const char*, int> { "2019-11-05T00:00:00", 1 }, { "2018-03-10T00:00:00", 2 },
                                  { "2018-05-10T00:00:00", 3 } }) {
    MDailyNovel row;
    std::snprintf(row.targetDate, sizeof(row.targetDate), "%s", date);
    std::snprintf(row.title, sizeof(row.title), "日常%d", id);
    row.novelId = id;
    insertRow(row);
  }
  select(4);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(2019, screen->getYear());
  EXPECT_EQ(11, screen->getMonth());
  EXPECT_STREQ("2019年", screen->getLabelDailyPicker1()->getString());
  EXPECT_STREQ("11月", screen->getLabelDailyPicker2()->getString());
  ASSERT_EQ(1u, screen->getContainer()->getChildrenCount());
  EXPECT_STREQ("2019年11月5日", screen->getRow(0)->getLabel1()->getString());
  screen->setDailyPicker(CCBSceneStorySelect::kPickerYear);
  // Closes the year picker on its second entry, 2018. The month 11 held until then does not exist
  // in that year, so it is replaced and the list is built again with the single story of May.
  screen->pickerClose(nullptr, 1);
  EXPECT_EQ(2018, screen->getYear());
  EXPECT_EQ(5, screen->getMonth()) << "2018 has no November story; its first listed month";
  EXPECT_EQ(1u, screen->getContainer()->getChildrenCount());
}

// The daily table exists but has no rows. Year and month 0 stand for "nothing to show" and appear
// as dashes, never as "0年".
TEST_F(StorySelectSceneTest, NoPublishedDailyStoryShowsDashesAndOpensNoPicker) {
  select(4);
  CCBSceneStorySelect* screen = openSelect();
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ(0, screen->getYear());
  EXPECT_EQ(0, screen->getMonth());
  EXPECT_STREQ("-", screen->getLabelDailyPicker1()->getString());
  EXPECT_STREQ("-", screen->getLabelDailyPicker2()->getString());
  EXPECT_EQ(0u, screen->getContainer()->getChildrenCount());
  EXPECT_FALSE(screen->getNodeNonList()->isVisible()) << "no notice";
  // With no years to list, asking for the picker must leave its node empty.
  screen->setDailyPicker(CCBSceneStorySelect::kPickerYear);
  EXPECT_EQ(0u, screen->getNodePicker()->getChildrenCount());
}

}  // namespace
