// @file The paging of the circle's activity log: the first page, the next page when the list is
// pulled past its threshold, and the last page once a page comes short.
#pragma once

#include <vector>

#include "Classes/Work/WishRecords.h"

class WishGuildLogPager {
 public:
  static constexpr int kDefaultPageSize = 10;
  static constexpr float kRowHeight = 76.0f;

  explicit WishGuildLogPager(int pageSize = kDefaultPageSize) : pageSize_(pageSize > 0 ? pageSize : kDefaultPageSize) {}

  // Starts over: the offset to request for the first page (0).
  int firstPage();
  // The first page's answer: the rows to show, oldest first.
  void firstPageAnswered(std::vector<Work::WishGuildMemberHistory> page);

  // What the list looks like when the tap listener is released.
  struct Pull {
    bool partVisible { false };
    float partHeight { 0.0f };
    float offsetY { 0.0f };
    float thresholdY { 0.0f };
  };
  // True when the release asks for the next page: the list fills the part, the part is shown, the
  // last page has not come, no page is loading, and the list is pulled above the threshold.
  bool wantsNextPage(const Pull& pull) const;
  // Starts the next page from the pulled offset y: the offset to request.
  int nextPage(float offsetY);
  // The next page's answer: false for an empty page; otherwise the page goes before the rows
  // shown and `scrollY` gets the offset y that keeps the shown rows in place.
  bool nextPageAnswered(std::vector<Work::WishGuildMemberHistory> page, float* scrollY);

  const std::vector<Work::WishGuildMemberHistory>& rows() const { return rows_; }
  bool lastPage() const { return lastPage_; }
  bool loadingMore() const { return loadingMore_; }
  int offset() const { return offset_; }

 private:
  void takePage(std::vector<Work::WishGuildMemberHistory>& page);

  int pageSize_;
  int offset_ { 0 };
  bool loadingMore_ { false };
  bool lastPage_ { false };
  float savedY_ { 0.0f };
  std::vector<Work::WishGuildMemberHistory> rows_;
};
