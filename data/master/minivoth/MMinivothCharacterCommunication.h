// @file Master row MMinivothCharacterCommunication of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterCommunication {
  int minivothCommunicationId {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int startMinivothCharacterVoiceId {};
  char ccbiName[256] {};  // name of a layout file
  int clearMinivothCharacterVoiceId {};
  int absentFlg {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterCommunication> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterCommunication", {
        field("minivothCommunicationId", &MMinivothCharacterCommunication::minivothCommunicationId),
        field("insertDatetime", &MMinivothCharacterCommunication::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterCommunication::minivothCharacterId),
        field("startMinivothCharacterVoiceId", &MMinivothCharacterCommunication::startMinivothCharacterVoiceId),
        field("ccbiName", &MMinivothCharacterCommunication::ccbiName),
        field("clearMinivothCharacterVoiceId", &MMinivothCharacterCommunication::clearMinivothCharacterVoiceId),
        field("absentFlg", &MMinivothCharacterCommunication::absentFlg),
        field("updateDatetime", &MMinivothCharacterCommunication::updateDatetime),
    }, {"minivothCommunicationId", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
