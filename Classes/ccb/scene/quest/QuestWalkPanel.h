// @file One background layer of the walk: two copies of its layout side by side in the field's parallax node, swapped as the view moves so the layer never ends.
#pragma once

#include "engine/base/CCGeometry.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class ParallaxNode;

class QuestWalkPanel {
 public:
  // Adds the two copies to the parallax node at the layer's z order, ratio and offset; copy i
  // stands i layer widths to the right.
  void attach(ParallaxNode* field, CCNode* first, CCNode* second, int zOrder, const CCPoint& ratio,
              const CCPoint& offset, bool visible);
  // Re-places the copy that went out of view on the other side once the copy index under the
  // view has moved on; answers whether the copies were swapped.
  bool update(float viewX);
  int getCopyIndex() const { return m_copyIndex; }
  float getWidth() const { return m_width; }
  CCNode* getCopy(int index) const { return m_copies[index & 1].get(); }

 private:
  void place(int copyIndex);

  ParallaxNode* m_field { nullptr };  // the owner's, not retained
  engine::RetainPtr<CCNode> m_copies[2];
  CCPoint m_ratio;
  CCPoint m_offset;
  float m_width { 0 };
  int m_copyIndex { 0 };
};
