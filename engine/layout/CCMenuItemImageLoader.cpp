// @file Loader of image menu items.
#include "engine/layout/CCMenuItemImageLoader.h"

#include <cstring>

#include "engine/scene/CCMenuItemImage.h"

// Creates image menu items and gives them a sprite frame for each of three states, chosen by the
// property name. Other sprite-frame names go to CCMenuItemLoader.
CCMenuItemImageLoader* CCMenuItemImageLoader::loader() {
  auto* loader = new CCMenuItemImageLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCMenuItemImageLoader::createCCNode(CCNode*, CCBReader*) { return CCMenuItemImage::create(); }

void CCMenuItemImageLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                        CCSpriteFrame* frame, CCBReader* reader) {
  auto* item = dynamic_cast<CCMenuItemImage*>(node);
  if (item && std::strcmp(name, "normalSpriteFrame") == 0) {
    // A null frame keeps the image already set. The return outside the test still marks the name
    // as handled, so the base loader is not asked; the two states below follow the same rule.
    if (frame) item->setNormalSpriteFrame(frame);
    return;
  }
  if (item && std::strcmp(name, "selectedSpriteFrame") == 0) {
    if (frame) item->setSelectedSpriteFrame(frame);
    return;
  }
  if (item && std::strcmp(name, "disabledSpriteFrame") == 0) {
    if (frame) item->setDisabledSpriteFrame(frame);
    return;
  }
  CCMenuItemLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}
