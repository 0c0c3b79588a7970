// @file The guild-battle record list's pages: three matches a page, which match each row shows, where
// the rows go, and a row's texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"

namespace GvgRecordPages {

constexpr int kRowsPerPage = 3;
// Row i of a page has tag kFirstRowTag + i (the top row first); rows are made from the last tag down.
constexpr int kFirstRowTag = 2097136;
constexpr int kEmptyNoticeTag = 333;

// ⌈count / 3⌉, at least 1.
int pageCount(size_t count);
// Page 0 reads as page 1.
int startPage(int page);
// The match a row of a page shows; -1 when the page has none there.
int entryIndex(int page, int row, size_t count);
// The tags of the rows in the order they are made.
std::vector<int> creationTags();

struct RowsInput {
  std::vector<float> rowHeights;  // in creation order
  float pagerHeight { 0.0f };
  float scrollHeight { 0.0f };
  bool tallScreen { false };
};
struct RowsGeometry {
  std::vector<CCPoint> rowPositions;  // in creation order
  float childShift { 0.0f };          // every child of the part moves up by it
};
// Rows from (15, 20) up; the shift is the running y plus the pager's height less 78 % of the view,
// 16 more on screens not taller than 1.7.
RowsGeometry layoutRows(const RowsInput& input);

// "%02d/%02d %02d:%02d" of the battle time in Japan time, a space and the battle name.
std::string matchTimeText(const std::string& apiDate, const std::string& battleName);
std::string resultIcon(bool win);

}  // namespace GvgRecordPages
