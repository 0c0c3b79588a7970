// @file The "instant" easing of timelines: the segment's end value as soon as the segment starts.
#pragma once

#include "engine/actions/CCActionEase.h"

class CCBEaseInstant : public CCActionEase {
 public:
  static CCBEaseInstant* create(CCActionInterval* action);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
};
