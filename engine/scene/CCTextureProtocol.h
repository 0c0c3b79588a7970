// @file The interface of nodes drawn from one texture.
#pragma once

#include "engine/scene/CCBlendProtocol.h"

class CCTexture2D;

class CCTextureProtocol : public CCBlendProtocol {
 public:
  virtual CCTexture2D* getTexture() = 0;
  virtual void setTexture(CCTexture2D* texture) = 0;
};
