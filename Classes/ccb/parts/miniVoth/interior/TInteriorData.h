// @file One interior as the room handles it: footprint, wall flags, gimmick masses, position, ids and remaining use capacity.
#pragma once

#include <string>
#include <vector>

// A gimmick mass of an interior: the mass at (offsetX, offsetY) from the anchor carries the
// mass gimmick code.
struct TInteriorGimmick {
  int offsetX { 0 };
  int offsetY { 0 };
  int code { 0 };

  bool operator==(const TInteriorGimmick& other) const {
    return offsetX == other.offsetX && offsetY == other.offsetY && code == other.code;
  }
};

struct TInteriorData {
  // Position types of the master's interiorPositionType.
  enum ePositionType {
    kPositionNone = 0,
    kPositionLandscape = 1,
    kPositionWall = 2,
    kPositionFloor = 3,
    kPositionInnerWall = 4,
    kPositionInnerFloor = 5,
    kPositionOuterWall = 6,
    kPositionTree = 7,
  };

  int sizeX { 1 };
  int sizeY { 1 };
  int sizeH { 1 };
  bool wallTop { false };
  bool wallBottom { false };
  bool wallRight { false };
  bool wallLeft { false };
  int displayType { 0 };
  std::vector<TInteriorGimmick> gimmickList;
  int positionX { 0 };  // 1-based anchor mass; 0 when not placed
  int positionY { 0 };
  int positionType { kPositionNone };
  bool mirror { false };
  int minivothInteriorId { 0 };
  std::string userMinivothInteriorId;
  int useCapacity { 0 };  // how many more walkers may use the interior now

  // Clears position, position type and both ids; the layout's data stays.
  void init() {
    positionX = 0;
    positionY = 0;
    positionType = kPositionNone;
    minivothInteriorId = 0;
    userMinivothInteriorId.clear();
  }
  // The node tag and the cell code suffix: 16·positionX + positionY.
  int tag() const { return 16 * positionX + positionY; }
  bool isWall() const { return positionType == kPositionWall; }
  bool isFloor() const { return positionType == kPositionFloor; }
  // Decorations are single parts replaced as a whole (every type but wall and floor).
  bool isDecoration() const { return positionType != kPositionWall && positionType != kPositionFloor; }
};
