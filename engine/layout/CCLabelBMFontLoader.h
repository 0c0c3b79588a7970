// @file Loader of bitmap-font labels: font file, text, colour, opacity and blend function.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCLabelBMFontLoader : public CCNodeLoader {
 public:
  static CCLabelBMFontLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propertyName, const char* fntFile,
                               CCBReader* reader) override;
  void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propertyName, const char* text,
                            CCBReader* reader) override;
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
