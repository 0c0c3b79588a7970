// @file The walkers' deciding rules.
#include "Classes/ccb/parts/miniVoth/VothWalkerRules.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/ccb/parts/miniVoth/VothRoomGrid.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/Random.h"

namespace {

// Decides where walkers go and what they do next, without touching a scene. A random walker draws
// from a weighted direction list until an unblocked one turns up; a walker with a goal gets a
// route from searchRoute and is fed one step at a time by nextRouteStep, which can send it back to
// random steps. The remaining functions decode gimmick codes, draw costumes and delays, map one
// status to another and find a deck slot. No state is kept between calls, so the caller holds the
// route, its counter and the status.
int opposite(int direction) {
  switch (direction) {
    case MiniVothUtil::kMoveUp: return MiniVothUtil::kMoveDown;
    case MiniVothUtil::kMoveDown: return MiniVothUtil::kMoveUp;
    case MiniVothUtil::kMoveRight: return MiniVothUtil::kMoveLeft;
    default: return MiniVothUtil::kMoveRight;
  }
}

// Up raises the row and right raises the column. Whatever is not up, down or right counts as left.
void stepMass(int direction, int* column, int* row) {
  switch (direction) {
    case MiniVothUtil::kMoveUp: ++*row; break;
    case MiniVothUtil::kMoveDown: --*row; break;
    case MiniVothUtil::kMoveRight: ++*column; break;
    default: --*column; break;
  }
}

// Walks `legs` from (column, row), appending to `route`; false at an occupied cell or a blocked edge.
bool walkLegs(const VothRoomGrid& grid, int column, int row, const std::vector<std::pair<int, int>>& legs,
              std::vector<int>* route) {
  for (const auto& leg : legs) {
    for (int i = 0; i < leg.second; ++i) {
      // The wall is tested from the centre of the mass being left, so this must come before the
      // step.
      if (grid.checkWall(VothWalkerRules::massCentre(column, row), leg.first)) return false;
      stepMass(leg.first, &column, &row);
      // The bounds test comes first so that floorCell is asked only about masses on the floor. The
      // starting mass itself is never tested for being free, but the target is.
      if (column < 0 || column >= VothRoomGrid::kFloorSize || row < 0 || row >= VothRoomGrid::kFloorSize) return false;
      if (grid.floorCell(column, row) != 0) return false;
      route->push_back(leg.first);
    }
  }
  return true;
}

}  // namespace

std::vector<int> VothWalkerRules::calcMoveDirection(int current) {
  // Parentheses matter here: braces would make a list of the two values 5 and current.
  std::vector<int> list(5, current);
  if (current < MiniVothUtil::kMoveUp || current > MiniVothUtil::kMoveLeft) return list;
  const bool alongX = current == MiniVothUtil::kMoveRight || current == MiniVothUtil::kMoveLeft;
  const int a = alongX ? MiniVothUtil::kMoveDown : MiniVothUtil::kMoveRight;
  const int b = alongX ? MiniVothUtil::kMoveUp : MiniVothUtil::kMoveLeft;
  // Facing up gives up five times, right, left, right, left, then down: out of ten entries, half
  // go straight on, a fifth to each side and a tenth back.
  list.insert(list.end(), { a, b, a, b, opposite(current) });
  return list;
}

int VothWalkerRules::drawStepDirection(int facing, const std::function<bool(int)>& blocked) {
  std::vector<int> list = calcMoveDirection(facing);
  int blockedDraws = 0;
  while (!list.empty()) {
    const int direction = list[engine::arc4random() % list.size()];
    if (!blocked(direction)) return direction;
    if (++blockedDraws >= kBlockedDrawsToGiveUp) return 0;
    // Removing every copy stops a blocked direction from being drawn again and raises the odds of
    // the rest: with up blocked, right holds 2 of the 5 remaining entries.
    list.erase(std::remove(list.begin(), list.end(), direction), list.end());
  }
  return 0;
}

void VothWalkerRules::massOfPoint(const CCPoint& point, int* column, int* row) {
  // The cast cuts off the fraction, so a point between two centres belongs to the lower mass. The
  // added 0.2 lets a walker that rounding left just short of a centre count as having reached it.
  const float mass = static_cast<float>(VothRoomGrid::kMass);
  *column = static_cast<int>((point.x + 0.2f - mass / 2) / mass);
  *row = static_cast<int>((point.y + 0.2f - mass / 2) / mass);
}

CCPoint VothWalkerRules::massCentre(int column, int row) {
  const int half = VothRoomGrid::kMass / 2;
  return CCPoint(static_cast<float>(VothRoomGrid::kMass * column + half),
                 static_cast<float>(VothRoomGrid::kMass * row + half));
}

