// @file The belt images and labels of the school-map mission types.
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionBelt.h"

#include "engine/base/CCLog.h"

namespace {

// Looks up a mission type's belt label, empty-list text and image name in one fixed table. The
// three getters share textsOf, which logs a type outside the table and returns null; each getter
// turns that null into an empty string.
struct MissionTypeTexts {
  const char* belt;
  const char* notData;
  const char* imageName;
};

// Indexed by the enum value, so the rows must keep the order of kSCHOOL_MAP_MISSION_TYPE.
constexpr MissionTypeTexts kTypes[] = {
  { "メイン", "・メインミッションの続きは今後追加予定です", "main" },
  { "キャラ", "・進行中のミッションはありません", "chara" },
  { "イベント", "・進行中のミッションはありません", "event" },
  { "デイリー", "・本日の課題は全て終了しました", "daily" },
};

const MissionTypeTexts* textsOf(kSCHOOL_MAP_MISSION_TYPE missionType) {
  const int index = static_cast<int>(missionType);
  if (index < 0 || index >= static_cast<int>(sizeof(kTypes) / sizeof(kTypes[0]))) {
    CCLogError("school-map mission: unknown mission type %d", index);
    return nullptr;
  }
  return &kTypes[index];
}

}  // namespace

std::string getSchoolMapMissionBeltImagePath(int row, kSCHOOL_MAP_MISSION_TYPE missionType) {
  const MissionTypeTexts* texts = textsOf(missionType);
  if (!texts || row < 0 || row > 1) return std::string();
  // The row counts from 0 but the file name from 1: row 1 of the event type gives
  // "ui_schoolmap_mission_belt_event_002.png".
  return std::string("ui_schoolmap_mission_belt_") + texts->imageName + "_00" + std::to_string(row + 1) + ".png";
}

const char* getSchoolMapMissionBeltLabel(kSCHOOL_MAP_MISSION_TYPE missionType) {
  const MissionTypeTexts* texts = textsOf(missionType);
  return texts ? texts->belt : "";
}

const char* getSchoolMapMissionNotDataText(kSCHOOL_MAP_MISSION_TYPE missionType) {
  const MissionTypeTexts* texts = textsOf(missionType);
  return texts ? texts->notData : "";
}
