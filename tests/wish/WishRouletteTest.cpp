// @file The roulette wheel and its screen on fixture layouts, the stepped director and the
// loopback server: presses by stage, the stop and the buttons' return, the segment sound, the
// number sent for a segment without a prize, a refused prize picture, and the next-spin popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRoulette.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMainDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Wheel = CCBPartsWishQuestRoulette;
using Main = CCBPartsWishQuestRouletteMain;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;

// Used for both acceleration stages, so the wheel reaches its cruise about 0.6 seconds after the
// first press and the tests stay short.
constexpr float kAnimTime = 0.3f;
// Stepping by single frames lets a test stop at the first frame in which a stage or segment has
// changed.
constexpr float kFrame = 1.0f / 60;
// The layout and the taps share these points, so moving a button here moves the finger with it.
const CCPoint kWheelButton(160, 100);
const CCPoint kCancelButton(280, 500);

// Collects the answers of the screen in order; comparing the whole list also catches an answer
// given twice.
class Results : public CCBPartsWishQuestRouletteMainDelegate {
 public:
  void roulleteResult(int kind) override { kinds.push_back(kind); }
  std::vector<int> kinds;
};

class WishRouletteTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // The popup for the next spin is built from these frames, so they must be in the bundle before
    // any screen opens it.
    popupstest::writePopupFrames(m_sandbox.bundle());
    // All three pictures exist, prize_2.png included, so a placeholder in its place comes from the
    // refused name and not from a missing file.
    writePictures({ "prize_1.png", "prize_2.png", "prize_3.png" });
    LayoutNode wheel(Wheel::kLayout);
    // The custom floats are read from the layout by the wheel: two acceleration times and the top
    // speed of each. The second top speed, 9, is the cruising speed expected later.
    wheel.contentSize(320, 544)
        .customFloat("animTime1", kAnimTime)
        .customFloat("animTime2", kAnimTime)
        .customFloat("maxSpeed1", 4)
        .customFloat("maxSpeed2", 9)
        .child(member("CCNode", "ccbNodeRoulette_"))
        .child(member("CCNode", "ccbNodeNeedle_"))
        .child(member("CCNode", "ccbNodeControl_").visible(false))
        .child(member("CCNode", "ccbNodeFlash_").visible(false))
        .child(button("ccbButton1_", "pressedButton:", kWheelButton.x, kWheelButton.y))
        .child(button("ccbButton2_", "pressedButton:", 160, 40));
    // Members are numbered from 1 in the layout and from 0 in the getters, so ccbSpriteMassFlash1_
    // is getMassFlash(0).
    for (int index = 1; index <= 6; ++index) {
      const std::string n = std::to_string(index);
      wheel.child(member("CCSprite", "ccbSpriteMass" + n + "_"))
          .child(member("CCSprite", "ccbSpriteMassFlash" + n + "_").visible(false))
          .child(member("CCNode", "ccbNodeMassImage" + n + "_"));
      // There are six segments but just three material sprites, so the loop stops adding those
      // after the third.
      if (index <= 3) wheel.child(member("CCSprite", "ccbSpriteMaterial" + n + "_"));
    }
    writeTimelineLayout(Wheel::kLayout, wheel,
                        { "start_fade", "start_in", "start_loop", "start_out", "loop", "stop", "stop_loop" });
    writeTimelineLayout("CCBPartsWishRouletteTitle", LayoutNode("CCBPartsBasicAnim"), { "in" });
    LayoutNode screen(Main::kLayout);
    // The wheel and the title are nested by file name, so these names have to match the layouts
    // written above.
    screen.contentSize(320, 544)
        .child(member("CCNode", "ccbLayerBg_"))
        .child(testsupport::documentSubFile("ccbPartsWishQuestRoulette_", "CCBPartsWishQuestRoulette.ccb"))
        .child(member("CCSprite", "ccbSpriteMessageBg_"))
        .child(popupstest::layouts::label("ccbMessageLabel_"))
        .child(testsupport::documentSubFile("ccbAnimTitle_", "CCBPartsWishRouletteTitle.ccb"))
        .child(member("CCNode", "ccbNodePopup_"))
        .child(button("ccbButtonCancel_", "pressedButton:", kCancelButton.x, kCancelButton.y));
    writeTimelineLayout(Main::kLayout, screen, {});
    LayoutNode next("CCNode");
    // The stock label is found by its tag and not by a member name, so the plain node needs no
    // class of its own.
    next.child(LayoutNode("CCLabelTTF").tag(Main::kStockLabelTag));
    writeTimelineLayout(Main::kNextLayout, next, {});
  }
  // Four prizes; the second one's picture is named with "..".
  void prizesReply() {
    // The numbers 11 to 14 differ from the segment indexes 0 to 3, and four prizes on six segments
    // leave the last two empty. Two of the picture names would lead out of the resources.
    m_server.setReply(
        pathOf(Work::WishWork::kApiWishRouletteGet),
        LoopbackReply::json(apitest::okReply(
            "\"wishRouletteRewardList\":[{\"internalNo\":11,\"imagePath\":\"prize_1.png\"},"
            "{\"internalNo\":12,\"imagePath\":\"../prize_2.png\"},{\"internalNo\":13,\"imagePath\":\"prize_3.png\"},"
            "{\"internalNo\":14,\"imagePath\":\"/prize_3.png\"}],\"rouletteInfo\":{\"currentGage\":0,\"storedCount\":0}")));
    // The answer to a spin leaves no stored spins, which is what turns off the popup's button for
    // another spin.
    m_server.setReply(pathOf(Work::WishWork::kApiWishRouletteExecute),
                      LoopbackReply::json(apitest::okReply(
                          "\"rewardList\":[{\"rewardType\":1,\"rewardId\":0,\"count\":1}],"
                          "\"rouletteInfo\":{\"currentGage\":0,\"storedCount\":0}")));
  }
  // The screen with its prizes in and the wheel waiting for the first press.
  Main* screen() {
    // The answers are in place before the screen is created, so its request for the prizes cannot
    // reach the server too early.
    prizesReply();
    Main* part = Main::createFromCCB();
    // An ASSERT returns without a value and so cannot stand in a function that returns a pointer.
    // The failure is noted here and null goes to the caller, whose ASSERT ends the test.
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    part->setDelegate(&m_results);
    scene()->addChild(part);
    pump(2);
    // Presses count after the fade, so the step goes a little beyond it and the phase is checked
    // before any test relies on it.
    step(Main::kFadeSeconds + 0.05f);
    EXPECT_EQ(Wheel::kPhaseWait, part->getRoulette()->getPhase());
    return part;
  }
  // Starts the wheel and steps until stopping is allowed.
  static void spinToCruise(Wheel* wheel) {
    testsupport::TouchSimulator().tap(kWheelButton);
    // The limit of 240 frames is 4 seconds, far beyond the 0.6 needed. A wheel that never cruises
    // therefore ends in a failed check and not in an endless loop.
    for (int frame = 0; frame < 240 && wheel->getWheel().stage() != WishRouletteWheel::Cruise; ++frame) step(kFrame);
  }
  // Requests of that path so far.
  size_t sent(const std::string& path) const {
    // bodyOf gives the request with that index, or null past the last one, so the first null index
    // is the number of requests.
    size_t count = 0;
    while (bodyOf(path, count)) ++count;
    return count;
  }
  // Counts from the last clearEffects on, so sounds made before the measured spin have to be
  // cleared first.
  size_t segmentSounds() const {
    const std::vector<std::string> all = effects();
    return static_cast<size_t>(std::count(all.begin(), all.end(), std::string(Wheel::kSegmentSound)));
  }

  Results m_results;
};

