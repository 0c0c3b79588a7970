// @file Master row MAppointment of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one appointment with the ids that lead to its end place, chat animations, rewards and
// remaining lines, and maps the columns to members.
struct MAppointment {
  int endPlaceId {};
  // The spelling is shared by the member and its column string, so a rename has to consider both
  // places.
  int failedChatAnimatilnGroupId {};
  char insertDatetime[256] {};
  int chatAnimationGroupId {};
  int appointmentId {};
  char updateDatetime[256] {};
  int appointmentRewardGroupId {};
  // An int rather than a bool, so values other than 0 and 1 can be stored and survive unchanged.
  int remainFlg {};
  int remainSerifGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MAppointment> {
  static const TableLayout& get() {
    static const TableLayout layout("MAppointment", {
        field("endPlaceId", &MAppointment::endPlaceId),
        field("failedChatAnimatilnGroupId", &MAppointment::failedChatAnimatilnGroupId),
        field("insertDatetime", &MAppointment::insertDatetime),
        field("chatAnimationGroupId", &MAppointment::chatAnimationGroupId),
        field("appointmentId", &MAppointment::appointmentId),
        field("updateDatetime", &MAppointment::updateDatetime),
        field("appointmentRewardGroupId", &MAppointment::appointmentRewardGroupId),
        field("remainFlg", &MAppointment::remainFlg),
        field("remainSerifGroupId", &MAppointment::remainSerifGroupId),
    }, {"appointmentId"});
    return layout;
  }
};

}  // namespace Data
