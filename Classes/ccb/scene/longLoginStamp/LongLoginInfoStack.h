// @file The vertical stacking of the long-login info screen's views.
#pragma once

#include <vector>

#include "engine/scene/CCNode.h"

// Places a view's children from its top edge downwards at x = 0, in order, with fixed gaps.
class LongLoginInfoStack {
 public:
  // A child (a null one takes no room) or a gap.
  struct Entry {
    CCNode* node { nullptr };
    float gap { 0.0f };
    static Entry child(CCNode* node) { return Entry { node, 0.0f }; }
    static Entry space(float gap) { return Entry { nullptr, gap }; }
  };

  // Adds the children to the view (those not yet in it) and places them; the view's content
  // size becomes (its own width, sum of the child heights and gaps). Returns that height.
  static float stack(CCNode* view, const std::vector<Entry>& entries);
};
