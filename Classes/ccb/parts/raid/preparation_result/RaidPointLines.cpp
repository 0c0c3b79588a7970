// @file The lines of the raid-point popups.
#include "Classes/ccb/parts/raid/preparation_result/RaidPointLines.h"

#include <cstdio>

#include "Classes/core/LayoutUtil.h"
#include "engine/scene/CCLabelTTF.h"

namespace RaidPointLines {

// Writes numbers into popup labels and lays the labels out as one line. Numbers should be set
// before chain runs, since a label's width follows its text and each label is placed after the one
// before.
void setNumber(CCLabelTTF* label, int value) {
  if (!label) return;
  char text[128];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

void chain(CCNode* part, CCNode* line, std::initializer_list<CCNode*> labels) {
  CCNode* previous = nullptr;
  for (CCNode* label : labels) {
    // previous stays on the last label present, so a missing one leaves no gap.
    if (!label) continue;
    if (previous) LayoutUtil::concatView(previous, label, 0);
    previous = label;
  }
  if (part && line) LayoutUtil::centeringNode(part, line);
}

}  // namespace RaidPointLines
