// @file Whole-document decoding: the samples, the format's worked example, builder round trips, malformed files.
#include <gtest/gtest.h>

#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBDocumentPrinter.h"
#include "engine/layout/CCBDocumentWriter.h"
#include "tests/layout/LayoutFixtures.h"
#include "tests/support/LayoutBuilder.h"

namespace {

using engine::CCBDocument;
using engine::CCBDocumentParser;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Reports a failed parse with EXPECT_TRUE because GoogleTest's ASSERT macros return without a
// value, which a function returning a document can't do. The caller therefore goes on with the
// document as the parser left it.
CCBDocument parseOrFail(const std::vector<unsigned char>& bytes) {
  CCBDocument document;
  std::string error;
  EXPECT_TRUE(CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error)) << error;
  return document;
}

TEST(CCBDocumentParser, EverySampleDecodesCompletelyAndWritesBackByteForByte) {
  SKIP_WITHOUT_SAMPLE_LAYOUTS();
  auto names = layouttest::sampleNames();
  // Pins the sample count, since a shorter or empty list would let the loop below pass with files
  // left out.
  ASSERT_EQ(names.size(), 12u);
  for (const auto& name : names) {
    auto bytes = layouttest::readFile(layouttest::samplePath(name));
    CCBDocument document;
    std::string error;
    ASSERT_TRUE(CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error)) << name << ": " << error;
    EXPECT_EQ(document.byteCount, bytes.size()) << name << ": every byte is consumed";
    EXPECT_FALSE(document.jsControlled) << name;
    // Writing the parsed document back must give the input bytes, so a field that the parser
    // dropped, reordered or rounded shows up here even if no test names it.
    EXPECT_EQ(engine::CCBDocumentWriter::write(document), bytes) << name;
  }
}

TEST(CCBDocumentParser, WorkedExampleDecodesAsDocumented) {
  SKIP_WITHOUT_SAMPLE_LAYOUTS();
  CCBDocument doc = parseOrFail(layouttest::readFile(layouttest::samplePath("TestAnimationsSub.ccbi")));
  ASSERT_EQ(doc.strings.size(), 16u);
  EXPECT_EQ(doc.strings[0], "");
  EXPECT_EQ(doc.strings[1], "anchorPoint");

  ASSERT_EQ(doc.sequences.size(), 2u);
  EXPECT_EQ(doc.string(doc.sequences[0].name), "Intro");
  EXPECT_EQ(doc.sequences[0].duration, 10.0f);
  EXPECT_EQ(doc.sequences[0].sequenceId, 0u);
  // Sequences are chained by id: Intro has id 0 and names 1 as its successor. Loop names 1 as
  // well, so the pair describes one pass of Intro followed by Loop repeating.
  EXPECT_EQ(doc.sequences[0].chainedSequenceId, 1);
  EXPECT_EQ(doc.string(doc.sequences[1].name), "Loop");
  EXPECT_EQ(doc.sequences[1].chainedSequenceId, 1) << "Loop chains to itself";
  EXPECT_EQ(doc.autoPlaySequenceId, 0);

  const auto& root = doc.root;
  EXPECT_EQ(doc.string(root.className), "CCLayer");
  ASSERT_EQ(root.properties.size(), 5u);
  EXPECT_EQ(doc.string(root.properties[3].name), "touchEnabled");
  // Each property carries the platform it is meant for. Decoding keeps the properties of both
  // platforms; dropping the ones that don't apply is the reader's job.
  EXPECT_EQ(root.properties[3].platform, kCCBPlatformIOS);
  EXPECT_EQ(root.properties[4].platform, kCCBPlatformMac);

  ASSERT_EQ(root.children.size(), 1u);
  const auto& sprite = root.children[0];
  EXPECT_EQ(doc.string(sprite.className), "CCSprite");
  ASSERT_EQ(sprite.sequences.size(), 2u);
  const auto& color = sprite.sequences[0].properties[0];
  EXPECT_EQ(doc.string(color.name), "color");
  EXPECT_EQ(color.type, static_cast<uint32_t>(kCCBPropTypeColor3));
  ASSERT_EQ(color.keyframes.size(), 2u);
  // 4.8333 is a decimal cut to four places, so the time is compared within 0.0001 rather than
  // exactly.
  EXPECT_NEAR(color.keyframes[1].time, 4.8333f, 1e-4);
  EXPECT_EQ(color.keyframes[1].value.bytes[1], 254);
  const auto& rotation = sprite.sequences[0].properties[1];
  EXPECT_EQ(rotation.keyframes[1].value.floats[0], 360.0f);

  const auto& blend = sprite.properties.back();
  EXPECT_EQ(doc.string(blend.name), "blendFunc");
  EXPECT_EQ(blend.value.ints[0], 0x302);
  EXPECT_EQ(blend.value.ints[1], 0x303);
  EXPECT_TRUE(sprite.children.empty());
}

