// @file The wish quest stage on fixture layouts and the stepped director: the tap button added
// once and pressed through the touch dispatcher, the door ahead after each kind of step, the
// background without a front door, the chain from the zoom to the item shown, the character's
// events and their sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuest.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBG.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButton.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacterAnim.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestDoor.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Stage = CCBPartsWishQuest;
using Door = CCBPartsWishQuestDoor;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Suffix of the background and character layouts written for an event whose background has no
// front door; both files must exist under this number for questInit to find them.
constexpr int kNoFrontDoorEvent = 10;
// Goes into the character layout as a custom property, so reading it back from the loaded
// character shows that the layout's value arrived.
constexpr int kCharacterId = 77;

// Keeps the reported end events in arrival order, as ints, so a test can compare the whole
// sequence and catch an extra or a doubled event as well as a missing one.
class Events : public CCBPartsWishQuestDelegate {
 public:
  void wishQuestAnimationEnded(Stage::eWishQuestAnimationEndType type) override { seen.push_back(type); }
  std::vector<int> seen;
};

class WishQuestStageTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // The numbers are timeline indexes counted from zero: open and openLoop carry a sound call
    // here, closeLoop does not.
    writeLayout("CCBPartsWishQuestDoor", LayoutNode("CCBPartsWishQuestDoor"), { "closeLoop", "open", "openLoop" },
                { 1, 2 });
    writeTimelineLayout("CCBPartsWishQuestItemGet", LayoutNode("CCBPartsBasicAnim"), { "in" });
    writeBackground(kEventId, true);
    writeBackground(kNoFrontDoorEvent, false);
    writeLayout("CCBPartsWishQuestCharacterAnim", LayoutNode("CCBPartsWishQuestCharacterAnim"), { "idle", "walk" },
                { 1 });
    // The character file is picked by event id like the background, so both events need one;
    // without the second, the case with no front door would fail for the wrong reason.
    for (int event : { kEventId, kNoFrontDoorEvent }) {
      LayoutNode character("CCBPartsWishQuestCharacter");
      character.customInt("ccbPropCharacterId_", kCharacterId)
          .child(testsupport::documentSubFile("ccbPartsWishQuestCharacterAnim_", "CCBPartsWishQuestCharacterAnim.ccb"));
      writeTimelineLayout("CCBPartsWishQuestCharacter" + std::to_string(event), character,
                          { "Default Timeline", "in", "out", "walk" });
    }
    // The button is 40 by 40 at (160, 200), the point the test taps. Its press is aimed at the
    // document root, so it arrives at the button part itself and not at the stage.
    LayoutNode tap("CCBPartsButtonSoundTap");
    tap.member("ccbCtlBtnTap_", kCCBTargetTypeDocumentRoot)
        .position(160, 200)
        .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    writeTimelineLayout("CCBPartsWishQuestButton", LayoutNode("CCBPartsWishQuestButton").child(tap), {});
    LayoutNode stage("CCBPartsWishQuest");
    // The three nodes start empty; the stage hangs the loaded background, character and button on
    // them, which is why a child count on the button node tells whether the button is shown.
    stage.contentSize(320, 544)
        .child(member("CCNode", "ccbNodeAddBG_"))
        .child(member("CCNode", "ccbNodeAddCharacter_"))
        .child(member("CCNode", "ccbNodeAddButton_"));
    writeTimelineLayout(Stage::kLayout, stage, {});
  }

  // The timelines (kTimelineSeconds long) with a "soundCall:" half-way through those listed.
  void writeLayout(const std::string& name, const LayoutNode& root, const std::vector<std::string>& timelines,
                   const std::vector<int>& withSound) const {
    LayoutBuilder builder;
    for (const std::string& timeline : timelines) builder.sequence(timeline, kTimelineSeconds);
    // Half-way leaves a margin on both sides: a step just past the start of a timeline has not
    // reached its sound, and a step past its end surely has.
    for (int sequence : withSound) builder.callback(sequence, kTimelineSeconds / 2, "soundCall:");
    builder.root(root);
    builder.writeTo(m_sandbox.bundle(), name + ".ccbi");
  }
  // Both doors come from the same door layout and differ just in the member name they are bound
  // to. Without a front door that member stays null.
  void writeBackground(int eventId, bool frontDoor) const {
    LayoutNode background("CCBPartsWishQuestBG");
    if (frontDoor) {
      background.child(testsupport::documentSubFile("ccbPartsWishQuestDoorBefore_", "CCBPartsWishQuestDoor.ccb"));
    }
    background.child(testsupport::documentSubFile("ccbPartsWishQuestDoor_", "CCBPartsWishQuestDoor.ccb"))
        .child(testsupport::documentSubFile("ccbPartsAnimItemGet_", "CCBPartsWishQuestItemGet.ccb"));
    writeTimelineLayout("CCBPartsWishQuestBG" + std::to_string(eventId), background,
                        { "Default Timeline", "advance", "zoomIn", "zoomOut" });
  }
  // Loads the stage, attaches the recorder and then sets up the event, so that whatever the setup
  // reports is recorded too. Gives null when loading fails, which callers assert on before going
  // further.
  Stage* stage(int eventId = kEventId) {
    Stage* part = load<Stage, CCBPartsWishQuestBuilderLoader>(Stage::kLayout);
    if (!part) return nullptr;
    part->setDelegate(&m_events);
    part->questInit(eventId);
    return part;
  }
  // Counts exact matches among the effects recorded since the last clearEffects, so a test that is
  // interested in one phase has to clear first.
  size_t played(const std::string& file) const {
    const std::vector<std::string> all = effects();
    return static_cast<size_t>(std::count(all.begin(), all.end(), file));
  }

  Events m_events;
};

