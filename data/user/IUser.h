// @file Cached user row IUser: the player's profile, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUser {
  int osType {};
  char gamestartDatetime[64] {};  // API date-time text
  char registerDatetime[64] {};  // API date-time text
  char insertDatetime[32] {};
  char partnerUserCardId[64] {};
  char updateDatetime[64] {};
  char name[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUser> {
  static const TableLayout& get() {
    static const TableLayout layout("IUser", {
        field("osType", &IUser::osType),
        field("gamestartDatetime", &IUser::gamestartDatetime),
        field("registerDatetime", &IUser::registerDatetime),
        field("insertDatetime", &IUser::insertDatetime),
        field("partnerUserCardId", &IUser::partnerUserCardId),
        field("updateDatetime", &IUser::updateDatetime),
        field("name", &IUser::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
