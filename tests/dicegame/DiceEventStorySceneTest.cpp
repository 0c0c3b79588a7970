// @file The dice story list scene over the development layouts: the students' novels and their locks, reading one, the main story's opening and ending, the return to tab and position, and no dice event running.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStory.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCell.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaList.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "data/master/event/MEvent.h"
#include "data/work/DicegameDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

constexpr int kEvent = 7;

// The title carries the id, so novel 501 is named 話501 and a wrong cell is easy to recognise.
void characterNovel(int novelId, int characterId, int condition) {
  MDicegameCharacterNovel row;
  row.novelId = novelId;
  row.eventId = kEvent;
  row.characterId = characterId;
  row.successCountConditon = condition;
  std::snprintf(row.novelTitle, sizeof row.novelTitle, "話%d", novelId);
  testsupport::insertRow(row);
}

class DiceEventStorySceneTest : public storycatalog::CatalogSceneTest {
 protected:
  // The tables are created for each test, but left empty. The test without an event relies on
  // that: its lookups find a table with no rows.
  void SetUp() override {
    CatalogSceneTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MDicegameCharacterNovel>();
    testsupport::createMasterTable<MDicegameNovel>();
    testsupport::createMasterTable<MCharacter>();
  }
  // The shared manager outlives the fixture. Without clearing it, a tab, a position or a novel
  // stored by one test would reach the next, and the first test expects to start with no stored
  // selection.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    CatalogSceneTest::TearDown();
  }
  // A running dice event with two students: 12 has reached 3 GOOD CHOICEs, 13 has no row.
  static void runningEvent() {
    testsupport::insertRow(testsupport::eventRow(kEvent, 9, true, -60, 3600, -60, 7200));
    // Student 12 has reached 3, so conditions 0 and 3 are open and 5 is locked. Student 13 counts
    // as 0, so 0 is open and 2 is locked.
    characterNovel(501, 12, 0);
    characterNovel(502, 12, 3);
    characterNovel(503, 12, 5);
    characterNovel(601, 13, 0);
    characterNovel(602, 13, 2);
    // Only an opening is inserted; the main story test depends on the ending being absent.
    MDicegameNovel opening;
    opening.novelId = 700;
    opening.eventId = kEvent;
    opening.storyType = 1;
    opening.storySeq = 1;
    testsupport::insertRow(opening);
    MCharacter student;
    student.characterId = 12;
    std::snprintf(student.name, sizeof student.name, "%s", "生徒A");
    testsupport::insertRow(student);
    IUserDicegameCharacterNovel reached {};
    reached.eventId = kEvent;
    reached.characterId = 12;
    reached.successCount = 3;
    // The work object is a temporary, yet the scene opened later shows the count of 3, so the row
    // has to be kept outside that object.
    Data::DicegameDataWork().setIUserDicegameCharacterNovel(reached);
  }
  // Stores what the scene itself stores when a novel is read. A true flag stands for the students'
  // tab, a false one for the main story. It has to be called before openScene() to have an effect
  // on the tab and offset the scene starts with.
  static void storeSelection(bool studentTab, float y) {
    Data::EventStorySelectGameData record;
    record.value = kEvent;
    record.flag = studentTab;
    record.position = y;
    Data::GameDataManager::sharedManager()->setEventStorySelectGameData(&record);
  }
  CCBSceneDiceEventStory* openScene() {
    // The cast gives null if the loader built some other scene, which is why the tests assert the
    // result before using it.
    return dynamic_cast<CCBSceneDiceEventStory*>(
        open("CCBSceneDiceEventStory", CCBSceneDiceEventStoryBuilderLoader::loader()));
  }
  static Data::NovelGameData novel() {
    Data::NovelGameData data;
    Data::GameDataManager::sharedManager()->getNovelGameData(&data);
    return data;
  }
};

