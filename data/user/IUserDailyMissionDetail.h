// @file Cached user row IUserDailyMissionDetail: progress on one condition of a daily mission, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDailyMissionDetail {
  int userId {};
  int dailyMissionId {};
  int clearFlg {};  // non-zero when the condition is met
  char insertDatetime[256] {};
  int dailyMissionConditionId {};
  int progress {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDailyMissionDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDailyMissionDetail", {
        field("userId", &IUserDailyMissionDetail::userId),
        field("dailyMissionId", &IUserDailyMissionDetail::dailyMissionId),
        field("clearFlg", &IUserDailyMissionDetail::clearFlg),
        field("insertDatetime", &IUserDailyMissionDetail::insertDatetime),
        field("dailyMissionConditionId", &IUserDailyMissionDetail::dailyMissionConditionId),
        field("progress", &IUserDailyMissionDetail::progress),
        field("updateDatetime", &IUserDailyMissionDetail::updateDatetime),
    }, {"userId", "dailyMissionId", "dailyMissionConditionId"});
    return layout;
  }
};

}  // namespace Data
