// @file Loader of sprites: frame, flips, colour, opacity and blend function.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCSpriteLoader : public CCNodeLoader {
 public:
  static CCSpriteLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName, CCSpriteFrame* frame,
                                   CCBReader* reader) override;
  void onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propertyName, bool flipX, bool flipY,
                            CCBReader* reader) override;
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
