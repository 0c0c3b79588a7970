// @file Master row MProduceVoice of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceVoice {
  char manageComment[256] {};
  int voiceId {};
  int eventVoiceCategoryType {};
  char insertDatetime[256] {};
  int produceQuestId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceVoice", {
        field("manageComment", &MProduceVoice::manageComment),
        field("voiceId", &MProduceVoice::voiceId),
        field("eventVoiceCategoryType", &MProduceVoice::eventVoiceCategoryType),
        field("insertDatetime", &MProduceVoice::insertDatetime),
        field("produceQuestId", &MProduceVoice::produceQuestId),
        field("eventId", &MProduceVoice::eventId),
        field("updateDatetime", &MProduceVoice::updateDatetime),
    }, {"eventVoiceCategoryType", "produceQuestId", "eventId"});
    return layout;
  }
};

}  // namespace Data
