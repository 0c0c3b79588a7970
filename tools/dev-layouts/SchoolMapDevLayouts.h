// @file The development layouts of the school map scene and its map view.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/LayoutBuilder.h"

namespace devlayouts {

// Where the map layouts put their nodes, in design points.
struct SchoolMapPoints {
  static constexpr float kHeaderY = 440;
  static constexpr float kFooterY = 0;
  static constexpr float kBoardX = 60, kBoardY = 380;
  static constexpr float kListIconX = 280, kListIconY = 400;
  static constexpr float kMapHeight = 568;
  static constexpr float kArrowSize = 40;
  static constexpr float kBirdViewSeconds = 0.5f;
  static constexpr float kAnimSeconds = 0.2f;
};

// "CCBSceneRizerSchoolMap" (the map view, header, footer, board, appointment list icon and the
// move-map, place-select, change-time, open-place and debug nodes), the map view
// "CCBPartsSchoolMap" with its scroll view, the arrows "CCBPartsCommonArrowL/R", the weather
// holder "CCBPartsSchoolMapWeatherCloud", the bird's-eye cloud "CCBPartsSchoolMapInCloud"
// (its tag-100 child shrinking from 2 to 1), the board, the one-shot animations
// "CCBPartsSchoolMoveMapAnime" ("in", "out") and "CCBPartsSchoolMapOpenPlace" ("in", "wait",
// "open", "out"), the time change "CCBPartsSchoolmapChangeTime", the open-place cell, the place
// select panel and its place icon. The header, footer and list icon come with the place scene's
// layouts.
std::vector<std::pair<std::string, testsupport::LayoutBuilder>> schoolMapLayouts();

}  // namespace devlayouts
