// @file Master row MPokerHandOdds of the casino master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPokerHandOdds {
  int reserved1 {};  // no column fills it (0 in every loaded row)
  float rate {};
  int reservedKey {};  // no column fills it (0 in every loaded row); part of the key
  int reserved2 {};  // no column fills it (0 in every loaded row)
  char insertDatetime[256] {};
  int pokerHandOddsId {};
  int handType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPokerHandOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MPokerHandOdds", {
        unfilledField("reserved1", &MPokerHandOdds::reserved1),
        field("rate", &MPokerHandOdds::rate),
        unfilledField("reservedKey", &MPokerHandOdds::reservedKey),
        unfilledField("reserved2", &MPokerHandOdds::reserved2),
        field("insertDatetime", &MPokerHandOdds::insertDatetime),
        field("pokerHandOddsId", &MPokerHandOdds::pokerHandOddsId),
        field("handType", &MPokerHandOdds::handType),
        field("updateDatetime", &MPokerHandOdds::updateDatetime),
    }, {"pokerHandOddsId", "reservedKey"});
    return layout;
  }
};

}  // namespace Data
