// @file The editor's sample layouts read completely (placeholder textures) and hold what they should.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBDocumentPrinter.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBSequence.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemImage.h"
#include "engine/scene/CCParticleSystemQuad.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "engine/ui/CCScrollView.h"
#include "tests/layout/LayoutFixtures.h"
#include "tests/layout/LayoutTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace {

using layouttest::childrenOf;
using layouttest::kindOf;
using layouttest::RecordingLayer;
using testsupport::advanceFrames;

// Reads the editor's sample layouts through CCBReader and checks the node trees, values, handlers
// and timelines that come out. parseSample gives the raw document, from which sampleClasses finds
// the class names that need a recording loader; SetUp copies the samples into a sandbox, and read
// then loads one by name with those loaders registered. RecordingLayer roots collect events during
// the read, so tests look at them afterwards. Timeline tests set the delegate and add the root to
// the scene before stepping frames. Children are picked by index, which ties the tests to the
// child order in the samples.
engine::CCBDocument parseSample(const std::string& file) {
  engine::CCBDocument document;
  std::string error;
  auto bytes = layouttest::readFile(layouttest::samplePath(file));
  engine::CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error);
  return document;
}

// The custom classes the samples use (every class name without a standard loader), each to
// be read as a recording layer.
std::vector<std::string> sampleClasses() {
  // The default library serves only as a lookup here: a class it has no loader for counts as
  // custom.
  CCNodeLoaderLibrary* standard = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  std::vector<std::string> classes;
  for (const auto& file : layouttest::sampleNames()) {
    engine::CCBDocument document = parseSample(file);
    // An explicit stack walks the tree depth first. It holds pointers into document.root, which
    // stay valid because document is not changed while the walk runs.
    std::vector<const engine::CCBNodeRecord*> pending { &document.root };
    while (!pending.empty()) {
      const engine::CCBNodeRecord* node = pending.back();
      pending.pop_back();
      const std::string& name = document.string(node->className);
      // A name used by several nodes or files is kept once, at its first appearance.
      if (!standard->getCCNodeLoader(name.c_str()) && std::find(classes.begin(), classes.end(), name) == classes.end()) {
        classes.push_back(name);
      }
      for (const auto& child : node->children) pending.push_back(&child);
    }
  }
  return classes;
}

// The sample (without its ending) whose root declares a custom property of that name.
std::string sampleDeclaring(const std::string& property) {
  for (const auto& file : layouttest::sampleNames()) {
    engine::CCBDocument document = parseSample(file);
    for (const auto& record : document.root.properties) {
      // Only records marked extra count, so a standard property of the same name does not match.
      // The 5 characters cut are ".ccbi", which sampleNames guarantees: "Foo.ccbi" becomes "Foo".
      if (record.extra && document.string(record.name) == property) return file.substr(0, file.size() - 5);
    }
  }
  return "";
}

class SampleLayoutTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    // The macro returns from SetUp, so nothing is copied when the samples are missing, and gtest
    // does not run the test body.
    SKIP_WITHOUT_SAMPLE_LAYOUTS();
    // The samples refer to each other as "ccb/ccb/<name>.ccb".
    for (const auto& name : layouttest::sampleNames()) {
      auto bytes = layouttest::readFile(layouttest::samplePath(name));
      m_files.bundle().write("ccb/ccb/" + name, std::string(bytes.begin(), bytes.end()));
    }
  }

  // Takes the sample's name without its ending. Each call parses all samples again to find the
  // custom classes. The result can be null and no reference is taken for the caller, so tests
  // check it first and use it within the test.
  CCNode* read(const std::string& name, CCObject* owner = nullptr) {
    auto* reader = new CCBReader(layouttest::libraryWith(sampleClasses()));
    CCNode* root = reader->readNodeGraphFromFile(("ccb/ccb/" + name).c_str(), owner, CCSize(320, 480));
    reader->release();
    return root;
  }
  // Meant for the root of a file, sub-files included: that is the node whose user object holds the
  // manager. The cast is unchecked.
  static CCBAnimationManager* manager(CCNode* root) { return static_cast<CCBAnimationManager*>(root->getUserObject()); }
  // Counts only errors naming CCBReader, so error lines from other parts of the engine do not fail
  // a sample.
  static size_t readerErrors() {
    size_t count = 0;
    for (const auto& line : engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error)) {
      count += line.find("CCBReader") != std::string::npos ? 1 : 0;
    }
    return count;
  }
  static bool has(const layouttest::Events& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  testsupport::ScopedFileSandbox m_files;
};

// Counts the node itself, so a childless one gives 1 and a result above 1 means at least one child
// was built.
size_t countNodes(CCNode* node) {
  size_t count = 1;
  for (CCNode* child : childrenOf(node)) count += countNodes(child);
  return count;
}

