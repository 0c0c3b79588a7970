// @file Master row MFever of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MFever {
  char endDatetime[256] {};  // end of the period, date-time text
  int feverEffectType {};
  int feverEffectValue {};
  char insertDatetime[256] {};
  int feverId {};
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
  char startDatetime[256] {};  // start of the period, date-time text
};

namespace Data {

template <>
struct MasterRowLayout<MFever> {
  static const TableLayout& get() {
    static const TableLayout layout("MFever", {
        field("endDatetime", &MFever::endDatetime),
        field("feverEffectType", &MFever::feverEffectType),
        field("feverEffectValue", &MFever::feverEffectValue),
        field("insertDatetime", &MFever::insertDatetime),
        field("feverId", &MFever::feverId),
        field("eventId", &MFever::eventId),
        field("updateDatetime", &MFever::updateDatetime),
        field("startDatetime", &MFever::startDatetime),
    }, {"feverId"});
    return layout;
  }
};

}  // namespace Data
