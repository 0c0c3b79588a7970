// @file The touch rules the thumbnail tiles share: their own design-space point of a touch, the
// plate they are hit on, and the move threshold.
#pragma once

#include "engine/base/CCGeometry.h"

class CCNode;
class CCTouch;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace ThumbTouch {

// A touch that travels more than this from its start (on either axis) has moved.
constexpr float kMoveThreshold = 10;
// Holding a tile this long is a long press.
constexpr float kLongPressSeconds = 0.7f;
// The card tiles are hit on their plate grown by this much on every side.
constexpr float kCardTileMargin = 4;

// The touch in design space: y = H − y of the view, H 480 or 544 on a tall screen.
CCPoint designPoint(CCTouch* touch);
// The plate's rectangle: its own position converted to world space by the plate, its content
// size, grown by `margin` on every side. Empty for a null plate.
CCRect plateRect(CCNode* plate, float margin);
bool movedBeyond(const CCPoint& start, const CCPoint& point);

}  // namespace ThumbTouch
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
