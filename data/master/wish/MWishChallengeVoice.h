// @file Master row MWishChallengeVoice of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one voice line of the wish challenge, with its text, face, action and emotion, and
// describes its columns for the table code.
struct MWishChallengeVoice {
  char updateDatetime[256] {};
  char serif[256] {};
  char insertDatetime[256] {};
  int wishChallengeSituationType {};
  int numberFrom {};
  char manageComment[256] {};
  int faceType {};
  // A text column, as is emotionType, while faceType is an int; the member type must suit the
  // column it is filled from.
  char actionType[256] {};
  char emotionType[256] {};
  int eventId {};
  int internalNo {};
  int voiceId {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishChallengeVoice> {
  static const TableLayout& get() {
    // Rows are large because text is stored in place: six arrays of 256 bytes and six 4-byte ints
    // make 1560 bytes, so pass rows by pointer or reference.
    static const TableLayout layout("MWishChallengeVoice", {
        field("updateDatetime", &MWishChallengeVoice::updateDatetime),
        field("serif", &MWishChallengeVoice::serif),
        field("insertDatetime", &MWishChallengeVoice::insertDatetime),
        field("wishChallengeSituationType", &MWishChallengeVoice::wishChallengeSituationType),
        field("numberFrom", &MWishChallengeVoice::numberFrom),
        field("manageComment", &MWishChallengeVoice::manageComment),
        field("faceType", &MWishChallengeVoice::faceType),
        field("actionType", &MWishChallengeVoice::actionType),
        field("emotionType", &MWishChallengeVoice::emotionType),
        field("eventId", &MWishChallengeVoice::eventId),
        field("internalNo", &MWishChallengeVoice::internalNo),
        field("voiceId", &MWishChallengeVoice::voiceId),
    }, {});
    return layout;
  }
};

}  // namespace Data
