// @file The text view, the parallax node, the mask sprite, the pan-and-zoom layer and the gacha
// web-view manager's routing of popup answers.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/customView/CCMaskSprite.h"
#include "Classes/customView/GachaWebViewManager.h"
#include "Classes/customView/GachaWebViewManagerDelegate.h"
#include "Classes/customView/PanZoomLayer.h"
#include "Classes/customView/ParallaxNode.h"
#include "Classes/customView/ZvTextView.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace viewstest {
namespace {

using testsupport::TouchSimulator;

// Drives the custom views and checks the positions, scales and children that result. Views are
// added to a running scene and then stepped by frames or touched, while the gacha manager is
// called directly with a popup that is not on screen. The pictures for the mask test are generated
// into a sandboxed bundle. The pinch-recovery test stands apart from the fixture and starts and
// resets the scene itself.
class CustomViewsTest : public testsupport::QuietSceneTest {
 protected:
  void writeImage(const std::string& name, int width, int height) {
    // Four bytes per pixel, all 255, make an opaque white picture; 40 x 20 needs 3200 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), width, height));
    EXPECT_TRUE(image->saveToFile(m_files.bundle().file(name).c_str(), false));
    // new leaves one reference that no autorelease pool holds, so it is given back by hand once
    // the file is written.
    image->release();
  }
  testsupport::ScopedFileSandbox m_files;
};

TEST_F(CustomViewsTest, TextThatFitsIsTopAlignedAndLongerTextScrollsFromItsFirstLine) {
  ZvTextView* view = ZvTextView::create();
  view->setViewSize(CCSize(200, 100));
  scene()->addChild(view);
  view->setText("一行だけ", "Helvetica", 12);
  ASSERT_EQ(nullptr, view->getScrollView());
  ASSERT_EQ(1u, view->getChildrenCount());
  CCNode* label = static_cast<CCNode*>(view->getChildren()->objectAtIndex(0));
  // View height less label height less a gap of 5: a label 15 high would sit at 100 - 15 - 5 = 80.
  EXPECT_FLOAT_EQ(100 - label->getContentSize().height - 5, label->getPositionY());

  std::string text;
  for (int i = 0; i < 30; ++i) text += "行\n";
  view->setText(text.c_str(), "Helvetica", 12);
  CCScrollView* scroll = view->getScrollView();
  ASSERT_NE(nullptr, scroll);
  // y grows upwards, so the top of a container taller than its view shows at the minimum offset; 0
  // would show the last lines.
  EXPECT_FLOAT_EQ(scroll->minContainerOffset().y, scroll->getContentOffset().y) << "the first line shows";

  ZvTextView* unsized = ZvTextView::create();
  // Text without a size is not refused: one log line asks for the size and a child is still added.
  unsized->setText("a", "Helvetica", 12);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("first setViewSize"));
  EXPECT_EQ(1u, unsized->getChildrenCount());
}

TEST_F(CustomViewsTest, ParallaxChildrenMoveOnlyWhenTheReferenceMoves) {
  CCNode* holder = CCNode::create();
  holder->setPosition(CCPoint(10, 0));
  scene()->addChild(holder);
  ParallaxNode* parallax = ParallaxNode::create();
  CCNode* child = CCNode::create();
  parallax->addChild(child, 0, CCPoint(0.5f, 1), CCPoint(3, 4));
  parallax->setPosition(CCPoint(100, 20));
  holder->addChild(parallax);
  testsupport::advanceFrames(1);
  // The node's own position is taken out again because child positions are relative: x is 50 + 3 -
  // 100 = -47 and y is 20 + 4 - 20 = 4. The holder's 10 does not enter.
  EXPECT_EQ(CCPoint(100 * 0.5f + 3 - 100, 20 + 4 - 20), child->getPosition());
  child->setPosition(CCPoint(7, 7));
  testsupport::advanceFrames(1);
  EXPECT_EQ(CCPoint(7, 7), child->getPosition()) << "an unchanged reference leaves the children";
  // One point on an ancestor is enough to trigger the update. The result is -47 again, so
  // ancestors count for noticing movement but not for the child's place.
  holder->setPosition(CCPoint(11, 0));
  testsupport::advanceFrames(1);
  EXPECT_EQ(CCPoint(-47, 4), child->getPosition());
}

