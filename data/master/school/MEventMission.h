// @file Master row MEventMission of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventMission {
  int beforeNovelId {};
  int eventType {};
  char updateDatetime[256] {};
  char manageComment[256] {};
  int eventMissionId {};
  int areaId {};
  int storySeq {};
  int eventId {};
  int priority {};
  char insertDatetime[256] {};
  int placeId {};
  int storyId {};
  int timeZoneType {};
  char missionName[256] {};
  int timeZoneId {};
  int premiseMainMissionSeq {};
  int characterId {};
  int faceType {};
  int afterNovelId {};
  int mapId {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventMission> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventMission", {
        field("beforeNovelId", &MEventMission::beforeNovelId),
        field("eventType", &MEventMission::eventType),
        field("updateDatetime", &MEventMission::updateDatetime),
        field("manageComment", &MEventMission::manageComment),
        field("eventMissionId", &MEventMission::eventMissionId),
        field("areaId", &MEventMission::areaId),
        field("storySeq", &MEventMission::storySeq),
        field("eventId", &MEventMission::eventId),
        field("priority", &MEventMission::priority),
        field("insertDatetime", &MEventMission::insertDatetime),
        field("placeId", &MEventMission::placeId),
        field("storyId", &MEventMission::storyId),
        field("timeZoneType", &MEventMission::timeZoneType),
        field("missionName", &MEventMission::missionName),
        field("timeZoneId", &MEventMission::timeZoneId),
        field("premiseMainMissionSeq", &MEventMission::premiseMainMissionSeq),
        field("characterId", &MEventMission::characterId),
        field("faceType", &MEventMission::faceType),
        field("afterNovelId", &MEventMission::afterNovelId),
        field("mapId", &MEventMission::mapId),
    }, {"eventMissionId"});
    return layout;
  }
};

}  // namespace Data
