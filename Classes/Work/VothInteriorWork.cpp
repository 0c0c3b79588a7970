// @file The room grid's conversions.
#include "Classes/Work/VothInteriorWork.h"

#include <cmath>

namespace Work {

// Converts cell numbers and floor positions by integer division: cell 37 becomes (2, 5), and
// position (65, 100) lies in column 2, row 3, giving cell 35.
CCPoint VothInteriorWork::getMapPointFromMapNum(int mapNumber) {
  return CCPoint(static_cast<float>(mapNumber / kMapSize), static_cast<float>(mapNumber % kMapSize));
}

int VothInteriorWork::getMassNumberFromPosition(const CCPoint& position) {
  const int x = static_cast<int>(std::floor(position.x));
  const int y = static_cast<int>(std::floor(position.y));
  return kMapSize * (x / kMassSize) + y / kMassSize;
}

}  // namespace Work
