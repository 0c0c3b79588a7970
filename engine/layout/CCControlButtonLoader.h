// @file Loader of control buttons: titles, fonts, colours and backgrounds per state, size, zoom.
#pragma once

#include "engine/layout/CCControlLoader.h"

// Per-state names end in "|1" (normal), "|2" (highlighted) or "|3" (disabled).
class CCControlButtonLoader : public CCControlLoader {
 public:
  // The loader comes back autoreleased, so whoever keeps it must retain it.
  static CCControlButtonLoader* loader();
  // Ignores both arguments; attaching the new button to its parent is left to the caller.
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  // Takes only the zoom switch; "enabled" and "selected" are applied by CCControlLoader.
  void onHandlePropTypeCheck(CCNode* node, CCNode* parent, const char* propertyName, bool value,
                             CCBReader* reader) override;
  void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propertyName, const char* value,
                              CCBReader* reader) override;
  void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propertyName, const char* fontTTF,
                               CCBReader* reader) override;
  // Receives font sizes per state, although the property type is named after scales.
  void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propertyName, float value,
                                  CCBReader* reader) override;
  // Takes the label's anchor point; other points go to the base loader.
  void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propertyName, CCPoint point,
                             CCBReader* reader) override;
  void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propertyName, CCSize size,
                            CCBReader* reader) override;
  // The frame may be null, in which case the button keeps what it has.
  void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propertyName, CCSpriteFrame* frame,
                                   CCBReader* reader) override;
  // Handles title colours per state; names without a valid suffix go to the base loader.
  void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propertyName, ccColor3B color,
                              CCBReader* reader) override;
};
