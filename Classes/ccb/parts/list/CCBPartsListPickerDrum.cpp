// @file The drum of the list pickers: rows, focus and snapping.
#include "Classes/ccb/parts/list/CCBPartsListPickerDrum.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CCScrollView.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

// Turns a scroll view's content offset into a focused row and pulls a released drum onto it.
// layOutRows sizes the content and schedules the update; each frame then measures the speed, waits
// while the drum is dragged or fast, and otherwise steps towards the nearest row. The drum finds
// its scroll view through its parent, so it has to be in place there before the rows are laid out.
// Subclasses add the row nodes, tagged by index, and hook in through afterUpdate.
int CCBPartsListPickerDrum::focusIndexAt(float offsetY, float minOffsetY, float rowHeight, int rowCount) {
  if (rowCount <= 0 || rowHeight <= 0) return 0;
  // With rows of 44, an offset 100 above the lowest gives 2.27 and row 2; 110 above gives exactly
  // 2.5 and rounds to row 3.
  const int index = static_cast<int>(std::floor((offsetY - minOffsetY) / rowHeight + 0.5f));
  return std::max(0, std::min(rowCount - 1, index));
}

float CCBPartsListPickerDrum::snapStep(float y, float target) {
  // From 20 points away the distance shrinks to 12, 7.2, 4.32, 2.59 and 1.56, then lands. Without
  // this the steps would only keep getting smaller.
  if (std::fabs(target - y) <= kSnapLand) return target;
  return y + (target - y) * kSnapShare;
}

CCScrollView* CCBPartsListPickerDrum::getScrollView() const { return dynamic_cast<CCScrollView*>(getParent()); }

void CCBPartsListPickerDrum::layOutRows(int count, float rowHeight) {
  // The rows of an earlier list go; other children of the layout stay.
  for (int i = 0; i < m_rowCount; ++i) removeChildByTag(i, true);
  // Overwritten only after the removal above, which needs the old count to find the earlier rows.
  m_rowCount = count;
  m_rowHeight = rowHeight;
  m_hasLastY = false;
  m_snapping = false;
  scheduleUpdate();
  CCScrollView* view = getScrollView();
  const float viewHeight = view ? view->getViewSize().height : getContentSize().height;
  const float width = view ? view->getViewSize().width : getContentSize().width;
  // One view height plus the rows after the first lets both the first and last row reach the
  // middle: 5 rows of 44 in a view of 200 make 376.
  const CCSize size(width, viewHeight + rowHeight * static_cast<float>(std::max(0, count - 1)));
  if (view) {
    view->setContentSize(size);
    view->setContentOffset(view->minContainerOffset(), false);
  } else {
    setContentSize(size);
  }
}

CCPoint CCBPartsListPickerDrum::rowCentre(int index) const {
  CCScrollView* view = getScrollView();
  const float viewHeight = view ? view->getViewSize().height : 0;
  const CCSize& size = getContentSize();
  // In that example row 0 is centred at 376 - 100 = 276 and row 4 at 100, half a view from either
  // end.
  return CCPoint(size.width / 2, size.height - viewHeight / 2 - m_rowHeight * static_cast<float>(index));
}

void CCBPartsListPickerDrum::setContentIndexOffset(int index) {
  CCScrollView* view = getScrollView();
  if (!view) return;
  CCPoint offset = view->getContentOffset();
  offset.y = view->minContainerOffset().y + m_rowHeight * static_cast<float>(index);
  view->setContentOffset(offset, false);
  // Forgets the last position, so the jump is not taken for speed in the next frame.
  m_hasLastY = false;
}

int CCBPartsListPickerDrum::currentFocusIndex() const {
  CCScrollView* view = getScrollView();
  if (!view) return 0;
  return focusIndexAt(view->getContentOffset().y, view->minContainerOffset().y, m_rowHeight, m_rowCount);
}

void CCBPartsListPickerDrum::update(float /*dt*/) {
  CCScrollView* view = getScrollView();
  if (!view || m_rowCount <= 0) return afterUpdate();
  const float y = view->getContentOffset().y;
  const float speed = m_hasLastY ? std::fabs(y - m_lastY) : 0;
  m_lastY = y;
  m_hasLastY = true;
  if (view->isDragging()) {
    m_snapping = false;
    return afterUpdate();
  }
  const float target = view->minContainerOffset().y + m_rowHeight * static_cast<float>(currentFocusIndex());
  // The speed matters only for starting a snap; once begun, it runs on until it lands or a drag
  // interrupts it.
  if (!m_snapping && (speed > kSnapSpeed || y == target)) return afterUpdate();
  m_snapping = true;
  // Otherwise the view's own deceleration would go on moving the content against the snap.
  view->stopDeceleration();
  const float next = snapStep(y, target);
  view->setContentOffset(CCPoint(view->getContentOffset().x, next), false);
  // Records the snap's own step, so the next frame does not measure it as movement.
  m_lastY = next;
  // The exact comparison works because snapStep returns the target itself when it lands.
  if (next == target) m_snapping = false;
  afterUpdate();
}

void CCBPartsListPickerDrum::onExit() {
  unscheduleUpdate();
  CCLayer::onExit();
}

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
