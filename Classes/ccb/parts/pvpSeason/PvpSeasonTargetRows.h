// @file The rows of the season opponent list: the own row, the belt, one row per opponent (the
// computer opponents first) and the notice row, with each row's tag, height and slide-in time and
// the texts of the own row.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"

class PvpSeasonTargetRows {
 public:
  enum Kind { kOwn, kBelt, kTarget, kNotFound, kNotice };

  static constexpr float kRowWidth = 320;
  static constexpr int kOwnTag = 1039;
  static constexpr int kBeltTag = 1040;
  static constexpr int kTargetTag = 1041;
  static constexpr int kNoticeTag = 1042;
  static constexpr float kOwnHeight = 117;
  static constexpr float kBeltHeight = 20;
  static constexpr float kTargetHeight = 117;
  static constexpr float kNoticeHeight = 50;

  explicit PvpSeasonTargetRows(const std::vector<Work::PvpTargetUser>& opponents);

  // Computer opponents, then players, each in the answer's order.
  const std::vector<Work::PvpTargetUser>& sorted() const { return m_sorted; }
  // Own row + belt + opponents (one placeholder when there are none) + notice.
  int rowCount() const { return m_rowCount; }
  Kind kindAt(int row) const;
  // The opponent's index in sorted() of an opponent row; -1 for any other row.
  int targetIndexAt(int row) const;
  int tagAt(int row) const;
  float heightAt(int row) const;

  // A row's slide-in time before the list's first build: (0.1 + 0.1 × row) × 0.6 s.
  static float slideInDuration(int row) { return (0.1f + 0.1f * static_cast<float>(row)) * 0.6f; }
  // "シーズンランキング : %d位"; a ranking below 1 reads "シーズンランキング : - 位".
  static std::string rankingText(int ranking);
  // "総戦闘力 : " and the power grouped by thousands.
  static std::string powerText(int power);

 private:
  static constexpr int kFirstTargetRow = 2;

  std::vector<Work::PvpTargetUser> m_sorted;
  int m_rowCount { 0 };
};
