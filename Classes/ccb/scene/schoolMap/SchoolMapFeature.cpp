// @file The school map's registration: the place scene's loader and the weather seam.
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"

#include <string>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/schoolMap/CCBSceneSchoolMapPlace.h"
#include "Classes/core/ZelvothTime.h"
#include "platform/FeatureServices.h"

void SchoolMapFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneSchoolMapPlaceBuilderLoader>(CCBSceneSchoolMapPlace::kLayout);
  FeatureServices::get().currentWeatherLayout = [] { return ZelvothTime::sharedTime()->getWeatherText(); };
}
