// @file A compiled layout decoded as plain data: counting and comparing.
#include "engine/layout/CCBDocument.h"

#include <algorithm>

namespace engine {

// Counts the node records of a decoded layout and compares two layouts by value. The count walks
// the tree with its own stack of pointers, so a deep tree uses heap memory and not call stack. The
// comparisons nest: the document operator compares its vectors and root, vector equality calls the
// operators of the records inside, and node equality recurses through the children. Order counts
// at each level, so the same children in another order make two nodes unequal.
size_t CCBDocument::nodeCount() const {
  size_t count = 0;
  // The root goes in before the loop, so the result is at least 1; a root with two children, one
  // of which has a child, gives 4.
  std::vector<const CCBNodeRecord*> pending { &root };
  while (!pending.empty()) {
    const CCBNodeRecord* node = pending.back();
    pending.pop_back();
    ++count;
    for (const auto& child : node->children) pending.push_back(&child);
  }
  return count;
}

bool operator==(const CCBPropertyValue& a, const CCBPropertyValue& b) {
  // All slots are compared, also those the property's type does not use, so an unused slot must
  // keep its zero for two equal values to match. A NaN makes a value unequal even to itself.
  return std::equal(std::begin(a.floats), std::end(a.floats), std::begin(b.floats)) &&
         std::equal(std::begin(a.ints), std::end(a.ints), std::begin(b.ints)) &&
         std::equal(std::begin(a.strings), std::end(a.strings), std::begin(b.strings)) &&
         std::equal(std::begin(a.bytes), std::end(a.bytes), std::begin(b.bytes));
}

bool operator==(const CCBKeyframeRecord& a, const CCBKeyframeRecord& b) {
  return a.time == b.time && a.easing == b.easing && a.easingOption == b.easingOption && a.value == b.value;
}

bool operator==(const CCBAnimatedPropertyRecord& a, const CCBAnimatedPropertyRecord& b) {
  return a.name == b.name && a.type == b.type && a.keyframes == b.keyframes;
}

bool operator==(const CCBNodeSequenceRecord& a, const CCBNodeSequenceRecord& b) {
  return a.sequenceId == b.sequenceId && a.properties == b.properties;
}

bool operator==(const CCBPropertyRecord& a, const CCBPropertyRecord& b) {
  // Names are string-cache indices, so the same text cached at two different indices counts as
  // different.
  return a.type == b.type && a.name == b.name && a.platform == b.platform && a.extra == b.extra && a.value == b.value;
}

bool operator==(const CCBNodeRecord& a, const CCBNodeRecord& b) {
  return a.className == b.className && a.controllerName == b.controllerName && a.memberType == b.memberType &&
         a.memberName == b.memberName && a.sequences == b.sequences && a.properties == b.properties &&
         a.children == b.children;
}

bool operator==(const CCBCallbackRecord& a, const CCBCallbackRecord& b) {
  return a.time == b.time && a.selector == b.selector && a.target == b.target;
}

bool operator==(const CCBSoundRecord& a, const CCBSoundRecord& b) {
  return a.time == b.time && a.file == b.file && a.pitch == b.pitch && a.pan == b.pan && a.gain == b.gain;
}

bool operator==(const CCBSequenceRecord& a, const CCBSequenceRecord& b) {
  return a.duration == b.duration && a.name == b.name && a.sequenceId == b.sequenceId &&
         a.chainedSequenceId == b.chainedSequenceId && a.callbacks == b.callbacks && a.sounds == b.sounds;
}

bool operator==(const CCBDocument& a, const CCBDocument& b) {
  return a.jsControlled == b.jsControlled && a.strings == b.strings && a.sequences == b.sequences &&
         a.autoPlaySequenceId == b.autoPlaySequenceId && a.root == b.root;
}

}  // namespace engine
