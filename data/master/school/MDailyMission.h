// @file Master row MDailyMission of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDailyMission {
  char manageComment[256] {};
  char endDatetime[256] {};
  char startDatetime[256] {};
  char missionName[256] {};
  int dailyMissionId {};
  char insertDatetime[256] {};
  int targetDayOfWeek {};
  char updateDatetime[256] {};
  int missionSeq {};
};

namespace Data {

template <>
struct MasterRowLayout<MDailyMission> {
  static const TableLayout& get() {
    static const TableLayout layout("MDailyMission", {
        field("manageComment", &MDailyMission::manageComment),
        field("endDatetime", &MDailyMission::endDatetime),
        field("startDatetime", &MDailyMission::startDatetime),
        field("missionName", &MDailyMission::missionName),
        field("dailyMissionId", &MDailyMission::dailyMissionId),
        field("insertDatetime", &MDailyMission::insertDatetime),
        field("targetDayOfWeek", &MDailyMission::targetDayOfWeek),
        field("updateDatetime", &MDailyMission::updateDatetime),
        field("missionSeq", &MDailyMission::missionSeq),
    }, {"dailyMissionId"});
    return layout;
  }
};

}  // namespace Data
