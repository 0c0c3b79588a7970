// @file The produce event's story list over the development layouts: the ranking box, the ending
// button, the two tabs built once each, the cells, a novel's play and the way back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStory.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCell.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryCharaCell.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsEventStoryRanking.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/ONovelReadData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/event/MEvent.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/user/IUserProduce.h"
#include "data/user/IUserProduceQuest.h"
#include "data/user/MyUserData.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/base/CCString.h"
#include "engine/ui/CCControlButton.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/ProduceDevLayouts.h"

namespace {

using storycatalog::setText;
using testsupport::TouchSimulator;
using S = devlayouts::ProduceStoryPoints;

// The points are chosen against ranking novels at 100, 300 and 600: with 300 two are reached and
// one is left, with 600 none is left. The ids also go into the novel ids, so event 40 at 300
// points owns novel 40300.
constexpr int kPlaying = 40;  // in its period, 300 points
constexpr int kReachedAll = 41;  // in its period, 600 points
constexpr int kOver = 42;  // ended, 300 points
constexpr int kNoMainStory = 43;  // in its period, no ranking novels
// These are the tags of the tab buttons and also the values that getCurrentTab() returns. The
// student tab is the one that tabClicked() selects with `kTabFirst`.
constexpr int kStudentTab = 2100;
constexpr int kMainTab = 2101;

// Fills a small database with four events and two students, then offers two ways in: openList()
// runs the whole scene from a stored selection, and part() builds the content alone for checks
// that need no scrolling or scene change.
class EventStorySceneTest : public storycatalog::CatalogSceneTest {
 protected:
  // The tables are created before the first insert, and the rows are complete before a test reads
  // them. Times are offsets in seconds from now, so which event is running does not depend on the
  // day the tests run.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MCharacter>();
    testsupport::createMasterTable<MProduceEvent>();
    testsupport::createMasterTable<MProduceQuest>();
    testsupport::createMasterTable<MProduceRankingPointNovel>();
    testsupport::createMasterTable<MProduceMemoriesLevelNovel>();
    testsupport::createMasterTable<IUserProduce>();
    testsupport::createMasterTable<IUserProduceQuest>();
    event(kPlaying, -3600, 3600, 300);
    event(kReachedAll, -3600, 3600, 600);
    event(kOver, -7200, -3600, 300);
    event(kNoMainStory, -3600, 3600, 0);
    // `kNoMainStory` is left out on purpose of its name: without ranking novels its main tab has
    // nothing to list.
    for (int eventId : { kPlaying, kReachedAll, kOver }) {
      // The rows go in as 600, 100, 300, so a list that comes out in rising order was sorted by
      // points and did not just keep the order of insertion.
      for (int points : { 600, 100, 300 }) rankingNovel(eventId, points);
    }
    // `kPlaying` alone gets this row, so the banner image and the opening and ending novels exist
    // for that event and not for the other three.
    MProduceEvent produce;
    produce.eventId = kPlaying;
    produce.openingNovelId = 9001;
    produce.endingNovelId = 9003;
    setText(produce.storyHeaderImgPath, "produce_story_header.png");
    insert(produce);
    // Two students; the list shows the higher quest id first.
    student(1, 11, "葵", 2, { 1, 2, 3 });
    student(2, 12, "楓", 1, { 1 });
    // Drops master data that was held before these rows went in, so the next read takes them from
    // the database.
    Data::MDataManager::sharedManager()->clearMasterData();
  }
  void TearDown() override {
    // The previous scene id lives in a singleton and would reach the next test; -1 stands for no
    // previous scene.
    SceneManager::getInstance()->setPreviousSceneId(-1);
    CatalogSceneTest::TearDown();
  }

