// @file Cached user row IUserTwitter: the player's linked social-network account, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserTwitter {
  int userId {};
  char insertDatetime[256] {};
  char accessTokenSecret[256] {};  // credential: never logged, shown or listed
  char accessToken[256] {};  // credential: never logged, shown or listed
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserTwitter> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserTwitter", {
        field("userId", &IUserTwitter::userId),
        field("insertDatetime", &IUserTwitter::insertDatetime),
        field("accessTokenSecret", &IUserTwitter::accessTokenSecret),
        field("accessToken", &IUserTwitter::accessToken),
        field("updateDatetime", &IUserTwitter::updateDatetime),
    }, {"userId"});
    return layout;
  }
};

}  // namespace Data
