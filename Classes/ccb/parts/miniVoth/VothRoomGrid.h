// @file The room's logical grid: floor and wall occupancy, blocked cell edges, gimmick masses and the placement checks.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "engine/base/CCGeometry.h"

// Floor: 16 × 16 masses of 30 units on the floor node. Wall: 32 columns × 8 rows (columns 0..15
// the left wall, 16..31 the right wall) in wall-grid units (30 per mass). A cell holds 0 when
// free and kOccupiedCode + tag of the interior on it. Points (px, py) are the low corner of an
// interior's anchor mass in floor or wall-grid units.
class VothRoomGrid {
 public:
  static constexpr int kFloorSize = 16;
  static constexpr int kWallColumns = 32;
  static constexpr int kWallRows = 8;
  static constexpr int kWallColumnsPerSide = 16;
  static constexpr int kMass = 30;
  static constexpr int kOccupiedCode = 700000;
  static constexpr int kRoomEdgeLow = 45;
  static constexpr int kRoomEdgeHigh = 435;

  // Edge directions: the side of a footprint an edge key belongs to.
  enum eEdgeSide { kEdgeHighY = 1, kEdgeLowY = 2, kEdgeHighX = 3, kEdgeLowX = 4 };

  struct Cell {
    int column { 0 };
    int row { 0 };
    bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
  };

  // direction × 10,000,000 + ex × 10,000 + ey of an edge midpoint (ex, ey).
  static int edgeKey(int direction, int ex, int ey) { return direction * 10000000 + ex * 10000 + ey; }
  // ex × 10,000 + ey of a mass centre.
  static int massKey(int ex, int ey) { return ex * 10000 + ey; }
  static int cellCode(int tag) { return kOccupiedCode + tag; }

  // The floor cells an interior anchored at (px, py) covers, mirrored cases included.
  static std::vector<Cell> floorFootprint(int px, int py, const TInteriorData& data);
  // The edge keys its wall flags block.
  static std::vector<int> floorEdgeKeys(int px, int py, const TInteriorData& data);
  // The mass key of each gimmick entry, in entry order.
  static std::vector<int> gimmickMassKeys(int px, int py, const TInteriorData& data);

  void clear();

  // Writes (add) or clears the interior's floor cells and its blocked edges.
  void createOrDeleteFloorInteriorMap(int px, int py, const TInteriorData& data, bool add);
  void createOrDeleteWallInteriorMap(int px, int py, const TInteriorData& data, bool add);
  void createOrDeleteGimmikMass(int px, int py, const TInteriorData& data, bool add);

  // Callers pass w = sizeY, h = sizeX when mirrored; a cell passes when free or already the
  // interior's own (kOccupiedCode + tag).
  bool checkFreeForInterior(int px, int py, int w, int h, bool mirror, int tag) const;
  // Refuses a spot past row 8, past column 32, or spanning both walls.
  bool checkFreeForWallInterior(int px, int py, int w, int h, int tag) const;
  // Whether a walker at `point` may not move one mass in `direction` (MiniVothUtil::eMoveDirection).
  bool checkWall(const CCPoint& point, int direction) const;

  // An absent character's mass: a 1 × 1 footprint of code kOccupiedCode with all four edges
  // blocked (add), or released.
  void reserveAbsentMass(int column, int row, bool add);

  // Cell numbers 16·column + row of every free floor cell, by column then row.
  std::vector<int> freeMasses() const;

  int floorCell(int column, int row) const;
  void setFloorCell(int column, int row, int code);
  int wallCell(int column, int row) const;
  bool hasEdge(int key) const { return m_edges.count(key) != 0; }
  void addEdge(int key) { m_edges.insert(key); }
  void removeEdge(int key) { m_edges.erase(key); }
  const std::set<int>& edges() const { return m_edges; }
  // The gimmick entry of a mass key, or null.
  const TInteriorGimmick* gimmickAt(int key) const;
  const std::map<int, TInteriorGimmick>& gimmickMasses() const { return m_gimmickMasses; }

 private:
  static bool insideFloor(int column, int row) {
    return column >= 0 && column < kFloorSize && row >= 0 && row < kFloorSize;
  }
  static bool insideWall(int column, int row) {
    return column >= 0 && column < kWallColumns && row >= 0 && row < kWallRows;
  }

  std::array<std::array<int, kFloorSize>, kFloorSize> m_floor {};
  std::array<std::array<int, kWallRows>, kWallColumns> m_wall {};
  std::set<int> m_edges;
  std::map<int, TInteriorGimmick> m_gimmickMasses;
};
