// @file Cached user row IUserLogin: the player's login counts, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserLogin {
  char insertDatetime[64] {};
  int totalLoginCount {};
  int continualLoginCount {};  // consecutive login days
  int maxContinualLoginCount {};
  char updateDatetime[64] {};
  char lastLoginDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserLogin> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserLogin", {
        field("insertDatetime", &IUserLogin::insertDatetime),
        field("totalLoginCount", &IUserLogin::totalLoginCount),
        field("continualLoginCount", &IUserLogin::continualLoginCount),
        field("maxContinualLoginCount", &IUserLogin::maxContinualLoginCount),
        field("updateDatetime", &IUserLogin::updateDatetime),
        field("lastLoginDatetime", &IUserLogin::lastLoginDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
