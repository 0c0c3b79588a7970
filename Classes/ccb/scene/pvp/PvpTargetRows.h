// @file The rows of the opponent choice: the matched opponents with the computer opponents
// first, and what each table row shows and how high it is.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"

class PvpTargetRows {
 public:
  enum Kind { kHint, kPromotionBar, kUserStatus, kSpacer, kTarget, kNoTarget, kGoToTop, kNotice };

  static constexpr float kRowWidth = 320;
  static constexpr float kHintHeight = 75;
  static constexpr float kBarHeightWithNpc = 40;
  static constexpr float kBarHeight = 25;
  static constexpr float kUserStatusHeight = 110;
  static constexpr float kNpcHeight = 88;
  static constexpr float kPlayerHeight = 110;
  static constexpr float kGoToTopHeight = 60;
  static constexpr float kNoticeMargin = 15;

  // The matching answer's opponents; a promotion battle adds the promotion bar.
  PvpTargetRows(const std::vector<Work::PvpTargetUser>& opponents, bool promotion);

  // Computer opponents, then players, each in the answer's order.
  const std::vector<Work::PvpTargetUser>& sorted() const { return m_sorted; }
  int rowCount() const { return m_rowCount; }
  bool emptyList() const { return m_sorted.empty(); }
  bool hasNpc() const { return m_hasNpc; }
  bool isPromotion() const { return m_promotion; }

  Kind kindAt(int row) const;
  // The opponent's index in sorted() of a target row; -1 for any other row.
  int targetIndexAt(int row) const;
  // The row's height; the notice row's is the measured notice's height + 15.
  float heightAt(int row, float noticeHeight) const;

 private:
  int firstTargetRow() const { return m_promotion ? 4 : 3; }

  std::vector<Work::PvpTargetUser> m_sorted;
  bool m_promotion;
  bool m_hasNpc { false };
  int m_rowCount { 0 };
};
