// @file Loader of colour layers.
#include "engine/layout/CCLayerColorLoader.h"

#include "engine/scene/CCLayerColor.h"

// Supplies only the creation of colour layers; their properties are applied by the inherited
// handlers.
CCLayerColorLoader* CCLayerColorLoader::loader() {
  auto* loader = new CCLayerColorLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLayerColorLoader::createCCNode(CCNode*, CCBReader*) { return CCLayerColor::create(); }