  template <class Row>
  static void insert(const Row& row) {
    testsupport::insertRow(row);
  }
  static std::string at(long offset) { return ZelvothTime::getAPIFormat(now() + offset); }
  // Writes the event together with the player's points for it. The public period is wider than the
  // event: it opens an hour before the start and ends a day after the end. `kOver` ended an hour
  // ago and so is still public for another 23 hours, which lets its stories be listed.
  static void event(int eventId, long start, long end, int points) {
    MEvent row;
    row.eventId = eventId;
    row.eventType = 4;
    row.enableFlg = 1;
    setText(row.startDatetime, at(start));
    setText(row.endDatetime, at(end));
    setText(row.publicStartDatetime, at(start - 3600));
    setText(row.publicEndDatetime, at(end + 86400));
    insert(row);
    IUserProduce held;
    held.userId = Data::MyUserData::getMyUserId();
    held.eventId = eventId;
    held.rankingPoint = points;
    insert(held);
  }
  // The title carries the points and not the position: the third novel is called "第600話". A
  // message that speaks of episode 3 therefore counts places in the sorted list and does not take
  // the number from the title.
  static void rankingNovel(int eventId, int points) {
    MProduceRankingPointNovel row;
    row.eventId = eventId;
    row.rankingPoint = points;
    row.novelId = eventId * 1000 + points;
    setText(row.novelTitle, "第" + std::to_string(points) + "話");
    insert(row);
  }
  // Writes one student of `kPlaying` across four tables: the quest, the character, the player's
  // level and a novel for each level in the list. The character id links the quest to the name.
  static void student(int questId, int characterId, const char* name, int level, std::vector<int> novelLevels) {
    MProduceQuest quest;
    quest.eventId = kPlaying;
    quest.produceQuestId = questId;
    quest.characterId = characterId;
    insert(quest);
    MCharacter character;
    character.characterId = characterId;
    setText(character.name, name);
    insert(character);
    IUserProduceQuest held;
    held.userId = Data::MyUserData::getMyUserId();
    held.eventId = kPlaying;
    held.produceQuestId = questId;
    held.memoriesLevel = level;
    insert(held);
    for (int novelLevel : novelLevels) {
      MProduceMemoriesLevelNovel row;
      row.eventId = kPlaying;
      row.produceQuestId = questId;
      row.memoriesLevel = novelLevel;
      // Quest 1 at level 2 gives 8000 + 10 + 2 = 8012. The ids stay distinct while levels have one
      // digit; level 11 of quest 1 would give 8021, the same as level 1 of quest 2.
      row.novelId = 8000 + questId * 10 + novelLevel;
      insert(row);
    }
  }

  // Stores what the scene reads when it opens: the event, the tab and the scroll position. The
  // default of -9999 means that no position was kept, and the list then starts at its top.
  static void select(int eventId, bool studentTab, float position = -9999.0f) {
    Data::EventStorySelectGameData record;
    record.value = eventId;
    record.flag = studentTab;
    record.position = position;
    Data::GameDataManager::sharedManager()->setEventStorySelectGameData(&record);
  }
  // Reads the stored selection back, to see what the scene wrote there. If nothing is stored, the
  // record keeps its initial values.
  static Data::EventStorySelectGameData selection() {
    Data::EventStorySelectGameData record;
    Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
    return record;
  }
  // The selection has to be stored before open(), since the scene takes its event and tab from it.
  // Calling this again overwrites what an earlier scene left there.
  CCBSceneEventStory* openList(int eventId, bool studentTab, float position = -9999.0f) {
    select(eventId, studentTab, position);
    return dynamic_cast<CCBSceneEventStory*>(open("CCBSceneEventStory", CCBSceneEventStoryBuilderLoader::loader()));
  }
  // The content part alone, as the scene fills it.
  CCBPartsEventStory* part(int eventId, bool studentTab) {
    CCBPartsEventStory* view = CCBPartsEventStory::createFromCCB();
    if (!view) return nullptr;
    scene()->addChild(view);
    // The view is already in the running scene when it is filled. It stays there after the call,
    // so a test that makes several views removes them itself or lets them lie over one another.
    view->setEventInfo(eventId, studentTab);
    return view;
  }
  // A cell carries its novel id as its tag, so it is found by what it shows and not by its place
  // in the list. The result is null if the novel has no cell.
  static CCBPartsEventStoryCell* mainCell(CCBPartsEventStory* view, int novelId) {
    return dynamic_cast<CCBPartsEventStoryCell*>(view->getCellNode()->getChildByTag(novelId));
  }
  // Adds the y positions of the parents up to `within`, which gives the upper edge in that node's
  // coordinates. This holds for nodes placed by their lower left corner and without scaling. If
  // `within` is not a parent, the sum runs up to the root.
  static float topOf(CCNode* node, CCNode* within) {
    float y = node->getPositionY() + node->getContentSize().height;
    for (CCNode* up = node->getParent(); up && up != within; up = up->getParent()) y += up->getPositionY();
    return y;
  }
};

