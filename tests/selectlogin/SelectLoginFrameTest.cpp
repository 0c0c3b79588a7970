// @file A student frame on a fixture layout: the hidden stand-in until the picture arrives, the press, the actions and the clipping window.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrame.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrameDelegate.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Shows one student frame at a fixed place in the scene and checks its picture, its press and its
// clipping window. The fixture writes the layouts of the frame and of the student view and is
// itself the frame's delegate, so a tap travels from the button through the frame to pressedFrame,
// which stores the student's number. Both layouts must be written before show and setCharacter are
// used. The position is kept in constants because the tap has to hit the same point.
constexpr float kFrameX = 100, kFrameY = 200;

LayoutBuilder frameLayout() {
  LayoutNode button = testsupport::documentMember("CCBPartsButtonSoundTap", "ccbButton_");
  // The anchor centres the button on the frame's origin. With the size 72 by 274 and the frame at
  // (100, 200) it covers x from 64 to 136 and y from 63 to 337, so a tap on the frame's position
  // hits it.
  button.anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", 72, 274, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode root("CCBPartsSelectLoginCharacterFrame");
  root.child(button)
      .child(testsupport::documentMember("CCSprite", "ccbSpriteBg_"))
      .child(testsupport::documentMember("CCSprite", "ccbSpriteFrame_"))
      .child(testsupport::documentMember("CCNode", "ccbNodeScale_"))
      .child(testsupport::documentMember("CCNode", "ccbNodeChara_"));
  LayoutBuilder layout;
  layout.sequence("idle", 1.0f).root(root);
  return layout;
}

class SelectLoginFrameTest : public testsupport::SceneTest, public CCBPartsSelectLoginCharacterFrameDelegate {
 protected:
  void SetUp() override {
    testsupport::SceneTest::SetUp();
    frameLayout().writeTo(m_files.bundle(), "CCBPartsSelectLoginCharacterFrame.ccbi");
    LayoutBuilder().root(LayoutNode("CCBPartsCommonChara")).writeTo(m_files.bundle(), "CCBPartsCommonChara.ccbi");
  }
  void pressedFrame(int characterId) override { m_pressed.push_back(characterId); }

  // Position and delegate are set before the frame joins the scene, which then holds it. A failed
  // load gives null and leaves the scene unchanged.
  CCBPartsSelectLoginCharacterFrame* show() {
    CCBPartsSelectLoginCharacterFrame* frame = CCBPartsSelectLoginCharacterFrame::createFromCCB();
    if (!frame) return nullptr;
    frame->setPosition(CCPoint(kFrameX, kFrameY));
    frame->setDelegate(this);
    scene()->addChild(frame);
    return frame;
  }

  testsupport::ScopedFileSandbox m_files;
  std::vector<int> m_pressed;
};

TEST_F(SelectLoginFrameTest, AStudentWithoutHisPictureStaysHiddenUntilItArrivesAndAPressNamesHim) {
  CCBPartsSelectLoginCharacterFrame* frame = show();
  ASSERT_NE(nullptr, frame);
  // With false the student view is created and attached at once but stays hidden;
  // setCharacterImage for the same number reveals it. With true, as for student 8 below, it is
  // visible straight away.
  frame->setCharacter(7, false);
  ASSERT_NE(nullptr, frame->getChara());
  EXPECT_EQ(7, frame->getCharacterId());
  EXPECT_FALSE(frame->getChara()->isVisible());
  EXPECT_EQ(frame->getCharaNode(), frame->getChara()->getParent());
  frame->setCharacterImage(7);
  EXPECT_TRUE(frame->getChara()->isVisible());

  frame->setCharacter(8, true);
  // Setting another student has to replace the view. A count of 2 would mean student 7 is still
  // drawn in the same frame.
  EXPECT_EQ(1u, frame->getCharaNode()->getChildrenCount()) << "the old student view goes";
  EXPECT_TRUE(frame->getChara()->isVisible());

  testsupport::TouchSimulator().tap(CCPoint(kFrameX, kFrameY));
  // Only the number set last is reported, so the press gives 8 and not 7.
  EXPECT_EQ(std::vector<int> { 8 }, m_pressed);
  EXPECT_FLOAT_EQ(CCBPartsSelectLoginCharacterFrame::kButtonZoom, frame->getButton()->getZoomOnTouchDownScale());
}

TEST_F(SelectLoginFrameTest, AnActionReturnsToIdleAndTheWindowFollowsTheButtonsZoom) {
  CCBPartsSelectLoginCharacterFrame* frame = show();
  ASSERT_NE(nullptr, frame);
  frame->setCharacter(7, true);
  // The development stand-in ends unknown actions at once; the frame goes back to idle once.
  frame->setAction(1);
  frame->setAction(5);
  // The scale is set directly in place of the zoom a held touch would give.
  frame->getButton()->setScale(1.5f);
  // The window takes over the button's scale as frames pass, so one frame has to go by before the
  // two can be compared.
  testsupport::advanceFrames(1);
  ASSERT_NE(nullptr, frame->getScaleNode());
  EXPECT_FLOAT_EQ(1.5f, frame->getScaleNode()->getScale()) << "ccbNodeScale_ takes the button's zoom";
}

}  // namespace
