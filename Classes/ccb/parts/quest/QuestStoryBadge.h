// @file The story badge of the chapter panels: shown or hidden, looping when shown with animation.
#pragma once

class CCNode;

namespace QuestStoryBadge {

// Sets the badge's visibility and, unless `noAnimation`, runs its layout's "loop" timeline.
void show(CCNode* badge, bool show, bool noAnimation);

}  // namespace QuestStoryBadge