TEST_F(CustomViewsTest, AMaskSpriteCentresItsPicturesOnTheMask) {
  writeImage("mask.png", 40, 20);
  writeImage("picture.png", 60, 60);
  CCSprite* source = CCSprite::create("picture.png");
  ASSERT_NE(nullptr, source);
  CCMaskSprite* masked = CCMaskSprite::createWithImage(source->getTexture(), "mask.png", false, nullptr);
  ASSERT_NE(nullptr, masked);
  EXPECT_EQ(CCSize(40, 20), masked->GetMaskSpriteContentSize());
  // Half of the 40 x 20 mask. The 60 x 60 picture is centred on the same point and so reaches past
  // the mask's edges.
  EXPECT_EQ(CCPoint(20, 10), masked->GetMaskSpritePosition());
  EXPECT_EQ(CCPoint(20, 10), masked->GetDisplaySpritePosition());
  scene()->addChild(masked);
  EXPECT_EQ(masked->getMaskNode(), masked->getChildren()->objectAtIndex(0));
  masked->setDisplaySpritePosition(CCPoint(5, 5));
  EXPECT_EQ(CCPoint(5, 5), masked->GetDisplaySpritePosition());
  EXPECT_EQ(nullptr, CCMaskSprite::createWithImage(source->getTexture(), "missing.png", false, nullptr));
}

TEST_F(CustomViewsTest, TheCentreBoundedModeAndThePinch) {
  PanZoomLayer* layer = PanZoomLayer::create();
  layer->setContentSize(CCSize(320, 544));
  scene()->addChild(layer);
  EXPECT_EQ(PanZoomLayer::kModeCentreBounded, layer->getMode());
  EXPECT_FLOAT_EQ(2.0f, layer->getMaxScale());
  layer->setPosition(CCPoint(500, 30));
  EXPECT_EQ(CCPoint(160, 0), layer->getPosition()) << "at scale 1: half the width sideways, no vertical move";
  // The request that gave (160, 0) a moment ago now puts the layer at the origin.
  layer->setLocked(true);
  layer->setPosition(CCPoint(500, 30));
  EXPECT_EQ(CCPoint(0, 0), layer->getPosition());
  layer->setLocked(false);
  layer->setDefaultScale(1.5f);
  EXPECT_FLOAT_EQ(1.5f, layer->getScale());
  layer->setPosition(CCPoint(-500, 500));
  // The limits are half of what the scaled layer gains in size: (480 - 320) / 2 = 80 and (816 -
  // 544) / 2 = 136.
  EXPECT_EQ(CCPoint(-80, 136), layer->getPosition());

  // Back to scale 1 at the origin, so the ratio of the finger distances, 200 to 100, is also the
  // resulting scale.
  layer->setDefaultScale(1.0f);
  layer->setPosition(CCPointZero);
  TouchSimulator one(0);
  TouchSimulator two(1);
  one.down(CCPoint(110, 272));
  two.down(CCPoint(210, 272));
  one.move(CCPoint(60, 272));
  two.move(CCPoint(260, 272));
  EXPECT_FLOAT_EQ(2.0f, layer->getScale()) << "the fingers moved twice as far apart";
  one.up(CCPoint(60, 272));
  two.up(CCPoint(260, 272));
  // Each finger leaves the list when it lifts, so none is carried into the next gesture.
  EXPECT_EQ(0u, layer->getTouches()->count());
}

TEST(PanZoomRecovery, TheTargetKeepsTheMidpointInPlace) {
  testsupport::resetScene();
  testsupport::startScene();
  PanZoomLayer* layer = PanZoomLayer::create();
  layer->setContentSize(CCSize(100, 100));
  layer->setAnchorPoint(CCPoint(0.5f, 0.5f));
  layer->setScale(2.0f);
  layer->setRecoveryScale(1.0f);
  const CCPoint target = layer->recoveryTarget(CCPoint(80, 50));
  // Shrinking from 2 to 1 about the centre (50, 50) would pull the point at x = 80 inwards by (80
  // - 50) * (2 - 1) = 30, so the target lies 30 further right. At y = 50 the point is level with
  // the centre and needs no shift.
  EXPECT_EQ(CCPoint(layer->getPositionX() + 30, layer->getPositionY()), target);
  testsupport::resetScene();
}

class DrawLog : public GachaWebViewManagerDelegate {
 public:
  void doDrawGacha(int tag) override { tags.push_back(tag); }
  std::vector<int> tags;
};

TEST_F(CustomViewsTest, TheGachaManagerHandsDrawAnswersToItsScreen) {
  GachaWebViewManager manager;
  DrawLog log;
  manager.setDelegate(&log);
  CCBPartsPopupMaster* popup = CCBPartsPopupMaster::create(nullptr, nullptr);
  ASSERT_NE(nullptr, popup);
  popup->setTag(GachaWebViewManager::kTagDraw);
  manager.endRemovePopupAnimation(popup, PopupMasterTypes::kNegative);
  manager.endRemovePopupAnimation(popup, PopupMasterTypes::kPositive);
  popup->setTag(GachaWebViewManager::kTagDrawBothWays);
  manager.endRemovePopupAnimation(popup, PopupMasterTypes::kNegative);
  manager.endRemovePopupAnimation(popup, PopupMasterTypes::kNeutral);
  // Four answers went in and two draws came out, so the other two call nothing on the delegate.
  EXPECT_EQ((std::vector<int> { 1104, 1105 }), log.tags);
}

}  // namespace
}  // namespace viewstest
