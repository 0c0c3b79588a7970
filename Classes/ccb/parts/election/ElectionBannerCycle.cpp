// @file The banner strip's turning.
#include "Classes/ccb/parts/election/ElectionBannerCycle.h"

// Adds up frame time until a banner turn is due; setPage ignores pages out of range and otherwise
// restarts the wait.
void ElectionBannerCycle::setPage(int page) {
  if (page < 0 || page >= m_banners) return;
  m_page = page;
  m_elapsed = 0.0f;
}

int ElectionBannerCycle::step(float seconds, bool scrolling) {
  if (!turns()) return -1;
  m_elapsed += seconds;
  if (m_elapsed < kIntervalSeconds) return -1;
  m_elapsed = 0.0f;
  if (scrolling) return -1;
  m_page = (m_page + 1) % m_banners;
  return m_page;
}
