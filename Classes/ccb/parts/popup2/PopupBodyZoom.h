// @file The zooms of the light popups' bodies: in from nothing with a small overshoot, and out.
#pragma once

class CCFiniteTimeAction;
class CCNode;

namespace PopupBodyZoom {

constexpr float kOvershootScale = 1.025f;
constexpr float kShowStepTime = 0.1f;
constexpr float kCloseTime = 0.12f;

// From scale 0 to 1.025 in 0.1 s and to 1.0 in 0.1 s, then `end`.
void show(CCNode* body, CCFiniteTimeAction* end);
// At 1.025 at once and to 0 in 0.12 s, then `end`.
void close(CCNode* body, CCFiniteTimeAction* end);

}  // namespace PopupBodyZoom
