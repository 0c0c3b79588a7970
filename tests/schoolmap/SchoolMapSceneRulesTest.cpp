// @file The map scene's decisions: changes since the last visit, the bird's-eye opening, the map music and the open-place pop-up's size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Work/SchoolWork/SchoolMapSceneRules.h"

namespace schoolmaptest {
namespace {

using Work::SchoolMapSceneRules;

// 2026-12-31 20:00:00 UTC = 2027-01-01 05:00 in Japan, one hour into the game day.
constexpr long kUpdateUTC = 1798747200L;
constexpr long kHour = 3600;

// Builds the record of an earlier visit. The copy stops one byte short of the field, so the last
// byte keeps what construction put there, and strncpy fills the space after a shorter suffix with
// zeros.
Data::OldSchoolMapData remembered(int mapId, const char* suffix, long updateTime) {
  Data::OldSchoolMapData old;
  old.mapData.map.mapId = mapId;
  std::strncpy(old.fileSuffix, suffix, sizeof(old.fileSuffix) - 1);
  old.updateTime = updateTime;
  return old;
}

// Each row but the first changes one input against the remembered visit (map 1, "day",
// kUpdateUTC), so a wrong flag points to the comparison behind it. 23 hours after 05:00 is 04:00
// in Japan, the first moment of the next game day.
TEST(SchoolMapSceneRules, ComparesMapZoneAndGameDay) {
  struct Case {
    const char* name;
    int mapId;
    const char* suffix;
    long updateTime;
    bool map, zone, day, drawRemembered;
  };
  const Case cases[] {
    { "same", 1, "day", kUpdateUTC, false, false, false, false },
    { "other map", 2, "day", kUpdateUTC, true, false, false, true },
    { "other zone", 1, "night", kUpdateUTC, false, true, false, true },
    // 22 hours later is still before 04:00 of the next Japan day.
    { "late in the same game day", 1, "day", kUpdateUTC + 22 * kHour, false, false, false, false },
    { "next game day", 1, "day", kUpdateUTC + 23 * kHour, false, false, true, false },
  };
  const Data::OldSchoolMapData old = remembered(1, "day", kUpdateUTC);
  for (const Case& c : cases) {
    const auto changes = SchoolMapSceneRules::compare(old, c.mapId, c.suffix, c.updateTime);
    EXPECT_EQ(changes.map, c.map) << c.name;
    EXPECT_EQ(changes.zone, c.zone) << c.name;
    EXPECT_EQ(changes.day, c.day) << c.name;
    // Drawing the remembered map follows a change of map or zone; a new game day alone does not
    // ask for it.
    EXPECT_EQ(changes.drawRemembered(), c.drawRemembered) << c.name;
  }
}

TEST(SchoolMapSceneRules, TheFreshRecordCountsAsAnotherMap) {
  // A default-constructed record stands for no earlier visit and must differ from map 1 and from
  // "day". The day flag is left unchecked.
  const auto changes = SchoolMapSceneRules::compare(Data::OldSchoolMapData(), 1, "day", kUpdateUTC);
  EXPECT_TRUE(changes.map);
  EXPECT_TRUE(changes.zone);
}

// Either difference from type 1, id 7 is enough: the same id under another type counts as a new
// zone, and so does another id of the same type.
TEST(SchoolMapSceneRules, AZoneCountsAsNewByTypeOrById) {
  struct Case { int type, id; bool changed; };
  const Case cases[] { { 1, 7, false }, { 2, 7, true }, { 1, 8, true }, { 2, 8, true } };
  Data::SchoolMapTimeZoneData before;
  before.timeZoneType = 1;
  before.timeZoneId = 7;
  for (const Case& c : cases) {
    Data::SchoolMapTimeZoneData after;
    after.timeZoneType = c.type;
    after.timeZoneId = c.id;
    EXPECT_EQ(SchoolMapSceneRules::zoneChanged(before, after), c.changed) << c.type << " " << c.id;
  }
}

// Both conditions must hold. With the flag set, previous scenes 5000, 5002 and 24000 suppress the
// view while 1000 and 0 let it play; without the flag even 1000 does not.
TEST(SchoolMapSceneRules, BirdViewPlaysOnlyWithTheFlagAndNotFromTheMapsOwnScenes) {
  struct Case { bool flag; int previous; bool plays; };
  const Case cases[] { { true, 1000, true }, { true, 0, true }, { true, 5002, false }, { true, 24000, false },
                       { true, 5000, false }, { false, 1000, false } };
  for (const Case& c : cases) {
    EXPECT_EQ(SchoolMapSceneRules::playsBirdView(c.flag, c.previous), c.plays) << c.flag << " " << c.previous;
  }
}

// Only "night" among the tested suffixes selects the second theme; the first is the fallback.
TEST(SchoolMapSceneRules, NightPlaysTheSecondMapTheme) {
  EXPECT_STREQ(SchoolMapSceneRules::mapBgm("night"), "bgm_map_ground_02.mp3");
  EXPECT_STREQ(SchoolMapSceneRules::mapBgm("day"), "bgm_map_ground_01.mp3");
  EXPECT_STREQ(SchoolMapSceneRules::mapBgm(""), "bgm_map_ground_01.mp3");
}

// The height is 146 + 50 × (count − 1), so four places give 146 + 150 = 296. A count of 0 would
// come to 96 that way but is held at the height for one place. The width stays 270.
TEST(SchoolMapSceneRules, OpenPlacePopupGrows50PerFurtherPlace) {
  struct Case { int count; float height; };
  const Case cases[] { { 1, 146.0f }, { 2, 196.0f }, { 4, 296.0f }, { 0, 146.0f } };
  for (const Case& c : cases) {
    const CCSize size = SchoolMapSceneRules::openPlacePopupSize(c.count);
    EXPECT_FLOAT_EQ(size.width, 270.0f) << c.count;
    EXPECT_FLOAT_EQ(size.height, c.height) << c.count;
  }
}

}  // namespace
}  // namespace schoolmaptest