TEST_F(SampleLayoutTest, EverySampleReadsCompletelyAndPrints) {
  EXPECT_EQ(sampleClasses().size(), 10u) << "every sample's root is a custom class but the sub-file ones";
  for (const auto& file : layouttest::sampleNames()) {
    std::string name = file.substr(0, file.size() - 5);
    engine::LogRecorder::getInstance()->clear();
    CCNode* root = read(name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(readerErrors(), 0u) << name;
    EXPECT_NE(dynamic_cast<CCBAnimationManager*>(root->getUserObject()), nullptr) << name;
    EXPECT_GT(countNodes(root), 1u) << name;

    engine::CCBDocument document;
    std::string error;
    auto bytes = layouttest::readFile(layouttest::samplePath(file));
    ASSERT_TRUE(engine::CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error));
    std::string text = engine::CCBDocumentPrinter::print(document);
    // The right side is the start of the line after the one with "auto-play": if that line ends at
    // offset 55, the root's class name must first occur at 56. An earlier line ending in the same
    // name would fail this too.
    EXPECT_EQ(text.find(document.string(document.root.className) + "\n"), text.find('\n', text.find("auto-play")) + 1)
        << name << ": the tree starts with the root's class";
  }
}

TEST_F(SampleLayoutTest, TimelineCallbacksFireAtOneAndThreeSecondsAndTheTimelineLoops) {
  testsupport::SoundRecorder sounds;
  CCNode* node = read("TestTimelineCallback");
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<CCLabelTTF*>(root->members["helloLabel"]), nullptr);
  // Completions are reported through the delegate; without it timeline would hold the callbacks
  // but no "completed" entry.
  manager(root)->setDelegate(root);
  scene()->addChild(root);
  EXPECT_STREQ(manager(root)->getRunningSequenceName(), "Default Timeline");

  // At 60 frames a second, the callback at 1 s is due one frame after the 60th: 1 + 59 frames
  // bring nothing and the next one brings it.
  advanceFrames(1 + 59);
  EXPECT_TRUE(root->timeline.empty());
  advanceFrames(1);
  ASSERT_EQ(root->timeline.size(), 1u);
  EXPECT_EQ(root->timeline[0].first, "onCallback1") << "at 1 s";
  EXPECT_EQ(root->lastCallbackArgument, root);
  ASSERT_EQ(sounds.audio().count("playEffect"), 1u);
  EXPECT_EQ(sounds.audio().last("playEffect")->args[0], "ccb/gem-0.wav");
  // The director's total at this moment depends on what ran before, so later frames are checked as
  // offsets from it.
  unsigned oneSecond = root->timeline[0].second;

  // From 1 s to 3 s is 2 × 60 = 120 frames.
  advanceFrames(120);
  ASSERT_EQ(root->timeline.size(), 2u);
  EXPECT_EQ(root->timeline[1], std::make_pair(std::string("onCallback2"), oneSecond + 120)) << "at 3 s";
  EXPECT_EQ(sounds.audio().last("playEffect")->args[0], "ccb/gem-1.wav");

  // 60 more frames reach the 4 s end, 180 after the first callback.
  advanceFrames(60);
  ASSERT_EQ(root->timeline.size(), 3u);
  EXPECT_EQ(root->timeline[2], std::make_pair(std::string("completed Default Timeline"), oneSecond + 180));
  // The repeat starts without losing a frame: its 1 s callback comes 60 frames after the
  // completion, at offset 240, not 241.
  advanceFrames(60);
  ASSERT_EQ(root->timeline.size(), 4u) << "chained to itself, the timeline runs again";
  EXPECT_EQ(root->timeline[3], std::make_pair(std::string("onCallback1"), oneSecond + 240));
}

TEST_F(SampleLayoutTest, AnimationsExpandTheirSubFilesAndChainIntroToIdle) {
  CCNode* node = read("TestAnimations");
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  auto children = childrenOf(root);
  ASSERT_EQ(children.size(), 5u);
  CCNode* sub = children[1];
  EXPECT_EQ(kindOf(sub), "CCLayer") << "the placeholder became the sub-file's root";
  ASSERT_EQ(childrenOf(sub).size(), 1u);
  EXPECT_EQ(kindOf(childrenOf(sub)[0]), "CCSprite");
  EXPECT_EQ(sub->getPosition(), CCPoint(160, 240)) << "at the placeholder's 50 %, 50 %";
  // A sub-file's root has its own manager, with its own running sequence, apart from the outer
  // one's.
  CCBAnimationManager* subManager = manager(sub);
  ASSERT_NE(subManager, nullptr);
  EXPECT_STREQ(subManager->getRunningSequenceName(), "Intro");
  EXPECT_EQ(kindOf(children[2]), "RecordingLayer") << "the header sub-file is its custom class";
  EXPECT_EQ(children[2]->getPosition(), CCPoint(0, 480)) << "top-left of the parent";

  CCBAnimationManager* outer = manager(root);
  EXPECT_EQ(outer->getSequences()->count(), 5u);
  outer->setDelegate(root);
  scene()->addChild(root);
  EXPECT_STREQ(outer->getRunningSequenceName(), "Intro");
  // One frame plus 120, that is 2 s at 60 frames a second, takes Intro to its end; by then the
  // chained Idle must already be running.
  advanceFrames(1 + 120);
  EXPECT_EQ(root->events.back(), "completed Intro");
  EXPECT_STREQ(outer->getRunningSequenceName(), "Idle");
}

