// @file The rows of the season opponent list.
#include "Classes/ccb/parts/pvpSeason/PvpSeasonTargetRows.h"

#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/core/LibString.h"

namespace {
// The own row, the belt and the notice row.
constexpr int kFixedRows = 3;
}  // namespace

// Maps row numbers of the opponent list to kinds, and from the kind to tags, heights and opponent
// indexes. The constructor sorts the opponents and fixes the row count, on which kindAt and the
// other lookups rely. Five opponents give 8 rows: own 0, belt 1, opponents 2 to 6, notice 7. No
// opponents give 4 rows, with the placeholder at row 2.
PvpSeasonTargetRows::PvpSeasonTargetRows(const std::vector<Work::PvpTargetUser>& opponents)
    : m_sorted(PvpUtil::npcFirst(opponents)) {
  const int listed = m_sorted.empty() ? 1 : static_cast<int>(m_sorted.size());
  m_rowCount = listed + kFixedRows;
}

// Rows out of range are clamped: a negative one reads as the own row, one past the end as the
// notice.
PvpSeasonTargetRows::Kind PvpSeasonTargetRows::kindAt(int row) const {
  if (row <= 0) return kOwn;
  if (row == 1) return kBelt;
  if (row >= m_rowCount - 1) return kNotice;
  return m_sorted.empty() ? kNotFound : kTarget;
}

int PvpSeasonTargetRows::targetIndexAt(int row) const {
  if (row < 0 || row >= m_rowCount || kindAt(row) != kTarget) return -1;
  // With five opponents, row 2 gives index 0 and row 6 gives index 4.
  return row - kFirstTargetRow;
}

int PvpSeasonTargetRows::tagAt(int row) const {
  switch (kindAt(row)) {
    case kOwn: return kOwnTag;
    case kBelt: return kBeltTag;
    case kTarget:
    // The placeholder shares the opponents' tag, so the tag alone does not tell the two apart.
    case kNotFound: return kTargetTag;
    case kNotice: break;
  }
  return kNoticeTag;
}

float PvpSeasonTargetRows::heightAt(int row) const {
  switch (kindAt(row)) {
    case kOwn: return kOwnHeight;
    case kBelt: return kBeltHeight;
    case kTarget:
    case kNotFound: return kTargetHeight;
    case kNotice: break;
  }
  return kNoticeHeight;
}

std::string PvpSeasonTargetRows::rankingText(int ranking) {
  if (ranking < 1) return "シーズンランキング : - 位";
  return "シーズンランキング : " + std::to_string(ranking) + "位";
}

std::string PvpSeasonTargetRows::powerText(int power) {
  // Zero-filled, so it is a valid empty string before the digits are written; 32 bytes hold any
  // grouped int with its sign.
  char digits[32] {};
  LibString::GetDigetString(digits, sizeof digits, power);
  return std::string("総戦闘力 : ") + digits;
}
