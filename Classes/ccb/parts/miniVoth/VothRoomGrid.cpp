// @file The room's logical grid.
#include "Classes/ccb/parts/miniVoth/VothRoomGrid.h"

#include <cmath>

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "engine/base/LogGuard.h"

// Turns an anchor position into the grid cells the interior covers; the half mass added before
// dividing picks the nearest cell. Cells may lie outside the grid, so callers have to test them
// with insideFloor. At cell (4, 5) a 3 × 1 interior covers columns 4 to 6 of row 5; mirrored, it
// covers rows 5, 4 and 3 of column 4.
std::vector<VothRoomGrid::Cell> VothRoomGrid::floorFootprint(int px, int py, const TInteriorData& data) {
  const int c0 = (px + kMass / 2) / kMass;
  const int r0 = (py + kMass / 2) / kMass;
  const int x = data.sizeX;
  const int y = data.sizeY;
  std::vector<Cell> cells;
  if (!data.mirror) {
    for (int i = c0; i < c0 + x; ++i)
      for (int j = r0; j < r0 + y; ++j) cells.push_back({ i, j });
    return cells;
  }
  // Mirrored, the footprint turns: a wide interior reaches down in y from its anchor.
  for (int i = c0; i < c0 + y; ++i) {
    if (y < x) {
      for (int j = r0; j > r0 - x; --j) cells.push_back({ i, j });
    } else {
      for (int j = r0; j < r0 + x; ++j) cells.push_back({ i, j });
    }
  }
  return cells;
}

// Gives one key per mass along each side that has its wall flag set. A key names the side it
// blocks and the midpoint of that mass's edge, and checkWall rebuilds the same point from a mass
// centre, so both have to use the same half-mass offsets.
std::vector<int> VothRoomGrid::floorEdgeKeys(int px, int py, const TInteriorData& data) {
  const int x = data.sizeX;
  const int y = data.sizeY;
  const int half = kMass / 2;
  std::vector<int> keys;
  if (!data.mirror) {
    if (data.wallTop)
      for (int i = 0; i < x; ++i) keys.push_back(edgeKey(kEdgeHighY, px + half + kMass * i, py + kMass * y));
    if (data.wallBottom)
      for (int i = 0; i < x; ++i) keys.push_back(edgeKey(kEdgeLowY, px + half + kMass * i, py));
    if (data.wallRight)
      for (int j = 0; j < y; ++j) keys.push_back(edgeKey(kEdgeHighX, px + kMass * x, py + half + kMass * j));
    if (data.wallLeft)
      for (int j = 0; j < y; ++j) keys.push_back(edgeKey(kEdgeLowX, px, py + half + kMass * j));
    return keys;
  }
  // Mirroring turns the sides as well: top becomes low x, bottom high x, right low y and left high
  // y. s makes the keys along x-facing sides run down in y for a wide interior, as its footprint
  // does.
  const int s = y < x ? -1 : 1;
  if (data.wallTop)
    for (int j = 0; j < x; ++j) keys.push_back(edgeKey(kEdgeLowX, px, py + half + kMass * s * j));
  if (data.wallBottom)
    for (int j = 0; j < x; ++j) keys.push_back(edgeKey(kEdgeHighX, px + kMass * y, py + half + kMass * s * j));
  if (data.wallRight) {
    for (int i = 0; i < y; ++i) {
      if (y < x) {
        keys.push_back(edgeKey(kEdgeLowY, px + half - kMass * i, py - kMass * y));
      } else {
        keys.push_back(edgeKey(kEdgeLowY, px + half + kMass * i, py));
      }
    }
  }
  if (data.wallLeft) {
    const int reach = y < x ? y : x;
    for (int i = 0; i < y; ++i) keys.push_back(edgeKey(kEdgeHighY, px + half + kMass * i, py + kMass * reach));
  }
  return keys;
}

// Returns one key per gimmick, taken at the centre of its mass and in the order of gimmickList;
// createOrDeleteGimmikMass pairs the two by index, so no gimmick may be skipped here.
std::vector<int> VothRoomGrid::gimmickMassKeys(int px, int py, const TInteriorData& data) {
  const int half = kMass / 2;
  std::vector<int> keys;
  for (const TInteriorGimmick& g : data.gimmickList) {
    if (!data.mirror) {
      keys.push_back(massKey(px + kMass * g.offsetX + half, py + kMass * g.offsetY + half));
    } else if (data.sizeX == data.sizeY) {
      // On a square the offsets swap axes and count from the far corner: in a 2 × 2 interior,
      // offset (0, 0) ends up in mass (1, 1).
      keys.push_back(massKey(px + kMass * (data.sizeX - g.offsetY) - half, py + kMass * (data.sizeX - g.offsetX) - half));
    } else {
      const int sign = data.sizeY < data.sizeX ? -1 : 1;
      keys.push_back(massKey(px + half + sign * kMass * g.offsetY, py - kMass * g.offsetX + half));
    }
  }
  return keys;
}

