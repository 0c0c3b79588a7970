// @file The vertical stacking of the long-login info screen's views.
#include "Classes/ccb/scene/longLoginStamp/LongLoginInfoStack.h"

float LongLoginInfoStack::stack(CCNode* view, const std::vector<Entry>& entries) {
  if (!view) return 0.0f;
  float total = 0.0f;
  for (const Entry& entry : entries) total += entry.node ? entry.node->getContentSize().height : entry.gap;
  float top = total;
  for (const Entry& entry : entries) {
    if (!entry.node) {
      top -= entry.gap;
      continue;
    }
    CCNode* node = entry.node;
    if (node->getParent() != view) view->addChild(node);
    const CCSize& size = node->getContentSize();
    // Left and bottom edges where they belong, whatever the child's anchor.
    const CCPoint anchor = node->isIgnoreAnchorPointForPosition() ? CCPoint(0.0f, 0.0f) : node->getAnchorPoint();
    top -= size.height;
    node->setPosition(anchor.x * size.width, top + anchor.y * size.height);
  }
  view->setContentSize(CCSize(view->getContentSize().width, total));
  return total;
}
