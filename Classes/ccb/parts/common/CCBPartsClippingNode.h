// @file A clipping node placed in a layout: its first child, when the layout gives one, is the
// stencil; the alpha threshold and the inversion come from the layout's custom properties.
#pragma once

#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCClippingNode.h"

class CCBReader;

class CCBPartsClippingNode : public CCClippingNode {
 public:
  static CCBPartsClippingNode* create(CCNode* parent, CCBReader* reader);
  // Takes the first child as the stencil when none is set.
  void onEnter() override;
};

// Reads the custom properties "alphaThreshold" (float) and "inverted" (check).
class CCBPartsClippingNodeBuilderLoader : public CCNodeLoader {
 public:
  static CCBPartsClippingNodeBuilderLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propertyName, float value,
                             CCBReader* reader) override;
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
};
