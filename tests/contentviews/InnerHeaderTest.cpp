// @file The inner header, the two content views and the platform's inner-header operations:
// binding, loader registration, back navigation, the back button's look and tall screens.
#include <functional>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/BaseSceneContentView.h"
#include "Classes/ccb/common/BaseSceneScrollView.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/input/CCTouchHandler.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "platform/FeatureServices.h"
#include "tests/contentviews/ContentViewsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace contentviewstest {
namespace {

using testsupport::LayoutNode;
using testsupport::TouchSimulator;

// Runs the inner header and the two content views on small layouts written into the sandbox. Each
// test starts a scene, reads a part through its loader, mostly adds it to the running scene and
// then taps or queries it. Outcomes are read from what the fixture records: scene changes, sound
// effects and log lines. Those records and the previous scene id in SceneManager outlive a single
// loop pass, so a pass clears them, sets them again or counts from a remembered position. Layouts
// must be written before the read that uses them.
const char* const kInnerHeaderSource = "jni/../../Classes/ccb/parts/common/CCBPartsInnerHeader";

enum class ViewKind { Content, Scroll };

// The result serves as the root class inside the layout, as the layout's file name in
// enterContentView and as a label in failure messages, so it must match the names that the readers
// ask for.
const char* rootClassOf(ViewKind kind) { return kind == ViewKind::Content ? "BaseSceneContentView" : "BaseSceneScrollView"; }

// A content view as screens lay it out: the inner header (a sub-file) at the top, the body below.
LayoutNode contentViewLayout(ViewKind kind, const std::string& headerClass = "CCBFile") {
  // The member name stays the same whatever headerClass is. Passing "CCNode" therefore yields a
  // node that is offered for the header member but has the wrong class.
  LayoutNode header(headerClass);
  header.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot).position(0, 440);
  // Only a CCBFile node pulls in the separate header layout, which SetUp has already written. With
  // another class that layout isn't referenced at all.
  if (headerClass == "CCBFile") header.propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
  LayoutNode body(kind == ViewKind::Content ? "CCNode" : "CCScrollView");
  // The body spans y 60 to 60 + 380 = 440, exactly where the header is placed. The tall screen
  // test relies on the two edges meeting.
  body.member(kind == ViewKind::Content ? "ccbNodeContent_" : "ccbScrollView_", kCCBTargetTypeDocumentRoot)
      .position(0, 60)
      .contentSize(320, 380);
  LayoutNode root(rootClassOf(kind));
  root.contentSize(320, 480).child(header).child(body);
  return root;
}

class InnerHeaderTest : public ContentViewsTest {
 protected:
  // The header layout is written for every test because the content view layouts refer to it as a
  // sub-file. A test may write it again with other content before reading.
  void SetUp() override {
    ContentViewsTest::SetUp();
    writeLayout("CCBPartsInnerHeader", layouts::innerHeader());
  }

  CCBPartsInnerHeader* loadHeader() {
    // The cast turns both a failed read and a root of another class into null, so the callers'
    // single ASSERT_NE covers the two.
    return dynamic_cast<CCBPartsInnerHeader*>(
        readPart("CCBPartsInnerHeader", "CCBPartsInnerHeader", CCBPartsInnerHeaderBuilderLoader::loader()));
  }

  // Reads the content view of that kind from its layout and puts it into the running scene.
  CCNode* enterContentView(ViewKind kind) {
    // Writing the layout on each call keeps a pass independent of what an earlier one left under
    // the same name.
    writeLayout(rootClassOf(kind), contentViewLayout(kind));
    CCNode* view = kind == ViewKind::Content
                       ? readPart("BaseSceneContentView", "BaseSceneContentView", BaseSceneContentViewBuilderLoader::loader())
                       : readPart("BaseSceneScrollView", "BaseSceneScrollView", BaseSceneScrollViewBuilderLoader::loader());
    // Needs a scene started by runScene. On a failed read nothing is added and the null goes back
    // to the caller, who has to assert on it.
    if (view) scene()->addChild(view);
    return view;
  }

  // Tries the two view classes in turn, as each has its own getInnerHeader. Null means either a
  // node of neither class or a view whose header wasn't bound.
  static CCBPartsInnerHeader* headerOf(CCNode* view) {
    if (auto* content = dynamic_cast<BaseSceneContentView*>(view)) return content->getInnerHeader();
    if (auto* scroll = dynamic_cast<BaseSceneScrollView*>(view)) return scroll->getInnerHeader();
    return nullptr;
  }
};

