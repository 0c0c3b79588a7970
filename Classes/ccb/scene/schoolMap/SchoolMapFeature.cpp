// @file The school map's registration: the map and place scenes' loaders and the weather seam.
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"

#include <string>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/schoolMap/CCBSceneRizerSchoolMap.h"
#include "Classes/ccb/scene/schoolMap/CCBSceneSchoolMapPlace.h"
#include "Classes/core/ZelvothTime.h"
#include "platform/FeatureServices.h"

void SchoolMapFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneRizerSchoolMapBuilderLoader>(CCBSceneRizerSchoolMap::kLayout);
  SceneLoaderRegistry::add<CCBSceneSchoolMapPlaceBuilderLoader>(CCBSceneSchoolMapPlace::kLayout);
  FeatureServices::get().currentWeatherLayout = [] { return ZelvothTime::sharedTime()->getWeatherText(); };
}
