// @file Tests of a mini item's thumbnail: the long press held on its picture, the swallowed tap after it, the drift that cancels it, and what it shows.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"

#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;
using Thumb = CCBPartsVothItemThumb;

// Shared centre of picture and button. Both are 50 wide, so a touch up to 25 points to the side
// still lies on them.
const CCPoint kPicture(60, 60);

// The picture (50 × 50) and the button both sit at (60, 60).
class VothItemThumbTest : public RoomPartsTest, public CCBPartsVothItemThumbDelegate {
 protected:
  // Item 7 has trust 3, love 5 and friendship 2, three different values, so a caption that showed
  // the wrong one would fail its test.
  void SetUp() override {
    RoomPartsTest::SetUp();
    item(7, 3, 5, 2);
    ownedItem("u7", 7);
    // The labels hang below the sprite and node that are shown or hidden, so hiding the parent
    // takes its text off the screen too. The tests therefore check the parent's visibility.
    LayoutNode number = layouts::sprite("ccbSpriteNumber_");
    number.child(layouts::label("ccbLabelSelectedNumber_"));
    LayoutNode param = layouts::node("ccbNodeParam_");
    param.child(layouts::label("ccbLabelParam_"));
    LayoutNode picture = layouts::sprite("ccbSpriteItem_", kPicture.x, kPicture.y);
    picture.contentSize(50, 50);
    LayoutNode button("CCControlButton");
    // The button lies exactly over the picture, so one touch serves both the long press, which is
    // held on the picture, and the tap, which the button reports on release.
    button.member("ccbBtnThumb_", kCCBTargetTypeDocumentRoot)
        .position(kPicture.x, kPicture.y)
        .propSize("preferedSize", 50, 50, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressedVothItemThumb:", kCCBTargetTypeDocumentRoot,
                            CCControlEventTouchUpInside);
    LayoutNode root(Thumb::kLayout);
    root.contentSize(60, 60)
        .child(picture)
        .child(layouts::sprite("ccbSpriteAdd_"))
        .child(number)
        .child(layouts::node("ccbNodeGray_"))
        .child(param)
        .child(layouts::sprite("ccbSpriteInDeck_"))
        .child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Thumb::kLayout) + ".ccbi");
  }
  void pressedVothItemThumb(Thumb* /*thumb*/) override { ++m_taps; }
  // The spelling has to match the delegate's virtual method, or override would not compile.
  void longPressedVothTitemThumb(Thumb* /*thumb*/) override { ++m_longPresses; }

  // Returns null after a recorded failure, so callers check the result before touching the
  // thumbnail. The delegate is set here, before any touch can be sent.
  Thumb* place() {
    Thumb* thumb = Thumb::createFromCCB();
    EXPECT_NE(nullptr, thumb);
    if (!thumb) return nullptr;
    thumb->setDelegate(this);
    m_scene->addChild(thumb);
    testsupport::advanceFrames(1);
    return thumb;
  }

  // Both counters start at zero in each test, because the test framework builds a new fixture
  // object for every one.
  int m_taps { 0 };
  int m_longPresses { 0 };
};

TEST_F(VothItemThumbTest, ALongPressFiresOnceAndSwallowsTheTapThatEndsIt) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  TouchSimulator finger;
  finger.down(kPicture);
  // The two steps bracket the delay: nothing has fired after 0.6 seconds, and the long press has
  // come by 0.9.
  testsupport::advanceSeconds(0.6f);
  EXPECT_EQ(0, m_longPresses);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1, m_longPresses);
  // Holding on for another second must not fire it again, so the check may not keep repeating
  // after its first success.
  testsupport::advanceSeconds(1.0f);
  // The release is still inside the button and would normally count as a tap. The long press has
  // already used this touch, so m_taps stays at 0.
  finger.up(kPicture);
  EXPECT_EQ(1, m_longPresses);
  EXPECT_EQ(0, m_taps);
  finger.tap(kPicture);  // the next tap counts again
  EXPECT_EQ(1, m_taps);
}