TEST_F(InnerHeaderTest, TheHeaderBindsItsMembersAndResolvesTheBackSelector) {
  runScene();
  CCBPartsInnerHeader* header = loadHeader();
  ASSERT_NE(header, nullptr);
  ASSERT_NE(header->getLabelHeader(), nullptr);
  ASSERT_NE(header->getBackButton(), nullptr);
  ASSERT_NE(header->getInnerTapGuard(), nullptr);
  // Exactly one action shows that the selector named in the layout was resolved and attached once.
  // With two, a single press would be handled twice.
  EXPECT_EQ(header->getBackButton()->actionCountForControlEvent(CCControlEventTouchUpInside), 1u);
  EXPECT_EQ(bindingErrors(), 0u);
  header->setHeaderTitle("図書館");
  EXPECT_STREQ(header->getLabelHeader()->getString(), "図書館");
}

// Each case offers a member a node of another class. The read must still return the root, the
// member must stay null and the log must hold one binding error that names the source of the class
// concerned.
TEST_F(InnerHeaderTest, AMemberOfTheWrongClassIsLeftNullWithOneAssertionLine) {
  runScene();
  struct Case {
    const char* name;
    std::function<void()> write;
    std::function<CCNode*()> read;
    std::function<bool(CCNode*)> memberIsNull;
    const char* source;
  };
  // The first case overwrites the header layout from SetUp. The two after it use a plain CCNode as
  // header and never read that layout, so the order of the cases doesn't matter.
  const std::vector<Case> cases {
    { "inner header back button as a sprite",
      [this] { writeLayout("CCBPartsInnerHeader", layouts::innerHeader("CCSprite")); },
      [this] { return loadHeader(); },
      [](CCNode* node) { return static_cast<CCBPartsInnerHeader*>(node)->getBackButton() == nullptr; },
      kInnerHeaderSource },
    { "content view header as a plain node",
      [this] { writeLayout("BaseSceneContentView", contentViewLayout(ViewKind::Content, "CCNode")); },
      [] { return readPart("BaseSceneContentView", "BaseSceneContentView", BaseSceneContentViewBuilderLoader::loader()); },
      [](CCNode* node) { return static_cast<BaseSceneContentView*>(node)->getInnerHeader() == nullptr; },
      "jni/../../Classes/ccb/common/BaseSceneContentView" },
    { "scroll view header as a plain node",
      [this] { writeLayout("BaseSceneScrollView", contentViewLayout(ViewKind::Scroll, "CCNode")); },
      [] { return readPart("BaseSceneScrollView", "BaseSceneScrollView", BaseSceneScrollViewBuilderLoader::loader()); },
      [](CCNode* node) { return static_cast<BaseSceneScrollView*>(node)->getInnerHeader() == nullptr; },
      "jni/../../Classes/ccb/common/BaseSceneScrollView" },
  };
  for (const Case& c : cases) {
    // The counts below expect exactly one line per case, so lines from the pass before have to go
    // first.
    engine::LogRecorder::getInstance()->clear();
    c.write();
    CCNode* node = c.read();
    // A null root has to stop the test here, since memberIsNull casts the node statically and
    // calls straight into it.
    ASSERT_NE(node, nullptr) << c.name;
    EXPECT_TRUE(c.memberIsNull(node)) << c.name;
    EXPECT_EQ(bindingErrors(), 1u) << c.name;
    // The search text ends at "line:", so the source and the function are pinned but the line
    // number after it is not.
    EXPECT_EQ(logLinesContaining(std::string(c.source) + " function:onAssignCCBMemberVariable line:"), 1u) << c.name;
  }
}

