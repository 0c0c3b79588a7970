// @file Tests of touch positions in view and design space.
#include <gtest/gtest.h>

#include "engine/input/CCTouch.h"
#include "engine/input/TouchGeometry.h"

namespace {

// Checks how CCTouch keeps its positions through successive setTouchInfo calls and how it converts
// them from view space, where y grows downwards, to design space, where y grows upwards. The
// conversion uses the height held by TouchGeometry, which is shared, so the fixture resets it
// after each test.
class TouchTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::TouchGeometry::reset(); }
};

void expectPoint(const CCPoint& actual, float x, float y) {
  EXPECT_FLOAT_EQ(actual.x, x);
  EXPECT_FLOAT_EQ(actual.y, y);
}

TEST_F(TouchTest, KeepsStartPreviousAndCurrentPositions) {
  CCTouch touch;
  touch.setTouchInfo(3, 100, 40);
  EXPECT_EQ(touch.getID(), 3);
  expectPoint(touch.getLocationInView(), 100, 40);
  expectPoint(touch.getPreviousLocationInView(), 100, 40);
  expectPoint(touch.getStartLocationInView(), 100, 40);
  expectPoint(touch.getDelta(), 0, 0);

  // The start stays at the first call's point, while the previous position is one call behind the
  // current one.
  touch.setTouchInfo(3, 110, 50);
  touch.setTouchInfo(3, 115, 70);
  expectPoint(touch.getLocationInView(), 115, 70);
  expectPoint(touch.getPreviousLocationInView(), 110, 50);
  expectPoint(touch.getStartLocationInView(), 100, 40);
}

TEST_F(TouchTest, DesignSpaceFlipsYAgainstTheDesignHeight) {
  CCTouch touch;
  touch.setTouchInfo(0, 100, 40);
  touch.setTouchInfo(0, 110, 50);  // down the screen in view space

  // The height here is 480, so y becomes 480 - 50 = 430 and 480 - 40 = 440.
  expectPoint(touch.getLocation(), 110, 430);
  expectPoint(touch.getPreviousLocation(), 100, 440);
  expectPoint(touch.getStartLocation(), 100, 440);
  expectPoint(touch.getDelta(), 10, -10);  // up is positive in design space

  engine::TouchGeometry::setDesignHeight(544);
  EXPECT_FLOAT_EQ(engine::TouchGeometry::getDesignHeight(), 544);
  // Conversion happens on reading, so the stored touch follows the new height: 544 - 50 = 494. The
  // delta is a difference and does not change.
  expectPoint(touch.getLocation(), 110, 494);
  expectPoint(touch.getDelta(), 10, -10);
}

}  // namespace
