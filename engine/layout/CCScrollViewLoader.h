// @file Loader of scroll views: view size, container sub-file, direction, clipping, bounce, scale.
#pragma once

#include "engine/layout/CCNodeLoader.h"

// `contentSize` is the view size; `container` is a sub-file whose root becomes the scrolled
// content (it replaces nothing); `scale` is a Float here.
class CCScrollViewLoader : public CCNodeLoader {
 public:
  static CCScrollViewLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propertyName, CCSize size,
                            CCBReader* reader) override;
  void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propertyName, CCNode* fileNode,
                               CCBReader* reader) override;
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
  void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propertyName, float value,
                             CCBReader* reader) override;
  void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                      CCBReader* reader) override;
};
