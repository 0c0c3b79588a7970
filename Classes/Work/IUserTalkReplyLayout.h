// @file The reply description of the cached talk row: every column by its name, a missing or negative choice read as 0.
#pragma once

#include <climits>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserTalk.h"

namespace Work {

template <>
struct RowReplyLayout<IUserTalk> {
  static const RecordLayout& get() {
    static const RecordLayout layout = [] {
      const RecordLayout row = describeRow(Data::MasterRowLayout<IUserTalk>::get());
      std::vector<ReplyField> fields = row.fields();
      for (ReplyField& column : fields) {
        if (column.key == "selectNo") column = column.clampedTo(0, INT_MAX);
      }
      return RecordLayout(row.record(), fields);
    }();
    return layout;
  }
};

}  // namespace Work
