// @file Loader of gradient layers: start and end colours and opacities, direction, blend function.
#pragma once

#include "engine/layout/CCLayerLoader.h"

class CCLayerGradientLoader : public CCLayerLoader {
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
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
};
