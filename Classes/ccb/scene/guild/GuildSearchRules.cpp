// @file The guild search list's decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildSearchRules.h"

#include <algorithm>
#include <utility>

#include "data/work/EventDataWork.h"

namespace GuildSearchRules {

namespace {
constexpr float kPagerCellHeight = 30;
constexpr float kFirstRowGap = 9;
constexpr float kRowGap = 6;
constexpr float kCellWidth = 285;
constexpr float kCellBaseHeight = 125;
constexpr float kPowerRowHeight = 15;
constexpr float kButtonRowHeight = 28;
constexpr float kRankShift = 56;
}  // namespace

// With 25 guilds and offset 20 the count is (25 + 9) / 10 = 3 and the current page 20 / 10 + 1 =
// 3. Offset 40 would give page 5 and is cut to 3; a negative offset counts as 0, page 1.
Pages pagesAfterAnswer(Pages pages, int total, int offset) {
  if (total <= 0) return pages;
  pages.count = (total + kGuildsPerPage - 1) / kGuildsPerPage;
  pages.current = std::min(std::max(offset, 0) / kGuildsPerPage + 1, pages.count);
  return pages;
}

// The inverse of the page calculation above: page 3 starts at 20, and page 0 or below gives 0, not
// a negative offset.
int offsetOfPage(int page) { return std::max(page - 1, 0) * kGuildsPerPage; }

int cellCount(size_t guilds) { return guilds == 0 ? 0 : static_cast<int>(guilds) + 1; }

// The pager test comes first and relies on `count` including the pager's cell, as cellCount()
// returns it. For 10 guilds count is 11: row 0 is 177 high, rows 1 to 9 are 174 and row 10 is 30.
float cellHeight(int index, int count) {
  if (index == count - 1) return kPagerCellHeight;
  const float guildCell = kCellBaseHeight + kPowerRowHeight + kButtonRowHeight;
  return guildCell + (index == 0 ? kFirstRowGap : kRowGap);
}

// Ranks continue across pages: the first row of page 2 is 10 + 0 + 1 = 11.
int rankOf(int page, int index) { return (page - 1) * kGuildsPerPage + index + 1; }

std::vector<MEventGrade> sortGrades(std::vector<MEventGrade> grades) {
  return Data::EventDataWork::sortGradesHighestFirst(std::move(grades));
}

// Row 0 is also the answer for an empty list, so it does not prove that a row exists.
int gradeRow(const std::vector<MEventGrade>& sorted, int gradeId) {
  for (size_t row = 0; row < sorted.size(); ++row) {
    if (sorted[row].gradeId == gradeId) return static_cast<int>(row);
  }
  return 0;
}

// Expects the list from sortGrades(), whose first entry is the highest grade. A stored id of 1 or
// more is returned even if no grade has it.
int effectiveGradeId(const std::vector<MEventGrade>& sorted, int storedId) {
  const int stored = std::max(storedId, 0);
  if (stored >= 1 || sorted.empty()) return stored;
  return sorted.front().gradeId;
}

// Kinds 0 to 3 give a height of 125 + 15 + 28 = 168, a lift of 43, the comment at y -11 and the
// buttons at y -36. Another kind stays at 125 with no lift. A ranking cell with a rank above 0
// moves its title from x 83 to 139 to make room.
CellGeometry cellGeometry(int kind, int rank) {
  CellGeometry geometry;
  const bool withRows = kind >= 0 && kind <= 3;
  const float power = withRows ? kPowerRowHeight : 0;
  const float buttons = withRows ? kButtonRowHeight : 0;
  geometry.size = CCSize(kCellWidth, kCellBaseHeight + power + buttons);
  geometry.showRank = kind == 1 && rank > 0;
  geometry.titlePosition = CCPoint(83 + (geometry.showRank ? kRankShift : 0), 107);
  geometry.commentPosition = CCPoint(0, 4 - power);
  geometry.buttonPosition = CCPoint(0, -21 - power);
  geometry.lift = geometry.size.height - kCellBaseHeight;
  return geometry;
}

}  // namespace GuildSearchRules
