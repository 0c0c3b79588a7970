// @file The map view's geometry: image and icon positions on tall and short screens, the content size, the right arrow, the scroll clamp and the zoom and return moves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/Work/SchoolWork/SchoolMapViewRules.h"

namespace schoolmaptest {
namespace {

using Work::SchoolMapViewRules;

TEST(SchoolMapViewRules, ImagesStandSideBySideFromMinus120AndShortScreensSit64Lower) {
  const std::vector<float> widths { 400.0f, 300.0f, 500.0f };
  const auto tall = SchoolMapViewRules::imagePositions(widths, false);
  ASSERT_EQ(tall.size(), 3u);
  EXPECT_FLOAT_EQ(tall[0].x, -120.0f);
  EXPECT_FLOAT_EQ(tall[1].x, 280.0f);
  EXPECT_FLOAT_EQ(tall[2].x, 580.0f);
  for (const CCPoint& p : tall) EXPECT_FLOAT_EQ(p.y, -130.0f);
  for (const CCPoint& p : SchoolMapViewRules::imagePositions(widths, true)) EXPECT_FLOAT_EQ(p.y, -194.0f);

  const CCSize size = SchoolMapViewRules::contentSize(widths);
  EXPECT_FLOAT_EQ(size.width, 960.0f);
  EXPECT_FLOAT_EQ(size.height, 568.0f);
  const CCPoint arrow = SchoolMapViewRules::rightArrowPosition(widths);
  EXPECT_FLOAT_EQ(arrow.x, 930.0f);
  EXPECT_FLOAT_EQ(arrow.y, 240.0f);
}

TEST(SchoolMapViewRules, IconsStandAtTheAreaLessTheMargin) {
  const CCPoint tall = SchoolMapViewRules::iconPosition(300.0f, 250.0f, false);
  EXPECT_FLOAT_EQ(tall.x, 180.0f);
  EXPECT_FLOAT_EQ(tall.y, 120.0f);
  EXPECT_FLOAT_EQ(SchoolMapViewRules::iconPosition(300.0f, 250.0f, true).y, 56.0f);
}

TEST(SchoolMapViewRules, ScrollOffsetIsClampedBetweenMinusTheWidthAndZero) {
  struct Case { float in; float out; };
  const Case cases[] { { 50.0f, 0.0f }, { 0.0f, 0.0f }, { -300.0f, -300.0f }, { -960.0f, -960.0f },
                       { -2000.0f, -960.0f } };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SchoolMapViewRules::clampScrollOffsetX(c.in, 960.0f), c.out) << c.in;
  }
}

TEST(SchoolMapViewRules, ZoomTargetsTheAreaAt500PointsASecond) {
  // Area (400, 300), offset -100, icon height 200, node at the origin, tall screen:
  // tx = 400 - 260 = 140, + 280 * 0.2 = 196, - 120 = 76;
  // ty = 250 - 300 = -50, - 170 * 0.2 = -84, + 130 = 46.
  const auto move = SchoolMapViewRules::zoomMove(400.0f, 300.0f, -100.0f, 200.0f, CCPoint(0.0f, 0.0f), false);
  EXPECT_NEAR(move.target.x, -76.0f, 1e-3);
  EXPECT_NEAR(move.target.y, 46.0f, 1e-3);
  EXPECT_NEAR(move.duration, std::hypot(76.0f, 46.0f) / 500.0f, 1e-5);

  // A short screen measures and lands 64 points higher: ty = -50 - 106 * 0.2 + 194.
  const auto shortMove = SchoolMapViewRules::zoomMove(400.0f, 300.0f, -100.0f, 200.0f, CCPoint(0.0f, 0.0f), true);
  EXPECT_NEAR(shortMove.target.x, -76.0f, 1e-3);
  EXPECT_NEAR(shortMove.target.y, 122.8f, 1e-3);
}

TEST(SchoolMapViewRules, AZoomOfNoDistanceStillTakesTheFloorDuration) {
  // tx = 120 - 160 + 0 - 120 = -160 (node x 160 cancels it); ty = 80 + 50 - 130 + 0 + 130 = 130 (node y 130).
  const auto move = SchoolMapViewRules::zoomMove(120.0f, 130.0f, 0.0f, 80.0f, CCPoint(160.0f, 130.0f), false);
  EXPECT_FLOAT_EQ(move.duration, 0.0001f);
  EXPECT_FLOAT_EQ(SchoolMapViewRules::moveDuration(0.0f, 0.0f), 0.0001f);
}

TEST(SchoolMapViewRules, ReturnGoesBackByTheZoomDriftOfTheArea) {
  const auto move = SchoolMapViewRules::returnMove(400.0f, CCPoint(-76.0f, 46.0f));
  // x' = -76 + 280 * 0.2 = -20; the length is that of (x' + node x, node y) = (-96, 46).
  EXPECT_NEAR(move.target.x, -20.0f, 1e-3);
  EXPECT_FLOAT_EQ(move.target.y, 0.0f);
  EXPECT_NEAR(move.duration, std::hypot(96.0f, 46.0f) / 500.0f, 1e-5);
}

}  // namespace
}  // namespace schoolmaptest
