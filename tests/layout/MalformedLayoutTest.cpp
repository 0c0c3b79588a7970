// @file Malformed layouts: each ends the read with a null root and exactly one error line.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/layout/CCBDocumentWriter.h"
#include "engine/layout/CCBFileLoader.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/layout/CCSpriteLoader.h"
#include "tests/layout/LayoutTestKit.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Feeds broken layout bytes to CCBReader and checks that each such read returns null and logs a
// single error. Broken inputs are made by patching bytes of a good file, changing one field of its
// CCBDocument and writing it again, cutting the file short, or naming a class that has no loader.
// The second test also checks that no loader, assigner or listener was called, by counting loader
// calls and looking at the recorders. Both finish by reading the unchanged bytes, so a failed read
// can be put down to the damage.
class MalformedLayoutTest : public testsupport::QuietSceneTest {
 protected:
};

// A layout with something in every section: sequences with channels, members, animations.
LayoutBuilder validLayout() {
  // The first test relies on this shape: children[0] is the sprite with a member name, children[1]
  // the label whose first property gets a bad type. Reordering the children would damage other
  // fields.
  LayoutNode root("TestRootLayer");
  root.customInt("mInt", 1)
      .child(LayoutNode("CCSprite").member("mSprite", kCCBTargetTypeDocumentRoot).position(1, 2)
                 .animate(0, "position", kCCBPropTypePosition, { testsupport::LayoutKeyframe::point(0, 1, 2),
                                                                 testsupport::LayoutKeyframe::point(1, 3, 4) }))
      .child(LayoutNode("CCLabelTTF").propText("string", "text"));
  LayoutBuilder builder;
  builder.sequence("Intro", 1).callback(0, 0.5f, "onCallback1").sound(0, 0.5f, "a.wav").autoPlay(0).root(root);
  return builder;
}

// change is a plain function pointer, so the lambdas passed in cannot capture. It edits a separate
// document, and writing that out again keeps the rest of the file well formed around the one bad
// field.
std::vector<unsigned char> withDocument(void (*change)(engine::CCBDocument&)) {
  engine::CCBDocument document = validLayout().document();
  change(document);
  return engine::CCBDocumentWriter::write(document);
}

TEST_F(MalformedLayoutTest, EachMalformedInputGivesANullRootAndOneErrorLine) {
  std::vector<unsigned char> good = validLayout().bytes();
  // Only the byte at index 1 or index 4 differs in these copies; their length stays that of the
  // good file, so neither is a truncation.
  std::vector<unsigned char> badMagic = good;
  badMagic[1] = 'X';
  std::vector<unsigned char> otherVersion = good;
  otherVersion[4] = 0x06;
  struct Case {
    std::string name;
    std::vector<unsigned char> bytes;
    std::string cause;
  };
  // Each cause is a fragment looked up in the message, so the rest of the wording may change.
  // Index 500 lies beyond this small layout's string table.
  std::vector<Case> cases = {
    { "empty", {}, "truncated" },
    { "bad magic", badMagic, "bad magic" },
    { "other version", otherVersion, "unsupported version 2" },
    { "string index out of range", withDocument([](engine::CCBDocument& d) { d.root.children[0].memberName = 500; }),
      "string index 500 out of range" },
    { "unknown property type", withDocument([](engine::CCBDocument& d) { d.root.children[1].properties[0].type = 28; }),
      "unknown property type 28" },
    { "unknown class with no loader",
      LayoutBuilder().root(LayoutNode("TestRootLayer").child(LayoutNode("NoSuchPart"))).bytes(),
      "no loader for class \"NoSuchPart\"" },
  };
  // The cuts fall near the start, in the middle and one byte before the end; size_t(5) keeps bytes
  // 0 to 4. good must hold at least 20 bytes for these ranges to be valid.
  for (size_t cut : { size_t(5), size_t(20), good.size() / 2, good.size() - 1 }) {
    cases.push_back({ "truncated at " + std::to_string(cut), std::vector<unsigned char>(good.begin(), good.begin() + cut),
                      "truncated" });
  }
  for (const auto& c : cases) {
    // Cleared per case, or the count of one error line would include earlier cases.
    engine::LogRecorder::getInstance()->clear();
    layouttest::RecordingLayer* owner = layouttest::RecordingLayer::create();
    auto* reader = new CCBReader(layouttest::libraryWith({ "TestRootLayer" }));
    CCNode* root = reader->readNodeGraphFromData(c.bytes.data(), c.bytes.size(), owner, CCSize(320, 480));
    reader->release();
    EXPECT_EQ(root, nullptr) << c.name;
    auto errors = engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find("CCBReader"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.cause), std::string::npos) << c.name << ": " << errors[0];
  }
  // The valid layout itself reads.
  engine::LogRecorder::getInstance()->clear();
  auto* reader = new CCBReader(layouttest::libraryWith({ "TestRootLayer" }));
  EXPECT_NE(reader->readNodeGraphFromData(good.data(), good.size(), nullptr, CCSize(320, 480)), nullptr);
  reader->release();
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
}

// A loader that counts the nodes it is asked for before its own kind makes them.
template <class Loader>
class CountingLoader : public Loader {
 public:
  explicit CountingLoader(int* count) : m_count(count) {}
  static CountingLoader* create(int* count) {
    auto* loader = new CountingLoader(count);
    loader->autorelease();
    return loader;
  }
  CCNode* loadCCNode(CCNode* parent, CCBReader* reader) override {
    ++*m_count;
    return Loader::loadCCNode(parent, reader);
  }