TEST_F(VothItemThumbTest, ADriftBeforeTheLongPressCancelsItUntilTheNextCheck) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  TouchSimulator finger;
  finger.down(kPicture);
  // 11 points is just past the limit, though still on the picture, so it is the drift and not
  // leaving the picture that cancels the long press.
  finger.move(CCPoint(kPicture.x + 11, kPicture.y));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, m_longPresses);
  finger.up(CCPoint(kPicture.x + 11, kPicture.y));
  finger.down(kPicture);
  // The limit holds for each axis separately: this diagonal move covers about 14 points, more than
  // the 11 that cancelled above, yet 10 on each axis passes. The long press firing also shows that
  // the earlier cancel does not outlast its touch.
  finger.move(CCPoint(kPicture.x + 10, kPicture.y + 10));  // within the limit
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, m_longPresses);
  finger.up(kPicture);
}

TEST_F(VothItemThumbTest, WithLongTapsDisabledNothingIsScheduledAndTapsStillWork) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setLongTapEnable(false);
  TouchSimulator finger;
  finger.down(kPicture);
  // Asked right after the touch goes down, before any time passes, so this proves that no check
  // was scheduled, not merely that one ran without effect.
  EXPECT_FALSE(thumb->isLongPressScheduled());
  testsupport::advanceSeconds(1.0f);
  finger.up(kPicture);
  EXPECT_EQ(0, m_longPresses);
  EXPECT_EQ(1, m_taps);
}

TEST_F(VothItemThumbTest, ATouchBesideThePictureIsNotClaimed) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  TouchSimulator finger;
  // 30 points to the side is beyond the picture's half width of 25.
  finger.down(CCPoint(kPicture.x + 30, kPicture.y));
  EXPECT_FALSE(thumb->isLongPressScheduled());
  finger.up(CCPoint(kPicture.x + 30, kPicture.y));
}

TEST_F(VothItemThumbTest, CaptionsOfTheViewTypes) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  // The std::string overload takes the id of an owned item and finds the master item through it,
  // here 7. The int overload, used in the last test, takes the master id directly.
  thumb->setVothItemId(std::string("u7"));
  EXPECT_EQ(7, thumb->getMinivothItemId());
  EXPECT_TRUE(thumb->getItemSprite()->isVisible());
  EXPECT_FALSE(thumb->getAddSprite()->isVisible());
  struct Case { int type; const char* caption; };
  // trust 3, love 5, friendship 2
  const Case cases[] = { { 1, "総合\n10" }, { 2, "愛情\n5" }, { 3, "信頼\n3" }, { 4, "友情\n2" } };
  // Type 1 shows the total, 5 + 3 + 2 = 10, and the other types one value each. The loop ends on
  // type 4, which the toggle below relies on.
  for (const Case& c : cases) {
    thumb->setViewType(c.type);
    EXPECT_TRUE(thumb->getParamNode()->isVisible());
    EXPECT_STREQ(c.caption, thumb->getParamLabel()->getString());
  }
  // Toggling from the last type, 4, wraps round to 0, which hides the parameter node.
  thumb->toggleViewType();
  EXPECT_EQ(0, thumb->getViewType());
  EXPECT_FALSE(thumb->getParamNode()->isVisible());
}

TEST_F(VothItemThumbTest, NumberGreyCoverDeckMarkAndAMissingRow) {
  Thumb* thumb = place();
  ASSERT_NE(nullptr, thumb);
  thumb->setSelectedNumber(3);
  EXPECT_TRUE(thumb->getNumberSprite()->isVisible());
  EXPECT_STREQ("3", thumb->getNumberLabel()->getString());
  // Numbers start at 1, so 0 means not selected and hides the sprite.
  thumb->setSelectedNumber(0);
  EXPECT_FALSE(thumb->getNumberSprite()->isVisible());
  thumb->setActive(false);
  EXPECT_TRUE(thumb->getGrayNode()->isVisible());
  thumb->setDeckStatus(2);
  EXPECT_TRUE(thumb->getInDeckSprite()->isVisible());
  thumb->setVothItemId(99);
  EXPECT_EQ(1u, assertionsContaining("Assert failed: minivothItemIdが不正 minivothItemId: 99"));
  // An unknown owned id leaves the thumbnail as it was. The 99 read back also shows that the call
  // above stored its id although no master row was found.
  thumb->setVothItemId(std::string("nobody"));
  EXPECT_EQ(99, thumb->getMinivothItemId());
}

}  // namespace
}  // namespace minivothtest
