// @file Loader of colour layers: colour, opacity and blend function.
#pragma once

#include "engine/layout/CCLayerLoader.h"

class CCLayerColorLoader : public CCLayerLoader {
 public:
  static CCLayerColorLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
