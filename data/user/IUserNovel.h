// @file Cached user row IUserNovel: a story the player has been given, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserNovel {
  char novelAddDatetime[256] {};
  int novelId {};
  int userId {};
  int novelAddType {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserNovel", {
        field("novelAddDatetime", &IUserNovel::novelAddDatetime),
        field("novelId", &IUserNovel::novelId),
        field("userId", &IUserNovel::userId),
        field("novelAddType", &IUserNovel::novelAddType),
        field("insertDatetime", &IUserNovel::insertDatetime),
        field("updateDatetime", &IUserNovel::updateDatetime),
    }, {"userId", "novelId"});
    return layout;
  }
};

}  // namespace Data
