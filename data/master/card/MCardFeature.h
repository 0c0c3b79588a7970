// @file Master row MCardFeature of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCardFeature {
  char updateDatetime[64] {};
  char insertDatetime[64] {};
  char discription[256] {};
  int cardFeatureId {};
  char name[128] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardFeature> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardFeature", {
        field("updateDatetime", &MCardFeature::updateDatetime),
        field("insertDatetime", &MCardFeature::insertDatetime),
        field("discription", &MCardFeature::discription),
        field("cardFeatureId", &MCardFeature::cardFeatureId),
        field("name", &MCardFeature::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
