// @file The school map's login record and sound file names.
#include "Classes/Work/SchoolWork/SchoolMapUtil.h"

#include <iterator>

#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"

namespace Work {

namespace {

// A name's position in each table is its enum value in the header, so a new name and its enum
// value must be added at the same place.
constexpr const char* kBgm[] = { "bgm_map_ground_01.mp3", "bgm_map_ground_02.mp3" };
constexpr const char* kJingle[] = { "jingle_06_mission_clear.mp3", "jingle_07_map_change.mp3" };
constexpr const char* kSe[] = { "se_1000.mp3", "se_1001.mp3", "se_1002.mp3", "se_1003.mp3" };

// `N` is deduced from the table, so the bound grows with it. The sign is tested first, and the
// cast then compares two unsigned values.
template <size_t N>
const char* entry(const char* const (&table)[N], int index) {
  if (index < 0 || static_cast<size_t>(index) >= N) return "";
  return table[index];
}

}  // namespace

void saveSchoolmapLoginOtherData(int novelId) {
  Data::OtherDataManager* local = Data::OtherDataManager::sharedManager();
  SchoolMapVer row;
  row.dataId = 1;
  row.loginFlg = true;
  row.updateDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  Data::OSchoolData* school = local->getOSchoolData();
  // The old data goes before the new row is set; in the other order the clearing would take the
  // fresh row with it.
  school->clearData();
  school->setSchoolMapVer(row);
  local->getONovelReadData()->insertAlreadyNovel(novelId);
}

const char* getSchoolMapBgmFileName(eSCHOOL_MAP_BGM index) { return entry(kBgm, index); }
const char* getSchoolMapJingleFileName(eSCHOOL_MAP_JINGLE index) { return entry(kJingle, index); }
const char* getSchoolMapSeFileName(eSCHOOL_MAP_SE index) { return entry(kSe, index); }

}  // namespace Work
