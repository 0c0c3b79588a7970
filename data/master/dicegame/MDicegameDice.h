// @file Master row MDicegameDice of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameDice {
  int diceId {};
  int diceType {};
  char diceEffectValue[256] {};  // effect value(s) of the die as text
  int itemId {};  // item that grants the die
  char insertDatetime[256] {};  // date-time text of the row's creation
  char description[256] {};  // explanatory text
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameDice> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameDice", {
        field("diceId", &MDicegameDice::diceId),
        field("diceType", &MDicegameDice::diceType),
        field("diceEffectValue", &MDicegameDice::diceEffectValue),
        field("itemId", &MDicegameDice::itemId),
        field("insertDatetime", &MDicegameDice::insertDatetime),
        field("description", &MDicegameDice::description),
        field("updateDatetime", &MDicegameDice::updateDatetime),
    }, {"diceId"});
    return layout;
  }
};

}  // namespace Data
