// @file The tutorial's image pager: arrows by page, the close button on the last page, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorial.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorialDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Pages through a short image list and checks which controls each page offers, counting how often
// the pager reports its close button. The fixture writes the layout, and show gives the pager its
// images and this counter as delegate before adding it to the scene. Paging takes time, so the
// tests step frames after each move before they read the page. Entering and leaving the scene also
// change the popup touch priority, which is compared with its value from before.
struct Closed : CCBPartsPagerTutorialDelegate {
  int count { 0 };
  void closeBtnClickCallback() override { ++count; }
};

class PagerTutorialTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    LayoutBuilder layout;
    LayoutNode close("CCControlButton");
    close.member("ccbBtnClose_", kCCBTargetTypeDocumentRoot)
        .position(160, 40)
        .propSize("preferedSize", 100, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "closeBtnClicked:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    // The close button sits inside ccbNodeButton_, so hiding that node hides it too; the tests
    // read the node's visibility and not the button's. The content starts at x 160, the place it
    // must return to after each move.
    layout.root(LayoutNode("CCBPartsPagerTutorial")
                    .contentSize(320, 544)
                    .child(LayoutNode("CCNode")
                               .member("ccbNodePager_", kCCBTargetTypeDocumentRoot)
                               .child(LayoutNode("CCNode").member("ccbNodeContent_", kCCBTargetTypeDocumentRoot).position(160, 300))
                               .child(LayoutNode("CCBPartsArrow").member("ccbPartsArrowLeft_", kCCBTargetTypeDocumentRoot))
                               .child(LayoutNode("CCBPartsArrow").member("ccbPartsArrowRight_", kCCBTargetTypeDocumentRoot))
                               .child(LayoutNode("CCBPartsPagerCircle").member("ccbPartsPagerCircle_", kCCBTargetTypeDocumentRoot))
                               .child(LayoutNode("CCNode").member("ccbNodeButton_", kCCBTargetTypeDocumentRoot).child(close))));
    const std::vector<unsigned char> bytes = layout.bytes();
    m_files.bundle().write("CCBPartsPagerTutorial.ccbi", std::string(bytes.begin(), bytes.end()));
  }
  // Images and delegate are set before addChild, so they are in place when the pager enters the
  // scene. A null result means that the layout could not be read.
  CCBPartsPagerTutorial* show(std::vector<std::string> images) {
    CCBPartsPagerTutorial* pager = CCBPartsPagerTutorial::createFromCCB();
    if (!pager) return nullptr;
    pager->setImageNameList(std::move(images));
    pager->delegate = &m_closed;
    scene()->addChild(pager);
    return pager;
  }

  testsupport::ScopedFileSandbox m_files;
  testsupport::TouchSimulator m_finger;
  Closed m_closed;
};

TEST_F(PagerTutorialTest, NoLeftArrowOnTheFirstPageAndTheCloseButtonOnlyOnTheLast) {
  // Read before the pager exists, as the value that must be back after it leaves.
  const int depth = Util::getPopupToucnPriority();
  CCBPartsPagerTutorial* pager = show({ "a.png", "b.png", "c.png" });
  ASSERT_NE(nullptr, pager);
  EXPECT_NE(depth, Util::getPopupToucnPriority()) << "the popup count is raised";
  EXPECT_FALSE(pager->getLeftArrow()->isVisible());
  EXPECT_TRUE(pager->getRightArrow()->isVisible());
  EXPECT_FALSE(pager->getButtonNode()->isVisible());

  pager->pressedArrowButton(CCBPartsPagerTutorial::kArrowRight);
  // No frame passes between the two presses, so the second one arrives during the first move. Had
  // it counted, the page would not be 1 below.
  pager->pressedArrowButton(CCBPartsPagerTutorial::kArrowRight);  // while paging: ignored
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(1, pager->getPage());
  EXPECT_TRUE(pager->getLeftArrow()->isVisible());
  EXPECT_FLOAT_EQ(160, pager->getContent()->getPositionX()) << "reset after the move";
  EXPECT_FALSE(pager->getButtonNode()->isVisible());

  // The finger moves 180 to the left, which pages forward like the right arrow. Pages count from
  // 0, so 2 is the last of three.
  m_finger.drag(CCPoint(280, 300), CCPoint(100, 300));  // a swipe to the left
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(2, pager->getPage());
  EXPECT_FALSE(pager->getRightArrow()->isVisible());
  EXPECT_TRUE(pager->getButtonNode()->isVisible());

  pager->pressedArrowButton(CCBPartsPagerTutorial::kArrowLeft);
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(1, pager->getPage());

  // Page 1 is showing again here, after the last page has been reached, and the tap must still
  // report exactly one close.
  m_finger.tap(pager->getCloseButton());
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(1, m_closed.count);
  // The delegate only counts and removes nothing, so the test takes the pager out itself.
  pager->removeFromParent();
  EXPECT_EQ(depth, Util::getPopupToucnPriority()) << "and lowered on leaving";
}

TEST_F(PagerTutorialTest, AnEmptyImageListIsLoggedAndShowsNothing) {
  CCBPartsPagerTutorial* pager = show({});
  ASSERT_NE(nullptr, pager);
  // The failed check is written to the log and does not stop the program, so the test can go on
  // and look at the pager. It must appear exactly once.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(std::string("Assert failed: ") + CCBPartsPagerTutorial::kNoImagesText));
  EXPECT_EQ(0u, pager->getContent()->getChildrenCount());
}

}  // namespace
