// @file The raids' registration.
#include "Classes/ccb/scene/raid/RaidFeature.h"

// The raid parts register their loaders where their layouts are read; the raid scenes add their
// loaders here as they come.
void RaidFeature::registerFeature() {}
