// @file The paging of the circle's activity log.
#include "Classes/ccb/parts/wish/WishGuildLogPager.h"

#include <algorithm>

// Holds the loaded log rows oldest first and keeps the offset of the page last requested.
// wantsNextPage decides whether a release should load more, nextPage marks the load as running and
// gives the offset, and nextPageAnswered ends it and puts the older rows in front.
int WishGuildLogPager::firstPage() {
  loadingMore_ = false;
  offset_ = 0;
  return offset_;
}

void WishGuildLogPager::takePage(std::vector<Work::WishGuildMemberHistory>& page) {
  // The server sends the newest first; the list shows the newest lowest.
  std::reverse(page.begin(), page.end());
  // A full page leaves the end open: 20 rows in pages of 10 take a third, empty page to set this.
  if (static_cast<int>(page.size()) < pageSize_) lastPage_ = true;
}

void WishGuildLogPager::firstPageAnswered(std::vector<Work::WishGuildMemberHistory> page) {
  takePage(page);
  rows_ = std::move(page);
}

bool WishGuildLogPager::wantsNextPage(const Pull& pull) const {
  if (lastPage_ || loadingMore_ || !pull.partVisible) return false;
  if (static_cast<float>(rows_.size()) * kRowHeight < pull.partHeight) return false;
  return pull.offsetY > pull.thresholdY;
}

int WishGuildLogPager::nextPage(float offsetY) {
  savedY_ = offsetY;
  offset_ += pageSize_;
  loadingMore_ = true;
  return offset_;
}

bool WishGuildLogPager::nextPageAnswered(std::vector<Work::WishGuildMemberHistory> page, float* scrollY) {
  loadingMore_ = false;
  takePage(page);
  if (page.empty()) {
    savedY_ = 0.0f;
    return false;
  }
  const float grown = static_cast<float>(page.size()) * kRowHeight;
  rows_.insert(rows_.begin(), page.begin(), page.end());
  // With savedY_ at 10 and ten new rows of 76, the offset becomes 10 - 760 = -750.
  if (scrollY) *scrollY = savedY_ - grown;
  return true;
}
