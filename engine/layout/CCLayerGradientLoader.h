// @file Loader of gradient layers (a kind of colour layer): start and end colours and opacities, direction.
#pragma once

#include "engine/layout/CCLayerColorLoader.h"

class CCLayerGradientLoader : public CCLayerColorLoader {
 public:
  static CCLayerGradientLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
  void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propertyName, unsigned char value,
                            CCBReader* reader) override;
  void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propertyName, CCPoint point,
                             CCBReader* reader) override;
};
