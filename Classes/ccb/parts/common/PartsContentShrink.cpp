// @file Fitting a list page to what it holds.
#include "Classes/ccb/parts/common/PartsContentShrink.h"

#include "engine/base/CCArray.h"
#include "engine/scene/CCNode.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

void shrinkFromTop(CCNode* part, float offset) {
  if (!part) return;
  const CCSize size = part->getContentSize();
  part->setContentSize(CCSize(size.width, size.height - offset));
  CCArray* children = part->getChildren();
  if (!children) return;
  for (CCObject* child : *children) {
    if (auto* node = dynamic_cast<CCNode*>(child)) node->setPositionY(node->getPositionY() - offset);
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
