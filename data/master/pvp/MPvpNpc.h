// @file Master row MPvpNpc of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPvpNpc {
  char insertDatetime[256] {};
  int npcId {};
  char updateDatetime[256] {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpNpc> {
  static const TableLayout& get() {
    static const TableLayout layout("MPvpNpc", {
        field("insertDatetime", &MPvpNpc::insertDatetime),
        field("npcId", &MPvpNpc::npcId),
        field("updateDatetime", &MPvpNpc::updateDatetime),
        field("name", &MPvpNpc::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
