// @file Master row MElectionVotingSerif of the election master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MElectionVotingSerif {
  char actionType[256] {};  // name of the character's action animation
  char updateDatetime[256] {};  // date-time text of the row's last change
  int voiceId {};  // voice to play
  char insertDatetime[256] {};  // date-time text of the row's creation
  int faceType {};  // face (expression) number
  char emotionType[256] {};  // name of the character's emotion animation
  int eventId {};  // event the row belongs to
  char serif[256] {};  // spoken line shown in the balloon
  int characterId {};  // character
  int serifType {};  // situation the line is for
};

namespace Data {

template <>
struct MasterRowLayout<MElectionVotingSerif> {
  static const TableLayout& get() {
    static const TableLayout layout("MElectionVotingSerif", {
        field("actionType", &MElectionVotingSerif::actionType),
        field("updateDatetime", &MElectionVotingSerif::updateDatetime),
        field("voiceId", &MElectionVotingSerif::voiceId),
        field("insertDatetime", &MElectionVotingSerif::insertDatetime),
        field("faceType", &MElectionVotingSerif::faceType),
        field("emotionType", &MElectionVotingSerif::emotionType),
        field("eventId", &MElectionVotingSerif::eventId),
        field("serif", &MElectionVotingSerif::serif),
        field("characterId", &MElectionVotingSerif::characterId),
        field("serifType", &MElectionVotingSerif::serifType),
    }, {"eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
