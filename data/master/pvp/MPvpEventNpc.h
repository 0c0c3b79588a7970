// @file Master row MPvpEventNpc of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPvpEventNpc {
  int loseEventPoint {};
  int rate {};
  int winEventPoint {};
  char insertDatetime[256] {};
  int npcId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpEventNpc> {
  static const TableLayout& get() {
    static const TableLayout layout("MPvpEventNpc", {
        field("loseEventPoint", &MPvpEventNpc::loseEventPoint),
        field("rate", &MPvpEventNpc::rate),
        field("winEventPoint", &MPvpEventNpc::winEventPoint),
        field("insertDatetime", &MPvpEventNpc::insertDatetime),
        field("npcId", &MPvpEventNpc::npcId),
        field("eventId", &MPvpEventNpc::eventId),
        field("updateDatetime", &MPvpEventNpc::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
