// @file The story list's content on a fixture layout with the device clock set: the ending locked
// while the event runs and offered after its window, the event banner when the file exists, the
// first entry's trim, and the story buttons by tag through the touch dispatcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStory.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStoryDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/work/EventDataWork.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/gvg/GvgSceneKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace gvgtest {
namespace {

using pvpfieldtest::member;
using testsupport::LayoutNode;

// The part is loaded from a fixture layout, given an event id and then judged by its buttons,
// textures and measured positions. SetUp prepares an empty event table and a fixed clock, part()
// loads the content with the recorder as delegate, and each test adds only the rows or files it
// needs before loading. This id is the one handed to the part; the locking test adds a
// neighbouring event as well.
constexpr int kEventId = 7001;

// Both presses go into one list, so a test sees which story was asked for and in what order.
class Recorder : public CCBPartsGvgEventStoryDelegate {
 public:
  void pressedOpening() override { calls.push_back("opening"); }
  void pressedEnding() override { calls.push_back("ending"); }
  std::vector<std::string> calls;
};

class GvgEventStoryPartTest : public GvgSceneTest {
 protected:
  void SetUp() override {
    GvgSceneTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    // The clock is fixed before any event row is made, so the cases can state their windows as
    // offsets in seconds around a known moment.
    ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
    auto button = [](const char* name, int tag, float y) {
      LayoutNode made = member("CCControlButton", name, 160, y);
      // Both buttons send the same selector to the document root, so the tag, 10 for the opening
      // and 20 for the ending, is what tells them apart.
      made.contentSize(200, 60).tag(tag).propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot,
                                                            CCControlEventTouchUpInside);
      return made;
    };
    LayoutNode root(CCBPartsGvgEventStory::kLayout);
    root.contentSize(320, 600)
        .child(member("CCNode", "ccbGvgEventStoryNode_"))
        .child(member("CCSprite", "ccbEventBanner", 160, 520))
        .child(button("ccbOpeningButton", 10, 400))
        .child(button("ccbEndingButton_", 20, 300))
        .child(member("CCSprite", "ccbEndingSprite_", 160, 300));
    writeLayout(CCBPartsGvgEventStory::kLayout, root);
    // This is the picture the ending sprite takes while locked; its texture is compared in the
    // locking test.
    writeImage("ui_produce_event_list_text_003.png", 33, 12);
  }

  CCBPartsGvgEventStory* part() {
    CCBPartsGvgEventStory* story = load<CCBPartsGvgEventStory, CCBPartsGvgEventStoryBuilderLoader>(
        CCBPartsGvgEventStory::kLayout);
    if (story) story->setDelegate(&m_recorder);
    return story;
  }

  Recorder m_recorder;
};

TEST_F(GvgEventStoryPartTest, TheEndingIsLockedOnlyWhileTheEventRuns) {
  struct Case {
    int eventId;
    long start;
    long end;
    bool locked;
  };
  // The past event first: the rows stay, and a running one locks the ending from then on.
  for (const Case& c : { Case { kEventId, -7200, -60, false }, Case { kEventId + 1, -3600, 3600, true } }) {
    testsupport::insertRow(gvgEventRow(c.eventId, c.start, c.end));
    // The master data is loaded again after each insert, so that the part sees the new row.
    Data::EventDataWork().loadMasterData();
    CCBPartsGvgEventStory* story = part();
    ASSERT_NE(nullptr, story);
    // The part gets the past event's id in both passes. In the second, event 7002 runs from an
    // hour ago to an hour ahead, and the ending locks although 7001 ended a minute ago: a running
    // event decides, not the id set here.
    story->setEventId(kEventId);
    EXPECT_EQ(kEventId, story->getEventId());
    EXPECT_EQ(!c.locked, story->getEndingButton()->isEnabled());
    // Textures are compared by address, which works because looking the file up again yields the
    // same texture object.
    const bool lockedImage =
        story->getEndingSprite()->getTexture() == Zorvik::CCB::Parts::foundTexture("ui_produce_event_list_text_003.png");
    EXPECT_EQ(c.locked, lockedImage);
  }
}

TEST_F(GvgEventStoryPartTest, TheEventBannerReplacesTheLayoutsOnlyWhenPresent) {
  CCBPartsGvgEventStory* without = part();
  ASSERT_NE(nullptr, without);
  CCTexture2D* layoutBanner = without->getEventBanner()->getTexture();
  without->setEventId(kEventId);
  // Without a file for this event the sprite keeps the very texture the layout gave it.
  EXPECT_EQ(layoutBanner, without->getEventBanner()->getTexture());

  writeDownloaded("event_7001_gvg_header_story.jpg", "");
  writeImage("event_7001_gvg_header_story.jpg", 300, 80);
  // A fresh part is loaded once the file exists, so the banner is looked up anew and the first
  // part's state plays no role.
  CCBPartsGvgEventStory* with = part();
  ASSERT_NE(nullptr, with);
  with->setEventId(kEventId);
  EXPECT_NE(layoutBanner, with->getEventBanner()->getTexture());
}

TEST_F(GvgEventStoryPartTest, TheFirstEntryTrimsAndTheButtonsAskForTheirStory) {
  CCBPartsGvgEventStory* story = part();
  ASSERT_NE(nullptr, story);
  // For the layout's height of 600 the trim is 40 + 180 = 220. The content shrinks to 380, and the
  // children move down by the same amount, the ending button from 300 to 80.
  EXPECT_FLOAT_EQ(40.0f + 0.3f * 600.0f, story->getTrim());
  EXPECT_FLOAT_EQ(600.0f - story->getTrim(), story->getContentSize().height);
  EXPECT_FLOAT_EQ(300.0f - story->getTrim(), story->getEndingButton()->getPositionY());
  story->setEventId(kEventId);
  testsupport::TouchSimulator finger;
  // The taps come after the trim, so they also show that the buttons react at their moved places.
  finger.tap(story->getChildByTag(10));
  finger.tap(story->getEndingButton());
  EXPECT_EQ((std::vector<std::string> { "opening", "ending" }), m_recorder.calls);
}

}  // namespace
}  // namespace gvgtest
