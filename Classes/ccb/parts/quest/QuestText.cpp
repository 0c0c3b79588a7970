// @file Small text helpers of the quest parts.
#include "Classes/ccb/parts/quest/QuestText.h"

#include <cstdarg>
#include <cstdio>

#include "engine/scene/CCLabelTTF.h"

namespace QuestText {

// Formats short texts, fills labels and lines nodes up, keeping no state.
std::string format(const char* pattern, ...) {
  char text[256];
  va_list args;
  va_start(args, pattern);
  // Longer output is cut to 255 bytes plus the terminator.
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void placeAfter(CCNode* label, CCNode* before, float gap) {
  if (!label || !before) return;
  // A right edge at 120 and a gap of 8 give x 128, in parent coordinates.
  label->setPositionX(before->boundingBox().getMaxX() + gap);
}

}  // namespace QuestText