bool VothWalkerRules::searchRoute(const VothRoomGrid& grid, int cx, int cy, int tx, int ty, std::vector<int>* route) {
  route->clear();
  // The target counts from 1 and the start from 0. From (2, 3) to target (5, 4) dx is 2 and dy is
  // 0, so the route is two steps right.
  const int dx = tx - 1 - cx;
  const int dy = ty - 1 - cy;
  const std::pair<int, int> xLeg { dx < 0 ? MiniVothUtil::kMoveLeft : MiniVothUtil::kMoveRight, std::abs(dx) };
  const std::pair<int, int> yLeg { dy < 0 ? MiniVothUtil::kMoveDown : MiniVothUtil::kMoveUp, std::abs(dy) };
  if (walkLegs(grid, cx, cy, { xLeg, yLeg }, route)) return true;
  // A failed walk leaves the steps made before the obstacle in the route, so it must be emptied
  // before the other order is tried. Routes with more than one corner are not searched.
  route->clear();
  if (walkLegs(grid, cx, cy, { yLeg, xLeg }, route)) return true;
  route->clear();
  return false;
}

VothWalkerRules::eRouteStep VothWalkerRules::nextRouteStep(const std::vector<int>& route, int counter,
                                                            const std::function<bool(int)>& blocked, int* direction) {
  // The cap is tested before the arrival: a route of 9 steps can arrive, while one of 10 ends in
  // random steps. An empty route arrives at once.
  if (counter >= kMaxRouteSteps) return kRouteBackToRandom;
  if (counter >= static_cast<int>(route.size())) return kRouteArrived;
  const int next = route[static_cast<size_t>(counter)];
  if (blocked(next)) return kRouteBackToRandom;
  *direction = next;
  return kRouteWalk;
}

bool VothWalkerRules::gimmickTargetMass(int px, int py, int dx, int dy, bool mirrored, bool dressRoom, int* tx,
                                        int* ty) {
  *tx = px + dx;
  *ty = py + dy;
  // For an interior at (5, 5) with entry (2, 1), the plain target is (7, 6), the mirrored one (6,
  // 5) and the mirrored dressing room one (6, 8). The outputs are written even when the answer is
  // false.
  if (mirrored) {
    *tx = px + dx - dy;
    *ty = dressRoom ? py + dx + dy : py;
  }
  const auto inside = [](int v) { return v >= 1 && v <= VothRoomGrid::kFloorSize; };
  return inside(*tx) && inside(*ty);
}

VothWalkerRules::MassGimmick VothWalkerRules::decodeMassGimmick(int code, bool mirrored) {
  MassGimmick result;
  result.gimmickId = code / 100;
  result.first = (code / 10) % 10 - 1;
  result.second = code % 10 - 1;
  if (!mirrored) return result;
  // Code 1213 gives id 12 and facings 0 and 2; mirrored they become 1 and 3. Values outside the
  // swapped pair stay as they are.
  if (result.first == 0 || result.first == 1) result.first = 1 - result.first;
  if (result.second == 2 || result.second == 3) result.second = 5 - result.second;
  return result;
}

float VothWalkerRules::lotteryDelay() { return static_cast<float>((engine::arc4random() & 3u) + 5u); }

int VothWalkerRules::drawCostume(const std::vector<int>& offeredCostumes, int schoolUniformRate) {
  std::vector<int> list = offeredCostumes;
  // At least one 0 is added, so the list is never empty and the modulo below never divides by
  // zero. Two costumes with a rate of 3 give four zeros among six entries.
  list.insert(list.end(), static_cast<size_t>(1 + std::max(0, schoolUniformRate)), 0);
  return list[engine::arc4random() % list.size()];
}

int VothWalkerRules::upperStatusFor(int status, int upper) {
  if (status == 1) return 6;
  if (status == 2 || status == 3) return 8;
  if (status == 5) return 4;
  if (status >= 8 && status <= 11) return 5;
  if (status >= 12 && status <= 15) return 7;
  return upper;
}

VothWalkerRules::ActionEnd VothWalkerRules::endAction(int status, bool lotterySucceeded) {
  if (status == 2) return { 2, true };
  if (status == 4) return { lotterySucceeded ? 4 : 6, false };
  if (status == 7 || status == 10 || (status >= 12 && status <= 15)) return { status, false };
  return { 0, false };
}

int VothWalkerRules::findSlot(int deckNo, bool forward, const std::function<bool(int)>& eligible) {
  for (int step = 1; step <= kSlotCount; ++step) {
    const int offset = forward ? step : -step;
    // Adding the slot count before the second modulo keeps the result positive when going back:
    // from slot 1, one step gives -1, then 7, then slot 8. The eighth step lands on deckNo itself,
    // so the current slot is tried last.
    const int slot = ((deckNo - 1 + offset) % kSlotCount + kSlotCount) % kSlotCount + 1;
    if (eligible(slot)) return slot;
  }
  engine::assertFailed(engine::formatLine("retVothMoveIndex is invalid currentSelectedDeckNo = %d", deckNo));
  return 0;
}
