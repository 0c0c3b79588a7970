// @file Master row MMinivothCharacterSpecialCommunication of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterSpecialCommunication {
  int minivothCommunicationId {};
  char endDatetime[256] {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int startMinivothCharacterVoiceId {};
  char ccbiName[256] {};  // name of a layout file
  int clearMinivothCharacterVoiceId {};
  int absentFlg {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterSpecialCommunication> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterSpecialCommunication", {
        field("minivothCommunicationId", &MMinivothCharacterSpecialCommunication::minivothCommunicationId),
        field("endDatetime", &MMinivothCharacterSpecialCommunication::endDatetime),
        field("updateDatetime", &MMinivothCharacterSpecialCommunication::updateDatetime),
        field("insertDatetime", &MMinivothCharacterSpecialCommunication::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterSpecialCommunication::minivothCharacterId),
        field("startMinivothCharacterVoiceId", &MMinivothCharacterSpecialCommunication::startMinivothCharacterVoiceId),
        field("ccbiName", &MMinivothCharacterSpecialCommunication::ccbiName),
        field("clearMinivothCharacterVoiceId", &MMinivothCharacterSpecialCommunication::clearMinivothCharacterVoiceId),
        field("absentFlg", &MMinivothCharacterSpecialCommunication::absentFlg),
        field("startDatetime", &MMinivothCharacterSpecialCommunication::startDatetime),
    }, {"minivothCommunicationId", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
