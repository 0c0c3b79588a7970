// @file Master row MWishVoice of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishVoice {
  char actionType[256] {};
  char manageComment[256] {};
  int voiceId {};
  int wishSituationType {};
  char insertDatetime[256] {};
  int faceType {};
  char emotionType[256] {};
  int eventId {};
  char serif[256] {};
  char updateDatetime[256] {};
  int wishItemRarityType {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishVoice", {
        field("actionType", &MWishVoice::actionType),
        field("manageComment", &MWishVoice::manageComment),
        field("voiceId", &MWishVoice::voiceId),
        field("wishSituationType", &MWishVoice::wishSituationType),
        field("insertDatetime", &MWishVoice::insertDatetime),
        field("faceType", &MWishVoice::faceType),
        field("emotionType", &MWishVoice::emotionType),
        field("eventId", &MWishVoice::eventId),
        field("serif", &MWishVoice::serif),
        field("updateDatetime", &MWishVoice::updateDatetime),
        field("wishItemRarityType", &MWishVoice::wishItemRarityType),
    }, {});
    return layout;
  }
};

}  // namespace Data
