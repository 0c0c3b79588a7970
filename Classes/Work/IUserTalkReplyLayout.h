// @file The reply description of the cached talk row: every column by its name, a missing or negative choice read as 0.
#pragma once

#include <climits>

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserTalk.h"

namespace Work {

template <>
struct RowReplyLayout<IUserTalk> {
  static const RecordLayout& get() {
    static const RecordLayout layout =
        withField(describeRow(Data::MasterRowLayout<IUserTalk>::get()), "selectNo",
                  [](const ReplyField& column) { return column.clampedTo(0, INT_MAX); });
    return layout;
  }
};

}  // namespace Work
