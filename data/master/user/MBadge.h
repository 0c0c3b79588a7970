// @file Master row MBadge of the user master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MBadge {
  int badgeId {};
  char insertDatetime[256] {};
  char badgeName[256] {};
  char badgeImagePath[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MBadge> {
  static const TableLayout& get() {
    static const TableLayout layout("MBadge", {
        field("badgeId", &MBadge::badgeId),
        field("insertDatetime", &MBadge::insertDatetime),
        field("badgeName", &MBadge::badgeName),
        field("badgeImagePath", &MBadge::badgeImagePath),
        field("updateDatetime", &MBadge::updateDatetime),
    }, {"badgeId"});
    return layout;
  }
};

}  // namespace Data