TEST_F(EventStorySceneTest, TheRankingBoxTellsTheNextEpisodeWhileTheEventRuns) {
  struct Case {
    int eventId;
    bool boxShown;
    bool nextShown;
    const char* next;
  };
  // With 300 points the next novel is the third, at 600, so 600 - 300 = 300 points are missing.
  // For `kOver` the message counts as visible though its box is hidden, because isVisible() gives
  // a node's own flag and not that of its parents; its text is empty.
  for (const Case& c : { Case { kPlaying, true, true, "あと 300 ptで第3話ゲット！" },
                         Case { kReachedAll, true, false, "" }, Case { kOver, false, true, "" } }) {
    CCBPartsEventStory* view = part(c.eventId, false);
    ASSERT_NE(nullptr, view);
    CCBPartsEventStoryRanking* box = view->getRankingPart();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(c.boxShown, box->isVisible()) << c.eventId;
    EXPECT_EQ(c.nextShown, box->getNextNovelMessage()->isVisible()) << c.eventId;
    EXPECT_STREQ(c.next, box->getNextNovelMessage()->getString()) << c.eventId;
    // `kReachedAll` holds 600 points and the other two events 300, as SetUp() stored them.
    const std::string points = std::to_string(c.eventId == kReachedAll ? 600 : 300) + " pt";
    EXPECT_STREQ(points.c_str(), box->getRankingPointLabel()->getString()) << c.eventId;
    // Removed so that the next case does not run with the earlier view still in the scene.
    view->removeFromParent();
  }
}

// The period alone decides. `kOver` has no produce row and so no ending novel id, yet its button
// is enabled, and the image name that covers the locked button is empty.
TEST_F(EventStorySceneTest, TheEndingIsLockedUntilTheEventHasEnded) {
  CCBPartsEventStory* running = part(kPlaying, false);
  ASSERT_NE(nullptr, running);
  EXPECT_FALSE(running->getEndingButton()->isEnabled());
  EXPECT_EQ("ui_produce_event_list_text_003.png", running->getEndingImage());
  EXPECT_EQ("produce_story_header.png", running->getBannerImage());
  CCBPartsEventStory* ended = part(kOver, false);
  ASSERT_NE(nullptr, ended);
  EXPECT_TRUE(ended->getEndingButton()->isEnabled());
  EXPECT_EQ("", ended->getEndingImage());
}

TEST_F(EventStorySceneTest, EachTabSaysWhatItCollectsAndAnEventWithoutMainStoriesSaysSo) {
  CCBPartsEventStory* view = part(kNoMainStory, false);
  ASSERT_NE(nullptr, view);
  EXPECT_STREQ("今回のイベントには本編ストーリーはありません", view->getMessageLabel()->getString());
  EXPECT_TRUE(view->getRankingNode()->isVisible());
  EXPECT_FALSE(view->getMemoryNode()->isVisible());
  // The same view is switched, so this also shows that the message and the two list nodes change
  // together and that the first tab's content is not left visible.
  view->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_STREQ("思い出Lvをアップさせて、ストーリを進めよう！", view->getMessageLabel()->getString());
  EXPECT_FALSE(view->getRankingNode()->isVisible());
  CCBPartsEventStory* playing = part(kPlaying, false);
  ASSERT_NE(nullptr, playing);
  EXPECT_STREQ("ランキングptを獲得して、ストーリーを集めよう！", playing->getMessageLabel()->getString());
}

