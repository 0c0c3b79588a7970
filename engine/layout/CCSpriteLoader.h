// @file Loader of sprites: frame, flips, colour, opacity and blend function.
#pragma once

#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RGBAPropertiesLoader.h"

// Loads sprites in layers: this class takes the frame and the flips, and the RGBAPropertiesLoader
// beneath it takes colour, opacity and blend function. Names that neither knows end up in
// CCNodeLoader.
class CCSpriteLoader : public engine::RGBAPropertiesLoader<CCNodeLoader> {
 public:
  static CCSpriteLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName, CCSpriteFrame* frame,
                                   CCBReader* reader) override;
  void onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propertyName, bool flipX, bool flipY,
                            CCBReader* reader) override;
};
