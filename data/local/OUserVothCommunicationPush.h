// @file Device row OUserVothCommunicationPush: one scheduled notification of a mini character's communication end, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserVothCommunicationPush {
  int minivoth_character_id {};  // the mini character whose communication ends
  int push_id {};  // the local notification scheduled for it
  int end_datetime {};  // when it is due, in game seconds
};

namespace Data {

template <>
struct MasterRowLayout<OUserVothCommunicationPush> {
  static const TableLayout& get() {
    static const TableLayout layout("user_voth_communication_push", {
        field("minivoth_character_id", &OUserVothCommunicationPush::minivoth_character_id),
        field("push_id", &OUserVothCommunicationPush::push_id),
        field("end_datetime", &OUserVothCommunicationPush::end_datetime),
    }, {"minivoth_character_id"});
    return layout;
  }
};

}  // namespace Data