TEST_F(WishRouletteTest, PressesDuringAccelerationDoNothingAndTheFirstAfterStartOutStops) {
  Main* part = screen();
  ASSERT_NE(nullptr, part);
  Wheel* wheel = part->getRoulette();
  testsupport::TouchSimulator().tap(kWheelButton);
  EXPECT_EQ(Wheel::kPhaseSpin, wheel->getPhase());
  EXPECT_EQ(WishRouletteWheel::Accel1, wheel->getWheel().stage());
  // The values are the times since the first press: 0.1 lies in the first acceleration, 0.4 in the
  // second, which runs from 0.3 to 0.6.
  for (float at : { 0.1f, kAnimTime + 0.1f }) {
    // Steps the difference and not the time itself: 0.1 on the first pass, then 0.4 - 0.1 = 0.3 on
    // the second.
    step(at - (at > kAnimTime ? 0.1f : 0.0f));
    testsupport::TouchSimulator().tap(kWheelButton);
    EXPECT_EQ(Wheel::kPhaseSpin, wheel->getPhase()) << at;
    EXPECT_NE(WishRouletteWheel::Still, wheel->getWheel().stage()) << at;
  }
  EXPECT_EQ(WishRouletteWheel::Accel2, wheel->getWheel().stage());
  // A press taken too early would have sent the spin; no request shows that nothing went on behind
  // the unchanged phase.
  EXPECT_EQ(0u, sent(pathOf(Work::WishWork::kApiWishRouletteExecute)));

  for (int frame = 0; frame < 120 && wheel->getWheel().stage() != WishRouletteWheel::Cruise; ++frame) step(kFrame);
  ASSERT_EQ(WishRouletteWheel::Cruise, wheel->getWheel().stage());
  // The start_out timeline goes with the cruise, the stage from which a press stops the wheel.
  EXPECT_EQ("start_out", timelineOf(wheel));
  EXPECT_FLOAT_EQ(9.0f, wheel->getWheel().currentSpeed());
  // The stop is immediate: the wheel stands still and both buttons go off in the same press, which
  // keeps a second tap from reaching the result phase.
  testsupport::TouchSimulator().tap(kWheelButton);
  EXPECT_EQ(Wheel::kPhaseResult, wheel->getPhase());
  EXPECT_EQ(WishRouletteWheel::Still, wheel->getWheel().stage());
  EXPECT_FALSE(wheel->getButton(0)->isEnabled());
  EXPECT_FALSE(wheel->getButton(1)->isEnabled());
  // Checks both sides of the moment: 0.1 seconds before it the buttons are still off, and 0.15
  // later, 0.05 past it, they are on.
  step(Wheel::kButtonsBackSeconds - 0.1f);
  EXPECT_FALSE(wheel->getButton(0)->isEnabled());
  step(0.15f);
  EXPECT_TRUE(wheel->getButton(0)->isEnabled());
  EXPECT_TRUE(wheel->getButton(1)->isEnabled());
}

