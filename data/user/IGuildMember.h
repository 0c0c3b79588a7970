// @file Cached user row IGuildMember: one member of the player's guild, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IGuildMember {
  int aceFlg {};
  int userId {};
  char joinDatetime[256] {};
  int fame {};
  int guildRoleId {};  // an MGuildRole id
  char insertDatetime[256] {};
  int totalFund {};
  char updateDatetime[256] {};
  char guildId[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuildMember> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuildMember", {
        field("aceFlg", &IGuildMember::aceFlg),
        field("userId", &IGuildMember::userId),
        field("joinDatetime", &IGuildMember::joinDatetime),
        field("fame", &IGuildMember::fame),
        field("guildRoleId", &IGuildMember::guildRoleId),
        field("insertDatetime", &IGuildMember::insertDatetime),
        field("totalFund", &IGuildMember::totalFund),
        field("updateDatetime", &IGuildMember::updateDatetime),
        field("guildId", &IGuildMember::guildId),
    }, {"userId"});
    return layout;
  }
};

}  // namespace Data
