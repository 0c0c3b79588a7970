// @file Loader of gradient layers.
#include "engine/layout/CCLayerGradientLoader.h"

#include <cstring>

#include "engine/scene/CCLayerGradient.h"

// Creates gradient layers and applies the properties that set them apart from plain colour layers:
// two colours, two opacities and a direction. Names not recognised here go to CCLayerColorLoader,
// so a gradient also accepts what a colour layer does.
CCLayerGradientLoader* CCLayerGradientLoader::loader() {
  auto* loader = new CCLayerGradientLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCLayerGradientLoader::createCCNode(CCNode*, CCBReader*) { return CCLayerGradient::create(); }

void CCLayerGradientLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B color,
                                                   CCBReader* reader) {
  auto* layer = dynamic_cast<CCLayerGradient*>(node);
  if (layer && std::strcmp(name, "startColor") == 0) return layer->setStartColor(color);
  if (layer && std::strcmp(name, "endColor") == 0) return layer->setEndColor(color);
  // Only the two gradient ends are taken above; a plain "color" goes on to the colour layer's
  // handling.
  CCLayerColorLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCLayerGradientLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                                 CCBReader* reader) {
  auto* layer = dynamic_cast<CCLayerGradient*>(node);
  // Each end has its own opacity, set apart from its colour, so the two properties may come in
  // either order here.
  if (layer && std::strcmp(name, "startOpacity") == 0) return layer->setStartOpacity(value);
  if (layer && std::strcmp(name, "endOpacity") == 0) return layer->setEndOpacity(value);
  CCLayerColorLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCLayerGradientLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* name, CCPoint point,
                                                  CCBReader* reader) {
  auto* layer = dynamic_cast<CCLayerGradient*>(node);
  // The direction is stored as a point and handed over without being normalised here.
  if (layer && std::strcmp(name, "vector") == 0) return layer->setVector(point);
  CCLayerColorLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}
