// @file The dice answers kept between the dice scenes: the last board and raise-card answers and the raise screens' value.
#pragma once

#include "Classes/Work/DicegameRecords.h"

namespace Work {

// What the dice scenes hand over beside the game-data manager's dice record (whose special-map
// flag the home answer writes). A fresh record is all zero with empty lists.
struct DicegameHandOverData {
  ApiDicegameRaiseCardTop raiseCardTop;
  int raiseScreenValue { 0 };
  ApiDicegameMapGet mapGet;
};

// One record for the whole game, cleared with the dice data group (31) and by the title's
// clearing of every group. GL thread only.
class DicegameHandOver {
 public:
  // Copies the stored record into `out`; false (and `out` untouched) when none is stored.
  static bool get(DicegameHandOverData* out);
  static void set(const DicegameHandOverData& data);
  static void clear();
};

}  // namespace Work
