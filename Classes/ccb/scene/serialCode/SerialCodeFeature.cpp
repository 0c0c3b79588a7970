// @file The serial-code screen's registration.
#include "Classes/ccb/scene/serialCode/SerialCodeFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/serialCode/CCBSceneSerialCode.h"

// Puts the scene's builder loader into the scene loader registry, under the name
// "CCBSceneSerialCode" as its key.
void SerialCodeFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneSerialCodeBuilderLoader>("CCBSceneSerialCode");
}
