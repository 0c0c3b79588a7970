// @file Cached user row IUserMainMissionDetail: progress on one condition of a main mission, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMainMissionDetail {
  int mainMissionId {};
  int userId {};
  char insertDatetime[256] {};
  int clearFlg {};  // non-zero when the condition is met
  int mainMissionConditionId {};
  int progress {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMainMissionDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMainMissionDetail", {
        field("mainMissionId", &IUserMainMissionDetail::mainMissionId),
        field("userId", &IUserMainMissionDetail::userId),
        field("insertDatetime", &IUserMainMissionDetail::insertDatetime),
        field("clearFlg", &IUserMainMissionDetail::clearFlg),
        field("mainMissionConditionId", &IUserMainMissionDetail::mainMissionConditionId),
        field("progress", &IUserMainMissionDetail::progress),
        field("updateDatetime", &IUserMainMissionDetail::updateDatetime),
    }, {"mainMissionId", "userId", "mainMissionConditionId"});
    return layout;
  }
};

}  // namespace Data
