// @file The story scene's registration.
#include "Classes/ccb/scene/novelScript/NovelScriptFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"

// Ties the name "CCBSceneNovelScript" to its builder loader, so the registry must know it under
// exactly this spelling.
void NovelScriptFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneNovelScriptBuilderLoader>("CCBSceneNovelScript");
}