// Cells are stacked downwards from the lowest points, so the first has the greatest y. The header
// belongs to the first cell and the footer to the last, and the middle one has neither.
TEST_F(EventStorySceneTest, TheMainStoryCellsAreStackedByPointsWithHeaderAndFooter) {
  CCBPartsEventStory* view = part(kPlaying, false);
  ASSERT_NE(nullptr, view);
  ASSERT_EQ(3u, view->getCellNode()->getChildrenCount());
  CCBPartsEventStoryCell* first = mainCell(view, 40100);
  CCBPartsEventStoryCell* middle = mainCell(view, 40300);
  CCBPartsEventStoryCell* last = mainCell(view, 40600);
  // All three are checked before use, because a missing cell comes back as null and the lines
  // below would read through it.
  ASSERT_TRUE(first && middle && last);
  EXPECT_GT(first->getPositionY(), middle->getPositionY());
  EXPECT_GT(middle->getPositionY(), last->getPositionY());
  EXPECT_TRUE(first->getSpriteHeader()->isVisible());
  EXPECT_FALSE(middle->getSpriteHeader()->isVisible());
  EXPECT_FALSE(middle->getSpriteFooter()->isVisible());
  EXPECT_TRUE(last->getSpriteFooter()->isVisible());
  // The view is as high as the head, three cells and a further 0.3 of the head's height. The list
  // has to add this up itself, since the scroll range follows from it.
  EXPECT_FLOAT_EQ(S::kHeadHeight + 3 * S::kCellHeight + 0.3f * S::kHeadHeight, view->getContentSize().height);
  // The head's origin lies at the view's height minus `kHeadHeight`. The tabs start `kTabsY` above
  // that and are 30 high, so the distance from their upper edge to the top of the view is
  // kHeadHeight - kTabsY - 30, however many cells follow.
  EXPECT_FLOAT_EQ(view->getContentSize().height, topOf(view->getTabs(), view) + (S::kHeadHeight - S::kTabsY - 30))
      << "the head stays at the top";
}

TEST_F(EventStorySceneTest, ACellShowsItsKindLockAndNewMark) {
  struct Case {
    bool rankingKind;
    bool unlocked;
    bool isNew;
    int required;
    const char* balloon;
    const char* plate;
    const char* reward;
    bool newShown;
  };
  // The plate's number does not follow the kind: a ranking cell uses blue 002 and disabled 001, a
  // memory cell blue 001 and disabled 002. Points are written as they are, while levels are padded
  // to three digits, so 2 becomes "002" and 12 becomes "012".
  const Case cases[] = {
    { true, true, true, 300, "ui_produce_event_baloon_002.png", "ui_produce_event_listparts_blue_002.png",
      "ランキングpt 300 達成報酬", true },
    { true, false, true, 600, "ui_produce_event_baloon_001.png", "ui_produce_event_listparts_desable_001.png",
      "ランキングpt 600 達成報酬", false },
    { false, true, false, 2, "ui_produce_event_baloon_002.png", "ui_produce_event_listparts_blue_001.png",
      "思い出Lv. 002 達成報酬", false },
    { false, false, true, 12, "ui_produce_event_baloon_001.png", "ui_produce_event_listparts_desable_002.png",
      "思い出Lv. 012 達成報酬", false },
  };
  for (const Case& c : cases) {
    Work::TEventStoryCellData data;
    data.novelId = 77;
    data.title = "出会い";
    data.rankingKind = c.rankingKind;
    data.unlocked = c.unlocked;
    data.isNew = c.isNew;
    data.requiredValue = c.required;
    CCBPartsEventStoryCell* cell = CCBPartsEventStoryCell::createFromCCB();
    ASSERT_NE(nullptr, cell);
    // setData() has to fill both the tag and the visible parts. The cell is not put into a scene,
    // as nothing checked here needs a running one.
    cell->setData(data);
    EXPECT_EQ(77, cell->getTag());
    EXPECT_STREQ(c.balloon, CCBPartsEventStoryCell::balloonImageOf(data));
    EXPECT_STREQ(c.plate, CCBPartsEventStoryCell::plateImageOf(data));
    EXPECT_EQ(c.reward, CCBPartsEventStoryCell::rewardTextOf(data));
    // A cell has two reward labels under two nodes, and the kind picks which pair is filled and
    // shown. The text is read from the label that belongs to the kind, and the other node must be
    // hidden.
    CCLabelTTF* reward = c.rankingKind ? cell->getRewardText() : cell->getMemoryRewardText();
    EXPECT_STREQ(c.reward, reward->getString());
    EXPECT_EQ(c.rankingKind, cell->getRankingRewardNode()->isVisible());
    EXPECT_EQ(!c.rankingKind, cell->getMemoryRewardNode()->isVisible());
    EXPECT_EQ(c.unlocked, cell->getReadButton()->isEnabled()) << c.reward;
    // The new mark needs an unlocked novel as well: the second and fourth cases are new but locked
    // and show no mark.
    EXPECT_EQ(c.newShown, cell->getNewIcon()->isVisible()) << c.reward;
    EXPECT_STREQ("出会い", cell->getNovelTitle()->getString());
  }
}

