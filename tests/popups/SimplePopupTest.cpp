// @file The light popups: the check popup's tick, the base's priority and its close, the
// navigation host and the timeline window.
#include <string>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/ccb/parts/common/CCBPartsTextView.h"
#include "Classes/ccb/parts/popup/window/CCBPartsPopupWindow.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopup.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupCheck.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScrollView.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace popupstest {
namespace {

using testsupport::LayoutNode;

// Unlike layouts::controlButton() this takes the selector and sets no tag, because the buttons of
// these popups are told apart by their handlers. `events` is a bit mask, so one button can report
// touch-down and touch-up to the same selector.
LayoutNode control(const char* member, const char* selector, float x, float y, float size = 40,
                   int events = CCControlEventTouchUpInside) {
  LayoutNode node("CCControlButton");
  node.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", size, size, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, events);
  return node;
}

// The navigation host hears its close button's touch-down too.
LayoutNode lightPopup(const char* className, bool check, int closeEvents = CCControlEventTouchUpInside) {
  // The body is the sprite whose scale the zoom tests read. The buttons, the title and the
  // container are its siblings and not its children, so scaling the body alone leaves the touch
  // areas where they are.
  LayoutNode body("CCSprite");
  body.member("ccbSpriteBody_", kCCBTargetTypeDocumentRoot)
      .position(160, 272)
      .propSpriteFrame("displayFrame", "", "popup_frame.png");
  LayoutNode root(className);
  // The guard is 600 points square around (160, 272), so it reaches from -140 to 460 across and
  // from -28 to 572 upwards. It is the first child, so the other parts are drawn over it.
  root.child(control("ccbBtnTouchGuard_", "pressedTouchGuard:", 160, 272, 600))
      .child(body)
      .child(control("ccbBtnClose_", "closeBtnClicked:", 280, 400, 40, closeEvents))
      .child(layouts::label("ccbLabelPopupTitle_", 160, 400))
      .child(layouts::node("ccbNodeContainer_", 10, 130));
  // The tick box, its mark and the scrolling text belong to the check popup. For the other popups
  // they are absent from the layout, not merely hidden.
  if (check) {
    root.child(control("ccbBtnCheckBox_", "checkBoxClicked:", 60, 150))
        .child(layouts::sprite("ccbSpriteCheck_", 60, 150))
        .child(LayoutNode("CCBPartsTextView")
                   .member("ccbPartsTextView_", kCCBTargetTypeDocumentRoot)
                   .position(20, 200)
                   .contentSize(280, 60));
  }
  return root;
}

// Records the close and then takes the popup off the scene. Unless someone else retains the popup,
// that removal can destroy it, so a test that looks at it afterwards must hold its own reference.
// A `lastType` of -1 means that no close was reported.
class Closings : public CCBPartsPopupBaseDelegate {
 public:
  void endClosePopupAnimation(CCBPartsPopupBase* sender, PopupBaseTypes::eButtonType type) override {
    ++ends;
    lastType = type;
    sender->removeFromParentAndCleanup(true);
  }
  int ends { 0 };
  int lastType { -1 };
};

class SimplePopupTest : public PopupMasterTest {
 protected:
  // Writes the layout afresh and reads it, but does not add the popup to the scene. The result is
  // null when the reading fails or gives another class, so callers assert on it first.
  CCBPartsPopupCheck* readCheck() {
    writeLayout("CCBPartsPopupCheck", lightPopup("CCBPartsPopupCheck", true));
    return dynamic_cast<CCBPartsPopupCheck*>(
        Util::loadCustomParts("CCBPartsPopupCheck", CCBPartsPopupCheckBuilderLoader::loader()));
  }
};

// Touches go to lower priority numbers first: the check box at -135, the warning text's scroll
// view at -134, then the guard and the close button at -129. If the guard came before the box or
// the text, it could take their touches.
TEST_F(SimplePopupTest, TheCheckPopupClosesOnlyWhileItsBoxIsTicked) {
  CCBPartsPopupCheck* popup = readCheck();
  ASSERT_NE(nullptr, popup);
  Closings closings;
  popup->setDelegate(&closings);
  scene()->addChild(popup);
  EXPECT_EQ(0, SceneKeepData::GetInstance()->m_popupDepth) << "a light popup takes no depth step";
  EXPECT_EQ(1, Util::getCurrentShowPopupCount());
  EXPECT_EQ(-129, popup->getTouchGuard()->getTouchPriority());
  EXPECT_EQ(-129, popup->getCloseButton()->getTouchPriority());
  EXPECT_EQ(-135, popup->getCheckBoxButton()->getTouchPriority());
  popup->setWarningText("注意事項");
  EXPECT_STREQ("注意事項", popup->getTextView()->getLabel()->getString());
  EXPECT_EQ(-134, popup->getTextView()->getScrollView()->getTouchPriority());

  // Both centres are taken once, before the closing changes the body's scale, and are used again
  // for the later taps.
  const CCPoint close = centreOf(popup->getCloseButton());
  const CCPoint box = centreOf(popup->getCheckBoxButton());
  testsupport::TouchSimulator().tap(close);
  // Twice the 0.15 seconds that the real close below is given, so a count of 0 means that no close
  // began and not that one is still running.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(0, closings.ends) << "not ticked: the close button does nothing";
  EXPECT_FALSE(popup->getCheckMark()->isVisible());

  clearEffects();
  testsupport::TouchSimulator().tap(box);
  EXPECT_TRUE(popup->isTicked());
  EXPECT_TRUE(popup->getCheckMark()->isVisible());
  EXPECT_EQ(std::vector<std::string>{ "se_1005.mp3" }, effects());
  // The second tap unticks and the third ticks again. The odd number of taps leaves the close
  // button enabled for the last step.
  testsupport::TouchSimulator().tap(box);
  EXPECT_FALSE(popup->getCloseButton()->isEnabled()) << "unticking disables the close again";
  testsupport::TouchSimulator().tap(box);

  // The delegate removes the popup when the close ends. Without this extra reference the
  // visibility check further down could read freed memory; the release at the end balances it.
  popup->retain();
  testsupport::TouchSimulator().tap(close);
  // Read before a frame has passed: the tap itself sets the first enlarged scale, and the rest of
  // the closing runs over the following frames.
  EXPECT_FLOAT_EQ(1.025f, popup->getBody()->getScale());
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(1, closings.ends);
  EXPECT_EQ(0, closings.lastType);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(0, Util::getCurrentShowPopupCount());
  popup->release();
}

// With no delegate set there is nobody to take the popup away, so it has to remove itself. The
// pointer is not used after the close, because nothing here retains the popup.
TEST_F(SimplePopupTest, ABasePopupWithoutADelegateRemovesItselfAfterItsZoom) {
  writeLayout("CCBPartsPopupBase", lightPopup("CCBPartsPopupBase", false));
  auto* popup = dynamic_cast<CCBPartsPopupBase*>(
      Util::loadCustomParts("CCBPartsPopupBase", CCBPartsPopupBaseBuilderLoader::loader()));
  ASSERT_NE(nullptr, popup);
  scene()->addChild(popup);
  clearEffects();
  popup->showAnimation();
  // Opening sets the scale to 0 at once, before a frame runs, so the popup does not flash up in
  // full size. The zoom has arrived at 1 within the next 0.25 seconds.
  EXPECT_FLOAT_EQ(0, popup->getBody()->getScale());
  testsupport::advanceSeconds(0.25f);
  EXPECT_FLOAT_EQ(1, popup->getBody()->getScale());
  popup->closeBtnClicked(nullptr);
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(0u, scene()->getChildrenCount());
  // One list checks both the choice and the order of the sounds: the opening effect and then the
  // closing one, with nothing in between.
  EXPECT_EQ((std::vector<std::string>{ "se_1002.mp3", "se_1003.mp3" }), effects());
}

TEST_F(SimplePopupTest, TheNavigationIsAddedOnce) {
  writeLayout("CCBPartsPopup",
              lightPopup("CCBPartsPopup", false, CCControlEventTouchDown | CCControlEventTouchUpInside));
  auto* popup = dynamic_cast<CCBPartsPopup*>(Util::loadCustomParts("CCBPartsPopup", CCBPartsPopupBuilderLoader::loader()));
  ASSERT_NE(nullptr, popup);
  int made = 0;
  int tag = 0;
  // The popup does not build its navigation itself but asks for the panel registered under this
  // key. The factory counts its calls and keeps the number it was handed, so a second build would
  // show up in either value.
  PopupPanels::add(PopupPanels::kAccountShiftNaviController, [&](const PopupPanelArgs& args) -> CCNode* {
    ++made;
    tag = args.value;
    return CCNode::create();
  });
  popup->setNavigationController(3);
  // The second call is ignored as a whole: the factory is not asked again and the value stays 3,
  // not 4.
  popup->setNavigationController(4);
  EXPECT_EQ(1, made);
  EXPECT_EQ(3, tag);
  EXPECT_EQ(1u, popup->getNodeContainer()->getChildrenCount());
  EXPECT_EQ(CCBPartsPopup::kNavigationTag, popup->getNavigationController()->getTag());

  scene()->addChild(popup);
  EXPECT_EQ(-129, popup->getCloseButton()->getTouchPriority());
  EXPECT_EQ(0, Util::getCurrentShowPopupCount()) << "it leaves the shown count alone";
  const CCPoint close = centreOf(popup->getCloseButton());
  // Down and up are sent separately because the dimmed colour lasts just as long as the finger is
  // held. A tap() would show nothing but the restored white.
  testsupport::TouchSimulator().down(close);
  EXPECT_EQ(ccc3(166, 166, 166), popup->getCloseButton()->getColor());
  testsupport::TouchSimulator().up(close);
  EXPECT_EQ(ccc3(255, 255, 255), popup->getCloseButton()->getColor());
  testsupport::advanceSeconds(0.2f);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(scene(), popup->getParent()) << "closing only hides it";
}

// Goes through the window's states in order: opening, idle, a short wait after the press, closing,
// closed. The later checks depend on the earlier ones having moved the window on.
TEST_F(SimplePopupTest, TheWindowRunsItsTimelinesAndClosesAThirtiethOfASecondAfterAPress) {
  LayoutNode root("CCBPartsPopupWindow");
  root.child(layouts::node("ccbNodeBase", 0, 0))
      .child(layouts::sprite("ccbSpritePopup", 160, 272))
      .child(layouts::sprite("ccbSpriteButton", 160, 100))
      .child(LayoutNode("CCScrollView")
                 .member("ccbScrollView", kCCBTargetTypeDocumentRoot)
                 .position(20, 150)
                 .contentSize(280, 200));
  // The builder is used directly because writeLayoutTo() cannot add timelines. "Open" lasts 0.2
  // seconds, so the 0.3 seconds given below are enough to reach the idle state.
  testsupport::LayoutBuilder builder;
  builder.sequence("Open", 0.2f).sequence("Idle", 1.0f).sequence("Close", 0.2f).root(root);
  builder.writeTo(m_files.bundle(), "CCBPartsPopupWindow.ccbi");
  auto* window = dynamic_cast<CCBPartsPopupWindow*>(
      Util::loadCustomParts("CCBPartsPopupWindow", CCBPartsPopupWindowBuilderLoader::loader()));
  ASSERT_NE(nullptr, window);
  int closed = 0;
  // The callback refers to a local variable, so the counter has to stay alive for as long as the
  // window may still report its close.
  window->onClosed = [&closed] { ++closed; };
  scene()->addChild(window);
  window->open();
  EXPECT_EQ(CCBPartsPopupWindow::kStateOpening, window->getState());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(CCBPartsPopupWindow::kStateIdle, window->getState());

  CCNode* tall = CCNode::create();
  tall->setContentSize(CCSize(280, 500));
  window->setContainer(tall);
  // The content is 500 high in a view of 200, so an offset of 200 - 500 = -300 shows its top edge.
  // At offset 0 the bottom would be in view.
  EXPECT_EQ(CCPoint(0, -300), window->getScrollView()->getContentOffset());
  EXPECT_TRUE(window->getScrollView()->isTouchEnabled());

  window->setPressButton();
  EXPECT_EQ(ccc3(166, 166, 166), window->getButtonSprite()->getColor());
  // One frame is still inside the delay, and two more carry it past the end. The state is read on
  // both sides, so a close that starts at once or far too late fails.
  testsupport::advanceFrames(1);
  EXPECT_EQ(CCBPartsPopupWindow::kStateIdle, window->getState());
  testsupport::advanceFrames(2);
  EXPECT_EQ(CCBPartsPopupWindow::kStateClosing, window->getState());
  // Entering the closing state does not report the close yet. The callback comes after the "Close"
  // timeline has played, and it comes once.
  EXPECT_EQ(0, closed);
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(1, closed);
  EXPECT_EQ(0, Util::getCurrentShowPopupCount());
}

}  // namespace
}  // namespace popupstest
