// @file The drawing order of the room's floor interiors and walkers.
#include "Classes/ccb/parts/miniVoth/VothRoomZOrder.h"

#include <algorithm>
#include <cmath>

#include "Classes/Work/VothInteriorWork.h"

// Turns interiors and walkers into entries with depth and mass ranges, then gives their nodes z
// orders. assignAll sorts the entries, resets their nodes and walks the list; assign first
// recurses into the pieces standsBehind reports, so they are handled before the piece in front. A
// node's own z order doubles as its placed mark, so nodeOf must keep returning the same node for
// an entry during a run.
VothRoomZOrder::Entry VothRoomZOrder::interiorEntry(int x, int y, int sizeX, int sizeY, bool mirror) {
  Entry e;
  e.x = x;
  e.y = y;
  e.sizeX = sizeX;
  e.sizeY = sizeY;
  e.mirror = mirror;
  const int z = Work::VothInteriorWork::getZOrderForInterior(x, y);
  e.xFirst = x;
  if (!mirror) {
    e.minZ = z - sizeY + 1;
    e.maxZ = z + sizeX - 1;
    e.xLast = x + sizeX - 1;
    e.yFirst = y;
    e.yLast = y + sizeY - 1;
  } else if (sizeY < sizeX) {
    // Mirrored, x spans sizeY masses and y runs down from the anchor: 3 × 2 at (3, 5) covers x
    // 3..4 and y 3..5.
    e.minZ = z - sizeY + 1;
    e.maxZ = z + sizeX - 1;
    e.xLast = x + sizeY - 1;
    e.yFirst = y + 1 - sizeX;
    e.yLast = y;
  } else {
    e.minZ = z;
    e.maxZ = z + sizeX + sizeY - 2;
    e.xLast = x + sizeY - 1;
    e.yFirst = y;
    e.yLast = y;
  }
  return e;
}

VothRoomZOrder::Entry VothRoomZOrder::walkerEntry(float px, float py, int slot) {
  Entry e;
  // Masses begin at 15, so 15 to just under 45 gives 1 and 45 gives 2. Without floor, the cast
  // would round 10 up to mass 1 instead of 0.
  e.x = static_cast<int>(std::floor((px - 15) / 30)) + 1;
  e.y = static_cast<int>(std::floor((py - 15) / 30)) + 1;
  e.slot = slot;
  e.minZ = e.maxZ = Work::VothInteriorWork::getZOrderForCharacter(e.x, e.y);
  e.xFirst = e.xLast = e.x;
  e.yFirst = e.yLast = e.y;
  return e;
}

void VothRoomZOrder::sortEntries(std::vector<Entry>* entries) {
  std::sort(entries->begin(), entries->end(), [](const Entry& a, const Entry& b) {
    if (a.minZ != b.minZ) return a.minZ < b.minZ;
    return a.xFirst < b.xFirst;
  });
}

bool VothRoomZOrder::standsBehind(const Entry& e, const Entry& r) {
  const bool reaches = e.xLast + e.yFirst >= r.xFirst + r.yFirst - 1;
  if (e.sizeY >= e.sizeX) {
    // Walkers keep the default 1 × 1 size and end here, so nothing counts as behind them or behind
    // a piece one mass wide; their order comes from the sort.
    if (e.sizeX <= 1 || e.sizeY <= 1) return false;
    return r.minZ < e.maxZ && r.maxZ < e.maxZ && r.xFirst > e.xFirst && r.yLast > e.yLast && reaches;
  }
  if (e.mirror) {
    return r.maxZ < e.maxZ && r.minZ > e.minZ && r.xFirst < e.xFirst && r.yFirst >= e.yFirst && reaches;
  }
  return r.minZ < e.maxZ && r.yLast > e.yLast && r.xFirst <= e.xLast && reaches;
}

void VothRoomZOrder::assignAll(std::vector<Entry>* entries, const NodeLookup& nodeOf) {
  sortEntries(entries);
  for (const Entry& e : *entries) {
    // Without this reset, orders of 1 or more left by an earlier run would make assign skip the
    // node as already placed.
    if (CCNode* node = nodeOf(e)) node->setZOrder(-1);
  }
  std::vector<bool> inProgress(entries->size(), false);
  int counter = kFirstOrder;
  for (size_t i = 0; i < entries->size(); ++i) counter = assign(*entries, i, counter, nodeOf, &inProgress) + kOrderStep;
}

int VothRoomZOrder::assign(const std::vector<Entry>& entries, size_t index, int order, const NodeLookup& nodeOf,
                           std::vector<bool>* inProgress) {
  CCNode* node = nodeOf(entries[index]);
  // An entry already being placed further up the chain counts as placed: pieces that each stand
  // behind the other would otherwise recurse without end.
  if (!node || node->getZOrder() >= 1 || (*inProgress)[index]) return order + 1;
  (*inProgress)[index] = true;
  int t = order;
  for (size_t r = 0; r < entries.size(); ++r) {
    // With one piece behind, an entry started at 256 passes 255 down; that piece gets 256 and
    // returns 257, so the entry itself gets 258.
    if (r != index && standsBehind(entries[index], entries[r])) t = assign(entries, r, order - 1, nodeOf, inProgress);
  }
  (*inProgress)[index] = false;
  node->setZOrder(t + 1);
  return t + 2;
}
