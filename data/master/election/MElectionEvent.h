// @file Master row MElectionEvent of the election master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MElectionEvent {
  char hideVotesDatetime[256] {};  // date-time from which vote counts are hidden
  char insertDatetime[256] {};  // date-time text of the row's creation
  char resultAnnounceStartDatetime[256] {};  // date-time of the result announcement
  int eventId {};  // event the row belongs to
  int rankingUpdateIntervalMinutes {};  // minutes between ranking updates
  char updateDatetime[256] {};  // date-time text of the row's last change
  int voteItemId {};  // item used as a vote
};

namespace Data {

template <>
struct MasterRowLayout<MElectionEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("MElectionEvent", {
        field("hideVotesDatetime", &MElectionEvent::hideVotesDatetime),
        field("insertDatetime", &MElectionEvent::insertDatetime),
        field("resultAnnounceStartDatetime", &MElectionEvent::resultAnnounceStartDatetime),
        field("eventId", &MElectionEvent::eventId),
        field("rankingUpdateIntervalMinutes", &MElectionEvent::rankingUpdateIntervalMinutes),
        field("updateDatetime", &MElectionEvent::updateDatetime),
        field("voteItemId", &MElectionEvent::voteItemId),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
