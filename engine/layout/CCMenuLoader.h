// @file Loader of menus: a layer whose children are menu items.
#pragma once

#include "engine/layout/CCLayerLoader.h"

class CCMenuLoader : public CCLayerLoader {
 public:
  static CCMenuLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
};
