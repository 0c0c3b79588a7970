// @file Master row MDicegameVoice of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameVoice {
  int eventId {};  // event the row belongs to
  int voiceId {};
  int eventVoiceCategoryType {};  // situation the voice is for
  int no {};  // running number
  char imgPath[256] {};  // image file path
  char emotionType[256] {};  // name of the character's emotion animation
  char serif[256] {};  // spoken line shown in the balloon
  char insertDatetime[256] {};  // date-time text of the row's creation
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameVoice", {
        field("eventId", &MDicegameVoice::eventId),
        field("voiceId", &MDicegameVoice::voiceId),
        field("eventVoiceCategoryType", &MDicegameVoice::eventVoiceCategoryType),
        field("no", &MDicegameVoice::no),
        field("imgPath", &MDicegameVoice::imgPath),
        field("emotionType", &MDicegameVoice::emotionType),
        field("serif", &MDicegameVoice::serif),
        field("insertDatetime", &MDicegameVoice::insertDatetime),
        field("updateDatetime", &MDicegameVoice::updateDatetime),
    }, {"eventId", "eventVoiceCategoryType"});
    return layout;
  }
};

}  // namespace Data
