// @file Master row MMessage of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMessage {
  char manageComment[256] {};
  char messageKeyType[256] {};  // key of the message text
  char insertDatetime[256] {};
  char message[2048] {};  // the message text
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMessage> {
  static const TableLayout& get() {
    static const TableLayout layout("MMessage", {
        field("manageComment", &MMessage::manageComment),
        field("messageKeyType", &MMessage::messageKeyType),
        field("insertDatetime", &MMessage::insertDatetime),
        field("message", &MMessage::message),
        field("updateDatetime", &MMessage::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
