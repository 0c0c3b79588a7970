// @file Master row MProduceCommunication of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceCommunication {
  float highTensionRate {};
  char insertDatetime[256] {};
  int memoriesModeType {};
  float normalRate {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceCommunication> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceCommunication", {
        field("highTensionRate", &MProduceCommunication::highTensionRate),
        field("insertDatetime", &MProduceCommunication::insertDatetime),
        field("memoriesModeType", &MProduceCommunication::memoriesModeType),
        field("normalRate", &MProduceCommunication::normalRate),
        field("eventId", &MProduceCommunication::eventId),
        field("updateDatetime", &MProduceCommunication::updateDatetime),
    }, {"memoriesModeType", "eventId"});
    return layout;
  }
};

}  // namespace Data
