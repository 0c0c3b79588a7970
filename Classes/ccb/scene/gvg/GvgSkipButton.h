// @file The skip button of the guild battle's combo and resonance scenes.
#pragma once

class CCControlButton;
class CCSprite;

namespace GvgSkipButton {

// How far the button goes down on a tall screen (points).
constexpr float kTallScreenDrop = 52.0f;

// Visible and enabled; on a tall screen the button goes down and the sprite takes its new Y.
void prepare(CCControlButton* button, CCSprite* sprite);

}  // namespace GvgSkipButton
