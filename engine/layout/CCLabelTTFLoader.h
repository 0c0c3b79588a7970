// @file Loader of TrueType labels: text, font, size, dimensions, alignments, colour, opacity, blend.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCLabelTTFLoader : public CCNodeLoader {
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
  void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                      CCBReader* reader) override;
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
