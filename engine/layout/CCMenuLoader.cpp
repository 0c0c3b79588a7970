// @file Loader of menus.
#include "engine/layout/CCMenuLoader.h"

#include "engine/scene/CCMenu.h"

// Makes menus; their properties are handled by the inherited layer loader, since nothing is
// overridden here.
CCMenuLoader* CCMenuLoader::loader() {
  auto* loader = new CCMenuLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCMenuLoader::createCCNode(CCNode*, CCBReader*) { return CCMenu::create(); }