TEST_F(DiceEventStorySceneTest, EachStudentsNovelsLockByTheGoodChoicesReachedAndAnOpenOneIsRead) {
  runningEvent();
  CCBSceneDiceEventStory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsDiceEventStory* content = scene->getContent();
  ASSERT_NE(nullptr, content);
  // No selection was stored, so the scene starts on the first tab, the students' one.
  EXPECT_EQ(CCBPartsTwoTabs::kTabFirst, content->getCurrentTab());
  const auto lists = content->charaLists();
  // Five novel rows become two lists, one for each student, and not five.
  ASSERT_EQ(2u, lists.size());
  EXPECT_STREQ("生徒A", lists[0]->getLabelCharaName()->getString());
  EXPECT_STREQ("3", lists[0]->getLabelGoodChoice()->getString());
  EXPECT_STREQ("0", lists[1]->getLabelGoodChoice()->getString()) << "no user row";
  struct Expected {
    int list;
    int cell;
    bool open;
  };
  // Each row names the list, the cell in it and whether it is open. Cell 1 of list 0 has a
  // condition equal to the count reached, 3 and 3, while cell 1 of list 1 needs 2 and has 0.
  const Expected cases[] = { { 0, 0, true }, { 0, 1, true }, { 0, 2, false }, { 1, 0, true }, { 1, 1, false } };
  for (const Expected& test : cases) {
    // List and cell are joined into one number for the message: list 1, cell 1 is shown as 11.
    SCOPED_TRACE(test.list * 10 + test.cell);
    // Stops the test before a missing cell is indexed, which would be undefined behaviour.
    ASSERT_LT(static_cast<size_t>(test.cell), lists[test.list]->cells().size());
    CCBPartsDiceEventStoryCell* cell = lists[test.list]->cells()[test.cell];
    EXPECT_EQ(test.open, cell->getReadButton()->isEnabled());
    EXPECT_EQ(test.open ? "ui_produce_event_baloon_002.png" : "ui_produce_event_baloon_001.png", cell->backgroundImage());
  }
  // The locked cell tells the count it needs, 5, and not the 3 reached so far.
  EXPECT_STREQ("GOODCHOICE 5回達成", lists[0]->cells()[2]->getLabelGoodChoice()->getString());
  // The list's cells sit inside it, the lists one below the other.
  EXPECT_GT(lists[0]->getPositionY(), lists[1]->getPositionY());

  // A locked novel is not read.
  lists[0]->cells()[2]->pressedDisableButton(nullptr, CCControlEventTouchUpInside);
  // The handler of the disabled button was called directly, and no change to scene 150 may follow.
  // This has to come before the tap below, which does ask for 150.
  EXPECT_NE(150, nextScene());
  testsupport::TouchSimulator().tap(lists[0]->cells()[1]->getReadButton());
  EXPECT_EQ(150, nextScene());
  EXPECT_EQ(502u, novel().novelId);
  // The novel's origin and its next scene are the same id, so reading it leads back to where it
  // was opened.
  EXPECT_EQ(26002, novel().fromSceneId);
  EXPECT_EQ(26002, novel().nextSceneId);
  // The novel is already marked as read once the button is tapped; the test plays no story scene.
  EXPECT_TRUE(Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(502));
  // The tap also stores the event, the tab and the scroll position. These are the values from
  // which a later opening of the scene restores its state.
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  EXPECT_EQ(kEvent, record.value);
  EXPECT_TRUE(record.flag);
  EXPECT_FLOAT_EQ(content->getPositionY(), record.position) << "the list's scroll position is kept";
}

TEST_F(DiceEventStorySceneTest, BackFromTheStorySceneTheTabAndPositionComeBackElsewhereTheTop) {
  runningEvent();
  struct Case {
    int previousScene;
    float storedY;
    bool atTop;
    float y;
  };
  // From scene 150 a stored -40 is used as it is, and 25 is held at 0. From 26000 the same -40 is
  // ignored and the list starts at its top. The tab is restored in all three cases.
  const Case cases[] = { { 150, -40.0f, false, -40.0f }, { 150, 25.0f, false, 0.0f }, { 26000, -40.0f, true, 0.0f } };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.previousScene);
    // The selection and the previous scene id must both be set before the scene opens, since its
    // starting offset is decided from them.
    storeSelection(false, test.storedY);
    SceneManager::getInstance()->setPreviousSceneId(test.previousScene);
    CCBSceneDiceEventStory* scene = openScene();
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(CCBPartsTwoTabs::kTabSecond, scene->getContent()->getCurrentTab());
    CCScrollView* view = scene->getScrollView();
    // The top depends on the sizes of the view and its content, so it is read from the view. The y
    // of such a row is not used.
    const float expected = test.atTop ? view->minContainerOffset().y : test.y;
    EXPECT_FLOAT_EQ(expected, view->getContentOffset().y);
    // Each case opens its own scene, so the finished one is taken out before the next is built.
    scene->removeFromParent();
  }
}

