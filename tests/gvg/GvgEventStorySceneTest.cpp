// @file The guild battle's story list over the development layouts: the running event's stories
// handed to the story scene with this list as both return scenes, a missing row that only logs,
// and back after a story leading to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStory.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventStory.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/master/gvg/MGvgOpeningNovel.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace gvgtest {
namespace {

constexpr int kEventId = 7001;
// The list's own scene id, expected both as the scene a story comes from and as the one it goes on
// to.
constexpr int kStoryList = CCBSceneGvgEventStory::kSceneId;

// The first node of the tag under the node, depth first.
CCNode* tagged(CCNode* node, int tag) {
  // The recursion hands in the result of a dynamic_cast, which is null for a child that is not a
  // CCNode, so null has to be accepted here.
  if (!node) return nullptr;
  if (node->getTag() == tag) return node;
  CCArray* children = node->getChildren();
  // A leaf may have no child array at all, so the pointer is tested before count() is called.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (CCNode* found = tagged(dynamic_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
  }
  return nullptr;
}

class GvgEventStorySceneTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    std::string failed;
    // m_files is inherited, so the base SetUp has to run first. A failed write ends SetUp here and
    // prints the text that writeAll left in failed.
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    testsupport::createMasterTable<MEvent>();
    // The table exists even when a test adds no row to it, so the test without stories meets an
    // empty table.
    testsupport::createMasterTable<MGvgOpeningNovel>();
    ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
    // Scene changes are asked for, not carried out.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      // Recording the id and answering true keeps the list on screen, which lets one test press
      // several buttons in a row.
      m_asked.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is taken out before the fixture goes away; a later
    // scene change would otherwise call into a destroyed object.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    GvgSceneTest::TearDown();
  }
  // The scenes asked for since the last call; the indicator of each change is put away.
  std::vector<int> asked() {
    std::vector<int> out;
    out.swap(m_asked);
    SceneManager::getInstance()->hideLoadingIndicatorForced();
    return out;
  }

  // The event's window, ended a minute ago so the ending is offered; its stories when asked.
  static void pastEvent(bool withStories) {
    testsupport::insertRow(gvgEventRow(kEventId, -7200, -60));
    if (withStories) {
      // The braces zero every field, so the ones not set below go into the table as 0.
      MGvgOpeningNovel novel {};
      novel.eventId = kEventId;
      novel.openingNovelId = 501;
      novel.endingNovelId = 502;
      testsupport::insertRow(novel);
    }
    // Loading comes after the inserts, so that the rows just added are the ones read.
    Data::EventDataWork().loadMasterData();
  }

  // Builds the scene from its layout, adds it to the running scene and steps one frame. ASSERT
  // macros need a void function, so a failed load is recorded with EXPECT and returned as null;
  // callers must test the result before using it.
  CCBSceneGvgEventStory* open() {
    auto* list = dynamic_cast<CCBSceneGvgEventStory*>(
        Util::loadCustomParts("CCBSceneGvgEventStory", CCBSceneGvgEventStoryBuilderLoader::loader()));
    EXPECT_NE(nullptr, list);
    if (!list) return nullptr;
    runningScene()->addChild(list);
    testsupport::advanceFrames(1);
    return list;
  }

  std::vector<int> m_asked;

  // Reads the story handed over for the story scene. The id stays 0 when no button has queued one,
  // which the test without rows relies on.
  static Data::NovelGameData queued() {
    Data::NovelGameData novel;
    Data::GameDataManager::sharedManager()->getNovelGameData(&novel);
    return novel;
  }
};

TEST_F(GvgEventStorySceneTest, TheButtonsHandTheirStoryOverWithThisListAsBothReturns) {
  pastEvent(true);
  CCBSceneGvgEventStory* list = open();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(kEventId, list->getEventId());
  CCBPartsGvgEventStory* part = list->getStoryPart();
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(kEventId, part->getEventId());
  EXPECT_FALSE(list->getScrollView()->isBounceable());
  ASSERT_NE(nullptr, list->getInnerHeader());
  EXPECT_STREQ("イベントストーリー一覧", list->getInnerHeader()->getLabelHeader()->getString());

  struct Case {
    int tag;
    unsigned novelId;
  };
  for (const Case& c : { Case { 10, 501u }, Case { 20, 502u } }) {
    // Without this, a second button that did nothing would still find the scene ids left by the
    // first one.
    Data::GameDataManager::sharedManager()->clearAll();
    CCNode* button = tagged(part, c.tag);
    ASSERT_NE(nullptr, button) << c.tag;
    testsupport::TouchSimulator().tap(button);
    const Data::NovelGameData novel = queued();
    EXPECT_EQ(c.novelId, novel.novelId) << c.tag;
    EXPECT_EQ(kStoryList, novel.fromSceneId) << c.tag;
    EXPECT_EQ(kStoryList, novel.nextSceneId) << c.tag;
    // Both buttons ask for the same scene 150; which story plays travels through GameDataManager
    // and not with the scene change.
    EXPECT_EQ((std::vector<int> { 150 }), asked()) << c.tag;
  }
}

TEST_F(GvgEventStorySceneTest, AMissingRowOnlyLogsAndStays) {
  pastEvent(false);
  CCBSceneGvgEventStory* list = open();
  ASSERT_NE(nullptr, list);
  // The result is dropped: emptying the record here makes the check at the end speak of the two
  // presses only.
  asked();
  // The log may already hold these texts from earlier, so the counts are taken first and each
  // press must add exactly one.
  const size_t opening = logLinesContaining("Assert failed: openingNoveId不正");
  const size_t ending = logLinesContaining("Assert failed: endingNoveId不正");
  list->pressedOpening();
  list->pressedEnding();
  EXPECT_EQ(opening + 1, logLinesContaining("Assert failed: openingNoveId不正"));
  EXPECT_EQ(ending + 1, logLinesContaining("Assert failed: endingNoveId不正"));
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(0u, queued().novelId);
}

TEST_F(GvgEventStorySceneTest, BackAfterAStoryLeadsToTheHubElseToThePreviousScene) {
  pastEvent(true);
  CCBSceneGvgEventStory* list = open();
  ASSERT_NE(nullptr, list);
  struct Case {
    int previous;
    int expected;
  };
  for (const Case& c : { Case { 150, 16000 }, Case { 16000, 16000 }, Case { 1000, 1000 } }) {
    // The previous scene decides where back leads, so it is set anew for each case: 150 gives
    // 16000, the other two are returned to as they are.
    SceneManager::getInstance()->setPreviousSceneId(c.previous);
    list->backButtonClicked(nullptr);
    EXPECT_EQ((std::vector<int> { c.expected }), asked()) << c.previous;
  }
}

}  // namespace
}  // namespace gvgtest