TEST_F(WishRouletteTest, EachChangeOfSegmentPlaysTheSoundOnceAndOneHighlightShows) {
  Main* part = screen();
  ASSERT_NE(nullptr, part);
  Wheel* wheel = part->getRoulette();
  clearEffects();
  testsupport::TouchSimulator().tap(kWheelButton);
  size_t changes = 0;
  // The starting segment is taken after the press and before the first frame, so being on it does
  // not count as a change.
  int last = wheel->getWheel().currentSegment();
  // 90 frames are 1.5 seconds, enough for both accelerations and a stretch at full speed, where
  // changes come fastest.
  for (int frame = 0; frame < 90; ++frame) {
    step(kFrame);
    const int now = wheel->getWheel().currentSegment();
    if (now != last) ++changes;
    last = now;
    int shown = 0;
    // Each visible highlight adds one, so the sum is 1 only if the old one was hidden in the frame
    // that showed the new one.
    for (int index = 0; index < WishRouletteWheel::kSegments; ++index) shown += wheel->getMassFlash(index)->isVisible();
    ASSERT_EQ(1, shown) << frame;
    ASSERT_TRUE(wheel->getMassFlash(now)->isVisible()) << frame;
  }
  // Without this, a wheel that never turned would pass the comparison below with zero changes and
  // zero sounds.
  EXPECT_GT(changes, 3u);
  EXPECT_EQ(changes, segmentSounds());
}

TEST_F(WishRouletteTest, AStopOnASegmentWithoutAPrizeSendsMinusOne) {
  Main* part = screen();
  ASSERT_NE(nullptr, part);
  Wheel* wheel = part->getRoulette();
  spinToCruise(wheel);
  ASSERT_EQ(WishRouletteWheel::Cruise, wheel->getWheel().stage());
  // Puts the needle at 300 degrees, in segment 5. The prizes fill 0 to 3, so the stop finds no
  // prize there. The press has to follow without a step, or the wheel would turn on.
  wheel->setNeedleRotation(300.0f);
  testsupport::TouchSimulator().tap(kWheelButton);
  EXPECT_EQ(5, wheel->getWheel().currentSegment());
  // The needle on screen and the wheel's own angle must agree after the stop, or the player would
  // see another segment than the one sent.
  EXPECT_FLOAT_EQ(wheel->getWheel().rotation(), wheel->getNeedle()->getRotation());
  // Leaving is no longer offered once the wheel has stopped and the spin is on its way to the
  // server.
  EXPECT_FALSE(part->getCancelButton()->isVisible());
  pump(2);
  const std::string path = pathOf(Work::WishWork::kApiWishRouletteExecute);
  ASSERT_EQ(1u, sent(path));
  // The segment without a prize has no number to send, so -1 takes its place; the request still
  // goes out and counts as one spin.
  EXPECT_EQ(-1.0, apitest::numberOf(bodyOf(path), "selectedNumber"));
  EXPECT_EQ(1, part->getSpins());
  EXPECT_EQ("stop", timelineOf(wheel));
}