// A block has its quest id as its tag. Quest 2 stands above quest 1 though it was inserted later,
// and the cells inside a block are those of its own quest.
TEST_F(EventStorySceneTest, TheStudentBlocksFollowTheQuestListWithTheirLevelsAndNovels) {
  CCBPartsEventStory* view = part(kPlaying, true);
  ASSERT_NE(nullptr, view);
  ASSERT_EQ(2u, view->getMemoryCellNode()->getChildrenCount());
  auto* kaede = dynamic_cast<CCBPartsEventStoryCharaCell*>(view->getMemoryCellNode()->getChildByTag(2));
  auto* aoi = dynamic_cast<CCBPartsEventStoryCharaCell*>(view->getMemoryCellNode()->getChildByTag(1));
  ASSERT_TRUE(kaede && aoi);
  EXPECT_GT(kaede->getPositionY(), aoi->getPositionY()) << "the higher quest id first";
  EXPECT_STREQ("葵編", aoi->getHeaderTitle()->getString());
  EXPECT_STREQ("2", aoi->getMemoryLevelLabel()->getString());
  // The event id is padded to four digits and the character id to three: 40 and 11 become "0040"
  // and "011".
  EXPECT_EQ("event_0040_chara_011_storyicon.png", CCBPartsEventStoryCharaCell::charaImageOf(40, 11));
  ASSERT_EQ(3u, aoi->getCellNode()->getChildrenCount());
  std::vector<bool> unlocked;
  // The student has memory level 2 and novels at levels 1, 2 and 3, with ids 8011 to 8013. A novel
  // opens when its level is reached, so the first two are unlocked, the second exactly at the
  // limit.
  for (int level : { 1, 2, 3 }) {
    auto* cell = dynamic_cast<CCBPartsEventStoryCell*>(aoi->getCellNode()->getChildByTag(8010 + level));
    ASSERT_NE(nullptr, cell);
    unlocked.push_back(cell->getData().unlocked);
  }
  EXPECT_EQ((std::vector<bool> { true, true, false }), unlocked);
  EXPECT_FLOAT_EQ(S::kCharaHeadHeight + 3 * S::kCellHeight, aoi->getBlockHeight());
  // Two block heads and 3 + 1 cells. The head of the view counts with just 0.4 of its height here,
  // because on this tab the student list begins inside the head.
  const float lists = 2 * S::kCharaHeadHeight + 4 * S::kCellHeight;
  EXPECT_FLOAT_EQ(S::kHeadHeight - 0.6f * S::kHeadHeight + lists, view->getContentSize().height);
  // Measured from the top of the view, so the first block must start at the head's `kMemoryListY`
  // whatever the length of the list below it.
  EXPECT_FLOAT_EQ(view->getContentSize().height - (S::kHeadHeight - S::kMemoryListY), topOf(kaede, view))
      << "the first block starts where the head's student list does";
}

// Both cases are measured against the layout's own numbers. On the normal screen the view is 64
// lower in height and its top lies 64 higher than `layoutTop`; on the tall one both values are 22,
// and the header moves down by 32.
TEST_F(EventStorySceneTest, TheListHangsBelowTheHeaderAndATallScreenLowersTheHeader) {
  struct Case {
    bool tall;
    float headerY;
    float viewHeight;
    float viewTop;
  };
  const float layoutTop = S::kLayoutViewY + S::kLayoutViewHeight - 40;
  const float headerY = devlayouts::ProducePoints::kInnerHeaderY;
  CCEGLView* glView = CCEGLView::sharedOpenGLView();
  const CCSize frame = glView->getFrameSize();
  for (const Case& c : { Case { false, headerY, S::kLayoutViewHeight - 64, layoutTop + 64 },
                         Case { true, headerY - 32, S::kLayoutViewHeight - 22, layoutTop + 22 } }) {
    // The frame size is shared by the whole process and is read while the scene opens, so it is
    // set just before. It is put back straight after, ahead of the first assertion, because a
    // failing ASSERT would leave the test with the size still changed.
    glView->setFrameSize(640, c.tall ? 1136 : 960);
    CCBSceneEventStory* screen = openList(kPlaying, true);
    glView->setFrameSize(frame.width, frame.height);
    ASSERT_NE(nullptr, screen);
    CCBPartsScrollTemplateView* view = screen->getScrollView();
    ASSERT_NE(nullptr, view);
    EXPECT_FLOAT_EQ(c.viewHeight, view->getViewSize().height) << c.tall;
    EXPECT_FLOAT_EQ(c.viewTop, view->getPositionY() + view->getViewSize().height) << c.tall;
    ASSERT_NE(nullptr, screen->getInnerHeader());
    EXPECT_FLOAT_EQ(c.headerY, screen->getInnerHeader()->getPositionY()) << c.tall;
    // The content part itself is the scroll view's container, so a change of its height is a
    // change of the scroll range.
    EXPECT_EQ(screen->getContainer(), view->getContainer());
    CCControlButton* studentTab = screen->getContainer()->getTabs()->getTabButton(kStudentTab);
    ASSERT_NE(nullptr, studentTab);
    // Checked before use, since a button without a title for this state would give no string to
    // compare.
    ASSERT_NE(nullptr, studentTab->getTitleForState(CCControlStateNormal));
    EXPECT_STREQ("生徒編", studentTab->getTitleForState(CCControlStateNormal)->getCString());
    screen->removeFromParent();
  }
}

