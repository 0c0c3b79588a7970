// @file Loader of nine-slice sprites.
#include "engine/layout/CCScale9SpriteLoader.h"

#include <cstring>

#include "engine/ui/CCScale9Sprite.h"

// Builds nine-slice sprites and applies their frame, size, insets, colour and opacity. Names that
// aren't matched go on to CCNodeLoader. Some properties are matched only to be dropped, which
// keeps the base loader from acting on them.
CCScale9SpriteLoader* CCScale9SpriteLoader::loader() {
  auto* loader = new CCScale9SpriteLoader();
  loader->autorelease();
  return loader;
}

CCNode* CCScale9SpriteLoader::createCCNode(CCNode*, CCBReader*) { return CCScale9Sprite::create(); }

void CCScale9SpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* name,
                                                       CCSpriteFrame* frame, CCBReader* reader) {
  auto* sprite = dynamic_cast<CCScale9Sprite*>(node);
  if (sprite && std::strcmp(name, "spriteFrame") == 0) {
    // A missing frame leaves the sprite as create() made it; the property still counts as handled.
    if (frame) sprite->setSpriteFrame(frame);
    return;
  }
  CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* name, CCSize size,
                                                CCBReader* reader) {
  auto* sprite = dynamic_cast<CCScale9Sprite*>(node);
  // Returning without a call keeps the base loader from seeing this size, so the result doesn't
  // depend on whether it comes before or after the preferred size.
  if (sprite && std::strcmp(name, "contentSize") == 0) return;
  // The name must keep the layout's spelling with one "r", though the setter is spelled with two;
  // a corrected string would no longer match.
  if (sprite && std::strcmp(name, "preferedSize") == 0) return sprite->setPreferredSize(size);
  CCNodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* name, float value,
                                                 CCBReader* reader) {
  auto* sprite = dynamic_cast<CCScale9Sprite*>(node);
  // Each inset arrives as its own Float property and changes one side, so a layout may give just
  // some of them.
  if (sprite && std::strcmp(name, "insetLeft") == 0) return sprite->setInsetLeft(value);
  if (sprite && std::strcmp(name, "insetTop") == 0) return sprite->setInsetTop(value);
  if (sprite && std::strcmp(name, "insetRight") == 0) return sprite->setInsetRight(value);
  if (sprite && std::strcmp(name, "insetBottom") == 0) return sprite->setInsetBottom(value);
  CCNodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B color,
                                                  CCBReader* reader) {
  // No cast is needed, because setColor is called through CCNode itself; the same holds for the
  // opacity below. The node must not be null.
  if (std::strcmp(name, "color") == 0) return node->setColor(color);
  CCNodeLoader::onHandlePropTypeColor3(node, parent, name, color, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* name, unsigned char value,
                                                CCBReader* reader) {
  if (std::strcmp(name, "opacity") == 0) return node->setOpacity(value);
  CCNodeLoader::onHandlePropTypeByte(node, parent, name, value, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* name,
                                                     ccBlendFunc blendFunc, CCBReader* reader) {
  // Taken by name alone, whatever the class of the node, so this property never reaches the base
  // loader.
  if (std::strcmp(name, "blendFunc") == 0) return;
  CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, name, blendFunc, reader);
}
