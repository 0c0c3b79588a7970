// @file Device row OMyPageLogPromoPlay: a home-page promotion already played, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OMyPageLogPromoPlay {
  int promotionId {};
};

namespace Data {

template <>
struct MasterRowLayout<OMyPageLogPromoPlay> {
  static const TableLayout& get() {
    static const TableLayout layout("OMyPageLogPromoPlay", {
        field("promotionId", &OMyPageLogPromoPlay::promotionId),
    }, {"promotionId"});
    return layout;
  }
};

}  // namespace Data
