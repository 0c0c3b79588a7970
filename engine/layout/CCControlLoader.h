// @file Loader of the control base: enabled, selected and the control callback.
#pragma once

#include "engine/layout/CCNodeLoader.h"

class CCControlLoader : public CCNodeLoader {
 public:
  static CCControlLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
  void onHandlePropTypeBlockCCControl(CCNode* node, CCNode* parent, const char* propertyName,
                                      BlockCCControlData* block, CCBReader* reader) override;
};
