// @file The dot pager: dots made for the page count, the marker moved at once or in time, list tracking.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/tabs/TabsTestKit.h"

namespace tabstest {
namespace {

// Checks the dot pager against a small layout whose first dot and marker both sit at (6, 5). Each
// test reads the pager from that layout, sets a page count and compares the positions of dots and
// marker with numbers worked out from a spacing of 12. SetUp first writes the dot picture into the
// test bundle, so it is there before a pager is made.
class PagerCircleTest : public PartTest {
 protected:
  void SetUp() override {
    PartTest::SetUp();
    // An 8 × 8 picture at four bytes per pixel, every byte at its maximum.
    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    std::string error;
    ASSERT_TRUE(engine::ImageCodec::writePNG(m_files->bundle().file(CCBPartsPagerCircle::kDotImage), pixels.data(), 8,
                                             8, true, error))
        << error;
  }
  // Laid out 40 × 10 with the first dot and the marker at (6, 5).
  CCBPartsPagerCircle* addPager() {
    LayoutNode root("CCBPartsPagerCircle");
    root.contentSize(40, 10)
        .child(rootMember("CCSprite", "ccbButtonBg_").position(6, 5))
        .child(rootMember("CCSprite", "ccbButtonOn_").position(6, 5));
    auto* pager = readPart<CCBPartsPagerCircle, CCBPartsPagerCircleBuilderLoader>("CCBPartsPagerCircle", root);
    EXPECT_NE(nullptr, pager);
    // The pager joins the scene here, before the tests set a page count.
    if (pager) scene()->addChild(pager);
    return pager;
  }
  static std::vector<float> dotXs(CCBPartsPagerCircle* pager) {
    std::vector<float> xs;
    // Dots carry their page index as tag, so this collects them in page order and skips missing
    // ones. The marker's tag is INT_MAX, so it is not counted as a dot.
    for (int tag = 0; tag < 10; ++tag) {
      if (CCNode* dot = pager->getChildByTag(tag)) xs.push_back(dot->getPositionX());
    }
    return xs;
  }
};

TEST_F(PagerCircleTest, DotsAreMadeForThePageCountBesideTheFirst) {
  CCBPartsPagerCircle* pager = addPager();
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(0, pager->getFirstDot()->getTag());
  EXPECT_EQ(INT_MAX, pager->getMarker()->getTag());
  EXPECT_EQ(1000, pager->getMarker()->getZOrder());

  pager->setMaxPage(4);
  // Dot i stands at 6 + 12 × i, so the fourth is at 6 + 36 = 42.
  EXPECT_EQ((std::vector<float> { 6, 18, 30, 42 }), dotXs(pager));
  EXPECT_FLOAT_EQ(5, pager->getChildByTag(3)->getPositionY());
  EXPECT_FLOAT_EQ(40 + 4 * 12, pager->getContentSize().width);

  pager->setMaxPage(2);  // the old dots go, the laid-out first dot stays
  EXPECT_EQ((std::vector<float> { 6, 18 }), dotXs(pager));
  // 64, not 88 + 24: the width is counted again from the laid-out 40, so repeated calls do not add
  // up.
  EXPECT_FLOAT_EQ(40 + 2 * 12, pager->getContentSize().width);

  pager->clearButton();
  EXPECT_EQ(0, pager->getMaxPage());
  EXPECT_TRUE(dotXs(pager).empty());
  // Clearing takes away the first dot too, but the marker stays a child of the pager.
  EXPECT_EQ(pager, pager->getMarker()->getParent());
  pager->setMaxPage(3);
  EXPECT_EQ((std::vector<float> { 6, 18, 30 }), dotXs(pager));
}

TEST_F(PagerCircleTest, TheMarkerMovesToTheDotAtOnceOrInTime) {
  CCBPartsPagerCircle* pager = addPager();
  ASSERT_NE(nullptr, pager);
  pager->setMaxPage(4);
  // Pages count from zero here, so page 2 is the third dot, at 6 + 24 = 30.
  pager->setCurrentPage(2, false, 0);
  EXPECT_FLOAT_EQ(30, pager->getMarker()->getPositionX());
  // With four pages the last index is 3, so 4 leaves the marker where it was.
  pager->setCurrentPage(4, false, 0);  // past the last page
  EXPECT_FLOAT_EQ(30, pager->getMarker()->getPositionX());

  pager->setCurrentPage(3, true, 0.5f);
  testsupport::advanceSeconds(0.25f);
  // Half of the 0.5 seconds has passed. Only a place strictly between the two dots is required,
  // not an exact midpoint.
  float halfway = pager->getMarker()->getPositionX();
  EXPECT_GT(halfway, 30);
  EXPECT_LT(halfway, 42);
  // 0.55 seconds in total, just past the end of the move.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCPoint(42, 5), pager->getMarker()->getPosition());
}

TEST_F(PagerCircleTest, TheMarkerTracksAScrollingList) {
  CCBPartsPagerCircle* pager = addPager();
  ASSERT_NE(nullptr, pager);
  pager->setMaxPage(4);  // width 88
  pager->setParentCellWidth(320);
  // The factor is dot spacing over cell width, 0.0375, so one cell of scrolling moves the marker
  // by one dot.
  EXPECT_FLOAT_EQ(12.0f / 320, pager->getPositionFactor());
  // An offset of 640 gives 12 + 640 × 0.0375 + 2 = 38. An offset of -640 gives 12 - 24 + 2 = -10,
  // and adding 88 - 16 = 72 brings the marker to 62.
  const std::pair<float, float> cases[] = {
    { 0, 14 },            // 12 + 0 + 2
    { 640, 38 },          // two cells on
    { -640, -10 + 72 },   // below zero: + width - 16
  };
  for (const auto& c : cases) {
    pager->setCirclePosition(c.first);
    EXPECT_FLOAT_EQ(c.second, pager->getMarker()->getPositionX()) << c.first;
  }
}

}  // namespace
}  // namespace tabstest