TEST_F(SampleLayoutTest, ButtonsAreControlButtonsWithTheirTitlesAndEveryEvent) {
  CCNode* node = read("TestButtons");
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  CCNode* group = childrenOf(root)[1];
  auto* button = dynamic_cast<CCControlButton*>(childrenOf(group)[0]);
  ASSERT_NE(button, nullptr);
  EXPECT_STREQ(button->getTitleForState(CCControlStateNormal)->getCString(), "CCControlButton");
  EXPECT_STREQ(button->getTitleTTFForState(CCControlStateNormal), "Helvetica-Bold");
  EXPECT_EQ(button->getTitleTTFSizeForState(CCControlStateNormal), 12);
  EXPECT_EQ(button->getPreferredSize(), CCSize(200, 48));
  EXPECT_TRUE(button->getZoomOnTouchDown());
  // Shifts 0 to 8 give the masks 1 to 256, one bit for each of the nine events; each must have
  // exactly one action, so a double registration fails as well.
  for (int bit = 0; bit < 9; ++bit) EXPECT_EQ(button->actionCountForControlEvent(1u << bit), 1u) << "event " << bit;
  EXPECT_TRUE(has(root->events, "control onCCControlButtonClicked self"));
  EXPECT_TRUE(has(root->events, "member self:")) << "an empty member name is still offered";
  EXPECT_EQ(kindOf(root->members["mCCControlEventLabel"]), "CCLabelBMFont");
  // The action leads to RecordingLayer::onControl, the handler returned when the selector was
  // resolved, and that is what fills controlEvents.
  button->sendActionsForControlEvents(CCControlEventTouchUpInside);
  ASSERT_EQ(root->controlEvents.size(), 1u);
  EXPECT_EQ(root->controlEvents[0].first, button);
}

TEST_F(SampleLayoutTest, HeaderGivesTheOwnerItsTitleAndTheRootItsBackItem) {
  // The owner has no parent and comes autoreleased, so RetainPtr keeps it for the whole test.
  engine::RetainPtr<RecordingLayer> owner(RecordingLayer::create());
  CCNode* node = read("TestHeader", owner.get());
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  // Indexing an unknown name yields null, which dynamic_cast passes on and the ASSERT catches.
  auto* title = dynamic_cast<CCLabelTTF*>(owner->members["mTestTitleLabelTTF"]);
  ASSERT_NE(title, nullptr);
  EXPECT_STREQ(title->getString(), "Title will be replaced in code");
  EXPECT_EQ(title->getHorizontalAlignment(), kCCTextAlignmentRight);
  EXPECT_EQ(root->getContentSize(), CCSize(320, 40)) << "horizontal percent: 100 % of the width, 40 points";
  EXPECT_TRUE(has(root->events, "menu onBackClicked self"));
}

TEST_F(SampleLayoutTest, MenusHoldThreeImageItemsTheLastDisabled) {
  CCNode* node = read("TestMenus");
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  auto items = childrenOf(childrenOf(root)[1]);
  ASSERT_EQ(items.size(), 3u);
  for (CCNode* item : items) EXPECT_EQ(kindOf(item), "CCMenuItemImage");
  EXPECT_TRUE(static_cast<CCMenuItem*>(items[0])->isEnabled());
  EXPECT_FALSE(static_cast<CCMenuItem*>(items[2])->isEnabled());
  EXPECT_TRUE(has(root->events, "menu pressedC: self"));
  EXPECT_EQ(items[1]->getPosition(), CCPoint(160, 240)) << "50 % and 5 % of the menu's 320 × 4800";
  // Activating an enabled item calls onMenuItem, the handler the root gives out for every menu
  // selector.
  static_cast<CCMenuItem*>(items[0])->activate();
  EXPECT_EQ(root->menuSenders.size(), 1u);
}

