// @file Master row MPokerHandCorrect of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPokerHandCorrect {
  float correctValue {};
  char insertDatetime[256] {};
  int pokerHandCorrectId {};
  int handType {};
  int reserved {};  // no column fills it (0 in every loaded row)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPokerHandCorrect> {
  static const TableLayout& get() {
    static const TableLayout layout("MPokerHandCorrect", {
        field("correctValue", &MPokerHandCorrect::correctValue),
        field("insertDatetime", &MPokerHandCorrect::insertDatetime),
        field("pokerHandCorrectId", &MPokerHandCorrect::pokerHandCorrectId),
        field("handType", &MPokerHandCorrect::handType),
        unfilledField("reserved", &MPokerHandCorrect::reserved),
        field("updateDatetime", &MPokerHandCorrect::updateDatetime),
    }, {"pokerHandCorrectId", "handType"});
    return layout;
  }
};

}  // namespace Data
