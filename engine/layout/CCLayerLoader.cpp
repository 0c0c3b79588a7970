// @file Loader of layers.
#include "engine/layout/CCLayerLoader.h"

#include <cstring>

#include "engine/scene/CCLayer.h"

namespace {

// Creates layers and applies their input switches, comparing each property name with two accepted
// spellings. Names that are neither applied nor deliberately skipped go to CCNodeLoader.
bool is(const char* name, const char* plain, const char* prefixed) {
  return std::strcmp(name, plain) == 0 || std::strcmp(name, prefixed) == 0;
}

}  // namespace

CCLayerLoader* CCLayerLoader::loader() {
  auto* loader = new CCLayerLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLayerLoader::createCCNode(CCNode*, CCBReader*) { return CCLayer::create(); }

void CCLayerLoader::onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* name, bool value,
                                          CCBReader* reader) {
  auto* layer = dynamic_cast<CCLayer*>(node);
  if (layer && is(name, "touchEnabled", "isTouchEnabled")) return layer->setTouchEnabled(value);
  if (layer && is(name, "accelerometerEnabled", "isAccelerometerEnabled")) return layer->setAccelerometerEnabled(value);
  // Tested without the cast, so these names end here whatever the node is. Without this line they
  // would reach CCNodeLoader, as would a touch switch on a node that is not a layer.
  if (is(name, "mouseEnabled", "isMouseEnabled") || is(name, "keyboardEnabled", "isKeyboardEnabled")) return;
  CCNodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}
