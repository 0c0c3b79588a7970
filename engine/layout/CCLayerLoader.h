// @file Loader of layers: the node properties plus the input switches.
#pragma once

#include "engine/layout/CCNodeLoader.h"

// Accepts both spellings of the switches (`isTouchEnabled` and `touchEnabled`); touch and
// accelerometer are applied, mouse and keyboard have no meaning here and are passed over.
class CCLayerLoader : public CCNodeLoader {
 public:
  static CCLayerLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
};
