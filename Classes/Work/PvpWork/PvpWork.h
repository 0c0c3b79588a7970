// @file The PvP work object: what the PvP screens and the battle log ask of the PvP rules.
#pragma once

#include <string>

#include "Classes/Work/PvpWork/EPvpStatusType.h"
#include "engine/base/ccTypes.h"

namespace Work {

class PvpWork {
 public:
  // How the battle log names a status: its name, the unit of its turn-end amount, its colour.
  struct StatusInfo {
    std::string name;
    std::string unit;
    ccColor3B color;
  };

  // Paralysis, poison and regeneration have names; every other kind answers empty texts in the
  // log's plain dark colour.
  static StatusInfo getStatusInfoFromStatusType(ZelvothCommon::ePvpStatusType type);
};

}  // namespace Work
