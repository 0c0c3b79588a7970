// @file Master row MPromotion of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPromotion {
  char manageComment[256] {};
  char endDatetime[256] {};  // end of the period, date-time text
  int novelId {};  // story (novel) to play
  char updateDatetime[256] {};
  char insertDatetime[256] {};
  int promotionType {};
  int priority {};  // display order, higher first
  int promotionId {};
  char startDatetime[256] {};  // start of the period, date-time text
};

namespace Data {

template <>
struct MasterRowLayout<MPromotion> {
  static const TableLayout& get() {
    static const TableLayout layout("MPromotion", {
        field("manageComment", &MPromotion::manageComment),
        field("endDatetime", &MPromotion::endDatetime),
        field("novelId", &MPromotion::novelId),
        field("updateDatetime", &MPromotion::updateDatetime),
        field("insertDatetime", &MPromotion::insertDatetime),
        field("promotionType", &MPromotion::promotionType),
        field("priority", &MPromotion::priority),
        field("promotionId", &MPromotion::promotionId),
        field("startDatetime", &MPromotion::startDatetime),
    }, {"promotionId"});
    return layout;
  }
};

}  // namespace Data
