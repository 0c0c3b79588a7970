// @file Master row MRaidEvent of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the settings of one raid event, such as its tutorial novel, fever mode and relief limits,
// with a map from column names to members.
struct MRaidEvent {
  int raidTutorialNovelId {};
  // A float, so a fractional effect such as 1.5 is kept, whereas feverModeContinuationTime is an
  // int and holds whole units.
  float feverModeEffectValue {};
  char insertDatetime[256] {};
  int maxReliefAcceptCount {};
  int eventId {};
  int feverModeContinuationTime {};
  int maxReliefApplyCount {};
  char updateDatetime[256] {};
  int raidType {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidEvent> {
  static const TableLayout& get() {
    // eventId stands alone in the closing list, so raidType does not help to tell two rows apart
    // there.
    static const TableLayout layout("MRaidEvent", {
        field("raidTutorialNovelId", &MRaidEvent::raidTutorialNovelId),
        field("feverModeEffectValue", &MRaidEvent::feverModeEffectValue),
        field("insertDatetime", &MRaidEvent::insertDatetime),
        field("maxReliefAcceptCount", &MRaidEvent::maxReliefAcceptCount),
        field("eventId", &MRaidEvent::eventId),
        field("feverModeContinuationTime", &MRaidEvent::feverModeContinuationTime),
        field("maxReliefApplyCount", &MRaidEvent::maxReliefApplyCount),
        field("updateDatetime", &MRaidEvent::updateDatetime),
        field("raidType", &MRaidEvent::raidType),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
