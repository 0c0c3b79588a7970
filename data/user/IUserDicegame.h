// @file Cached user row IUserDicegame: the player's standing in one dice event, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDicegame {
  char feverModeEndDatetime[256] {};
  int raiseLevel {};
  char updateDatetime[256] {};
  int userId {};
  char insertDatetime[256] {};
  int eventId {};
  int raisePoint {};  // raise points the player holds
  int totalRaiseExp {};
  int dicePointRecoveryDatetime {};  // the integer the server stores in this column
};

namespace Data {

template <>
struct MasterRowLayout<IUserDicegame> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDicegame", {
        field("feverModeEndDatetime", &IUserDicegame::feverModeEndDatetime),
        field("raiseLevel", &IUserDicegame::raiseLevel),
        field("updateDatetime", &IUserDicegame::updateDatetime),
        field("userId", &IUserDicegame::userId),
        field("insertDatetime", &IUserDicegame::insertDatetime),
        field("eventId", &IUserDicegame::eventId),
        field("raisePoint", &IUserDicegame::raisePoint),
        field("totalRaiseExp", &IUserDicegame::totalRaiseExp),
        field("dicePointRecoveryDatetime", &IUserDicegame::dicePointRecoveryDatetime),
    }, {"userId", "eventId"});
    return layout;
  }
};

}  // namespace Data
