// @file Reading a 2,000-node layout from bytes (and its parts: the checking pass, the whole document),
// against decoding the same bytes with the primitives alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRatios.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBDecoder.h"
#include "engine/layout/CCBDocumentParser.h"
#include "engine/layout/CCBDocumentWriter.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"

namespace {

// The two counts fix the size of the layout and so the work of each benchmark here. Each group has
// 25 plain nodes and 24 sprites, and the whole layout carries 12,881 regular properties: 1 on the
// root, 4 on each group, 6 on each plain leaf and 7 on each sprite.
constexpr int kGroups = 40;
constexpr int kPerGroup = 49;  // 1 root + 40 groups + 40 × 49 leaves = 2,001 nodes

// A string-cache index for a text, adding it on first use.
uint32_t intern(engine::CCBDocument& document, const std::string& text) {
  // A linear scan is enough, as makeLayout interns only fourteen distinct texts. Records keep the
  // returned index and not the text, so entries may be appended but never moved or removed.
  for (uint32_t i = 0; i < document.strings.size(); ++i) {
    if (document.strings[i] == text) return i;
  }
  document.strings.push_back(text);
  return static_cast<uint32_t>(document.strings.size() - 1);
}

void addProperty(engine::CCBDocument& d, engine::CCBNodeRecord& node, int type, const char* name,
                 std::vector<float> floats, std::vector<int64_t> ints = {}, std::vector<unsigned char> bytes = {}) {
  engine::CCBPropertyRecord property;
  property.type = static_cast<uint32_t>(type);
  property.name = intern(d, name);
  // The lists are copied into the leading slots of the value's arrays with no check of their
  // length, so a caller must not pass more than an array holds. The largest lists here are two
  // floats, one int and three bytes; slots that are not named keep their defaults.
  for (size_t i = 0; i < floats.size(); ++i) property.value.floats[i] = floats[i];
  for (size_t i = 0; i < ints.size(); ++i) property.value.ints[i] = ints[i];
  for (size_t i = 0; i < bytes.size(); ++i) property.value.bytes[i] = bytes[i];
  node.properties.push_back(property);
}

// Nodes with the common geometry, plus colour layers and sprites with their own values, and
// an animated position on every tenth leaf.
std::vector<unsigned char> makeLayout() {
  engine::CCBDocument d;
  intern(d, "");
  engine::CCBSequenceRecord sequence;
  sequence.duration = 2;
  sequence.name = intern(d, "Default Timeline");
  d.sequences.push_back(sequence);
  d.root.className = intern(d, "CCNode");
  addProperty(d, d.root, kCCBPropTypeSize, "contentSize", { 100, 100 }, { kCCBSizeTypePercent });
  for (int g = 0; g < kGroups; ++g) {
    engine::CCBNodeRecord group;
    group.className = intern(d, "CCLayerColor");
    addProperty(d, group, kCCBPropTypePosition, "position", { 10.5f * g, 20 }, { kCCBPositionTypePercent });
    addProperty(d, group, kCCBPropTypeSize, "contentSize", { 50, 50 }, { kCCBSizeTypePercent });
    addProperty(d, group, kCCBPropTypeColor3, "color", {}, {}, { 10, 20, 30 });
    addProperty(d, group, kCCBPropTypeByte, "opacity", {}, {}, { 200 });
    for (int i = 0; i < kPerGroup; ++i) {
      engine::CCBNodeRecord leaf;
      // Odd leaves are sprites and also get a colour below; even ones are plain nodes.
      leaf.className = intern(d, i % 2 ? "CCSprite" : "CCNode");
      addProperty(d, leaf, kCCBPropTypePosition, "position", { 1.25f * i, 3.5f * i }, { kCCBPositionTypeRelativeBottomLeft });
      addProperty(d, leaf, kCCBPropTypePoint, "anchorPoint", { 0.5f, 0.5f });
      addProperty(d, leaf, kCCBPropTypeScaleLock, "scale", { 1.5f, 1.5f }, { kCCBScaleTypeAbsolute });
      addProperty(d, leaf, kCCBPropTypeDegrees, "rotation", { 12.75f });
      addProperty(d, leaf, kCCBPropTypeInteger, "tag", {}, { i });
      addProperty(d, leaf, kCCBPropTypeCheck, "visible", {}, {}, { 1 });
      if (i % 2) addProperty(d, leaf, kCCBPropTypeColor3, "color", {}, {}, { 1, 2, 3 });
      // Leaves 0, 10, 20, 30 and 40 of each group are animated, 200 in all. Their two keyframes
      // share the linear easing, since the last is copied from the first, and the last falls at
      // time 2, the sequence's full duration.
      if (i % 10 == 0) {
        engine::CCBAnimatedPropertyRecord animated;
        animated.name = intern(d, "position");
        animated.type = kCCBPropTypePosition;
        engine::CCBKeyframeRecord first;
        first.easing = kCCBKeyframeEasingLinear;
        engine::CCBKeyframeRecord last = first;
        last.time = 2;
        last.value.floats[0] = 100;
        animated.keyframes = { first, last };
        leaf.sequences.push_back({ 0, { animated } });
      }
      // Added only once it is complete: push_back stores a copy, so a later change to the local
      // record would not reach the document. The same holds for the group below.
      group.children.push_back(leaf);
    }
    d.root.children.push_back(group);
  }
  return engine::CCBDocumentWriter::write(d);
}

const std::vector<unsigned char>& layout() {
  // Built on the first call and kept until exit, so the benchmarks decode the same bytes and may
  // hold references to them. main makes that first call through nodeCount, before a timed loop
  // starts.
  static const std::vector<unsigned char> bytes = makeLayout();
  return bytes;
}

size_t nodeCount() {
  // The count comes from a full parse on every call, so call it outside timed loops only.
  engine::CCBDocument document;
  std::string error;
  engine::CCBDocumentParser::parse(layout().data(), layout().size(), document, error);
  return document.nodeCount();
}

// Every field of a node record decoded with the primitives and dropped: the work no reader can
// avoid.
bool skimNode(engine::CCBDecoder& d, size_t strings) {
  // The decoder only moves forward, so the reads must follow the order of the format exactly; one
  // read left out would shift everything after it. The first failed read returns false, and the
  // callers pass that up without reading on.
  uint32_t value = 0;
  uint32_t memberType = 0;
  if (!d.readUInt(value) || !d.readUInt(memberType)) return false;
  // A member type other than 0 is followed by one more number; with 0 nothing is stored for it.
  if (memberType && !d.readUInt(value)) return false;
  uint32_t sequences = 0;
  if (!d.readUInt(sequences)) return false;
  engine::CCBPropertyValue scratch;
  for (uint32_t s = 0; s < sequences; ++s) {
    uint32_t properties = 0;
    if (!d.readUInt(value) || !d.readUInt(properties)) return false;
    for (uint32_t p = 0; p < properties; ++p) {
      uint32_t type = 0;
      uint32_t keyframes = 0;
      if (!d.readUInt(value) || !d.readUInt(type) || !d.readUInt(keyframes)) return false;
      for (uint32_t k = 0; k < keyframes; ++k) {
        float time = 0;
        uint32_t easing = 0;
        if (!d.readFloat(time) || !d.readUInt(easing)) return false;
        // An easing with an option has one extra float between the easing and the keyframe's
        // value. The time is no longer needed, so its variable takes it.
        if (CCBEasingHasOption(static_cast<int>(easing)) && !d.readFloat(time)) return false;
        float x = 0;
        // Two floats are the value of a position keyframe. This holds because position is the only
        // property that makeLayout animates; another animated type would need its own reads here.
        if (!d.readFloat(x) || !d.readFloat(x)) return false;
      }
    }
  }
  uint32_t regular = 0;
  uint32_t extra = 0;
  if (!d.readUInt(regular) || !d.readUInt(extra)) return false;
  // Both counts come first and then both kinds of property, in the same form, so one loop covers
  // them.
  for (uint32_t p = 0; p < regular + extra; ++p) {
    uint32_t type = 0;
    unsigned char platform = 0;
    if (!d.readUInt(type) || !d.readUInt(value) || !d.readByte(platform)) return false;
    // The value's size depends on its type, so the parser's own value reader is used, and its cost
    // is part of the floor.
    if (!engine::CCBDocumentParser::readValue(d, type, strings, scratch)) return false;
  }
  uint32_t children = 0;
  if (!d.readUInt(children)) return false;
  // Children follow their parent's properties, each with its whole subtree before the next
  // sibling. The recursion goes three levels deep here: root, group, leaf.
  for (uint32_t c = 0; c < children; ++c) {
    if (!skimNode(d, strings)) return false;
  }
  return true;
}

bool skim(const std::vector<unsigned char>& bytes) {
  engine::CCBDecoder d(bytes.data(), bytes.size());
  const unsigned char* magic = nullptr;
  uint32_t value = 0;
  bool flag = false;
  // The header is read but not compared with anything, since checking is not part of the floor.
  if (!d.readRaw(4, magic) || !d.readUInt(value) || !d.readBool(flag)) return false;
  uint32_t strings = 0;
  if (!d.readUInt(strings)) return false;
  std::string text;
  for (uint32_t i = 0; i < strings; ++i) {
    if (!d.readUtf8(text)) return false;
  }
  uint32_t sequences = 0;
  if (!d.readUInt(sequences)) return false;
  for (uint32_t s = 0; s < sequences; ++s) {
    float duration = 0;
    int32_t chained = 0;
    uint32_t callbacks = 0;
    uint32_t sounds = 0;
    if (!d.readFloat(duration) || !d.readUInt(value) || !d.readUInt(value) || !d.readSInt(chained)) return false;
    // Only empty callback and sound lists are accepted, because their entries are not decoded
    // here. If makeLayout gains any, they must be read at this point or the floor benchmark
    // reports an error.
    if (!d.readUInt(callbacks) || callbacks != 0 || !d.readUInt(sounds) || sounds != 0) return false;
  }
  int32_t autoPlay = 0;
  // The auto-play number stands between the sequences and the root node, so it has to be read
  // first.
  return d.readSInt(autoPlay) && skimNode(d, strings);
}

// The floor: the reader's own decoder, the fastest decoding there is, over every field.
void BM_PrimitiveDecodingOnly(benchmark::State& state) {
  const auto& bytes = layout();
  bool decoded = true;
  for (auto _ : state) {
    // skim stands on the left so that it runs in every iteration. The other way round, one failure
    // would short-circuit the rest and the loop would time nothing.
    decoded = skim(bytes) && decoded;
    benchmark::DoNotOptimize(decoded);
  }
  // A run marked with an error is not recorded by the reporter, so the ratios that use this floor
  // drop out of the closing line.
  if (!decoded) state.SkipWithError("the floor did not decode the layout");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodeCount()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PrimitiveDecodingOnly);

void BM_ParseDocument(benchmark::State& state) {
  const auto& bytes = layout();
  for (auto _ : state) {
    // The document is made anew in each iteration, so building and freeing its records counts
    // towards the time.
    engine::CCBDocument document;
    std::string error;
    benchmark::DoNotOptimize(engine::CCBDocumentParser::parse(bytes.data(), bytes.size(), document, error));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodeCount()));
}
BENCHMARK(BM_ParseDocument);

