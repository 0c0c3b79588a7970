// @file Device row OUserPurchase: how often one article was bought in the present game day, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserPurchase {
  int article_id {};
  int count {};
  int purchase_time {};  // game seconds of the last purchase
};

namespace Data {

template <>
struct MasterRowLayout<OUserPurchase> {
  static const TableLayout& get() {
    static const TableLayout layout("OUserPurchase", {
        field("article_id", &OUserPurchase::article_id),
        field("count", &OUserPurchase::count),
        field("purchase_time", &OUserPurchase::purchase_time),
    }, {"article_id"});
    return layout;
  }
};

}  // namespace Data
