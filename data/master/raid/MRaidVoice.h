// @file Master row MRaidVoice of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one voice line of a raid event, with its spoken text, face and emotion settings, and maps
// the columns to members.
struct MRaidVoice {
  char actionType[256] {};
  // An int here, although MCharacterMission has a text member of the same name, so code cannot
  // treat the two alike.
  int manageComment {};
  int raidQuestId {};
  int voiceId {};
  int eventVoiceCategoryType {};
  char insertDatetime[256] {};
  int faceType {};
  char emotionType[256] {};
  int eventId {};
  char serif[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidVoice> {
  static const TableLayout& get() {
    // The closing list leaves out voiceId, so two voices with the same eventId, raidQuestId and
    // eventVoiceCategoryType look alike there.
    static const TableLayout layout("MRaidVoice", {
        field("actionType", &MRaidVoice::actionType),
        field("manageComment", &MRaidVoice::manageComment),
        field("raidQuestId", &MRaidVoice::raidQuestId),
        field("voiceId", &MRaidVoice::voiceId),
        field("eventVoiceCategoryType", &MRaidVoice::eventVoiceCategoryType),
        field("insertDatetime", &MRaidVoice::insertDatetime),
        field("faceType", &MRaidVoice::faceType),
        field("emotionType", &MRaidVoice::emotionType),
        field("eventId", &MRaidVoice::eventId),
        field("serif", &MRaidVoice::serif),
        field("updateDatetime", &MRaidVoice::updateDatetime),
    }, {"eventId", "raidQuestId", "eventVoiceCategoryType"});
    return layout;
  }
};

}  // namespace Data
