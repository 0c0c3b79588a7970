// @file Cached user row IUserCharacterMissionDetail: progress on one clear condition of a character mission, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCharacterMissionDetail {
  int userId {};
  int characterMissionId {};
  char insertDatetime[256] {};
  int clearFlg {};  // non-zero when the condition is met
  int progress {};
  int characterMissionClearConditionId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCharacterMissionDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCharacterMissionDetail", {
        field("userId", &IUserCharacterMissionDetail::userId),
        field("characterMissionId", &IUserCharacterMissionDetail::characterMissionId),
        field("insertDatetime", &IUserCharacterMissionDetail::insertDatetime),
        field("clearFlg", &IUserCharacterMissionDetail::clearFlg),
        field("progress", &IUserCharacterMissionDetail::progress),
        field("characterMissionClearConditionId", &IUserCharacterMissionDetail::characterMissionClearConditionId),
        field("updateDatetime", &IUserCharacterMissionDetail::updateDatetime),
    }, {"userId", "characterMissionId", "characterMissionClearConditionId"});
    return layout;
  }
};

}  // namespace Data
