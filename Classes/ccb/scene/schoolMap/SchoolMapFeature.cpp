// @file The school map's registration.
#include "Classes/ccb/scene/schoolMap/SchoolMapFeature.h"

#include <string>

#include "Classes/core/ZelvothTime.h"
#include "platform/FeatureServices.h"

void SchoolMapFeature::registerFeature() {
  FeatureServices::get().currentWeatherLayout = [] { return ZelvothTime::sharedTime()->getWeatherText(); };
}
