// @file The guild search list's decisions that need no scene: pages, table cells, ranks, the
// grade filter's choices and the guild cell's geometry.
#pragma once

#include <vector>

#include "data/master/event/MEventGrade.h"
#include "engine/base/CCGeometry.h"

namespace GuildSearchRules {

constexpr int kGuildsPerPage = 10;

// The pager's state: the current page (from 1) and the page count.
struct Pages {
  int current { 0 };
  int count { 0 };
};

// The pages after an answer of `total` guilds asked for at `offset`: count = ceil(total / 10),
// current = offset / 10 + 1 at most the count; a total of 0 (or less) leaves `pages` as it was.
Pages pagesAfterAnswer(Pages pages, int total, int offset);
// The offset of a page (from 1).
int offsetOfPage(int page);

// Table cells: one per guild and the pager's; none without guilds.
int cellCount(size_t guilds);
// The last cell (the pager) is 30 high; guild cells 168 plus 9 for the first row, 6 for others.
float cellHeight(int index, int count);
// The rank a ranking row shows.
int rankOf(int page, int index);

// The grades sorted by id, highest first.
std::vector<MEventGrade> sortGrades(std::vector<MEventGrade> grades);
// The filter row showing `gradeId`; the first when none matches.
int gradeRow(const std::vector<MEventGrade>& sorted, int gradeId);
// The grade id the request carries: a stored id below 1 becomes the first grade's (0 without grades).
int effectiveGradeId(const std::vector<MEventGrade>& sorted, int storedId);

// The guild cell's geometry for its kind (all kinds show the power and button rows).
struct CellGeometry {
  CCSize size;
  CCPoint titlePosition;
  CCPoint commentPosition;
  CCPoint buttonPosition;
  bool showRank { false };
  float lift { 0 };  // how far the cell moves up: its height above 125
};
// Kinds: 0 search result, 1 ranking result, 2 own application, 3 received invitation.
CellGeometry cellGeometry(int kind, int rank);

}  // namespace GuildSearchRules
