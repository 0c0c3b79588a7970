// @file The guild-battle record list's pages and rows.
#include "Classes/ccb/parts/gvg/GvgRecordPages.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"

namespace GvgRecordPages {

namespace {
// Works out, without keeping state, how many pages a record list has, which match each row shows
// and where the rows go. Rows are made bottom first, so creationTags and the heights given to
// layoutRows have to follow the same order.
constexpr float kRowX = 15.0f;
constexpr float kFirstRowY = 20.0f;
constexpr float kViewShare = 0.78f;
constexpr float kShortScreenShift = 16.0f;
}

int pageCount(size_t count) {
  // Rounds up: 7 matches give (7 + 2) / 3 = 3 pages, while 0 gives 0, raised to 1 below.
  const int pages = static_cast<int>((count + kRowsPerPage - 1) / kRowsPerPage);
  return std::max(1, pages);
}

int startPage(int page) { return page == 0 ? 1 : page; }

int entryIndex(int page, int row, size_t count) {
  if (page < 1 || row < 0 || row >= kRowsPerPage) return -1;
  // Page 2, row 1 is index 4, which exists with 5 matches but gives -1 with 4.
  const int index = (page - 1) * kRowsPerPage + row;
  return static_cast<size_t>(index) < count ? index : -1;
}

std::vector<int> creationTags() {
  std::vector<int> tags;
  for (int row = kRowsPerPage - 1; row >= 0; --row) tags.push_back(kFirstRowTag + row);
  return tags;
}

RowsGeometry layoutRows(const RowsInput& input) {
  RowsGeometry out;
  float y = kFirstRowY;
  for (float height : input.rowHeights) {
    out.rowPositions.emplace_back(kRowX, y);
    y += height;
  }
  // With three rows of 100, a pager of 50 and a view of 400, y goes from 320 to 320 + 50 - 312 =
  // 58, or 74 on a shorter screen.
  y += input.pagerHeight - kViewShare * input.scrollHeight;
  if (!input.tallScreen) y += kShortScreenShift;
  out.childShift = y;
  return out;
}

std::string matchTimeText(const std::string& apiDate, const std::string& battleName) {
  return ZelvothTime::getMinTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(apiDate.c_str())) + " " + battleName;
}

std::string resultIcon(bool win) { return win ? "ui_pvp_icon_win.png" : "ui_pvp_icon_lose.png"; }

}  // namespace GvgRecordPages
