// @file The school map's small helpers: the day's login record and the sound file names.
#pragma once

enum eSCHOOL_MAP_BGM { kSCHOOL_MAP_BGM_GROUND_01 = 0, kSCHOOL_MAP_BGM_GROUND_02 = 1 };
enum eSCHOOL_MAP_JINGLE { kSCHOOL_MAP_JINGLE_MISSION_CLEAR = 0, kSCHOOL_MAP_JINGLE_MAP_CHANGE = 1 };
enum eSCHOOL_MAP_SE { kSCHOOL_MAP_SE_1000 = 0, kSCHOOL_MAP_SE_1001 = 1, kSCHOOL_MAP_SE_1002 = 2, kSCHOOL_MAP_SE_1003 = 3 };

namespace Work {

// Rewrites the device's school-map login record as the single row (1, shown, now in Japan
// time) and marks the novel read.
void saveSchoolmapLoginOtherData(int novelId);

// The file names; "" for an index outside the table.
const char* getSchoolMapBgmFileName(eSCHOOL_MAP_BGM index);
const char* getSchoolMapJingleFileName(eSCHOOL_MAP_JINGLE index);
const char* getSchoolMapSeFileName(eSCHOOL_MAP_SE index);

}  // namespace Work