// A layout that uses every property type, custom properties, members, animations and channels.
LayoutBuilder everyFeature() {
  LayoutNode sprite("CCSprite");
  // The first two animations go to sequence 0 and the other two to sequence 1, with position as
  // the first track of sequence 0. The round-trip test indexes the sprite's sequences by this
  // order.
  sprite.member("mSprite", kCCBTargetTypeOwner)
      .position(10, 20, kCCBPositionTypePercent)
      .scale(2, 3, kCCBScaleTypeMultiplyResolution)
      .rotation(45)
      .skew(5, -5)
      .tag(7)
      .visible(false)
      .propSpriteFrame("displayFrame", "sheet.plist", "frame.png")
      .propFlip("flip", true, false)
      .propByte("opacity", 128)
      .propColor3("color", 1, 2, 3)
      .propBlendFunc("blendFunc", 1, 1)
      .animate(0, "position", kCCBPropTypePosition,
               { LayoutKeyframe::point(0, 1, 2, kCCBKeyframeEasingCubicOut, 2), LayoutKeyframe::point(1.5f, 3, 4) })
      .animate(0, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0.25f, true) })
      .animate(1, "color", kCCBPropTypeColor3, { LayoutKeyframe::color(0, 9, 8, 7) })
      .animate(1, "displayFrame", kCCBPropTypeSpriteFrame, { LayoutKeyframe::frame(1, "", "other.png") });
  // This layout is encoded and parsed but not turned into nodes, so names such as "lock" or "life"
  // need not exist on the class; what counts is the type of each value.
  LayoutNode particles("CCParticleSystemQuad");
  particles.propPoint("posVar", 1, 2)
      .propPointLock("lock", 3, 4)
      .propFloatVar("life", 3, 0.25f)
      .propColor4FVar("startColor", { 0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0, 1 })
      .propTexture("texture", "fire.png")
      .propInteger("totalParticles", 250)
      .propFloat("emissionRate", 80.5f)
      .propIntegerLabeled("emitterMode", 1);
  LayoutNode label("CCLabelTTF");
  label.propText("string", "Line\nbreak").propFontTTF("fontName", "Sans").propFloatScale("fontSize", 12, 1)
      .propSize("dimensions", 50, 0, kCCBSizeTypeHorizontalPercent).propAnimation("anim", "a/b.plist", "walk")
      .propFntFile("fnt", "font.fnt");
  LayoutNode item("CCMenuItemImage");
  // onPlatform() marks the property added just before it, here isEnabled, so its place in the
  // chain matters.
  item.propBlock("block", "onItem:", kCCBTargetTypeDocumentRoot).propCheck("isEnabled", true).onPlatform(1);
  LayoutNode button("CCControlButton");
  button.propBlockCCControl("ccControl", "onButton:", kCCBTargetTypeOwner, 32).propString("title|1", "OK");
  LayoutNode sub("CCBFile");
  sub.propCCBFile("ccbFile", "ccb/Sub.ccb").customInt("mOverride", 3);

  LayoutNode root("TestRootLayer");
  // contentSize is the root's one regular property and four custom ones follow, giving indexes 0
  // to 4 with mString last. Root, sprite, particles, label, menu, menu item, button and sub-file
  // node make 8 nodes. The test below checks both figures.
  root.contentSize(100, 100, kCCBSizeTypePercent)
      .customInt("mInt", -12)
      .customFloat("mFloat", 1.25f)
      .customBool("mBool", true)
      .customString("mString", "hello")
      .child(sprite)
      .child(particles)
      .child(label)
      .child(LayoutNode("CCMenu").child(item))
      .child(button)
      .child(sub);
  LayoutBuilder builder;
  builder.sequence("Intro", 2, 1)
      .sequence("Loop", 1.5f, 1)
      .callback(0, 1, "onOne:", kCCBTargetTypeDocumentRoot)
      .callback(0, 1.75f, "onTwo:", kCCBTargetTypeOwner)
      .sound(1, 0.5f, "se.wav", 1, 0, 0.8f)
      .autoPlay(0)
      .root(root);
  return builder;
}

