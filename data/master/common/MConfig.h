// @file Master row MConfig of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MConfig {
  int clientUseFlg {};  // not tested by the client
  char manageComment[256] {};
  char insertDatetime[256] {};
  char configKeyType[256] {};  // the setting's key name (see the list of configuration keys)
  char value[256] {};  // the setting's value as text (a number, a real, a date-time, a word or a comma-separated list, as the key requires)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MConfig> {
  static const TableLayout& get() {
    static const TableLayout layout("MConfig", {
        field("clientUseFlg", &MConfig::clientUseFlg),
        field("manageComment", &MConfig::manageComment),
        field("insertDatetime", &MConfig::insertDatetime),
        field("configKeyType", &MConfig::configKeyType),
        field("value", &MConfig::value),
        field("updateDatetime", &MConfig::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
