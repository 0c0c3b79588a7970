// @file Master row MAppointmentReward of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Ties a reward group and a chat animation to one time choice of an appointment reward group, and
// maps the columns to members.
struct MAppointmentReward {
  char insertDatetime[256] {};
  int rewardGroupId {};
  char updateDatetime[256] {};
  // The same name appears in MAppointment, where it can be matched with this one; rewardGroupId is
  // a separate number and does not appear in the layout's closing list.
  int appointmentRewardGroupId {};
  int appointmentTimeId {};
  int chatAnimationGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MAppointmentReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MAppointmentReward", {
        field("insertDatetime", &MAppointmentReward::insertDatetime),
        field("rewardGroupId", &MAppointmentReward::rewardGroupId),
        field("updateDatetime", &MAppointmentReward::updateDatetime),
        field("appointmentRewardGroupId", &MAppointmentReward::appointmentRewardGroupId),
        field("appointmentTimeId", &MAppointmentReward::appointmentTimeId),
        field("chatAnimationGroupId", &MAppointmentReward::chatAnimationGroupId),
    }, {"appointmentRewardGroupId", "appointmentTimeId"});
    return layout;
  }
};

}  // namespace Data