// The reader's checking pass alone: every check, nothing kept.
void BM_ValidateDocument(benchmark::State& state) {
  const auto& bytes = layout();
  bool valid = true;
  for (auto _ : state) {
    std::string error;
    // The call comes first for the same reason as in the floor: it must run even after a failure.
    valid = engine::CCBDocumentParser::validate(bytes.data(), bytes.size(), error) && valid;
    benchmark::DoNotOptimize(valid);
  }
  if (!valid) state.SkipWithError("the layout did not pass the checks");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodeCount()));
}
BENCHMARK(BM_ValidateDocument);

void BM_ReadNodeGraph(benchmark::State& state) {
  // Logging, the view and the loader library are set up once, ahead of the loop, and stay out of
  // the time.
  engine::LogRecorder::getInstance()->setEcho(false);
  CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
  const auto& bytes = layout();
  for (auto _ : state) {
    // A new reader for every pass, so its construction is timed together with the reading.
    auto* reader = new CCBReader(library);
    CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
    // Freeing the nodes is no part of reading them.
    state.PauseTiming();
    if (!root) state.SkipWithError("the layout did not read");
    reader->release();
    // Emptying the pool in each pass keeps autoreleased nodes from piling up over the iterations.
    // It comes after the check of root, which may be gone once the pool is cleared.
    CCAutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodeCount()));
}
BENCHMARK(BM_ReadNodeGraph)->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark names in the lists must match the function names exactly, because times are looked
// up by name and an entry without a time is left out. All three ratios are speeds, floor time over
// measured time: a floor of 2 ms against a reader of 8 ms prints 0.250.
int main(int argc, char** argv) {
  const double nodes = static_cast<double>(nodeCount());
  // The reader's node rate as a share of the floor's.
  return bench::runWithRatios(argc, argv,
                              { { "read_node_rate_vs_decoding_floor", "BM_ReadNodeGraph", "BM_PrimitiveDecodingOnly", true },
                                { "parse_node_rate_vs_decoding_floor", "BM_ParseDocument", "BM_PrimitiveDecodingOnly", true },
                                { "validate_node_rate_vs_decoding_floor", "BM_ValidateDocument", "BM_PrimitiveDecodingOnly", true } },
                              { { "read_nodes", "BM_ReadNodeGraph", nodes }, { "floor_nodes", "BM_PrimitiveDecodingOnly", nodes } });
}
