// @file The school map's footer: presses under the guard, the pressed button's tag and sound, the view types and the automatic change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace schoolmaptest {
namespace {

using Footer = CCBPartsSchoolMapFooter;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Drives the footer through a generated layout file whose buttons share one handler,
// pressedButton:, and differ by member name, tag and place. The fixture writes that file, loads
// the footer from it, adds it to the running scene and makes m_log its delegate. The tests then
// tap buttons, call the footer directly or step frames, and read the outcome from m_log, the
// recorded sound effects and the nodes. The file must exist before the footer is created, and the
// footer must be in the scene before a tap can reach it.
LayoutNode button(const char* name, int tag, float x, float y) {
  LayoutNode node("CCControlButton");
  node.member(name, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", 40, 30, kCCBSizeTypeAbsolute)
      .propInteger("tag", tag)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// Keeps the delegate calls in the order they arrive, so a test compares a whole sequence at once.
// A null sequence name is stored as an empty string, because building a std::string from null is
// undefined.
struct FooterLog : CCBPartsSchoolMapFooterDelegate {
  std::vector<int> actions;
  std::vector<std::string> ends;
  void footerBtnClicked(Footer::eFOOTER_ACTION action) override { actions.push_back(action); }
  void endAnimation(const char* name) override { ends.push_back(name ? name : ""); }
};

class SchoolMapFooterTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    LayoutNode root("CCBPartsSchoolMapFooter");
    LayoutNode next("CCNode");
    // Both arrows hang under this one node, so hiding it hides them together while their own
    // visible flags stay as they were.
    next.member("ccbNextPlaceNode_", kCCBTargetTypeDocumentRoot)
        .child(button("ccbCtlBtnRight_", Footer::kActionRight, 290, 100))
        .child(button("ccbCtlBtnLeft_", Footer::kActionLeft, 30, 100));
    LayoutNode background("CCSprite");
    background.member("ccbFooterBgSprite_", kCCBTargetTypeDocumentRoot);
    root.child(background)
        .child(button("ccbControlButtonBack", Footer::kActionBack, 40, 30))
        .child(button("ccbControlButtonStudents_", Footer::kActionStudents, 160, 30))
        .child(button("ccbControlButtonMypage_", Footer::kActionMypage, 280, 30))
        .child(next)
        .child(button("ccbCtlBtnTapGuard_", 0, 160, 200));
    // Each timeline lasts 0.2 s; the automatic change test steps 0.3 s at a time to run past the
    // end of one.
    LayoutBuilder().sequence("in", 0.2f).sequence("out", 0.2f).root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapFooter.ccbi");
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    m_footer.reset(Footer::createFromCCB());
    ASSERT_NE(nullptr, m_footer.get());
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_footer.get());
    m_footer->setDelegate(&m_log);
  }
  void TearDown() override {
    // The scene holds its own reference, so dropping m_footer alone would leave the footer there
    // with a delegate pointer into a destroyed fixture. The null check matters because TearDown
    // also runs when the ASSERT in SetUp has failed.
    if (m_footer) m_footer->removeFromParentAndCleanup(true);
    m_footer.reset();
    m_sound.reset();
    SchoolMapTest::TearDown();
  }
  void tap(CCNode* node) { testsupport::TouchSimulator().tap(testsupport::TouchSimulator::worldCenterOf(node)); }
  // Counts the recorded playEffect calls whose first argument contains the file name, so a folder
  // in front of it does not matter and other effects are left out.
  size_t pressSounds() const {
    size_t count = 0;
    for (const auto& call : m_sound->audio().named("playEffect")) {
      if (call.args.at(0).find("se_1000.mp3") != std::string::npos) ++count;
    }
    return count;
  }

  FooterLog m_log;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
  engine::RetainPtr<Footer> m_footer;
};

