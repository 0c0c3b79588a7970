// @file Cached user row IUserProduce: the player's standing in one produce event, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserProduce {
  int userId {};
  int eventId {};
  int rankingPoint {};  // ranking points earned in the event
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserProduce> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserProduce", {
        field("userId", &IUserProduce::userId),
        field("eventId", &IUserProduce::eventId),
        field("rankingPoint", &IUserProduce::rankingPoint),
        field("updateDatetime", &IUserProduce::updateDatetime),
        field("insertDatetime", &IUserProduce::insertDatetime),
    }, {"userId", "eventId"});
    return layout;
  }
};

}  // namespace Data
