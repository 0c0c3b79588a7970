// @file Loader of particle systems: emitter mode, rates, value pairs, colours, blend and texture.
#pragma once

#include "engine/layout/CCNodeLoader.h"

// Turns the properties of a particle system in a layout into calls on a CCParticleSystemQuad.
// createCCNode must come first, since the handlers work on the node it returns. There is one
// handler per property type, and the property name selects the setter within it. Names not taken
// here fall through to CCNodeLoader, which makes the base class responsible for the general node
// properties.
class CCParticleSystemQuadLoader : public CCNodeLoader {
 public:
  static CCParticleSystemQuadLoader* loader();
  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override;

 protected:
  void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propertyName, int value,
                                      CCBReader* reader) override;
  void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propertyName, CCPoint point,
                             CCBReader* reader) override;
  void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propertyName, float value,
                             CCBReader* reader) override;
  void onHandlePropTypeInteger(CCNode* node, CCNode* parent, const char* propertyName, int value,
                               CCBReader* reader) override;
  // Value and variance come in one call, so the two are always set together.
  void onHandlePropTypeFloatVar(CCNode* node, CCNode* parent, const char* propertyName, float value, float variance,
                                CCBReader* reader) override;
  void onHandlePropTypeColor4FVar(CCNode* node, CCNode* parent, const char* propertyName, const ccColor4F& color,
                                  const ccColor4F& variance, CCBReader* reader) override;
  void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propertyName, ccBlendFunc blendFunc,
                                 CCBReader* reader) override;
  void onHandlePropTypeTexture(CCNode* node, CCNode* parent, const char* propertyName, CCTexture2D* texture,
                               CCBReader* reader) override;
};