void VothRoomGrid::clear() {
  m_floor = {};
  m_wall = {};
  m_edges.clear();
  m_gimmickMasses.clear();
}

// Writes or clears an interior's cells and its blocking edges together. Removal recomputes both
// from the arguments, so it needs the same position, size, mirror flag and tag as the call that
// added them; otherwise old cells or edges stay behind.
void VothRoomGrid::createOrDeleteFloorInteriorMap(int px, int py, const TInteriorData& data, bool add) {
  const int code = cellCode(data.tag());
  for (const Cell& cell : floorFootprint(px, py, data)) {
    // A footprint reaching past the grid has no cell there to write.
    if (!insideFloor(cell.column, cell.row)) continue;
    int& value = m_floor[cell.column][cell.row];
    if (add) {
      if (value != 0) {
        engine::assertFailed(engine::formatLine("床インテリア　占有マスの被り x = %d, y = %d, posX = %d,posY = %d",
                                                cell.column, cell.row, data.positionX, data.positionY));
      }
      value = code;
    } else {
      // Only the interior's own code is expected here; an empty cell or another interior's code is
      // reported.
      if (value != code) {
        engine::assertFailed(engine::formatLine("床インテリア　占有ます削除失敗 x = %d, y = %d, posX = %d,posY = %d",
                                                cell.column, cell.row, data.positionX, data.positionY));
      }
      value = 0;
    }
  }
  // Edges are handled apart from the cells and are not limited to the grid.
  for (int key : floorEdgeKeys(px, py, data)) {
    if (add) {
      m_edges.insert(key);
    } else {
      m_edges.erase(key);
    }
  }
}

void VothRoomGrid::createOrDeleteWallInteriorMap(int px, int py, const TInteriorData& data, bool add) {
  const int code = cellCode(data.tag());
  // Unlike the floor footprint, this divides without rounding to the nearest mass, so positions
  // within a mass fall back to its start. The mirror flag plays no part on the wall.
  const int c0 = px / kMass;
  const int r0 = py / kMass;
  for (int i = c0; i < c0 + data.sizeX; ++i) {
    for (int k = r0; k < r0 + data.sizeY; ++k) {
      if (!insideWall(i, k)) continue;
      int& value = m_wall[i][k];
      if (add) {
        if (value != 0) {
          engine::assertFailed(engine::formatLine("壁インテリア　占有マスの被り i = %d, k = %d, posX = %d,posY = %d", i, k,
                                                  data.positionX, data.positionY));
        }
        value = code;
      } else {
        if (value != code) {
          engine::assertFailed(engine::formatLine("自分の占有マスではありません。 i = %d, k = %d, posX = %d,posY = %d", i,
                                                  k, data.positionX, data.positionY));
        }
        value = 0;
      }
    }
  }
}

void VothRoomGrid::createOrDeleteGimmikMass(int px, int py, const TInteriorData& data, bool add) {
  const std::vector<int> keys = gimmickMassKeys(px, py, data);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (add) {
      // Stores a copy under the mass key; a gimmick already registered on that mass is replaced.
      m_gimmickMasses[keys[i]] = data.gimmickList[i];
    } else {
      m_gimmickMasses.erase(keys[i]);
    }
  }
}

// Tells whether a w × h block is free for the interior with this tag. Cells with its own code
// count as free, so it can be tested at a spot overlapping its present one without being removed
// first.
bool VothRoomGrid::checkFreeForInterior(int px, int py, int w, int h, bool mirror, int tag) const {
  const int col = px / kMass;
  const int row = py / kMass;
  int firstColumn = col;
  int firstRow = row;
  if (mirror && w < h) {
    firstColumn = col - w + 1;
    // A narrow mirrored block hangs down from its anchor: 1 × 3 at row 5 covers rows 3 to 5, the
    // cells floorFootprint gives for a mirrored 3 × 1 interior.
    firstRow = row - h + 1;
    if (firstColumn < 0 || firstRow < 0) return false;
  } else if (col < 0 || row < 0 || col + w > kFloorSize || row + h > kFloorSize) {
    return false;
  }
  const int own = cellCode(tag);
  for (int i = firstColumn; i < firstColumn + w; ++i) {
    for (int j = firstRow; j < firstRow + h; ++j) {
      // Needed for the mirrored case, where only the lower bounds were tested above; it keeps the
      // read of m_floor inside the grid.
      if (!insideFloor(i, j)) return false;
      const int value = m_floor[i][j];
      if (value != 0 && value != own) return false;
    }
  }
  return true;
}

