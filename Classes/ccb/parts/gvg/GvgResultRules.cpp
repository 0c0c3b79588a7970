// @file The guild-battle match result's texts, rows shown and ranking layout.
#include "Classes/ccb/parts/gvg/GvgResultRules.h"

#include <algorithm>
#include <cmath>

#include "Classes/core/ZelvothTime.h"

namespace GvgResultRules {

namespace {
// Supplies the match result's texts and the arithmetic of its growing ranking list, without
// keeping state. A press of "more" goes through pressMore for the new row count, layoutRanking
// places that many cells, and offsetAfterLayout corrects the scroll position for the added height.
constexpr float kCellX = 15.0f;
constexpr float kFirstCellY = -10.0f;
constexpr float kCellOverlap = 5.0f;
}

MoreStep pressMore(size_t total, size_t shown) {
  if (total <= kFirstShownRows || shown >= total) return { std::min(shown, total), true };
  // With 25 rows the count goes 3, 13, 23, and the next press gives 25 and hides the control.
  const size_t next = shown + kMoreRows;
  if (next >= total) return { total, true };
  return { next, false };
}

size_t shownRows(size_t total, size_t shown) { return std::min(total, shown); }

std::string levelText(int level) {
  if (level == 0) return "Lv. -";
  return "Lv. " + std::to_string(level);
}

std::string matchTimeText(const std::string& apiDate, const std::string& battleName) {
  return ZelvothTime::getGiftTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(apiDate.c_str())) + " " + battleName;
}

std::string bannerImage(bool win) {
  return win ? "ui_gvgevent_bg_result_win.jpg" : "ui_gvgevent_bg_result_lose.jpg";
}

bool showsPartner(const Work::PartnerDetail& partner) {
  return partner.cardId != 0 && partner.iconImagePath[0] != '\0';
}

RankingGeometry layoutRanking(const RankingInput& input) {
  RankingGeometry out;
  float y = kFirstCellY;
  float last = 0.0f;
  for (float height : input.cellHeights) {
    out.cellPositions.emplace_back(kCellX, y);
    y -= height - kCellOverlap;
    // Only the lowest cell's height, rounded down, survives the loop; without cells it stays 0.
    last = std::floor(height);
  }
  const float more = input.moreHeight;
  // y is negative, so this is the used depth. Two cells of 60 end at -10 - 55 - 55 = -120, giving
  // a height of 120; with a more height of 40, cellNodeY is 40 + 120 - 60 = 100 and moreNodeY is
  // 100 + 40 - 120 - 5 = 15.
  out.cellNodeHeight = -y;
  out.cellNodeY = more - y - last;
  out.moreNodeY = out.cellNodeY + more - out.cellNodeHeight - kCellOverlap;
  out.rankingNodeY = more + out.cellNodeHeight;
  out.partHeight = more + input.rankingNodeHeight + out.cellNodeHeight - kCellOverlap;
  return out;
}

float offsetAfterLayout(size_t shown, float oldOffsetY, float growth, float topOffsetY) {
  if (shown <= kFirstShownRows) return topOffsetY;
  // A growth of 100 takes an offset of -50 to -150.
  return oldOffsetY - growth;
}

}  // namespace GvgResultRules
