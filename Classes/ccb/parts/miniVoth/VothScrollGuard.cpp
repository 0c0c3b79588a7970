// @file The lists' scroll guard.
#include "Classes/ccb/parts/miniVoth/VothScrollGuard.h"

#include <cmath>

void VothScrollGuard::scrolled(float offsetY) {
  if (m_tracking && std::fabs(offsetY - m_startY) > kMoveLimit) m_moved = true;
}