TEST_F(WishRouletteTest, APrizePictureNamedOutsideTheResourcesShowsThePlaceholder) {
  Main* part = screen();
  ASSERT_NE(nullptr, part);
  Wheel* wheel = part->getRoulette();
  EXPECT_TRUE(showsPicture(wheel->getPrizeImage(0), "prize_1.png"));
  EXPECT_TRUE(showsPicture(wheel->getPrizeImage(1), Data::ResourceManager::kPlaceholderImage));
  // A leading slash is refused just like the dots, though prize_3.png itself exists in the bundle.
  EXPECT_TRUE(showsPicture(wheel->getPrizeImage(3), Data::ResourceManager::kPlaceholderImage));
  EXPECT_EQ(1u, logLines("refused resource name \"../prize_2.png\""));
  EXPECT_EQ(1u, logLines("refused resource name \"/prize_3.png\""));
  // No prize means no picture at all, not even the placeholder, which stands for a prize whose
  // picture cannot be shown.
  EXPECT_EQ(nullptr, wheel->getPrizeImage(4)) << "four prizes leave two segments empty";
}

TEST_F(WishRouletteTest, TheNextSpinPopupWithoutSpinsAndItsAnswers) {
  struct Case {
    const char* name;
    void (CCBPartsPopupMaster::*press)();
    int kind;
  };
  // Each answer needs a fresh screen, because pressing a popup button ends the screen's run with
  // one result.
  for (const Case& c : { Case { "探索へ", &CCBPartsPopupMaster::pressedNegativeButton, Main::kResultQuest },
                         Case { "クリエイトへ", &CCBPartsPopupMaster::pressedNeutralButton, Main::kResultCreate } }) {
    m_results.kinds.clear();
    Main* part = screen();
    ASSERT_NE(nullptr, part);
    Wheel* wheel = part->getRoulette();
    spinToCruise(wheel);
    testsupport::TouchSimulator().tap(kWheelButton);
    // Lets the answer to the spin arrive, since the popup takes its stock of spins from there.
    pump(2);
    step(Wheel::kButtonsBackSeconds + 0.1f);
    // The buttons are back on by now, and this press on the same button no longer spins: it
    // finishes the wheel and opens the popup.
    testsupport::TouchSimulator().tap(kWheelButton);
    EXPECT_EQ(Wheel::kPhaseFinished, wheel->getPhase());
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(part->getPopupNode()->getChildByTag(Main::kPopupTag));
    ASSERT_NE(nullptr, popup) << c.name;
    EXPECT_FALSE(popup->getButton(PopupMasterTypes::kPositive)->getButtonImage()->isEnabled()) << "no spins left";
    CCNode* content = popup->getContainer();
    ASSERT_NE(nullptr, content);
    auto* stock = dynamic_cast<CCLabelTTF*>(content->getChildByTag(Main::kStockLabelTag));
    ASSERT_NE(nullptr, stock);
    // The popup's content shows the stock from the spin's answer, which was 0.
    EXPECT_EQ("0回", std::string(stock->getString()));
    (popup->*c.press)();
    // Gives the popup time to deal with the press before the result is read.
    step(0.5f);
    EXPECT_EQ(std::vector<int>({ c.kind }), m_results.kinds) << c.name;
    part->removeFromParent();
  }
}

TEST_F(WishRouletteTest, TheCancelButtonReportsThree) {
  Main* part = screen();
  ASSERT_NE(nullptr, part);
  // A hidden button would make the tap below meaningless; before the first spin it has to be
  // there.
  ASSERT_TRUE(part->getCancelButton()->isVisible());
  testsupport::TouchSimulator().tap(kCancelButton);
  EXPECT_EQ(std::vector<int>({ Main::kResultCancel }), m_results.kinds);
}

}  // namespace
}  // namespace wishtest