TEST_F(DiceEventStorySceneTest, TheMainStoryReadsTheOpeningAndAMissingEndingDoesNothing) {
  runningEvent();
  // The false flag opens the main story tab, the one with the opening and ending cell and no
  // student lists. The -40 is there to be replaced.
  storeSelection(false, -40.0f);
  CCBSceneDiceEventStory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  CCBPartsAllEventStoryOPEDCell* oped = scene->getContent()->getOpedCell();
  ASSERT_NE(nullptr, oped);
  EXPECT_TRUE(scene->getContent()->charaLists().empty());
  // The ending is tapped first, while no change to 150 has been asked for. After the opening's tap
  // this check could no longer tell the two buttons apart.
  testsupport::TouchSimulator().tap(oped->getEndingButton());
  EXPECT_NE(150, nextScene()) << "no ending row";
  testsupport::TouchSimulator().tap(oped->getOpeningButton());
  EXPECT_EQ(150, nextScene());
  EXPECT_EQ(700u, novel().novelId);
  EXPECT_EQ(26002, novel().fromSceneId);
  EXPECT_EQ(26002, novel().nextSceneId);
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  // Reading from the main story replaces the stored -40 by -9999, the value that startOffset
  // treats as nothing stored, so the next opening begins at the top.
  EXPECT_FLOAT_EQ(-9999.0f, record.position);

  // The students' tab rebuilds the list and is remembered.
  scene->getContent()->tabClicked(CCBPartsTwoTabs::kTabFirst);
  // The click alone rebuilds both lists and stores the flag; no novel has to be read for the tab
  // to be remembered.
  EXPECT_EQ(2u, scene->getContent()->charaLists().size());
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  EXPECT_TRUE(record.flag);
}

TEST_F(DiceEventStorySceneTest, WithNoDiceEventRunningAPopupLeadsHome) {
  CCBSceneDiceEventStory* scene = openScene();
  ASSERT_NE(nullptr, scene);
  // With no event row the id is -1, yet the scene and its content are still built, and the popup
  // is what the player meets.
  EXPECT_EQ(-1, scene->getEventId());
  CCBPartsPopupMaster* popup = popupTagged(CCBPartsDiceEventStory::kOutOfPeriodPopupTag);
  ASSERT_NE(nullptr, popup);
  ASSERT_NE(nullptr, popup->getContainerStringLabel());
  EXPECT_STREQ("イベントの開催期間外です", popup->getContainerStringLabel()->getString());
  // Home first asks the server through the scene pre-call; the change asked for is heard there.
  std::vector<int> asked;
  // The handler holds a reference to the local list, so it must not stay installed after this test
  // ends.
  SceneManager::getInstance()->setInterceptHandler([&asked](int id) {
    asked.push_back(id);
    return true;
  });
  // Frames are run before the tap, because it goes to a fixed point of the layout and not to a
  // button object.
  testsupport::advanceSeconds(1.0f);
  testsupport::TouchSimulator().tap(CCPoint(devlayouts::PopupPoints::kNeutralX, devlayouts::PopupPoints::kButtonsY));
  // The shared handler goes back in before the comparison and before the local list is destroyed;
  // a later scene change would otherwise write to a list that is gone.
  SceneManager::getInstance()->setInterceptHandler(&SceneInterceptRows::interceptShared);
  // Comparing the whole list proves that one tap asks for scene 1000 once and for no other scene.
  EXPECT_EQ(std::vector<int> { 1000 }, asked);
}

}  // namespace
