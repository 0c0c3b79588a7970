// @file The walkers' deciding rules without a scene: direction lottery, random step draws, routes,
// mass gimmick codes, the lottery delay, the costume draw, the status machine and the slot lookup.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/CCGeometry.h"

class VothRoomGrid;

// Every draw takes engine::arc4random (engine::Random), so tests script it.
class VothWalkerRules {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kMaxRouteSteps = 10;
  static constexpr int kBlockedDrawsToGiveUp = 4;

  // The gimmick id and the two facings (Work::VothCharacterWork::eVector) of a mass gimmick code.
  struct MassGimmick {
    int gimmickId { 0 };
    int first { 4 };
    int second { 4 };
  };

  // What ends an action: the status kept and whether the walker idles first.
  struct ActionEnd {
    int status { 0 };
    bool idle { false };
  };

  // The current direction five times, the two perpendicular ones alternately twice each, then
  // the opposite one; only the five copies for a direction outside 1..4.
  static std::vector<int> calcMoveDirection(int current);
  // Draws from the lottery of `facing` until `blocked` lets a direction pass; every copy of a
  // blocked direction leaves the list. 0 after four blocked draws (or an emptied list).
  static int drawStepDirection(int facing, const std::function<bool(int)>& blocked);

  // The mass (column, row) under a walker's position on the floor node.
  static void massOfPoint(const CCPoint& point, int* column, int* row);
  // The centre of a mass on the floor node.
  static CCPoint massCentre(int column, int row);
  // A route from mass (cx, cy) to the 1-based mass (tx, ty) over free cells and unblocked edges:
  // x leg first, else y leg first. False (route emptied) when both fail.
  static bool searchRoute(const VothRoomGrid& grid, int cx, int cy, int tx, int ty, std::vector<int>* route);

  // What a route step report leads to.
  enum eRouteStep { kRouteWalk, kRouteBackToRandom, kRouteArrived };
  // With `counter` steps of `route` walked: a counter of 10 or more, or a blocked next step, sends
  // the walker back to random steps; the whole route walked is the arrival; else it walks on
  // (`direction`).
  static eRouteStep nextRouteStep(const std::vector<int>& route, int counter, const std::function<bool(int)>& blocked,
                                  int* direction);
  // The 1-based mass a walker goes to for a gimmick entry (dx, dy) of an interior at (px, py);
  // a dressing room mirrors otherwise than other interiors. False when outside 1..16.
  static bool gimmickTargetMass(int px, int py, int dx, int dy, bool mirrored, bool dressRoom, int* tx, int* ty);

  // code / 100 is the gimmick id, the tens and ones digits less one the facings; mirrored, the
  // first swaps FR and FL and the second BR and BL.
  static MassGimmick decodeMassGimmick(int code, bool mirrored);

  // 5, 6, 7 or 8 seconds.
  static float lotteryDelay();
  // Uniform over the offered costumes plus 1 + schoolUniformRate zeros (0 the school uniform).
  static int drawCostume(const std::vector<int>& offeredCostumes, int schoolUniformRate);

  // The upper status a status sets; `upper` when it sets none.
  static int upperStatusFor(int status, int upper);
  // The walker's action end: 2 idles; 4 stays 4 when the lottery succeeded, else 6; 7, 10 and
  // 12..15 stay; any other becomes 0.
  static ActionEnd endAction(int status, bool lotterySucceeded);

  // The next (forward) or previous slot from deckNo, wrapping, for which `eligible` holds; 0
  // with an assertion when none does.
  static int findSlot(int deckNo, bool forward, const std::function<bool(int)>& eligible);
};
