// @file Cached user row IUserGuildJoinApplication: one application of the player to join a guild, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserGuildJoinApplication {
  int userId {};
  char insertDatetime[256] {};
  char applicationDatetime[256] {};
  char updateDatetime[256] {};
  char guildId[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserGuildJoinApplication> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserGuildJoinApplication", {
        field("userId", &IUserGuildJoinApplication::userId),
        field("insertDatetime", &IUserGuildJoinApplication::insertDatetime),
        field("applicationDatetime", &IUserGuildJoinApplication::applicationDatetime),
        field("updateDatetime", &IUserGuildJoinApplication::updateDatetime),
        field("guildId", &IUserGuildJoinApplication::guildId),
    }, {"userId", "guildId"});
    return layout;
  }
};

}  // namespace Data
