// @file The room grid's conversions between floor cells, their numbers and floor positions.
#pragma once

#include "engine/base/CCGeometry.h"

namespace Work {

// Floor cells (masses) are 30 units square on a 16 × 16 grid; a cell number is 16·x + y of the
// cell's 0-based column x and row y.
class VothInteriorWork {
 public:
  static constexpr int kMapSize = 16;
  static constexpr int kMassSize = 30;

  static int getMapNumFromMapPoint(int x, int y) { return kMapSize * x + y; }
  // The column and row of a cell number (truncating division).
  static CCPoint getMapPointFromMapNum(int mapNumber);
  // The number of the cell under a point of the floor node.
  static int getMassNumberFromPosition(const CCPoint& position);
  // The drawing depth of the mass (x, y): nearer masses (higher x, lower y) draw later.
  static int getZOrderForInterior(int x, int y) { return x - y + kMapSize - 1; }
  static int getZOrderForCharacter(int x, int y) { return x - y + kMapSize - 1; }
};

}  // namespace Work
