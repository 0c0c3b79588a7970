// @file The story badge of the chapter panels.
#include "Classes/ccb/parts/quest/QuestStoryBadge.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCNode.h"

namespace QuestStoryBadge {

void show(CCNode* badge, bool show, bool noAnimation) {
  if (!badge) return;
  badge->setVisible(show);
  if (noAnimation) return;
  auto* timelines = dynamic_cast<CCBAnimationManager*>(badge->getUserObject());
  if (timelines && timelines->hasSequenceNamed("loop")) timelines->runAnimationsForSequenceNamed("loop");
}

}  // namespace QuestStoryBadge
