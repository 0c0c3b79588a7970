// @file What the dice board decides without a scene: where the background tiles go and the
// board's size, how a road between two squares is turned, the camera's offset and the start
// zoom's frames.
#pragma once

#include "engine/base/CCGeometry.h"

namespace DiceBoardRules {

constexpr int kBoardTiles = 3;
constexpr float kRoadLift = 5.0f;
constexpr float kCentreX = 160.0f;
constexpr float kCentreY = 240.0f;
constexpr float kZoomInStep = 0.07f;
constexpr float kZoomInDelay = 3.0f;
constexpr int kCameraSteps = 10;

// The centre of tile (i, j), counted from 1, for a tile of size w × h.
CCPoint tileCentre(int i, int j, float w, float h);

// The board is three tiles by three, measured on tile (3, 3); a smaller grid has no such tile
// and gives a board of size zero.
CCSize boardSize(int columns, int rows, float tileWidth, float tileHeight);

// How the road and the arrow between a square and the next one lie: at the midpoint; mirrored
// when the square lies right of the next one; turned when it lies lower or higher, and then
// lifted 5 points.
struct RoadPlacement {
  CCPoint position;
  bool mirrored { false };
  float roadRotation { 0 };
  float arrowRotation { 0 };
};
RoadPlacement roadPlacement(const CCPoint& from, const CCPoint& next);

// The special road opened by a branch: at the midpoint, turned −90° towards a higher target and
// 90° towards a lower one (lifted 5 points).
struct SpecialRoadPlacement {
  CCPoint position;
  float rotation { 0 };
};
SpecialRoadPlacement specialRoadPlacement(const CCPoint& from, const CCPoint& target);

// The content offset that centres the piece, times the zoom; short screens keep 32 points for
// the footer.
CCPoint cameraOffset(const CCPoint& maxOffset, const CCPoint& piece, bool tallScreen, float zoom);

// One frame of the camera moving by `step` towards `target`, never past it on either axis.
CCPoint stepTowards(const CCPoint& current, const CCPoint& target, const CCPoint& step);

// One frame of the start zoom: up by 0.07, never above 1.
float zoomInFrame(float zoom);

}  // namespace DiceBoardRules
