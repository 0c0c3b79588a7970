// @file The mini room's registration.
#include "Classes/ccb/scene/miniVoth/MiniVothFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/miniVoth/CCBSceneVothRoom.h"

// Ties the layout name to its loader; the string must match CCBSceneVothRoom::kLayout.
void MiniVothFeature::registerFeature() { SceneLoaderRegistry::add<CCBSceneVothRoomBuilderLoader>("CCBSceneVothRoom"); }
