// @file Loader of sprites.
#include "engine/layout/CCSpriteLoader.h"

#include <cstring>

#include "engine/scene/CCSprite.h"

// Builds sprites and applies their display frame and flips. Colour, opacity and blend function are
// handled by the base class, RGBAPropertiesLoader, to which unmatched names are passed through
// CCNodeLoader's handlers.
CCSpriteLoader* CCSpriteLoader::loader() {
  auto* loader = new CCSpriteLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCSpriteLoader::createCCNode(CCNode*, CCBReader*) { return CCSprite::create(); }

void CCSpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name, CCSpriteFrame* frame,
                                                 CCBReader* reader) {
  auto* sprite = dynamic_cast<CCSprite*>(node);
  if (sprite && std::strcmp(name, "displayFrame") == 0) {
    // With no frame the sprite keeps what it shows, and the property isn't offered to the base
    // loader.
    if (frame) sprite->setDisplayFrame(frame);
    return;
  }
  CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCSpriteLoader::onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* name, bool flipX, bool flipY,
                                          CCBReader* reader) {
  auto* sprite = dynamic_cast<CCSprite*>(node);
  if (sprite && std::strcmp(name, "flip") == 0) {
    // One property holds both axes, so a false value also clears an earlier flip.
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    return;
  }
  CCNodeLoader::onHandlePropTypeFlip(node, parent, name, flipX, flipY, reader);
}
