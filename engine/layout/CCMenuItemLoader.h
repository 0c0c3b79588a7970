// @file Loader of menu items: the callback block and the enabled switch.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCMenuItemLoader : public CCNodeLoader {
 public:
  static CCMenuItemLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* propertyName, BlockData* block,
                             CCBReader* reader) override;
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
};
