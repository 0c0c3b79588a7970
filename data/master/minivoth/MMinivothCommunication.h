// @file Master row MMinivothCommunication of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCommunication {
  int minivothCommunicationId {};
  char iconImagePath[256] {};
  int boardPoint {};
  char insertDatetime[256] {};
  int exp {};
  int intervalMinutes {};
  char name[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCommunication> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCommunication", {
        field("minivothCommunicationId", &MMinivothCommunication::minivothCommunicationId),
        field("iconImagePath", &MMinivothCommunication::iconImagePath),
        field("boardPoint", &MMinivothCommunication::boardPoint),
        field("insertDatetime", &MMinivothCommunication::insertDatetime),
        field("exp", &MMinivothCommunication::exp),
        field("intervalMinutes", &MMinivothCommunication::intervalMinutes),
        field("name", &MMinivothCommunication::name),
        field("updateDatetime", &MMinivothCommunication::updateDatetime),
    }, {"minivothCommunicationId"});
    return layout;
  }
};

}  // namespace Data
