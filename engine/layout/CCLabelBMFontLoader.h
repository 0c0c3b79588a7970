// @file Loader of bitmap-font labels: font file, text, colour, opacity and blend function.
#pragma once

#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RGBAPropertiesLoader.h"

class CCLabelBMFontLoader : public engine::RGBAPropertiesLoader<CCNodeLoader> {
 public:
  static CCLabelBMFontLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propertyName, const char* fntFile,
                               CCBReader* reader) override;
  void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propertyName, const char* text,
                            CCBReader* reader) override;
};
