// @file Cached user row IUserEventMissionDetail: progress on one clear condition of an event mission, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserEventMissionDetail {
  int userId {};
  char insertDatetime[256] {};
  int clearFlg {};  // non-zero when the condition is met
  int eventMissionClearConditionId {};
  int eventMissionId {};
  int progress {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserEventMissionDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserEventMissionDetail", {
        field("userId", &IUserEventMissionDetail::userId),
        field("insertDatetime", &IUserEventMissionDetail::insertDatetime),
        field("clearFlg", &IUserEventMissionDetail::clearFlg),
        field("eventMissionClearConditionId", &IUserEventMissionDetail::eventMissionClearConditionId),
        field("eventMissionId", &IUserEventMissionDetail::eventMissionId),
        field("progress", &IUserEventMissionDetail::progress),
        field("updateDatetime", &IUserEventMissionDetail::updateDatetime),
    }, {"userId", "eventMissionId", "eventMissionClearConditionId"});
    return layout;
  }
};

}  // namespace Data
