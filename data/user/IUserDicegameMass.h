// @file Cached user row IUserDicegameMass: the player's place on the board of one dice event, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDicegameMass {
  unsigned int advanceNumberRest {};  // squares still to advance
  int userId {};
  int currentDicegameMapId {};
  int currentMassId {};
  int beforeDicegameMapId {};
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int nextMassId {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDicegameMass> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDicegameMass", {
        field("advanceNumberRest", &IUserDicegameMass::advanceNumberRest),
        field("userId", &IUserDicegameMass::userId),
        field("currentDicegameMapId", &IUserDicegameMass::currentDicegameMapId),
        field("currentMassId", &IUserDicegameMass::currentMassId),
        field("beforeDicegameMapId", &IUserDicegameMass::beforeDicegameMapId),
        field("insertDatetime", &IUserDicegameMass::insertDatetime),
        field("eventId", &IUserDicegameMass::eventId),
        field("updateDatetime", &IUserDicegameMass::updateDatetime),
        field("nextMassId", &IUserDicegameMass::nextMassId),
    }, {"userId", "eventId"});
    return layout;
  }
};

}  // namespace Data
