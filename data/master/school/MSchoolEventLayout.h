// @file How the school holder reads its own copy of the event table: every column but roundFlg.
#pragma once

#include <string>
#include <vector>

#include "data/master/TableLayout.h"
#include "data/master/event/MEvent.h"

namespace Data {

// The event holder's `MEvent` layout without the `roundFlg` column, so that field stays 0 in the
// school holder's rows.
struct MSchoolEventLayout {
  static const TableLayout& get() {
    static const TableLayout layout = make();
    return layout;
  }

 private:
  static TableLayout make() {
    const TableLayout& events = MasterRowLayout<MEvent>::get();
    std::vector<FieldLayout> fields;
    for (const FieldLayout& field : events.fields()) {
      if (field.column != "roundFlg") fields.push_back(field);
    }
    std::vector<std::string> keys;
    for (size_t index : events.keyFields()) keys.push_back(events.fields()[index].column);
    return TableLayout(events.table(), std::move(fields), keys, events.query());
  }
};

}  // namespace Data
