// @file The PvP event's story list on fixture layouts and the manual clock (Japan time): the
// buttons enabled by the event's start and end, the period line, the stored story record and
// the story scene, and the bare layout without a public event.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/pvp/MPvpOpeningNovel.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using testsupport::LayoutNode;

// Gives a date as API text, the given number of seconds away from the manual clock's present Japan
// time. Each date in these tests comes from here, so at(-3600) is an hour ago whatever the real
// date is.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

class PvpEventStorySceneTest : public PvpTopPartsTest {
 protected:
  // The tables and layouts have to exist before open() loads the scene, so they are written here;
  // the event rows are left to each test, because one test needs them absent.
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    testsupport::createMasterTable<MPvpOpeningNovel>();
    // The banner is a downloaded image; here the resource manager's placeholder stands in.
    writeImage("ui_dummy.png", 8, 8);
    LayoutNode cell("CCBPartsAllEventStoryOPEDCell");
    // Both buttons carry the same selector, so the selector alone does not tell which story was
    // pressed.
    cell.child(button("ccbOpeningButton_", "pressedButton:", 60, 200))
        .child(button("ccbEndingButton_", "pressedButton:", 200, 200));
    writeLayout("CCBPartsAllEventStoryOPEDCell", cell);
    LayoutNode root("CCBScenePvpEventStory");
    root.child(memberNode("CCNode", "ccbNodeBanner_", 0, 300))
        .child(memberNode("CCNode", "ccbNodeUp_", 0, 400))
        .child(label("ccbLabelDate_", 160, 260))
        .child(testsupport::documentSubFile("ccbOPEDCell_", "CCBPartsAllEventStoryOPEDCell.ccb"));
    writeLayout("CCBScenePvpEventStory", root);
  }

  // The public period ends eight days from now whatever end is passed, so an event whose own end
  // has gone by is still public. With end at(-60) the public end is still 691200 seconds ahead.
  static void addEvent(const std::string& start, const std::string& end) {
    insertRow("MEvent", { { "eventId", "31" }, { "eventType", "3" }, { "enableFlg", "1" },
                          { "eventName", "対抗戦イベント" }, { "startDatetime", start }, { "endDatetime", end },
                          { "publicStartDatetime", start }, { "publicEndDatetime", at(86400 * 8) } });
    // The novel row shares event id 31 with the row above; the two novel ids differ so that a swap
    // of opening and ending would show.
    insertRow("MPvpOpeningNovel", { { "eventId", "31" }, { "openingNovelId", "801" }, { "endingNovelId", "802" } });
  }

  // Insert the event rows before this call, since the checks run one frame after the load. The
  // result is null when the layout fails to load or its root has another type, so callers assert
  // on it before use.
  CCBScenePvpEventStory* open() {
    auto* story = dynamic_cast<CCBScenePvpEventStory*>(
        Util::loadCustomParts("CCBScenePvpEventStory", CCBScenePvpEventStoryBuilderLoader::loader()));
    if (story) scene()->addChild(story);
    testsupport::advanceFrames(1);
    return story;
  }
};

// The buttons and the period line of an event that started and ends at those offsets from now.
void expectStoryList(CCBScenePvpEventStory* story, const std::string& start, const std::string& end, bool opening,
                     bool ending) {
  // A fatal assertion in a helper returns from the helper alone, so these two only keep the lines
  // below from using a null pointer.
  ASSERT_NE(nullptr, story);
  ASSERT_NE(nullptr, story->getCell());
  EXPECT_EQ(opening, story->getCell()->getOpeningButton()->isEnabled());
  EXPECT_EQ(ending, story->getCell()->getEndingButton()->isEnabled());
  // The expected period is built from the same API strings that went into the event row, parsed as
  // Japan time, so it follows the clock of the test.
  const std::string period =
      "開催期間 " + ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(start.c_str())) + "〜" +
      ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(end.c_str()));
  EXPECT_EQ(period, story->getDateLabel()->getString());
  EXPECT_EQ(1u, story->getBanner()->getChildrenCount()) << "the banner sprite";
}

TEST_F(PvpEventStorySceneTest, DuringTheEventOnlyTheOpeningCanBeChosen) {
  const std::string start = at(-3600);
  const std::string end = at(86400);
  addEvent(start, end);
  expectStoryList(open(), start, end, true, false);
}

TEST_F(PvpEventStorySceneTest, AfterTheEndBothStoriesCanBeChosen) {
  const std::string start = at(-86400);
  // The event closed a minute ago but is still public, which is what keeps the list filled and
  // opens the ending.
  const std::string end = at(-60);
  addEvent(start, end);
  expectStoryList(open(), start, end, true, true);
}

TEST_F(PvpEventStorySceneTest, APressStoresTheStoryRecordAndOpensTheStory) {
  addEvent(at(-3600), at(86400));
  CCBScenePvpEventStory* story = open();
  ASSERT_NE(nullptr, story);
  EXPECT_EQ(801, story->getOpeningNovelId());
  EXPECT_EQ(802, story->getEndingNovelId());
  // The handler is called directly, without a touch on the button, so this covers what a press
  // does and not whether the button is enabled.
  story->pressedOpening();
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(801u, novel.novelId);
  // The scene to come from and the scene to go to next are the same id, so the story leads back to
  // where it was opened.
  EXPECT_EQ(6009, novel.fromSceneId);
  EXPECT_EQ(6009, novel.nextSceneId);
  // back() on an empty vector is undefined, hence the fatal check first.
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(150, askedScenes().back());
  story->backButtonClicked(nullptr);
  EXPECT_EQ(6000, askedScenes().back());
}

TEST_F(PvpEventStorySceneTest, WithoutAPublicEventTheLayoutStaysBareAndTheButtonsDoNothing) {
  CCBScenePvpEventStory* story = open();
  ASSERT_NE(nullptr, story);
  EXPECT_EQ(0u, story->getBanner()->getChildrenCount());
  EXPECT_STREQ("-", story->getDateLabel()->getString());
  // The count is taken after the scene has opened, so only scenes asked for by the two presses
  // below could change it.
  const size_t asked = askedScenes().size();
  story->pressedOpening();
  story->pressedEnding();
  EXPECT_EQ(asked, askedScenes().size());
}

}  // namespace
}  // namespace pvptest
