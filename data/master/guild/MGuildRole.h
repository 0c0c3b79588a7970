// @file Master row MGuildRole of the guild master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes a guild role row and its columns, so that the table in MGuildData can fill it by name.
// The layout also names the key used when a single role is set.
struct MGuildRole {
  char manageComment[256] {};
  char notice[256] {};
  int guildRoleId {};
  int guildRoleType {};
  char insertDatetime[256] {};
  char title[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MGuildRole> {
  static const TableLayout& get() {
    // A renamed column must be changed in the key list too, as guildRoleId appears in both places.
    static const TableLayout layout("MGuildRole", {
        field("manageComment", &MGuildRole::manageComment),
        field("notice", &MGuildRole::notice),
        field("guildRoleId", &MGuildRole::guildRoleId),
        field("guildRoleType", &MGuildRole::guildRoleType),
        field("insertDatetime", &MGuildRole::insertDatetime),
        field("title", &MGuildRole::title),
        field("updateDatetime", &MGuildRole::updateDatetime),
    }, {"guildRoleId"});
    return layout;
  }
};

}  // namespace Data