 private:
  // Borrowed, and shared by several loaders to give one total; the int must outlive them.
  int* m_count;
};

// The fault sits in the last node of the file, after a sub-file placeholder and a member, so
// that a reader building as it decoded would have made nodes, read the sub-file and assigned
// the member before reaching it.
TEST_F(MalformedLayoutTest, AMalformedFileFailsBeforeAnyLoaderAssignerOrSubFileIsCalled) {
  testsupport::ScopedFileSandbox files;
  LayoutBuilder().root(LayoutNode("TestSubLayer").child(LayoutNode("CCSprite")))
      .writeTo(files.bundle(), "ccb/Sub.ccbi");
  LayoutNode root("TestRootLayer");
  // The layout names "ccb/Sub.ccb" while the sandbox holds "ccb/Sub.ccbi"; the final read below
  // depends on the reader mapping one to the other.
  root.child(LayoutNode("CCBFile").propCCBFile("ccbFile", "ccb/Sub.ccb"))
      .child(LayoutNode("CCSprite").member("mOwned", kCCBTargetTypeOwner)
                 .animate(0, "position", kCCBPropTypePosition, { testsupport::LayoutKeyframe::point(0, 1, 2),
                                                                 testsupport::LayoutKeyframe::point(1, 3, 4) }))
      .child(LayoutNode("TestRootLayer").member("mLast", kCCBTargetTypeDocumentRoot).position(1, 2).tag(3));
  LayoutBuilder builder;
  builder.sequence("Intro", 1).callback(0, 0.5f, "onCallback1").root(root);
  const std::vector<unsigned char> good = builder.bytes();
  auto changed = [&builder](void (*change)(engine::CCBDocument&)) {
    // A separate document each time, so one case's damage does not carry into the next.
    engine::CCBDocument document = builder.document();
    change(document);
    return engine::CCBDocumentWriter::write(document);
  };

  struct Case {
    std::string name;
    std::vector<unsigned char> bytes;
    std::string cause;
  };
  // children[2] is the last node and back() its last property, so those faults come late in the
  // data. The third case gives the sprite's animated property the size kind, which the reader must
  // refuse for animation.
  std::vector<Case> cases = {
    { "bad string index", changed([](engine::CCBDocument& d) { d.root.children[2].properties.back().name = 500; }),
      "string index 500 out of range" },
    { "bad property kind", changed([](engine::CCBDocument& d) { d.root.children[2].properties.back().type = 40; }),
      "unknown property type 40" },
    { "kind that cannot be animated",
      changed([](engine::CCBDocument& d) { d.root.children[1].sequences[0].properties[0].type = kCCBPropTypeSize; }),
      "cannot be animated" },
  };
  // Cuts at every length from 0 to good.size() - 1, so the end can fall inside any section or
  // value; the complete file is left out here and read at the end.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    cases.push_back(
        { "truncated at " + std::to_string(cut), std::vector<unsigned char>(good.begin(), good.begin() + cut), "" });
  }

  int loaded = 0;
  auto read = [&loaded](const std::vector<unsigned char>& bytes, layouttest::RecordingLayer* owner,
                        layouttest::RecordingListener* listener) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("TestRootLayer", CountingLoader<layouttest::RecordingLayerLoader>::create(&loaded));
    library->registerCCNodeLoader("TestSubLayer", CountingLoader<layouttest::RecordingLayerLoader>::create(&loaded));
    // Registered after the defaults so that the counting loaders take over the names "CCSprite"
    // and "CCBFile".
    library->registerCCNodeLoader("CCSprite", CountingLoader<CCSpriteLoader>::create(&loaded));
    library->registerCCNodeLoader("CCBFile", CountingLoader<CCBFileLoader>::create(&loaded));
    // The listener serves as both reader-wide assigner and node listener; the resolver stays null.
    auto* reader = new CCBReader(library, listener, nullptr, listener);
    library->release();
    CCNode* result = reader->readNodeGraphFromData(bytes.data(), bytes.size(), owner, CCSize(320, 480));
    reader->release();
    return result;
  };

  for (const Case& c : cases) {
    engine::LogRecorder::getInstance()->clear();
    loaded = 0;
    layouttest::RecordingLayer* owner = layouttest::RecordingLayer::create();
    layouttest::RecordingListener listener;
    EXPECT_EQ(read(c.bytes, owner, &listener), nullptr) << c.name;
    EXPECT_EQ(loaded, 0) << c.name;
    EXPECT_TRUE(owner->events.empty()) << c.name;
    EXPECT_TRUE(listener.events.empty()) << c.name;
    auto errors = engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.cause), std::string::npos) << c.name << ": " << errors[0];
  }

  // The whole file reads, through every loader, the sub-file, the assigners and the listener.
  engine::LogRecorder::getInstance()->clear();
  loaded = 0;
  layouttest::RecordingLayer* owner = layouttest::RecordingLayer::create();
  layouttest::RecordingListener listener;
  CCNode* whole = read(good, owner, &listener);
  ASSERT_NE(whole, nullptr);
  // Four nodes in the main file (root, placeholder, sprite, last layer) plus two in the sub-file
  // (its root and sprite) make 6.
  EXPECT_EQ(loaded, 6);
  EXPECT_EQ(layouttest::kindOf(layouttest::childrenOf(whole)[0]), "RecordingLayer") << "the sub-file's root";
  // count, unlike members[...], does not insert the name it looks for.
  EXPECT_EQ(owner->members.count("mOwned"), 1u);
  EXPECT_FALSE(listener.loaded.empty());
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
}

}  // namespace
