// @file Device row OUserNovelReadPopup (table oUserNovelReadPopup): a story whose release popup was shown, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserNovelReadPopup {
  int novelId {};
};

namespace Data {

template <>
struct MasterRowLayout<OUserNovelReadPopup> {
  static const TableLayout& get() {
    static const TableLayout layout("oUserNovelReadPopup", {
        field("novelId", &OUserNovelReadPopup::novelId),
    }, {"novelId"});
    return layout;
  }
};

}  // namespace Data
