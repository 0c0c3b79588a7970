// @file The guild-battle match result: its texts, the ranking rows it shows as "more" is pressed,
// and where the ranking cells and nodes go.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "engine/base/CCGeometry.h"

namespace GvgResultRules {

constexpr size_t kFirstShownRows = 3;
constexpr size_t kMoreRows = 10;

// The rows shown after a press of "more" and whether the control hides.
struct MoreStep {
  size_t shown { 0 };
  bool hideMore { false };
};
// Three rows or fewer, or all shown: the control hides and nothing more shows. Otherwise ten more,
// all (and the control hides) when that reaches the end.
MoreStep pressMore(size_t total, size_t shown);
// The rows laid out: never beyond the list.
size_t shownRows(size_t total, size_t shown);

// "Lv. %d", or "Lv. -" for level 0.
std::string levelText(int level);
// "%02d/%02d/%02d %02d:%02d" of the battle time in Japan time, a space and the battle name.
std::string matchTimeText(const std::string& apiDate, const std::string& battleName);
std::string bannerImage(bool win);
// A partner shows on a thumbnail only with a card and an icon path.
bool showsPartner(const Work::PartnerDetail& partner);

// Inputs and results of the ranking layout.
struct RankingInput {
  float moreHeight { 0.0f };
  float rankingNodeHeight { 0.0f };
  std::vector<float> cellHeights;  // of the shown rows, top first
};
struct RankingGeometry {
  static constexpr float kWidth = 320.0f;  // of the cell node and the part
  std::vector<CCPoint> cellPositions;
  float cellNodeHeight { 0.0f };
  float cellNodeY { 0.0f };
  float moreNodeY { 0.0f };
  float rankingNodeY { 0.0f };
  float partHeight { 0.0f };
};
// Cells from (15, -10) down, each overlapping the one above by 5 points; the cell node, the more
// node and the ranking node stacked under the part's top.
RankingGeometry layoutRanking(const RankingInput& input);
// The scroll offset after a layout: with more than three rows shown the view keeps its place from the
// top (the offset moves by the cell node's growth), else it goes to the top offset.
float offsetAfterLayout(size_t shown, float oldOffsetY, float growth, float topOffsetY);

}  // namespace GvgResultRules
