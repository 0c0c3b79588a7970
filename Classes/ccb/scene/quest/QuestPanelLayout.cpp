// @file What the quest chapter panels share: the tall-screen lift of the skip button and the voice keyframe's name.
#include "Classes/ccb/scene/quest/QuestPanelLayout.h"

#include <cstring>

#include "Classes/core/ScreenConst.h"
#include "engine/scene/CCNode.h"

namespace QuestPanelLayout {

void raiseOnTallScreen(CCNode* node) {
  if (!node || !ScreenConst::isTallScreen()) return;
  node->setPositionY(node->getPositionY() + kTallSkipLift);
}

bool isTitleVoiceCallback(const char* name) {
  return name && (std::strcmp(name, "titleVoiceCallback") == 0 || std::strcmp(name, "titleVoiceCallback:") == 0);
}

}  // namespace QuestPanelLayout
