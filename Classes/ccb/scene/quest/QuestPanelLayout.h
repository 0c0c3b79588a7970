// @file What the quest chapter panels share: the tall-screen lift of the skip button and the voice keyframe's name.
#pragma once

class CCNode;

namespace QuestPanelLayout {

// How far the skip button moves up on a tall screen (points).
constexpr float kTallSkipLift = 32.0f;

// Moves the node up by kTallSkipLift on a tall screen; nothing for null or another screen.
void raiseOnTallScreen(CCNode* node);
// Whether a timeline callback name is the title voice's keyframe ("titleVoiceCallback", with or
// without the trailing ":").
bool isTitleVoiceCallback(const char* name);

}  // namespace QuestPanelLayout
