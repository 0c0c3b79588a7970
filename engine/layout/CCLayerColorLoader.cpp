// @file Loader of colour layers.
#include "engine/layout/CCLayerColorLoader.h"

#include <cstring>

#include "engine/scene/CCLayerColor.h"

CCLayerColorLoader* CCLayerColorLoader::loader() {
  auto* loader = new CCLayerColorLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLayerColorLoader::createCCNode(CCNode*, CCBReader*) { return CCLayerColor::create(); }

void CCLayerColorLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B color,
                                                CCBReader* reader) {
  if (std::strcmp(name, "color") == 0) return node->setColor(color);
  CCLayerLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLayerColorLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                              CCBReader* reader) {
  if (std::strcmp(name, "opacity") == 0) return node->setOpacity(value);
  CCLayerLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCLayerColorLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                   ccBlendFunc blendFunc, CCBReader* reader) {
  auto* layer = dynamic_cast<CCLayerColor*>(node);
  if (layer && std::strcmp(name, "blendFunc") == 0) return layer->setBlendFunc(blendFunc);
  CCLayerLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
