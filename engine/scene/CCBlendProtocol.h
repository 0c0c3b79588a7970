// @file The interface of nodes whose drawing blends with what is below by a blend function.
#pragma once

#include "engine/base/ccTypes.h"

class CCBlendProtocol {
 public:
  virtual ~CCBlendProtocol() = default;
  virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
  virtual ccBlendFunc getBlendFunc() = 0;
};
