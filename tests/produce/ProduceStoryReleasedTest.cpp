// @file The story-released popup's line over a fixture layout: its texts one after another and the
// centre node as wide as the line.
#include <gtest/gtest.h>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventStoryReleasedContainer.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"

namespace {

// Loads the part from a small layout, sets its three texts and checks that setCentering lines the
// labels up and fits the centre node around them. The texts have to be set before setCentering,
// because the positions follow from the label widths.
class ProduceStoryReleasedTest : public popupstest::PopupsTest {};

TEST_F(ProduceStoryReleasedTest, LabelsFollowEachOtherInACentredNodeOfTheirWidth) {
  testsupport::LayoutNode center = popupstest::layouts::node("ccbNodeCenter_", 150, 40);
  // The width of 10 is a start value that the line must replace, while the height of 20 has to
  // survive, as the last check shows.
  center.contentSize(10, 20);
  for (const char* name : { "ccbLabelFrendShip_", "ccbLabelFrendShipLevel_", "ccbLabelFrendShipLevelConcat_" }) {
    center.child(popupstest::layouts::label(name));
  }
  testsupport::LayoutNode root("CCBPartsProduceEventStoryReleasedContainer");
  root.child(center);
  writeLayout("CCBPartsProduceEventStoryReleasedContainer", root);
  auto* part = dynamic_cast<CCBPartsProduceEventStoryReleasedContainer*>(Util::loadCustomParts(
      "CCBPartsProduceEventStoryReleasedContainer", CCBPartsProduceEventStoryReleasedContainerBuilderLoader::loader()));
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getCenterNode());
  scene()->addChild(part);

  // The three setters fill the labels from left to right: front, centre, back.
  part->setFrontText("思い出");
  part->setCenterText("Lv12");
  part->setBackText("のストーリーが解放されました");
  part->setCentering();
  CCLabelTTF* front = part->getFrontLabel();
  CCLabelTTF* level = part->getCenterLabel();
  CCLabelTTF* back = part->getBackLabel();
  EXPECT_STREQ("Lv12", level->getString());
  // If the labels had no width, every position would be 0 and the checks below would pass without
  // proving anything.
  ASSERT_GT(front->getContentSize().width, 0);
  EXPECT_FLOAT_EQ(0, front->getPositionX());
  // Each label starts where the one before it ends. Widths of 60, 40 and 200 would give positions
  // 0, 60 and 100 and a node width of 300.
  EXPECT_FLOAT_EQ(front->getContentSize().width, level->getPositionX());
  EXPECT_FLOAT_EQ(level->getPositionX() + level->getContentSize().width, back->getPositionX());
  EXPECT_FLOAT_EQ(0, back->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(back->getPositionX() + back->getContentSize().width, part->getCenterNode()->getContentSize().width);
  // With the anchor at half its width, the node spreads evenly to both sides of its position, so
  // the line stays centred however long the texts are.
  EXPECT_FLOAT_EQ(0.5f, part->getCenterNode()->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(20, part->getCenterNode()->getContentSize().height);
}

}  // namespace
