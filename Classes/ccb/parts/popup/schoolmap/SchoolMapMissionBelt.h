// @file The belt images and labels of the school-map mission types.
#pragma once

#include <string>

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"

// The belt image of a mission type: row 0 the name belt, row 1 the section belts. An unknown
// type or row gives an empty path.
std::string getSchoolMapMissionBeltImagePath(int row, kSCHOOL_MAP_MISSION_TYPE missionType);
// The type's belt label ("メイン", "キャラ", "イベント", "デイリー"); empty for an unknown type.
const char* getSchoolMapMissionBeltLabel(kSCHOOL_MAP_MISSION_TYPE missionType);
// The type's text when there is nothing to show; empty for an unknown type.
const char* getSchoolMapMissionNotDataText(kSCHOOL_MAP_MISSION_TYPE missionType);
