// @file Master row MPoker of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPoker {
  int pokerId {};
  char insertDatetime[256] {};
  int pokerHandCorrectId {};
  int pokerHandOddsId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPoker> {
  static const TableLayout& get() {
    static const TableLayout layout("MPoker", {
        field("pokerId", &MPoker::pokerId),
        field("insertDatetime", &MPoker::insertDatetime),
        field("pokerHandCorrectId", &MPoker::pokerHandCorrectId),
        field("pokerHandOddsId", &MPoker::pokerHandOddsId),
        field("updateDatetime", &MPoker::updateDatetime),
    }, {"pokerId"});
    return layout;
  }
};

}  // namespace Data
