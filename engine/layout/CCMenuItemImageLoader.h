// @file Loader of image menu items: normal, selected and disabled frames.
#pragma once

#include "engine/layout/CCMenuItemLoader.h"

class CCMenuItemImageLoader : public CCMenuItemLoader {
 public:
  static CCMenuItemImageLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName, CCSpriteFrame* frame,
                                   CCBReader* reader) override;
};
