// @file Device row OUserAppointmentPush: one scheduled appointment notification, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserAppointmentPush {
  int chat_id {};  // the chat whose appointment it belongs to
  int push_id {};  // the local notification's id
  int end_datetime {};  // game seconds at which it fires
};

namespace Data {

template <>
struct MasterRowLayout<OUserAppointmentPush> {
  static const TableLayout& get() {
    static const TableLayout layout("user_appointment_push", {
        field("chat_id", &OUserAppointmentPush::chat_id),
        field("push_id", &OUserAppointmentPush::push_id),
        field("end_datetime", &OUserAppointmentPush::end_datetime),
    }, {"chat_id"});
    return layout;
  }
};

}  // namespace Data