// Starts on the student tab and goes to the main tab, back, and to the main tab again, so each
// list is visited at least twice while its build count has to stay at 1.
TEST_F(EventStorySceneTest, TwoTabSwitchesBuildEachListOnceAndStoreTheTab) {
  CCBSceneEventStory* screen = openList(kPlaying, true);
  ASSERT_NE(nullptr, screen);
  CCBPartsEventStory* view = screen->getContainer();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(kStudentTab, view->getCurrentTab());
  const float studentHeight = view->getContentSize().height;
  for (int tab : { kMainTab, kStudentTab, kMainTab }) {
    testsupport::advanceFrames(1);
    TouchSimulator().tap(view->getTabs()->getTabButton(tab));
    testsupport::advanceFrames(1);
    EXPECT_EQ(tab, view->getCurrentTab());
    EXPECT_EQ(tab == kStudentTab, selection().flag);
    // The two lists differ in height. The scroll view must take over the new height with each
    // switch, or its smallest offset, which stands for the top of the list, would still belong to
    // the other tab.
    EXPECT_FLOAT_EQ(view->getContentSize().height, screen->getScrollView()->getContainer()->getContentSize().height);
    EXPECT_FLOAT_EQ(screen->getScrollView()->minContainerOffset().y, screen->getScrollView()->getContentOffset().y)
        << "at the top";
  }
  EXPECT_EQ(1, view->getBuildCount(kStudentTab));
  EXPECT_EQ(1, view->getBuildCount(kMainTab));
  // The loop ended on the main tab, so this returns to the student list once more. The height
  // matches the first one and there are still two blocks, so nothing was added a second time.
  view->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_FLOAT_EQ(studentHeight, view->getContentSize().height);
  EXPECT_EQ(2u, view->getMemoryCellNode()->getChildrenCount()) << "not built twice";
}

// Follows a novel from the tap to the way back. The tap has to leave three things behind: the read
// mark, the novel to play with the scene to return to, and the tab and scroll position of this
// list.
TEST_F(EventStorySceneTest, ATappedNovelIsStoredMarkedReadAndPlayedAndTheListComesBackThere) {
  CCBSceneEventStory* screen = openList(kPlaying, false);
  ASSERT_NE(nullptr, screen);
  CCBPartsScrollTemplateView* scroll = screen->getScrollView();
  ASSERT_NE(nullptr, scroll);
  // The smallest offset shows the top, so 40 more means that the list is scrolled down by 40
  // points. A value other than the start is needed to see that the position is really kept.
  const float lower = scroll->minContainerOffset().y + 40;
  scroll->setContentOffset(CCPoint(0, lower), false);
  CCBPartsEventStoryCell* cell = mainCell(screen->getContainer(), 40300);
  ASSERT_NE(nullptr, cell);
  // Not yet read, so the mark found after the tap comes from the tap.
  ASSERT_FALSE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(40300));
  testsupport::advanceFrames(1);
  TouchSimulator().tap(cell->getReadButton());
  EXPECT_EQ(150, nextScene());
  EXPECT_TRUE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(40300));
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(40300u, novel.novelId);
  // Both ids name the list's own scene, so the novel leads back here when it ends.
  EXPECT_EQ(13002, novel.fromSceneId);
  EXPECT_EQ(13002, novel.nextSceneId);
  EXPECT_FLOAT_EQ(lower, selection().position);
  EXPECT_FALSE(selection().flag);

  screen->removeFromParent();
  // Uses open() and not openList(), because openList() would store a new selection and wipe out
  // the tab and the position that the tap left behind.
  CCBSceneEventStory* back = dynamic_cast<CCBSceneEventStory*>(
      open("CCBSceneEventStory", CCBSceneEventStoryBuilderLoader::loader()));
  ASSERT_NE(nullptr, back);
  EXPECT_EQ(kMainTab, back->getContainer()->getCurrentTab());
  EXPECT_FLOAT_EQ(lower, back->getScrollView()->getContentOffset().y);
}