TEST(CCBDocumentParser, BuilderLayoutsReadBackAsTheSameDocument) {
  LayoutBuilder builder = everyFeature();
  // document() gives the builder's own model and bytes() its encoded form, so the comparison sets
  // a parsed document against one that didn't pass through the parser.
  CCBDocument written = builder.document();
  CCBDocument read = parseOrFail(builder.bytes());
  EXPECT_TRUE(read == written);

  EXPECT_EQ(read.nodeCount(), 8u);
  const auto& sprite = read.root.children[0];
  EXPECT_EQ(read.string(sprite.memberName), "mSprite");
  EXPECT_EQ(sprite.memberType, static_cast<uint32_t>(kCCBTargetTypeOwner));
  ASSERT_EQ(sprite.sequences.size(), 2u);
  EXPECT_EQ(sprite.sequences[0].properties[0].keyframes[0].easingOption, 2.0f);
  // Custom properties come after the regular ones and are flagged as extra.
  const auto& rootProperties = read.root.properties;
  ASSERT_EQ(rootProperties.size(), 5u);
  EXPECT_FALSE(rootProperties[0].extra);
  EXPECT_TRUE(rootProperties[4].extra);
  EXPECT_EQ(read.string(rootProperties[4].value.strings[0]), "hello");
  ASSERT_EQ(read.sequences[0].callbacks.size(), 2u);
  EXPECT_EQ(read.sequences[0].callbacks[1].target, static_cast<uint32_t>(kCCBTargetTypeOwner));
  ASSERT_EQ(read.sequences[1].sounds.size(), 1u);
  EXPECT_EQ(read.sequences[1].sounds[0].gain, 0.8f);
}

TEST(CCBDocumentParser, ScriptingDocumentsCarryControllerNames) {
  LayoutBuilder builder;
  builder.scripting(true).root(LayoutNode("CCLayer").controller("MainScene").child(LayoutNode("CCSprite")));
  CCBDocument read = parseOrFail(builder.bytes());
  EXPECT_TRUE(read.jsControlled);
  EXPECT_EQ(read.string(read.root.controllerName), "MainScene");
  EXPECT_EQ(read.string(read.root.children[0].controllerName), "");
}

