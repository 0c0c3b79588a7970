// @file Response record of the entry check: a pending account transfer and a warning, when the server has them.
#pragma once

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserAccountShiftDto.h"
#include "Classes/Work/UserWarning.h"

namespace Work {

// Decoded by WorkParameter::getAPIEntryGetParamFromCCDictionary; each nested record keeps its
// empty defaults when its key is absent.
struct APIEntryGet {
  UserAccountShiftDto dto;  // from "userAccountShift"
  UserWarning warning;      // from "userWarning"
};

template <>
struct ReplyRecordLayout<APIEntryGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("APIEntryGet", {
        recordField("userAccountShift", &APIEntryGet::dto),
        recordField("userWarning", &APIEntryGet::warning),
    });
    return layout;
  }
};

}  // namespace Work
