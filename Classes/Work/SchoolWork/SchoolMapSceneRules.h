// @file The map scene's decisions without a scene: what changed since the map was last shown or rebuilt, whether the bird's-eye opening plays, the map music and the open-place pop-up's size.
#pragma once

#include <string>

#include "Classes/core/GameDataRecords.h"
#include "engine/base/CCGeometry.h"

namespace Work {

class SchoolMapSceneRules {
 public:
  static constexpr int kScenePlace = 5002;
  static constexpr int kSceneCasinoTop = 24000;
  static constexpr int kSceneSchoolMap = 5000;
  static constexpr const char* kNightSuffix = "night";
  static constexpr const char* kNightBgm = "bgm_map_ground_02.mp3";
  static constexpr const char* kDayBgm = "bgm_map_ground_01.mp3";
  static constexpr float kOpenPlacePopupWidth = 270.0f;
  static constexpr float kOpenPlacePopupHeight = 146.0f;
  static constexpr float kOpenPlaceRowHeight = 50.0f;

  // What differs between the remembered map and the new build.
  struct Changes {
    bool map { false };   // another map id
    bool zone { false };  // another file suffix
    bool day { false };   // the update times lie on different game days
    // Map or zone changed: draw the remembered map first and run the change of data.
    bool drawRemembered() const { return map || zone; }
  };

  // `updateTimeUTC` and the remembered update time are UTC seconds; game days run in Japan time.
  static Changes compare(const Data::OldSchoolMapData& old, int activeMapId, const std::string& fileSuffix,
                         long updateTimeUTC);
  // A change of data rebuilt the model: another zone type, or the same type with another zone id.
  static bool zoneChanged(const Data::SchoolMapTimeZoneData& before, const Data::SchoolMapTimeZoneData& after);
  // The opening plays when the remembered flag is set and the map was not entered from the place
  // scene, the casino top or itself.
  static bool playsBirdView(bool doOpening, int previousScene);
  static const char* mapBgm(const std::string& fileSuffix);
  // 270 × 146, and 50 points higher for every place after the first.
  static CCSize openPlacePopupSize(int placeCount);
};

}  // namespace Work
