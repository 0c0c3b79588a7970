// @file The drawing order of the room's floor interiors and walkers: one entry per piece, sorted by depth, then assigned behind-first.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/CCNode.h"

namespace CCBPartsRoom_cpp {

// x, y: the 1-based anchor mass; slot: the walker's 0-based slot (0 for interiors).
struct ZorderSortStruct {
  int x { 0 };
  int y { 0 };
  int slot { 0 };
  int minZ { 0 };
  int maxZ { 0 };
  int xFirst { 0 };
  int yLast { 0 };
  int xLast { 0 };
  int yFirst { 0 };
  int sizeX { 1 };
  int sizeY { 1 };
  bool mirror { false };
};

}  // namespace CCBPartsRoom_cpp

class VothRoomZOrder {
 public:
  using Entry = CCBPartsRoom_cpp::ZorderSortStruct;
  static constexpr int kFirstOrder = 256;
  static constexpr int kOrderStep = 16;

  // The node an entry draws: the floor child tagged 16·x + y, else the walker of its slot.
  using NodeLookup = std::function<CCNode*(const Entry&)>;

  static Entry interiorEntry(int x, int y, int sizeX, int sizeY, bool mirror);
  // A walker standing at floor point (px, py).
  static Entry walkerEntry(float px, float py, int slot);
  // Ascending by minZ, ties by xFirst.
  static void sortEntries(std::vector<Entry>* entries);
  // Whether r is drawn behind e.
  static bool standsBehind(const Entry& e, const Entry& r);

  // Sorts the entries and gives every entry's node its z order: all to −1 first, then each
  // entry in turn from 256 (+16 per entry), the pieces behind it one below it.
  static void assignAll(std::vector<Entry>* entries, const NodeLookup& nodeOf);

 private:
  static int assign(const std::vector<Entry>& entries, size_t index, int order, const NodeLookup& nodeOf,
                    std::vector<bool>* inProgress);
};