TEST_F(WishQuestStageTest, TheTapButtonIsAddedOnceAndItsPressReportsAndRemovesIt) {
  Stage* part = stage();
  ASSERT_NE(nullptr, part);
  part->showOpenButton(Stage::kTagTapButton);
  // The second call comes while the first button is still there and must leave the count at one;
  // two stacked buttons would both want the same touch.
  part->showOpenButton(Stage::kTagTapButton);
  ASSERT_EQ(1u, part->getButtonNode()->getChildrenCount());
  testsupport::TouchSimulator().tap(CCPoint(160, 200));
  EXPECT_EQ(std::vector<int>({ Stage::kEndTapButton }), m_events.seen);
  // The press also takes the button away, which is what lets the later showOpenButton add a new
  // one.
  EXPECT_EQ(0u, part->getButtonNode()->getChildrenCount());
  part->showOpenButton(Stage::kTagTapButton);
  EXPECT_EQ(1u, part->getButtonNode()->getChildrenCount()) << "a later step shows it again";
}

// Four results run through the same step: the item drop leaves closeLoop on the door ahead, the
// other three leave openLoop.
TEST_F(WishQuestStageTest, AStepWalksAndLeavesTheDoorAheadClosedOnlyForAnItemDrop) {
  struct Case {
    WishCommon::eWishQuestResultType result;
    Door::eWishDoorAnimType door;
  };
  for (const Case& c : { Case { WishCommon::kResultItemDrop, Door::kCloseLoop },
                         Case { WishCommon::kResultNothing, Door::kOpenLoop },
                         Case { WishCommon::kResultLevelUp, Door::kOpenLoop },
                         Case { WishCommon::kResultTreasure, Door::kOpenLoop } }) {
    // The recorder and the effect list outlive one pass of the loop, so they are emptied or the
    // second case would see two walk events and two sounds.
    m_events.seen.clear();
    clearEffects();
    Stage* part = stage();
    ASSERT_NE(nullptr, part);
    part->questExecute(c.result);
    CCBPartsWishQuestBG* background = part->getBackground();
    EXPECT_EQ("advance", timelineOf(background));
    EXPECT_EQ(c.door, background->getDoor()->getLastState()) << c.result;
    EXPECT_TRUE(background->getDoor()->isVisible());
    EXPECT_EQ("walk", timelineOf(part->getCharacter()));
    EXPECT_EQ(CCBPartsWishQuestCharacterAnim::kWalk, part->getCharacter()->getCharacterAnim()->getPlaying());
    // A little more than one timeline, so the walk's end lies inside the step whatever the
    // rounding of the frames.
    step(kTimelineSeconds + 0.05f);
    EXPECT_EQ(std::vector<int>({ Stage::kEndWalk }), m_events.seen) << "the background's advance is not an event";
    EXPECT_EQ(1u, played(CCBPartsWishQuestCharacterAnim::kWalkSound));
    // Takes this stage off the scene so that its timelines do not run on and report into the next
    // case.
    part->removeFromParent();
  }
}

