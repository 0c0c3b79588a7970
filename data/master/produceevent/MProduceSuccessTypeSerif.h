// @file Master row MProduceSuccessTypeSerif of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceSuccessTypeSerif {
  char actionType[256] {};
  char updateDatetime[256] {};
  int internalNumber {};
  char insertDatetime[256] {};
  int faceType {};
  char emotionType[256] {};
  int eventId {};
  char serif[256] {};
  int characterId {};
  int successType {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceSuccessTypeSerif> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceSuccessTypeSerif", {
        field("actionType", &MProduceSuccessTypeSerif::actionType),
        field("updateDatetime", &MProduceSuccessTypeSerif::updateDatetime),
        field("internalNumber", &MProduceSuccessTypeSerif::internalNumber),
        field("insertDatetime", &MProduceSuccessTypeSerif::insertDatetime),
        field("faceType", &MProduceSuccessTypeSerif::faceType),
        field("emotionType", &MProduceSuccessTypeSerif::emotionType),
        field("eventId", &MProduceSuccessTypeSerif::eventId),
        field("serif", &MProduceSuccessTypeSerif::serif),
        field("characterId", &MProduceSuccessTypeSerif::characterId),
        field("successType", &MProduceSuccessTypeSerif::successType),
    }, {"internalNumber", "eventId", "characterId", "successType"});
    return layout;
  }
};

}  // namespace Data
