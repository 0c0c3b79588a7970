// @file The root node of a screen.
#pragma once

#include "engine/scene/CCNode.h"

// A scene covers the design area: anchor (0.5, 0.5), positioned from its corner, and sized to
// the director's win size when it is made.
class CCScene : public CCNode {
 public:
  static CCScene* create();
  bool init() override;
};
