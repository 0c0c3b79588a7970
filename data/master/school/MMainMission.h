// @file Master row MMainMission of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMainMission {
  int mainMissionId {};
  int questChapterId {};
  char manageComment[256] {};
  char openDatetime[256] {};
  char missionName[256] {};
  int afterNovelId {};
  char insertDatetime[256] {};
  int beforeNovelId {};
  char updateDatetime[256] {};
  int missionSeq {};
};

namespace Data {

template <>
struct MasterRowLayout<MMainMission> {
  static const TableLayout& get() {
    static const TableLayout layout("MMainMission", {
        field("mainMissionId", &MMainMission::mainMissionId),
        field("questChapterId", &MMainMission::questChapterId),
        field("manageComment", &MMainMission::manageComment),
        field("openDatetime", &MMainMission::openDatetime),
        field("missionName", &MMainMission::missionName),
        field("afterNovelId", &MMainMission::afterNovelId),
        field("insertDatetime", &MMainMission::insertDatetime),
        field("beforeNovelId", &MMainMission::beforeNovelId),
        field("updateDatetime", &MMainMission::updateDatetime),
        field("missionSeq", &MMainMission::missionSeq),
    }, {"mainMissionId"});
    return layout;
  }
};

}  // namespace Data