// Each case corrupts a valid layout in one way; the parser must refuse it with the given error.
TEST(CCBDocumentParser, MalformedDocumentsAreRefusedWithTheirCause) {
  LayoutBuilder builder;
  // The cases below need this shape: the tag is root.properties[0] and the sprite is
  // root.children[0].
  builder.sequence("Intro", 1).root(LayoutNode("CCNode").tag(3).child(LayoutNode("CCSprite")));
  const std::vector<unsigned char> good = builder.bytes();

  // Starts from a fresh document on each call, so changes don't pile up, and encodes it with the
  // regular writer, so the bytes differ only by the change made. The parameter is a plain function
  // pointer, which a lambda fits only if it captures nothing.
  auto withDocument = [&](void (*change)(CCBDocument&)) {
    CCBDocument doc = builder.document();
    change(doc);
    return engine::CCBDocumentWriter::write(doc);
  };
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::string error;
  };
  std::vector<unsigned char> badMagic = good;
  // The magic is compared after its four bytes are read, so the error names byte 4 although byte 0
  // is the changed one.
  badMagic[0] = 'x';
  std::vector<unsigned char> oldVersion = good;
  // The version follows the four magic bytes in encoded form: 0x06 reads as 2, as the expected
  // message says, and by then the position has moved on to 5.
  oldVersion[4] = 0x06;
  std::vector<Case> cases = {
    { "empty", {}, "truncated data at byte 0" },
    { "bad magic", badMagic, "bad magic at byte 4" },
    { "older version", oldVersion, "unsupported version 2 at byte 5" },
    { "string index out of range",
      withDocument([](CCBDocument& d) { d.root.children[0].className = 99; }), "string index 99 out of range" },
    { "unknown property type",
      withDocument([](CCBDocument& d) { d.root.properties[0].type = 40; }), "unknown property type 40" },
    { "keyframes of a type that cannot be animated",
      withDocument([](CCBDocument& d) {
        // Adds sequence 0 with a single track: name index 1, type text and one default keyframe,
        // so that the track's type is what gets refused.
        d.root.sequences.push_back({ 0, { engine::CCBAnimatedPropertyRecord { 1, kCCBPropTypeText, { {} } } } });
      }),
      "property type 18 cannot be animated" },
  };
  // Cuts of 1, 4, 7 and so on stay below good.size(), so each case is a real prefix of the valid
  // file. The expected text has no byte position because that depends on the cut.
  for (size_t cut = 1; cut < good.size(); cut += 3) {
    cases.push_back({ "truncated", std::vector<unsigned char>(good.begin(), good.begin() + cut), "truncated" });
  }
  for (const auto& c : cases) {
    CCBDocument doc;
    std::string error;
    // For the empty case the size is 0 and data() may be null, which the parser has to accept
    // without reading.
    EXPECT_FALSE(CCBDocumentParser::parse(c.bytes.data(), c.bytes.size(), doc, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    EXPECT_TRUE(doc.strings.empty() && doc.root.children.empty()) << c.name << ": nothing is kept";
  }
}

// Both files are written with the encoder, field by field in the order the parser reads them:
// magic, version, scripting flag, string table, sequence count, auto-play id, then the root node.
TEST(CCBDocumentParser, HostileCountsAndNestingFailWithoutExhaustingMemoryOrStack) {
  // A child count of about four billion in a file of a few bytes.
  engine::CCBEncoder counts;
  counts.writeRaw("ibcc", 4);
  counts.writeUInt(5);
  counts.writeBool(false);
  counts.writeUInt(1);
  counts.writeUtf8("CCNode");
  counts.writeUInt(0);
  counts.writeSInt(-1);
  counts.writeUInt(0);  // class
  counts.writeUInt(0);  // member type
  counts.writeUInt(0);  // animated sequences
  counts.writeUInt(0);
  counts.writeUInt(0);
  // The file ends with this count, 4294967294, so no byte is left for a child. The count has to be
  // held against the remaining bytes before it sizes a list.
  counts.writeUInt(UINT32_MAX - 1);
  CCBDocument doc;
  std::string error;
  EXPECT_FALSE(CCBDocumentParser::parse(counts.bytes().data(), counts.size(), doc, error));
  EXPECT_NE(error.find("count past the end"), std::string::npos) << error;

  // Nodes nested far deeper than any layout: each has one child.
  engine::CCBEncoder deep;
  deep.writeRaw("ibcc", 4);
  deep.writeUInt(5);
  deep.writeBool(false);
  deep.writeUInt(1);
  deep.writeUtf8("CCNode");
  deep.writeUInt(0);
  deep.writeSInt(-1);
  // Each pass writes one node: five zero fields for class, member type, sequences and the two
  // property counts, then a child count of one, which the next pass supplies. The last child is
  // absent, so the depth limit must be reached before the data runs out, or the error would be a
  // different one.
  for (int i = 0; i < 5000; ++i) {
    for (int field = 0; field < 5; ++field) deep.writeUInt(0);
    deep.writeUInt(1);
  }
  EXPECT_FALSE(CCBDocumentParser::parse(deep.bytes().data(), deep.size(), doc, error));
  EXPECT_NE(error.find("nested too deep"), std::string::npos) << error;
}

TEST(CCBDocumentPrinter, PrintsTheTreeWithDecodedValuesAndSequences) {
  SKIP_WITHOUT_SAMPLE_LAYOUTS();
  CCBDocument doc = parseOrFail(layouttest::readFile(layouttest::samplePath("TestTimelineCallback.ccbi")));
  std::string text = engine::CCBDocumentPrinter::print(doc);
  EXPECT_NE(text.find("[0] \"Default Timeline\" 4 s, chained 0"), std::string::npos) << text;
  EXPECT_NE(text.find("callback at 3 s: \"onCallback2\" -> root"), std::string::npos);
  EXPECT_NE(text.find("sound at 1 s: \"ccb/gem-0.wav\""), std::string::npos);
  EXPECT_NE(text.find("\nTimelineCallbackTestLayer\n"), std::string::npos);
  // The newlines on both sides pin whole lines: the root's name stands at the margin and its child
  // is indented by two spaces.
  EXPECT_NE(text.find("\n  CCLabelTTF member root \"helloLabel\"\n"), std::string::npos);
  EXPECT_NE(text.find("- fontSize (FloatScale) = 20 multiply-resolution"), std::string::npos);
  EXPECT_NE(text.find("~ seq 0 visible (Check): [0 s instant true]"), std::string::npos);
  EXPECT_NE(text.find("- touchEnabled (Check) [touch] = true"), std::string::npos);
}

}  // namespace
