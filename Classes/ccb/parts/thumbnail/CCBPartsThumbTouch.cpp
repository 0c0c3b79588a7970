// @file The touch rules the thumbnail tiles share.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"

#include <cmath>

#include "Classes/core/ScreenConst.h"
#include "engine/input/CCTouch.h"
#include "engine/scene/CCNode.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace ThumbTouch {

// Converts touches to design space, where y grows upward, and supplies the hit rectangle and the
// drag test; start and current points must both come from designPoint to be comparable.
CCPoint designPoint(CCTouch* touch) {
  const float height = ScreenConst::isTallScreen() ? ScreenConst::kDesignHeightTall : ScreenConst::kDesignHeightNormal;
  const CCPoint view = touch->getLocationInView();
  return CCPoint(view.x, height - view.y);
}

CCRect plateRect(CCNode* plate, float margin) {
  if (!plate) return CCRect();
  const CCPoint origin = plate->convertToWorldSpace(plate->getPosition());
  const CCSize& size = plate->getContentSize();
  // The origin moves by one margin and the size grows by two: a 100 by 120 plate at (50, 60) with
  // margin 4 gives (46, 56, 108, 128).
  return CCRect(origin.x - margin, origin.y - margin, size.width + 2 * margin, size.height + 2 * margin);
}

// Exactly 10 points is not yet a move: from (100, 100), (110, 100) gives false and (111, 100)
// true.
bool movedBeyond(const CCPoint& start, const CCPoint& point) {
  return std::fabs(point.x - start.x) > kMoveThreshold || std::fabs(point.y - start.y) > kMoveThreshold;
}

}  // namespace ThumbTouch
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