// Two ways of playing nothing: a novel whose points are not reached, and an unlocked one that is
// pressed while the list is being dragged. In neither case may the next scene become 150.
TEST_F(EventStorySceneTest, ALockedNovelAndATapWhileDraggedPlayNothing) {
  CCBSceneEventStory* screen = openList(kPlaying, false);
  ASSERT_NE(nullptr, screen);
  CCBPartsEventStoryCell* locked = mainCell(screen->getContainer(), 40600);
  ASSERT_NE(nullptr, locked);
  testsupport::advanceFrames(1);
  TouchSimulator().tap(locked->getReadButton());
  EXPECT_NE(150, nextScene());
  // The point is worked out before the drag, because the cell moves along with the content once
  // the finger moves.
  const CCPoint inside = TouchSimulator::worldCenterOf(mainCell(screen->getContainer(), 40100));
  TouchSimulator finger;
  finger.down(inside);
  // The finger moves up by 20 and then by 40 and stays down, which leaves the scroll view in a
  // drag.
  finger.move(CCPoint(inside.x, inside.y + 20));
  finger.move(CCPoint(inside.x, inside.y + 40));
  // The handler is called directly while the finger is still held. Novel 40100 is unlocked, so the
  // drag is what has to stop it, and the read mark must stay unset as well.
  screen->pressedNovel(40100);
  finger.up(CCPoint(inside.x, inside.y + 40));
  EXPECT_NE(150, nextScene());
  EXPECT_FALSE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(40100));
}

// The opening's id comes from the event's produce row and not from a cell. Unlike a novel from the
// list it is played without being entered in the read data.
TEST_F(EventStorySceneTest, TheOpeningPlaysWithoutMarkingItRead) {
  CCBSceneEventStory* screen = openList(kPlaying, false);
  ASSERT_NE(nullptr, screen);
  screen->pressedOpening();
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(9001u, novel.novelId);
  EXPECT_EQ(150, nextScene());
  EXPECT_FALSE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(9001));
}

TEST_F(EventStorySceneTest, BackLeadsToTheEventTopAfterTheStoryAndElseToThePreviousScene) {
  struct Case {
    int previous;
    int back;
  };
  // A return from the novel scene, 150, must not lead back into the novel, so it goes to the
  // event's top scene, 13000. So does -1, when no previous scene is known. Other ids lead to
  // themselves, as 1000 does.
  for (const Case& c : { Case { 150, 13000 }, Case { 13000, 13000 }, Case { 1000, 1000 }, Case { -1, 13000 } }) {
    EXPECT_EQ(c.back, CCBSceneEventStory::backSceneOf(c.previous)) << c.previous;
  }
  // -9999 stands for no stored position and gives the top offset, here -300. A stored -120 is used
  // as it is.
  EXPECT_FLOAT_EQ(-300.0f, CCBSceneEventStory::startOffsetY(-9999.0f, -300.0f));
  EXPECT_FLOAT_EQ(-120.0f, CCBSceneEventStory::startOffsetY(-120.0f, -300.0f));
  CCBSceneEventStory* screen = openList(kPlaying, true);
  ASSERT_NE(nullptr, screen);
  SceneManager::getInstance()->setPreviousSceneId(150);
  screen->backButtonClicked(nullptr);
  EXPECT_EQ(13000, nextScene());
}

}  // namespace
