// @file Master row MNgWord of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MNgWord {
  char ngWord[256] {};  // word that player texts must not contain
  int deleteFlg {};  // 1 = row withdrawn
  char insertDatetime[256] {};
  int ngWordId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MNgWord> {
  static const TableLayout& get() {
    static const TableLayout layout("MNgWord", {
        field("ngWord", &MNgWord::ngWord),
        field("deleteFlg", &MNgWord::deleteFlg),
        field("insertDatetime", &MNgWord::insertDatetime),
        field("ngWordId", &MNgWord::ngWordId),
        field("updateDatetime", &MNgWord::updateDatetime),
    }, {"ngWordId"});
    return layout;
  }
};

}  // namespace Data
