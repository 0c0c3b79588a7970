// @file Tests of an interior piece in the sell list: its placed and cannot-sell marks and grey cover, and the long press held inside it.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellThumb.h"

#include "tests/minivoth/RoomPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;
using Thumb = CCBPartsVothInteriorSellThumb;

// Position of the thumb and also the point pressed, so touches land at the centre of its area.
const CCPoint kAt(43, 100);

// Acts as the thumb's delegate and counts taps and long presses apart, which lets a test see that
// one touch was not reported as both.
class VothInteriorSellThumbTest : public RoomPartsTest, public CCBPartsVothInteriorSellThumbDelegate {
 protected:
  void SetUp() override {
    RoomPartsTest::SetUp();
    // Interior 1 can be sold and interior 2 cannot. Interior 9, used later, is left without a row
    // to reach the assertion.
    for (int id : { 1, 2 }) {
      MMinivothInterior row {};
      row.minivothInteriorId = id;
      row.canNotSellFlg = id == 2 ? 1 : 0;
      testsupport::insertRow(row);
    }
    LayoutNode number = layouts::sprite("ccbSpriteNumber_");
    number.child(layouts::label("ccbLabelNumber_"));
    // The button covers the thumb's whole square and reports on a touch up inside. A finger lifted
    // after a long press would therefore count as a tap too if the thumb did not swallow it.
    LayoutNode button("CCControlButton");
    button.member("ccbButton_", kCCBTargetTypeDocumentRoot)
        .propSize("preferedSize", Thumb::kSize, Thumb::kSize, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode root(Thumb::kLayout);
    root.child(layouts::node("ccbNodeGray_"))
        .child(layouts::sprite("ccbSpriteBg_"))
        .child(layouts::sprite("ccbSpriteThumb_"))
        .child(number)
        .child(layouts::sprite("ccbSpriteSetting_"))
        .child(layouts::sprite("ccbSpriteCannotSell_"))
        .child(button);
    LayoutBuilder().root(root).writeTo(m_files->bundle(), std::string(Thumb::kLayout) + ".ccbi");
  }
  void pressInteriorSellThumb(Thumb* /*thumb*/) override { ++m_taps; }
  void longPressInteriorSellThumb(Thumb* /*thumb*/) override { ++m_longPresses; }
  Thumb* shown() {
    Thumb* thumb = Thumb::createFromCCB();
    EXPECT_NE(nullptr, thumb);
    if (!thumb) return nullptr;
    thumb->setDelegate(this);
    thumb->setPosition(kAt);
    m_scene->addChild(thumb);
    testsupport::advanceFrames(1);
    return thumb;
  }
  // positionY stays 0, so a positionX other than 0 is enough for the piece to count as placed.
  static IUserMinivothInterior owned(int interiorId, int positionX) {
    IUserMinivothInterior row {};
    row.minivothInteriorId = interiorId;
    row.positionX = positionX;
    return row;
  }

  int m_taps { 0 };
  int m_longPresses { 0 };
};

TEST_F(VothInteriorSellThumbTest, MarksOfPlacedAndUnsellablePieces) {
  Thumb* thumb = shown();
  ASSERT_NE(nullptr, thumb);
  struct Case { int interior, positionX; bool placedMark, cannotSellMark, grey; };
  const Case cases[] = {
    { 1, 0, false, false, false },
    { 1, 4, true, false, true },
    { 2, 4, false, true, true },  // the cannot-sell mark hides the placed one
    { 2, 0, false, true, true },
  };
  // One thumb goes through the cases in turn, so setInteriorData must also take marks away: the
  // second case shows the placed mark and the third has to hide it again.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.interior) + " at " + std::to_string(c.positionX));
    thumb->setInteriorData(owned(c.interior, c.positionX), 3);
    EXPECT_EQ(c.placedMark, thumb->getSettingSprite()->isVisible());
    EXPECT_EQ(c.cannotSellMark, thumb->getCannotSellSprite()->isVisible());
    EXPECT_EQ(c.grey, thumb->getGrayNode()->isVisible());
  }
  thumb->setNumber(true, 2);
  EXPECT_STREQ("2", thumb->getNumberLabel()->getString());
  thumb->setNumber(false, 0);
  EXPECT_FALSE(thumb->getNumberSprite()->isVisible());
  // An unknown interior id must be recorded as one assertion that names the id.
  thumb->setInteriorData(owned(9, 0), 0);
  EXPECT_EQ(1u, assertionsContaining("Assert failed: getMMinivothInterior fail, minivothInteriorId = 9"));
}

TEST_F(VothInteriorSellThumbTest, ALongPressInsideFiresOnceAndSwallowsItsTap) {
  Thumb* thumb = shown();
  ASSERT_NE(nullptr, thumb);
  thumb->setInteriorData(owned(1, 4), 0);
  TouchSimulator finger;
  finger.longPress(kAt, 1.0f);
  EXPECT_EQ(1, m_longPresses);
  EXPECT_EQ(0, m_taps);
  // A plain tap after the long press must count again, so the swallowing ends with the touch it
  // belongs to.
  finger.tap(kAt);
  EXPECT_EQ(1, m_taps);
  // The area reaches 25 units to either side of the centre, so 26 is just outside and the count
  // stays at 1.
  finger.longPress(CCPoint(kAt.x + 26, kAt.y), 1.0f);  // outside the 50 × 50 area
  EXPECT_EQ(1, m_longPresses);
}

}  // namespace
}  // namespace minivothtest