TEST_F(WishQuestStageTest, TheFrontDoorTakesTheStateTheDoorAheadWasIn) {
  Stage* part = stage();
  ASSERT_NE(nullptr, part);
  // The first step exists to put the door ahead in closeLoop. The second then hands closeLoop to
  // the front door and gives the door ahead openLoop, so the two expected states differ and a swap
  // would show.
  part->questExecute(WishCommon::kResultItemDrop);
  step(kTimelineSeconds + 0.05f);
  part->questExecute(WishCommon::kResultNothing);
  EXPECT_EQ(Door::kCloseLoop, part->getBackground()->getFrontDoor()->getLastState());
  EXPECT_EQ(Door::kOpenLoop, part->getBackground()->getDoor()->getLastState());
}

TEST_F(WishQuestStageTest, ABackgroundWithoutAFrontDoorLogsTheAssertionAndLeavesTheDoorAlone) {
  Stage* part = stage(kNoFrontDoorEvent);
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getBackground());
  EXPECT_EQ(nullptr, part->getBackground()->getFrontDoor());
  // Setting up such a background is silent; the line is logged once, when a step needs the front
  // door.
  EXPECT_EQ(0u, logLines(CCBPartsWishQuestBG::kNoFrontDoor));
  part->questExecute(WishCommon::kResultItemDrop);
  EXPECT_EQ(1u, logLines(CCBPartsWishQuestBG::kNoFrontDoor));
  // An item drop would otherwise put closeLoop here. The state stays at kNone, yet the character
  // still walks, so the step goes on without the door change.
  EXPECT_EQ(Door::kNone, part->getBackground()->getDoor()->getLastState());
  EXPECT_EQ("walk", timelineOf(part->getCharacter()));
}

TEST_F(WishQuestStageTest, TheZoomOpensTheDoorShowsTheItemThenTheZoomOutEnds) {
  Stage* part = stage();
  ASSERT_NE(nullptr, part);
  part->questExecute(WishCommon::kResultItemDrop);
  step(kTimelineSeconds + 0.05f);
  // Drops the walk event and walk sound of the preparing step, so everything seen below belongs to
  // the door.
  m_events.seen.clear();
  clearEffects();
  CCBPartsWishQuestBG* background = part->getBackground();

  // Opening begins with the background's zoom; the door itself does not move until that timeline
  // has ended.
  part->openDoor();
  EXPECT_EQ("zoomIn", timelineOf(background));
  // Ends just after the zoom, with the door's open timeline barely begun and its sound still
  // ahead.
  step(kTimelineSeconds + 0.02f);
  EXPECT_EQ("open", timelineOf(background->getDoor()));
  EXPECT_TRUE(m_events.seen.empty());
  // One more timeline length finishes open. The loop and the item effect start together, and the
  // loop's own sound call is half a timeline away, so the count below is exactly one.
  step(kTimelineSeconds);
  EXPECT_EQ(1u, played(Door::kOpenSound));
  EXPECT_EQ(Door::kOpenLoop, background->getDoor()->getLastState());
  EXPECT_EQ("in", timelineOf(background->getItemEffect()));
  EXPECT_TRUE(m_events.seen.empty());
  // The item effect's end is the first thing reported; the zoom and the door's opening passed
  // without an event.
  step(kTimelineSeconds);
  EXPECT_EQ(std::vector<int>({ Stage::kEndItemShown }), m_events.seen);

  // The chain stops at the item shown. The zoom out has to be asked for, and its end adds one
  // event and returns the background to kNone.
  background->playAnimation(CCBPartsWishQuestBG::kZoomOut);
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ(std::vector<int>({ Stage::kEndItemShown, Stage::kEndZoomOut }), m_events.seen);
  EXPECT_EQ(CCBPartsWishQuestBG::kNone, background->getAnimation());
}

TEST_F(WishQuestStageTest, TheCharactersEntranceAndExitAreEventsOneAndFour) {
  Stage* part = stage();
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(kCharacterId, part->getCharacter()->getCharacterId());
  part->getCharacter()->playAnimation(CCBPartsWishQuestCharacter::kIn);
  // The entrance has to finish before the exit is played, as the end of a timeline is what
  // produces the event.
  step(kTimelineSeconds + 0.05f);
  part->getCharacter()->playAnimation(CCBPartsWishQuestCharacter::kOut);
  step(kTimelineSeconds + 0.05f);
  EXPECT_EQ(std::vector<int>({ Stage::kEndEntrance, Stage::kEndExit }), m_events.seen);
}

}  // namespace
}  // namespace wishtest
