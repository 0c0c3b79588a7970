// @file The election lists' rules.
#include "Classes/ccb/parts/election/ElectionListRules.h"

#include <algorithm>
#include <cstring>

namespace ElectionListRules {

namespace {

using ElectionCommon::ElectionCellCharacter;

// Orders, filters and cuts the election's character rows without changing the caller's list, as
// each function returns a new one. The sort number ties the pieces together: it indexes these
// labels, picks the comparison in sortCharacters and picks the attribute in filterAttribute, so
// the three must stay in step. Paging is a separate step, done on rows already sorted.
constexpr const char* kSortLabels[kSortCount] = {
  "50音順(昇順)", "50音順(降順)", "急上昇順", "親愛度順", "リリィ", "ローズ", "サンフラワー",
};

bool phoneticBefore(const ElectionCellCharacter& a, const ElectionCellCharacter& b) {
  return std::strcmp(a.character.phoneticName, b.character.phoneticName) < 0;
}

// Larger first; equal values go to the lower rank number.
template <typename Value>
void sortDescending(std::vector<ElectionCellCharacter>& rows, Value value) {
  // Values 30, 50, 30 with ranks 4, 9, 2 come out as 50 (rank 9), 30 (rank 2), 30 (rank 4).
  std::stable_sort(rows.begin(), rows.end(), [&](const ElectionCellCharacter& a, const ElectionCellCharacter& b) {
    if (value(a) != value(b)) return value(a) > value(b);
    return a.rank < b.rank;
  });
}

// 0 stands for no filter; the other numbers are the attributes that
// ElectionCharaIcon::attributeFrame uses.
int filterAttribute(int sort) {
  switch (sort) {
    case ElectionCommon::kSortLily: return 2;
    case ElectionCommon::kSortRose: return 1;
    case ElectionCommon::kSortSunflower: return 3;
    default: return 0;
  }
}

}  // namespace

const char* sortLabel(int sort) { return sort >= 0 && sort < kSortCount ? kSortLabels[sort] : ""; }

std::vector<ElectionCellCharacter> sortCharacters(std::vector<ElectionCellCharacter> rows, int sort) {
  switch (sort) {
    case ElectionCommon::kSortPhoneticAscending:
    case ElectionCommon::kSortLily:
    case ElectionCommon::kSortRose:
    case ElectionCommon::kSortSunflower:
      std::stable_sort(rows.begin(), rows.end(), phoneticBefore);
      break;
    case ElectionCommon::kSortPhoneticDescending:
      // Swaps the arguments instead of negating the result: a negated comparison would be true for
      // equal names, which stable_sort doesn't allow.
      std::stable_sort(rows.begin(), rows.end(),
                       [](const ElectionCellCharacter& a, const ElectionCellCharacter& b) { return phoneticBefore(b, a); });
      break;
    case ElectionCommon::kSortUpPoint:
      sortDescending(rows, [](const ElectionCellCharacter& row) { return row.upPoint; });
      break;
    case ElectionCommon::kSortBelovedPoint:
      sortDescending(rows, [](const ElectionCellCharacter& row) { return row.belovedPointSum; });
      break;
    default:
      return rows;
  }
  const int attribute = filterAttribute(sort);
  if (attribute == 0) return rows;
  // remove_if keeps the order of the rows that stay, so the phonetic sort above still holds.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [attribute](const ElectionCellCharacter& row) { return row.character.attribute != attribute; }),
             rows.end());
  return rows;
}

// Rounds up: 20 rows give 29 / 10 = 2 pages, 21 rows give 30 / 10 = 3.
int pageCount(int rows) { return rows <= 0 ? 0 : (rows + kRowsPerPage - 1) / kRowsPerPage; }

std::vector<ElectionCellCharacter> pageRows(const std::vector<ElectionCellCharacter>& rows, int page) {
  // Must precede the cast below, where page 0 would become a huge unsigned number.
  if (page < 1) return {};
  const size_t first = static_cast<size_t>(page - 1) * kRowsPerPage;
  if (first >= rows.size()) return {};
  // The last page may be short: page 3 of 23 rows runs from index 20 up to 23, three rows.
  const size_t last = std::min(rows.size(), first + kRowsPerPage);
  return { rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(last) };
}

int getChangerank(int rank, int before) {
  if (rank > before) return kChangeDown;
  if (rank < before) return kChangeUp;
  return kChangeStay;
}

std::vector<ElectionCellCharacter> overallRows(const std::vector<ElectionCellCharacter>& rows) {
  std::vector<ElectionCellCharacter> shown;
  // Indexes 3 to 19, so at most 17 rows; three rows or fewer give an empty list.
  for (size_t i = kPodiumRows; i < rows.size() && i < static_cast<size_t>(kRankingRows); ++i) shown.push_back(rows[i]);
  return shown;
}

std::vector<ElectionCellCharacter> dailyRows(const std::vector<ElectionCellCharacter>& rows) {
  // The cut comes before the sort: the incoming order decides which rows are in, and dailyRank
  // only arranges them.
  std::vector<ElectionCellCharacter> sorted(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(
                                                                             kRankingRows, static_cast<std::ptrdiff_t>(rows.size())));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ElectionCellCharacter& a, const ElectionCellCharacter& b) { return a.dailyRank < b.dailyRank; });
  return sorted;
}

// One such row is enough; an empty list answers false.
bool isDailyCounting(const std::vector<ElectionCellCharacter>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const ElectionCellCharacter& row) { return row.dailyRank == -1; });
}

}  // namespace ElectionListRules