TEST_F(SchoolMapFooterTest, APressPlaysTheSoundAndReportsItsTagUnlessTheGuardIsUp) {
  // The arrows show only in this view type, and the right one is tapped below.
  m_footer->setViewType(Footer::kViewTypePlace);
  tap(m_footer->getBackButton());
  tap(m_footer->getStudentsButton());
  tap(m_footer->getMypageButton());
  tap(m_footer->getRightButton());
  EXPECT_EQ((std::vector<int> { 10, 20, 30, 40 }), m_log.actions);
  EXPECT_EQ(4u, pressSounds());
  m_footer->setTouchGuard(true);
  // Calling the handler directly bypasses the touch dispatch, so the counts can stay at four only
  // if pressedButton itself heeds the guard.
  m_footer->pressedButton(m_footer->getBackButton(), CCControlEventTouchUpInside);
  EXPECT_EQ(4u, m_log.actions.size()) << "the guard is up";
  EXPECT_EQ(4u, pressSounds());
  // The guard comes down first, so the missing delegate is the only thing left that can stop the
  // press.
  m_footer->setTouchGuard(false);
  m_footer->setDelegate(nullptr);
  m_footer->pressedButton(m_footer->getBackButton(), CCControlEventTouchUpInside);
  EXPECT_EQ(4u, pressSounds()) << "without a delegate nothing happens";
}

TEST_F(SchoolMapFooterTest, OnTheMapTheBackButtonIsTheTownButtonAndLeadsToTheCasino) {
  // The map comes up twice with another type after each, which shows that the back button's action
  // changes in both directions: 60 on the map, 10 on the others, then 60 and 10 again.
  const Footer::eViewType types[] = { Footer::kViewTypeMap, Footer::kViewTypePlaceSelect, Footer::kViewTypeMap,
                                      Footer::kViewTypeCasinoGameList };
  for (Footer::eViewType type : types) {
    m_footer->setViewType(type);
    tap(m_footer->getBackButton());
  }
  EXPECT_EQ((std::vector<int> { 60, 10, 60, 10 }), m_log.actions);
}

TEST_F(SchoolMapFooterTest, EachViewTypeShowsItsButtonsAndOnlyThePlaceShowsTheArrows) {
  // Walks the enum by number from the map to the room's back view, so the values between must be
  // consecutive.
  for (int type = Footer::kViewTypeMap; type <= Footer::kViewTypeRoomBack; ++type) {
    SCOPED_TRACE(type);
    m_footer->setViewType(static_cast<Footer::eViewType>(type));
    const Footer::Look look = Footer::lookOf(static_cast<Footer::eViewType>(type));
    EXPECT_EQ(type == Footer::kViewTypePlace, m_footer->getNextPlaceNode()->isVisible());
    EXPECT_EQ(look.students, m_footer->getStudentsButton()->isVisible());
    EXPECT_EQ(look.mypage, m_footer->getMypageButton()->isVisible());
  }
  // The loop only proves that the buttons follow lookOf; these two checks pin what lookOf itself
  // says.
  EXPECT_FALSE(Footer::lookOf(Footer::kViewTypeCasinoGameList).students) << "the casino has no students";
  EXPECT_FALSE(Footer::lookOf(Footer::kViewTypeRoom).students);
  // One call switches both arrows, and setButtonAllEnable brings them back. Being enabled is
  // separate from being visible: the arrows are hidden in the view type the loop ended on.
  m_footer->setNextBtnEnabled(false);
  EXPECT_FALSE(m_footer->getRightButton()->isEnabled());
  EXPECT_FALSE(m_footer->getLeftButton()->isEnabled());
  m_footer->setButtonAllEnable(true);
  EXPECT_TRUE(m_footer->getRightButton()->isEnabled());
  EXPECT_TRUE(m_footer->getBackButton()->isEnabled());
}

TEST_F(SchoolMapFooterTest, TheAutomaticChangePlaysOutThenSwitchesAndPlaysIn) {
  m_footer->setViewType(Footer::kViewTypeMap);
  m_footer->playAnimationAutoChange(Footer::kViewTypePlace);
  EXPECT_STREQ("out", m_footer->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(Footer::kViewTypeMap, m_footer->getViewType()) << "the type waits for the out";
  EXPECT_FALSE(m_footer->getNextPlaceNode()->isVisible());
  // 0.3 s outlasts the 0.2 s "out", at whose end the type switches and "in" starts; the second
  // step of 0.3 s outlasts "in" too.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Footer::kViewTypePlace, m_footer->getViewType());
  EXPECT_TRUE(m_footer->getNextPlaceNode()->isVisible());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ((std::vector<std::string> { "out", "in" }), m_log.ends);
}

}  // namespace
}  // namespace schoolmaptest