bool VothRoomGrid::checkFreeForWallInterior(int px, int py, int w, int h, int tag) const {
  const int col = px / kMass;
  const int row = py / kMass;
  if (col < 0 || row < 0 || row + h > kWallRows || col + w > kWallColumns) return false;
  // Both walls share one run of columns, so a block that starts on the first side and ends on the
  // second would bend round the corner and is refused.
  if (col < kWallColumnsPerSide && col + w > kWallColumnsPerSide) return false;
  const int own = cellCode(tag);
  for (int i = col; i < col + w; ++i) {
    for (int k = row; k < row + h; ++k) {
      const int value = m_wall[i][k];
      if (value != 0 && value != own) return false;
    }
  }
  return true;
}

bool VothRoomGrid::checkWall(const CCPoint& point, int direction) const {
  // The 0.2 absorbs float error before rounding down: 44.9 becomes 45 instead of 44. The edge keys
  // are built from whole numbers, so being off by one would miss the wall.
  const int x = static_cast<int>(std::floor(point.x + 0.2f));
  const int y = static_cast<int>(std::floor(point.y + 0.2f));
  const int half = kMass / 2;
  switch (direction) {
    case MiniVothUtil::kMoveUp:
      if (y > kRoomEdgeHigh) return true;
      // A wall between two masses may belong to either one: the high-y side of the mass being left
      // or the low-y side of the one being entered. Both meet at the same midpoint, so both kinds
      // are looked up; the other directions do the same.
      return hasEdge(edgeKey(kEdgeHighY, x, y + half)) || hasEdge(edgeKey(kEdgeLowY, x, y + half));
    case MiniVothUtil::kMoveDown:
      if (y < kRoomEdgeLow) return true;
      return hasEdge(edgeKey(kEdgeLowY, x, y - half)) || hasEdge(edgeKey(kEdgeHighY, x, y - half));
    case MiniVothUtil::kMoveRight:
      if (x > kRoomEdgeHigh) return true;
      return hasEdge(edgeKey(kEdgeHighX, x + half, y)) || hasEdge(edgeKey(kEdgeLowX, x + half, y));
    case MiniVothUtil::kMoveLeft:
      if (x < kRoomEdgeLow) return true;
      return hasEdge(edgeKey(kEdgeLowX, x - half, y)) || hasEdge(edgeKey(kEdgeHighX, x - half, y));
    default:
      engine::assertFailed(engine::formatLine("unexped type eMoveDirection = %d", direction));
      // An unknown direction is reported and treated as not blocked.
      return false;
  }
}

void VothRoomGrid::reserveAbsentMass(int column, int row, bool add) {
  TInteriorData mass;  // not placed: tag 0, so the cells hold kOccupiedCode itself
  mass.wallTop = mass.wallBottom = mass.wallLeft = mass.wallRight = true;
  // Uses the ordinary floor path, so passing add as false for the same column and row takes back
  // both the cell and its edges.
  createOrDeleteFloorInteriorMap(kMass * column, kMass * row, mass, add);
}

std::vector<int> VothRoomGrid::freeMasses() const {
  std::vector<int> masses;
  for (int i = 0; i < kFloorSize; ++i) {
    for (int j = 0; j < kFloorSize; ++j) {
      // The column is the high part of the number: column 2, row 3 gives 2 × kFloorSize + 3.
      // Dividing by kFloorSize gives the column back, the remainder the row.
      if (m_floor[i][j] == 0) masses.push_back(kFloorSize * i + j);
    }
  }
  return masses;
}

int VothRoomGrid::floorCell(int column, int row) const {
  // Outside the grid the answer is 0, the same as for a free cell, so 0 alone does not mean that
  // something can be placed there.
  return insideFloor(column, row) ? m_floor[column][row] : 0;
}

void VothRoomGrid::setFloorCell(int column, int row, int code) {
  // Writes the raw code without an overlap check and leaves the edges and gimmicks alone; a
  // position outside the grid is ignored.
  if (insideFloor(column, row)) m_floor[column][row] = code;
}

int VothRoomGrid::wallCell(int column, int row) const { return insideWall(column, row) ? m_wall[column][row] : 0; }

const TInteriorGimmick* VothRoomGrid::gimmickAt(int key) const {
  auto found = m_gimmickMasses.find(key);
  // The pointer refers to the entry in the map, so it must not be used after that gimmick is
  // removed or clear is called.
  return found == m_gimmickMasses.end() ? nullptr : &found->second;
}