// The three scene parts are first read below each content view, where they must come out as their
// real classes. The same parts below a plain node then serve as the counter-check.
TEST_F(InnerHeaderTest, ContentLayoutsReadTheSceneParts_OnlyBecauseTheContentViewRegisteredThem) {
  runScene();
  LayoutNode parts("CCNode");
  parts.child(LayoutNode("CCBScenePartsFooter"))
      .child(LayoutNode("CCBScenePartsHeader"))
      .child(LayoutNode("CCBPartsInnerHeader"));
  for (ViewKind kind : { ViewKind::Content, ViewKind::Scroll }) {
    LayoutNode root(rootClassOf(kind));
    root.child(parts);
    // Both passes use the name "Screen", the second replacing the layout of the first with one
    // that has the other root class.
    writeLayout("Screen", root);
    CCNode* view = kind == ViewKind::Content
                       ? readPart("Screen", "BaseSceneContentView", BaseSceneContentViewBuilderLoader::loader())
                       : readPart("Screen", "BaseSceneScrollView", BaseSceneScrollViewBuilderLoader::loader());
    ASSERT_NE(view, nullptr) << rootClassOf(kind);
    // The parts node is the root's only child, and its own children keep the order in which they
    // were added: footer, header, inner header.
    CCNode* holder = static_cast<CCNode*>(view->getChildren()->objectAtIndex(0));
    ASSERT_EQ(holder->getChildrenCount(), 3u);
    EXPECT_NE(dynamic_cast<Zorvik::CCB::Parts::CCBScenePartsFooter*>(holder->getChildren()->objectAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<Zorvik::CCB::Parts::CCBScenePartsHeader*>(holder->getChildren()->objectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<CCBPartsInnerHeader*>(holder->getChildren()->objectAtIndex(2)), nullptr);
  }

  // The same parts under a plain node: the reader does not know them.
  writeLayout("Plain", parts);
  // Drops the lines of the successful reads, so that the search for the footer's name can only
  // match the failed read.
  engine::LogRecorder::getInstance()->clear();
  // An unknown class makes the whole read return null, not just leave a gap in the tree. "Unused"
  // registers the plain loader under a name that doesn't occur in the layout.
  EXPECT_EQ(readPart("Plain", "Unused", CCNodeLoader::loader()), nullptr);
  EXPECT_GE(logLinesContaining("CCBScenePartsFooter"), 1u);
}

// No delegate is set here, so a press goes to the previous scene. The id is passed on as it
// stands: 0 and -1 are requested just like 3000, with no fallback scene.
TEST_F(InnerHeaderTest, BackPressGoesToTheDelegateOrThePreviousScene) {
  struct Case {
    const char* name;
    int previous;
    std::vector<int> expected;
  };
  const std::vector<Case> cases {
    { "first scene after start-up", 0, { 0 } },
    { "no scene left yet", -1, { -1 } },
    { "back from a quest", 3000, { 3000 } },
  };
  for (const Case& c : cases) {
    runScene();
    SceneManager::getInstance()->setPreviousSceneId(c.previous);
    CCBPartsInnerHeader* header = loadHeader();
    ASSERT_NE(header, nullptr);
    scene()->addChild(header);
    // Scene changes pile up over the cases, so the length before the tap marks where this case's
    // own changes begin. Effects are cleared instead and can be compared whole.
    const size_t before = sceneChanges().size();
    clearEffects();
    TouchSimulator().tap(header->getBackButton());
    EXPECT_EQ(std::vector<int>(sceneChanges().begin() + before, sceneChanges().end()), c.expected) << c.name;
    EXPECT_EQ(effects(), std::vector<std::string> { "se_1000.mp3" }) << c.name;
  }
}

// Keeps the senders and not just a count, so a test can check both how often the press arrived and
// which object it named.
class RecordingBack : public CCBPartsInnerHeaderDelegate {
 public:
  void backButtonClicked(CCObject* sender) override { senders.push_back(sender); }
  std::vector<CCObject*> senders;
};

TEST_F(InnerHeaderTest, ADelegateTakesThePressInsteadOfTheSceneManager) {
  runScene();
  // With a previous scene set, a press that still reached the scene manager would show up as a
  // change to 3000. That gives the check for no scene changes its weight.
  SceneManager::getInstance()->setPreviousSceneId(3000);
  CCBPartsInnerHeader* header = loadHeader();
  ASSERT_NE(header, nullptr);
  scene()->addChild(header);
  RecordingBack delegate;
  header->setDelegate(&delegate);
  TouchSimulator().tap(header->getBackButton());
  EXPECT_EQ(delegate.senders, std::vector<CCObject*> { header->getBackButton() });
  EXPECT_TRUE(sceneChanges().empty());
  // The sound belongs to the button press itself and is played whether or not a delegate handles
  // the navigation.
  EXPECT_EQ(effects(), std::vector<std::string> { "se_1000.mp3" });
}

// The views differ only when there is no previous scene. For 0 or -1 the content view goes to
// scene 1000 while the scroll view stays where it is. A positive id such as 3000 is followed by
// both, and the sound is played in all six cases.
TEST_F(InnerHeaderTest, ContentViewsAnswerTheBackPressByTheirOwnRule) {
  struct Case {
    ViewKind kind;
    int previous;
    std::vector<int> expected;
  };
  const std::vector<Case> cases {
    { ViewKind::Content, 0, { 1000 } },   { ViewKind::Content, -1, { 1000 } }, { ViewKind::Content, 3000, { 3000 } },
    { ViewKind::Scroll, 0, {} },          { ViewKind::Scroll, -1, {} },        { ViewKind::Scroll, 3000, { 3000 } },
  };
  for (const Case& c : cases) {
    runScene();
    SceneManager::getInstance()->setPreviousSceneId(c.previous);
    CCNode* view = enterContentView(c.kind);
    ASSERT_NE(view, nullptr);
    CCBPartsInnerHeader* header = headerOf(view);
    ASSERT_NE(header, nullptr);
    // The view makes itself the delegate of its header. The cast is needed because the delegate is
    // a separate base class, whose pointer has to be obtained from the CCNode.
    EXPECT_EQ(header->getDelegate(), dynamic_cast<CCBPartsInnerHeaderDelegate*>(view));
    const size_t before = sceneChanges().size();
    clearEffects();
    TouchSimulator().tap(header->getBackButton());
    EXPECT_EQ(std::vector<int>(sceneChanges().begin() + before, sceneChanges().end()), c.expected)
        << rootClassOf(c.kind) << " previous " << c.previous;
    EXPECT_EQ(effects(), std::vector<std::string> { "se_1000.mp3" }) << rootClassOf(c.kind) << " previous " << c.previous;
  }
}

// Hiding the button switches off both its visibility and its touch handling and moves the title
// from x 30 to x 5. The title's y of 16.3 is the same in both states.
TEST_F(InnerHeaderTest, HidingTheBackButtonMovesTheTitleAndShowingItMovesItBack) {
  runScene();
  CCBPartsInnerHeader* header = loadHeader();
  ASSERT_NE(header, nullptr);
  scene()->addChild(header);
  struct Step {
    bool hidden;
    float titleX;
  };
  // Hiding, showing and hiding again proves that the title takes fixed positions and doesn't drift
  // by an offset each time. The last step also leaves the button hidden for the tap that follows.
  for (const Step& step : { Step { true, 5 }, Step { false, 30 }, Step { true, 5 } }) {
    header->setHiddenBackButton(step.hidden);
    EXPECT_EQ(header->getBackButton()->isVisible(), !step.hidden);
    EXPECT_EQ(header->getBackButton()->isEnabled(), !step.hidden);
    EXPECT_EQ(header->getLabelHeader()->getPosition(), CCPoint(step.titleX, 16.3f)) << step.hidden;
  }
  // Hidden, the button takes no tap.
  TouchSimulator().tap(header->getBackButton());
  EXPECT_TRUE(sceneChanges().empty());
  EXPECT_TRUE(effects().empty());

  // Disabling is the weaker operation: after showing the button again, setBackButtonEnable(false)
  // stops its input but leaves it visible.
  header->setHiddenBackButton(false);
  header->setBackButtonEnable(false);
  EXPECT_TRUE(header->getBackButton()->isVisible());
  EXPECT_FALSE(header->getBackButton()->isEnabled());
}

// One call has to set the priority on both controls, the tap guard and the back button, so that
// they remain on the same level in the touch order.
TEST_F(InnerHeaderTest, TheBackButtonPriorityGoesToTheGuardAndTheButton) {
  runScene();
  CCBPartsInnerHeader* header = loadHeader();
  ASSERT_NE(header, nullptr);
  scene()->addChild(header);
  header->setBackButtonTouchPriority(-200);
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // A frame passes before the dispatcher is asked. The handler's priority is checked besides the
  // button's own, because the dispatcher orders touches by its handlers.
  testsupport::advanceFrames(1);
  for (CCControlButton* button : { header->getInnerTapGuard(), header->getBackButton() }) {
    EXPECT_EQ(button->getTouchPriority(), -200);
    ASSERT_NE(dispatcher->findHandler(button), nullptr);
    EXPECT_EQ(dispatcher->findHandler(button)->getPriority(), -200);
  }
}

// Only a ratio above 1.7 counts as tall. At 640 × 1136 the shift is 32: the header moves from 440
// to 472, and the body starts at 60 - 32 = 28 with a height of 380 + 64 = 444. Its top edge is
// then 28 + 444 = 472, so body and header still meet.
TEST_F(InnerHeaderTest, TallScreensRaiseTheHeaderAndStretchTheBody) {
  struct Case {
    CCSize frame;
    float shift;
  };
  // 320 × 480 and 640 × 960 (1.5), 1000 × 1700 (exactly 1.7, not tall), 640 × 1136 (1.775).
  const std::vector<Case> cases {
    { CCSize(320, 480), 0 }, { CCSize(640, 960), 0 }, { CCSize(1000, 1700), 0 }, { CCSize(640, 1136), 32 },
  };
  for (const Case& c : cases) {
    for (ViewKind kind : { ViewKind::Content, ViewKind::Scroll }) {
      // The frame size must be set before the view is read and entered, since the layout is
      // adapted to it.
      runScene(c.frame);
      CCNode* view = enterContentView(kind);
      ASSERT_NE(view, nullptr);
      const std::string label = std::string(rootClassOf(kind)) + " " + std::to_string(c.frame.width) + "x" +
                                std::to_string(c.frame.height);
      EXPECT_EQ(headerOf(view)->getPositionY(), 440 + c.shift) << label;
      if (kind == ViewKind::Content) {
        CCNode* body = static_cast<BaseSceneContentView*>(view)->getContentNode();
        EXPECT_EQ(body->getContentSize(), CCSize(320, 380 + 2 * c.shift)) << label;
        EXPECT_EQ(body->getPositionY(), 60 - c.shift) << label;
      } else {
        // The scroll view grows in its view size, the visible window, while the content view's
        // body grows in its content size. The expected numbers are the same.
        CCScrollView* body = static_cast<BaseSceneScrollView*>(view)->getScrollView();
        EXPECT_EQ(body->getViewSize(), CCSize(320, 380 + 2 * c.shift)) << label;
        EXPECT_EQ(body->getPositionY(), 60 - c.shift) << label;
      }
    }
  }
}

// The origin is at the bottom left, so the top of the content shows when the offset is the view
// height minus the content height. A view 380 high over content of 1000 gives 380 - 1000 = -620.
TEST_F(InnerHeaderTest, TheScrollViewStartsAtTheTopOfItsContent) {
  for (CCSize frame : { kNormalFrame, kTallFrame }) {
    runScene(frame);
    writeLayout("BaseSceneScrollView", contentViewLayout(ViewKind::Scroll));
    // enterContentView isn't used here because the content size and the offset have to be set
    // between reading the view and adding it to the scene.
    auto* view = dynamic_cast<BaseSceneScrollView*>(
        readPart("BaseSceneScrollView", "BaseSceneScrollView", BaseSceneScrollViewBuilderLoader::loader()));
    ASSERT_NE(view, nullptr);
    CCScrollView* scroll = view->getScrollView();
    scroll->setContentSize(CCSize(320, 1000));
    // Offset 0 shows the bottom of the content. Starting from there proves that entering the scene
    // is what moves the view to the top.
    scroll->setContentOffset(CCPoint(0, 0), false);
    scene()->addChild(view);
    // Read after the view has entered the scene, so that a height stretched for the tall frame is
    // the one used.
    const float viewHeight = scroll->getViewSize().height;
    EXPECT_EQ(scroll->getContentOffset(), CCPoint(0, viewHeight - 1000)) << frame.height;
    EXPECT_EQ(scroll->getContentOffset(), scroll->minContainerOffset());
  }
}

// The platform calls take plain nodes, so they have to tell an inner header from another node and
// accept null. For a real header the effect is the same as calling it directly, including the
// title's move to x 5.
TEST_F(InnerHeaderTest, PlatformOperationsReachTheInnerHeader) {
  runScene();
  CCBPartsInnerHeader* header = loadHeader();
  ASSERT_NE(header, nullptr);
  FeatureServices& services = FeatureServices::get();
  EXPECT_TRUE(services.isInnerHeader(header));
  EXPECT_FALSE(services.isInnerHeader(CCNode::create()));
  EXPECT_FALSE(services.isInnerHeader(nullptr));

  services.setHiddenBackButton(header, true);
  EXPECT_FALSE(header->getBackButton()->isVisible());
  EXPECT_EQ(header->getLabelHeader()->getPositionX(), 5);
  services.setHiddenBackButton(CCNode::create(), true);  // another node: nothing happens
  services.setHiddenBackButton(nullptr, true);

  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  // Registers the loaders under the class names used in layouts. The casts below check that each
  // name leads to its own loader type and not to some other loader.
  services.registerWebViewSceneLoaders(library);
  EXPECT_NE(dynamic_cast<Zorvik::CCB::Parts::CCBScenePartsFooterBuilderLoader*>(library->getCCNodeLoader("CCBScenePartsFooter")), nullptr);
  EXPECT_NE(dynamic_cast<Zorvik::CCB::Parts::CCBScenePartsHeaderBuilderLoader*>(library->getCCNodeLoader("CCBScenePartsHeader")), nullptr);
  EXPECT_NE(dynamic_cast<CCBPartsInnerHeaderBuilderLoader*>(library->getCCNodeLoader("CCBPartsInnerHeader")), nullptr);
  // A null library must be ignored; the test passes this step simply by returning from the call.
  services.registerWebViewSceneLoaders(nullptr);
}

}  // namespace
}  // namespace contentviewstest
