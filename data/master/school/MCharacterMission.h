// @file Master row MCharacterMission of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one character mission, with its place on the map, its limits, its display settings and the
// novels before and after it, and pairs each column name with its member.
struct MCharacterMission {
  int beforeNovelId {};
  char updateDatetime[256] {};
  char manageComment[256] {};
  // Zero in a fresh row, so 0 may mean an unfilled value as well as a stored one; readers have to
  // decide how to treat it.
  int limitSeconds {};
  int areaId {};
  int premiseClearMissionCount {};
  int storySeq {};
  int priority {};
  char insertDatetime[256] {};
  int secretFlg {};
  int placeId {};
  int autoOccurrenceFlg {};
  int storyId {};
  char missionName[256] {};
  int timeZoneId {};
  int rarityType {};
  int characterId {};
  // Text like the other datetimes, so it must be parsed, or be in a format that sorts by time,
  // before it is compared with a clock.
  char openDatetime[256] {};
  int characterMissionId {};
  int faceType {};
  int viewOrder {};
  int afterNovelId {};
  int mapId {};
};

namespace Data {

// This specialisation must be visible before code uses MasterRowLayout for the row type, so
// include this header there; a forward declaration of the struct is not enough.
template <>
struct MasterRowLayout<MCharacterMission> {
  static const TableLayout& get() {
    // characterMissionId alone closes the list, so neither characterId nor storySeq takes part in
    // it.
    static const TableLayout layout("MCharacterMission", {
        field("beforeNovelId", &MCharacterMission::beforeNovelId),
        field("updateDatetime", &MCharacterMission::updateDatetime),
        field("manageComment", &MCharacterMission::manageComment),
        field("limitSeconds", &MCharacterMission::limitSeconds),
        field("areaId", &MCharacterMission::areaId),
        field("premiseClearMissionCount", &MCharacterMission::premiseClearMissionCount),
        field("storySeq", &MCharacterMission::storySeq),
        field("priority", &MCharacterMission::priority),
        field("insertDatetime", &MCharacterMission::insertDatetime),
        field("secretFlg", &MCharacterMission::secretFlg),
        field("placeId", &MCharacterMission::placeId),
        field("autoOccurrenceFlg", &MCharacterMission::autoOccurrenceFlg),
        field("storyId", &MCharacterMission::storyId),
        field("missionName", &MCharacterMission::missionName),
        field("timeZoneId", &MCharacterMission::timeZoneId),
        field("rarityType", &MCharacterMission::rarityType),
        field("characterId", &MCharacterMission::characterId),
        field("openDatetime", &MCharacterMission::openDatetime),
        field("characterMissionId", &MCharacterMission::characterMissionId),
        field("faceType", &MCharacterMission::faceType),
        field("viewOrder", &MCharacterMission::viewOrder),
        field("afterNovelId", &MCharacterMission::afterNovelId),
        field("mapId", &MCharacterMission::mapId),
    }, {"characterMissionId"});
    return layout;
  }
};

}  // namespace Data
