// @file Loader of colour layers: colour, opacity and blend function.
#pragma once

#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RGBAPropertiesLoader.h"

class CCLayerColorLoader : public engine::RGBAPropertiesLoader<CCLayerLoader> {
 public:
  static CCLayerColorLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;
};
