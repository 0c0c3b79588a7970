// @file Device row OUserNovelRead (table oUserNovelRead): a story the player has read, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserNovelRead {
  int novelId {};
};

namespace Data {

template <>
struct MasterRowLayout<OUserNovelRead> {
  static const TableLayout& get() {
    static const TableLayout layout("oUserNovelRead", {
        field("novelId", &OUserNovelRead::novelId),
    }, {"novelId"});
    return layout;
  }
};

}  // namespace Data
