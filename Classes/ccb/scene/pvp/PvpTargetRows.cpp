// @file The rows of the opponent choice.
#include "Classes/ccb/scene/pvp/PvpTargetRows.h"

#include "Classes/Work/PvpWork/PvpUtil.h"

namespace {
// Rows besides the opponents: hint, own status, spacer, go-to-top and notice.
constexpr int kFixedRows = 5;
}  // namespace

// Four opponents in a promotion battle give 4 + 5 + 1 = 10 rows: hint 0, bar 1, status 2, spacer
// 3, opponents 4 to 7, go-to-top 8, notice 9.
PvpTargetRows::PvpTargetRows(const std::vector<Work::PvpTargetUser>& opponents, bool promotion)
    : m_sorted(PvpUtil::npcFirst(opponents)), m_promotion(promotion) {
  // Looking at the front is enough because npcFirst() has put computer opponents ahead of players.
  m_hasNpc = !m_sorted.empty() && m_sorted.front().npc;
  // An empty list still has one row, the "no opponent" line.
  const int listed = m_sorted.empty() ? 1 : static_cast<int>(m_sorted.size());
  m_rowCount = listed + kFixedRows + (promotion ? 1 : 0);
}

PvpTargetRows::Kind PvpTargetRows::kindAt(int row) const {
  // p shifts the rows below the hint by one when the bar exists. The last two rows are counted
  // from the end, so they follow the list's length.
  const int p = m_promotion ? 1 : 0;
  if (row == 0) return kHint;
  if (p == 1 && row == 1) return kPromotionBar;
  if (row == p + 1) return kUserStatus;
  if (row == p + 2) return kSpacer;
  if (row == m_rowCount - 2) return kGoToTop;
  if (row == m_rowCount - 1) return kNotice;
  return emptyList() ? kNoTarget : kTarget;
}

int PvpTargetRows::targetIndexAt(int row) const {
  // The range test is needed because kindAt() also answers kTarget for rows outside the table when
  // opponents are listed.
  if (row < 0 || row >= m_rowCount || kindAt(row) != kTarget) return -1;
  return row - firstTargetRow();
}

float PvpTargetRows::heightAt(int row, float noticeHeight) const {
  switch (kindAt(row)) {
    case kHint: return kHintHeight;
    case kPromotionBar: return m_hasNpc ? kBarHeightWithNpc : kBarHeight;
    case kUserStatus: return kUserStatusHeight;
    case kSpacer: return 0;
    case kNoTarget: return kNpcHeight;
    case kGoToTop: return kGoToTopHeight;
    case kNotice: return noticeHeight + kNoticeMargin;
    case kTarget: break;
  }
  const int index = targetIndexAt(row);
  if (index < 0) return 0;
  return m_sorted[static_cast<size_t>(index)].npc ? kNpcHeight : kPlayerHeight;
}
