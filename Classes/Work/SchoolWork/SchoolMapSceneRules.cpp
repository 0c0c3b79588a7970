/*
 * Decides things for the map scene from plain values alone: no method keeps state, so they can be
 * called in any order. `compare` sets the remembered map against the new one and returns separate
 * flags, while the other methods turn a scene id, a suffix or a count into an answer.
 */
#include "Classes/Work/SchoolWork/SchoolMapSceneRules.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"

namespace Work {

SchoolMapSceneRules::Changes SchoolMapSceneRules::compare(const Data::OldSchoolMapData& old, int activeMapId,
                                                          const std::string& fileSuffix, long updateTimeUTC) {
  Changes changes;
  changes.map = old.mapData.map.mapId != activeMapId;
  changes.zone = fileSuffix != old.fileSuffix;
  // Both moments get the Japan offset before they are compared, so the day changes by Japan time
  // and not by UTC.
  changes.day = !ZelvothTime::matchDayTime(old.updateTime + ZelvothTime::kJapanOffsetSeconds,
                                           updateTimeUTC + ZelvothTime::kJapanOffsetSeconds);
  return changes;
}

bool SchoolMapSceneRules::zoneChanged(const Data::SchoolMapTimeZoneData& before,
                                      const Data::SchoolMapTimeZoneData& after) {
  // Normal and event zones take their ids from different tables, so an equal id under another type
  // is still another zone.
  return before.timeZoneType != after.timeZoneType || before.timeZoneId != after.timeZoneId;
}

bool SchoolMapSceneRules::playsBirdView(bool doOpening, int previousScene) {
  if (!doOpening) return false;
  return previousScene != kScenePlace && previousScene != kSceneCasinoTop && previousScene != kSceneSchoolMap;
}

const char* SchoolMapSceneRules::mapBgm(const std::string& fileSuffix) {
  return fileSuffix == kNightSuffix ? kNightBgm : kDayBgm;
}

CCSize SchoolMapSceneRules::openPlacePopupSize(int placeCount) {
  // Zero or a negative count adds no row and keeps the height at 146; three places give 146 + 2 ×
  // 50 = 246.
  const int further = std::max(placeCount - 1, 0);
  return CCSize(kOpenPlacePopupWidth, kOpenPlacePopupHeight + kOpenPlaceRowHeight * static_cast<float>(further));
}

}  // namespace Work
