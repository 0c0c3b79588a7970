// @file The long-press rule of the mini room's thumbnails.
#include "Classes/ccb/parts/miniVoth/VothLongPress.h"

#include <cmath>

void VothLongPress::begin(const CCPoint& point) {
  m_touching = true;
  m_start = point;
}

void VothLongPress::move(const CCPoint& point) {
  // A distance of exactly 10 points still counts as holding still.
  if (std::fabs(point.x - m_start.x) > kDriftLimit || std::fabs(point.y - m_start.y) > kDriftLimit) m_moved = true;
}

bool VothLongPress::check() {
  if (m_moved || !m_touching) {
    m_moved = false;
    return false;
  }
  m_longPressed = true;
  return true;
}

bool VothLongPress::takeTap() {
  if (!m_longPressed) return true;
  // Clearing the flag here limits the effect to one tap: the first after a long press is
  // swallowed, the next counts.
  m_longPressed = false;
  return false;
}
