// @file Loader of TrueType labels (a kind of sprite): text, font, size, dimensions and alignments.
#pragma once

#include "engine/layout/CCSpriteLoader.h"

// Extends the sprite loader with the properties that only a TrueType label has. The overrides are
// grouped by property type, not by property, so one handler may serve several names, and each must
// pass unknown names on to CCSpriteLoader or the sprite's own properties would be lost.
class CCLabelTTFLoader : public CCSpriteLoader {
 public:
  static CCLabelTTFLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propertyName, const char* text,
                            CCBReader* reader) override;
  void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propertyName, const char* fontTTF,
                               CCBReader* reader) override;
  void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propertyName, float value,
                                  CCBReader* reader) override;
  void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propertyName, CCSize size,
                            CCBReader* reader) override;
  // Serves both the horizontal and the vertical alignment.
  void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                      CCBReader* reader) override;
};