TEST_F(SampleLayoutTest, TheMenuSampleGivesItsRootCustomPropertiesMembersAndButtonCallbacks) {
  // The sample is found by a property its root declares, not by a fixed file name.
  std::string name = sampleDeclaring("mCustomPropertyInt");
  ASSERT_FALSE(name.empty());
  CCNode* node = read(name);
  auto* root = dynamic_cast<RecordingLayer*>(node);
  ASSERT_NE(root, nullptr);
  // Entries have the form "custom target:name=kind:value". The float below shows six decimals of
  // the float nearest to 123.44.
  EXPECT_TRUE(has(root->events, "custom self:mCustomPropertyInt=int:123"));
  EXPECT_TRUE(has(root->events, "custom self:mCustomPropertyFloat=float:123.440002"));
  EXPECT_TRUE(has(root->events, "custom self:mCustomPropertyBoolean=bool:true"));
  EXPECT_TRUE(has(root->events, "custom self:mCustomPropertyString=string:Hello Custom Property."));
  EXPECT_EQ(kindOf(root->members["mBurstSprite"]), "CCSprite");
  size_t buttons = 0;
  for (CCNode* child : childrenOf(root)) buttons += kindOf(child) == "CCControlButton" ? 1 : 0;
  EXPECT_EQ(buttons, 7u);
  for (const char* name : { "onMenuTestClicked", "onSpriteTestClicked", "onButtonTestClicked", "onAnimationsTestClicked",
                            "onParticleSystemTestClicked", "onScrollViewTestClicked",
                            "onTimelineCallbackSoundClicked" }) {
    // "self" means the root itself was the selector's target, not the owner or another object.
    EXPECT_TRUE(has(root->events, std::string("control ") + name + " self")) << name;
  }
  EXPECT_STREQ(manager(root)->getRunningSequenceName(), "Default Timeline");
}

TEST_F(SampleLayoutTest, ScrollViewsScrollTheirContainerSubFile) {
  CCNode* node = read("TestScrollViews");
  ASSERT_NE(node, nullptr);
  auto children = childrenOf(node);
  // Children 1 and 2 are the two scroll views, held to the same settings.
  for (int i : { 1, 2 }) {
    auto* view = dynamic_cast<CCScrollView*>(children[i]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), CCSize(160, 480));
    EXPECT_EQ(view->getDirection(), kCCScrollViewDirectionBoth);
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_TRUE(view->isBounceable());
    // The 1024 × 1024 content is larger than the 160 × 480 view in both directions, so there is
    // room to scroll either way.
    EXPECT_EQ(view->getContainer()->getContentSize(), CCSize(1024, 1024));
    EXPECT_EQ(kindOf(childrenOf(view->getContainer())[0]), "CCSprite");
  }
  EXPECT_EQ(children[2]->getPosition(), CCPoint(160, 0));
}

TEST_F(SampleLayoutTest, ParticleSpriteAndLabelSamplesKeepTheirValues) {
  CCNode* particles = read("TestParticleSystems");
  ASSERT_NE(particles, nullptr);
  auto* gravity = dynamic_cast<CCParticleSystemQuad*>(childrenOf(particles)[1]);
  auto* radius = dynamic_cast<CCParticleSystemQuad*>(childrenOf(particles)[2]);
  ASSERT_TRUE(gravity && radius);
  EXPECT_EQ(gravity->getEmitterMode(), kCCParticleModeGravity);
  EXPECT_EQ(gravity->getTotalParticles(), 250u);
  EXPECT_EQ(radius->getEmitterMode(), kCCParticleModeRadius);
  EXPECT_EQ(radius->getTotalParticles(), 100u);
  EXPECT_EQ(radius->getStartRadius(), 70);

  CCNode* sprites = read("TestSprites");
  ASSERT_NE(sprites, nullptr);
  auto row = childrenOf(childrenOf(sprites)[1]);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0]->getOpacity(), 127);
  EXPECT_TRUE(row[0]->getColor() == ccc3(90, 90, 90));
  EXPECT_TRUE(static_cast<CCSprite*>(row[0])->isPlaceholder()) << "the image is not shipped";
  auto* nine = dynamic_cast<CCScale9Sprite*>(childrenOf(sprites)[3]);
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->getContentSize(), CCSize(150, 120));
  EXPECT_EQ(nine->getOpacity(), 200);

  CCNode* labels = read("TestLabels");
  ASSERT_NE(labels, nullptr);
  std::vector<CCTextAlignment> alignments;
  // Children that are not CCLabelTTF are passed over and the rest kept in child order, so the
  // comparison checks number, order and alignment at once.
  for (CCNode* child : childrenOf(labels)) {
    if (auto* label = dynamic_cast<CCLabelTTF*>(child)) alignments.push_back(label->getHorizontalAlignment());
  }
  EXPECT_EQ(alignments, (std::vector<CCTextAlignment> { kCCTextAlignmentLeft, kCCTextAlignmentCenter,
                                                        kCCTextAlignmentRight, kCCTextAlignmentCenter }));
}

}  // namespace
