// @file Master row MTargetAge of the user master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MTargetAge {
  int age {};
  char insertDatetime[256] {};
  int targetAgeId {};
  char updateDatetime[256] {};
  int monthlyPurchaseLimit {};  // purchase limit per month for the age band
};

namespace Data {

template <>
struct MasterRowLayout<MTargetAge> {
  static const TableLayout& get() {
    static const TableLayout layout("MTargetAge", {
        field("age", &MTargetAge::age),
        field("insertDatetime", &MTargetAge::insertDatetime),
        field("targetAgeId", &MTargetAge::targetAgeId),
        field("updateDatetime", &MTargetAge::updateDatetime),
        field("monthlyPurchaseLimit", &MTargetAge::monthlyPurchaseLimit),
    }, {"targetAgeId"});
    return layout;
  }
};

}  // namespace Data
