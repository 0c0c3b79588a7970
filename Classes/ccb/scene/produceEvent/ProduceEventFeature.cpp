// @file The produce event's registration: its scene loaders and its answers to the other features' calls.
#include "Classes/ccb/scene/produceEvent/ProduceEventFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneEventStory.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEvent.h"
#include "Classes/ccb/scene/produceEvent/CCBSceneProduceEventTop.h"
#include "Classes/core/GameDataManager.h"
#include "platform/FeatureServices.h"

namespace {

// Connects the produce event to the rest of the program: registerFeature adds three scene loaders
// under their names and hands fill to FeatureServices, which lets other features reach
// clearMenuFlags through a function pointer without including the event's scenes.
void fill(FeatureServices& services) { services.clearProduceEventMenuFlags = &ProduceEventFeature::clearMenuFlags; }

}  // namespace

void ProduceEventFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneProduceEventTopBuilderLoader>("CCBSceneProduceEventTop");
  SceneLoaderRegistry::add<CCBSceneEventStoryBuilderLoader>("CCBSceneEventStory");
  SceneLoaderRegistry::add<CCBSceneProduceEventBuilderLoader>("CCBSceneProduceEvent");
  FeatureServices::get().addProvider(&fill);
}

void ProduceEventFeature::clearMenuFlags() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::ProduceEventData produce;
  // Loads the stored record first because the setter takes a whole record; starting from a blank
  // one would also lose the event id and story ids.
  data->getProduceEventGameData(&produce);
  produce.keptWords = {};
  data->setProduceEventGameData(&produce);
}
