// @file Response record of the entry check: a pending account transfer and a warning, when the server has them.
#pragma once

#include "Classes/Work/UserAccountShiftDto.h"
#include "Classes/Work/UserWarning.h"

namespace Work {

// Decoded by WorkParameter::getAPIEntryGetParamFromCCDictionary; each nested record keeps its
// empty defaults when its key is absent.
struct APIEntryGet {
  UserAccountShiftDto dto;  // from "userAccountShift"
  UserWarning warning;      // from "userWarning"
};

}  // namespace Work
