// @file How the device database keeps its copy of the player's talks: the talk row's columns in table OUserTalk.
#pragma once

#include <string>
#include <vector>

#include "data/master/TableLayout.h"
#include "data/user/IUserTalk.h"

namespace Data {

// The server copy's layout (same columns, same key: player, room and talk) under the device
// table's name.
struct OUserTalkLayout {
  static const TableLayout& get() {
    static const TableLayout layout = make();
    return layout;
  }

 private:
  static TableLayout make() {
    const TableLayout& talks = MasterRowLayout<IUserTalk>::get();
    std::vector<std::string> keys;
    for (size_t index : talks.keyFields()) keys.push_back(talks.fields()[index].column);
    return TableLayout("OUserTalk", talks.fields(), keys);
  }
};

}  // namespace Data
