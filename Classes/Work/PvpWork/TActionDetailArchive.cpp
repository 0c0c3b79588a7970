// @file One action's effects summed up for one battle-log cell: the text naming its targets.
#include "Classes/Work/PvpWork/TActionDetailArchive.h"

namespace PvpCommon {

std::string TActionDetailArchive::getEffectedTargetWithoutCounter() const {
  if (targetDispNoList.empty()) return std::string();
  if (targetDispNoList.size() == 1) return partyText() + "第" + std::to_string(targetDispNoList[0]) + "班";
  return partyText() + "合計" + std::to_string(targetDispNoList.size()) + "班";
}

}  // namespace PvpCommon
