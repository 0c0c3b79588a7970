// @file Master row MDicegameEvent of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameEvent {
  char updateDatetime[256] {};  // date-time text of the row's last change
  float feverModeEffectValue {};  // effect value while fever mode lasts
  int partitionNumberX {};  // number of board columns
  char enhanceStartDatetime[256] {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  char raiseCardDistributionEndDatetime[256] {};
  int feverModeContinuationTime {};  // duration of fever mode
  int partitionNumberY {};  // number of board rows
  char raiseCardDistributionStartDatetime[256] {};
  int eventId {};  // event the row belongs to
  char bgImagePath[256] {};  // background image file path
  char enhanceEndDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameEvent", {
        field("updateDatetime", &MDicegameEvent::updateDatetime),
        field("feverModeEffectValue", &MDicegameEvent::feverModeEffectValue),
        field("partitionNumberX", &MDicegameEvent::partitionNumberX),
        field("enhanceStartDatetime", &MDicegameEvent::enhanceStartDatetime),
        field("insertDatetime", &MDicegameEvent::insertDatetime),
        field("raiseCardDistributionEndDatetime", &MDicegameEvent::raiseCardDistributionEndDatetime),
        field("feverModeContinuationTime", &MDicegameEvent::feverModeContinuationTime),
        field("partitionNumberY", &MDicegameEvent::partitionNumberY),
        field("raiseCardDistributionStartDatetime", &MDicegameEvent::raiseCardDistributionStartDatetime),
        field("eventId", &MDicegameEvent::eventId),
        field("bgImagePath", &MDicegameEvent::bgImagePath),
        field("enhanceEndDatetime", &MDicegameEvent::enhanceEndDatetime),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
