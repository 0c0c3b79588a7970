// @file The banner strip's turning: one page every 5 seconds, wrapping, never while a scroll runs or with a single banner.
#pragma once

class ElectionBannerCycle {
 public:
  static constexpr float kIntervalSeconds = 5.0f;
  static constexpr float kMoveSeconds = 0.3f;

  explicit ElectionBannerCycle(int banners = 0) : m_banners(banners) {}

  // More than one banner turns (and shows the pager).
  bool turns() const { return m_banners > 1; }
  int page() const { return m_page; }
  // After the player scrolled the strip to a page.
  void setPage(int page);
  // Passes time; answers the page to move to when a turn is due, else -1. A turn that falls
  // while a scroll is in progress is skipped and the wait starts again.
  int step(float seconds, bool scrolling);

 private:
  int m_banners { 0 };
  int m_page { 0 };
  float m_elapsed { 0.0f };
};
