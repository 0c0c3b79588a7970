// @file Loader of nine-slice sprites: frame, preferred size, insets, colour and opacity.
#pragma once

#include "engine/layout/CCNodeLoader.h"

// `preferedSize` sizes the sprite and `contentSize` is passed over; the blend function is
// read and not applied.
class CCScale9SpriteLoader : public CCNodeLoader {
 public:
  static CCScale9SpriteLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName, CCSpriteFrame* frame,
                                   CCBReader* reader) override;
  void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propertyName, CCSize size,
                            CCBReader* reader) override;
  void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propertyName, float value,
                             CCBReader* reader) override;
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
