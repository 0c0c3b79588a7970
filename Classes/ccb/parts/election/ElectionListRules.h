// @file The election lists' rules: the student list's sorts, filters and pages, the ranking's rows and the rank-change badge.
#pragma once

#include <vector>

#include "Classes/Work/ElectionRecords.h"

namespace ElectionListRules {

constexpr int kSortCount = 7;
constexpr int kRowsPerPage = 10;
// The ranking lists show at most this many rows; the overall list starts below the podium's three.
constexpr int kRankingRows = 20;
constexpr int kPodiumRows = 3;
constexpr const char* kCountingText = "現在ランキング集計中です。";

enum eChangeRank { kChangeStay = 0, kChangeUp = 1, kChangeDown = 2 };

// The picker's label of a sort ("50音順(昇順)" ...); "" outside 0 to 6.
const char* sortLabel(int sort);
// The student list in the sort's order: phonetic names compared byte-wise; upPoint and
// belovedPointSum larger first, ties to the lower rank number. Sorts 4 to 6 then keep only
// lily (2), rose (1) or sunflower (3) students. An unknown sort keeps the order.
std::vector<ElectionCommon::ElectionCellCharacter> sortCharacters(
    std::vector<ElectionCommon::ElectionCellCharacter> rows, int sort);
// ceil(rows / 10).
int pageCount(int rows);
// Rows of a page (from 1); empty past the last page.
std::vector<ElectionCommon::ElectionCellCharacter> pageRows(
    const std::vector<ElectionCommon::ElectionCellCharacter>& rows, int page);

// Down when the rank number grew, up when it shrank, stay when equal.
int getChangerank(int rank, int before);
// The overall list below the podium: rows 4 to 20.
std::vector<ElectionCommon::ElectionCellCharacter> overallRows(
    const std::vector<ElectionCommon::ElectionCellCharacter>& rows);
// The first 20 rows by dailyRank ascending (stable).
std::vector<ElectionCommon::ElectionCellCharacter> dailyRows(
    const std::vector<ElectionCommon::ElectionCellCharacter>& rows);
// True when a daily row is still being counted (dailyRank -1): the counting text replaces the list.
bool isDailyCounting(const std::vector<ElectionCommon::ElectionCellCharacter>& rows);

}  // namespace ElectionListRules
