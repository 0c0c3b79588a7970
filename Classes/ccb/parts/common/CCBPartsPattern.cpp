// @file The part pattern's binding error line.
#include "Classes/ccb/parts/common/CCBPartsPattern.h"

#include "engine/base/CCLog.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

void reportMemberBindingError(const char* source, int line) {
  CCLogError("%s function:%s line:%d", source, "onAssignCCBMemberVariable", line);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
