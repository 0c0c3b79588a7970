// @file The part pattern's binding error line.
#include "Classes/ccb/parts/common/CCBPartsPattern.h"

#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/ui/CCControlButton.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Logs failed member bindings and hands a touch priority to control buttons, either one level deep
// or through a whole subtree. Null parents and nodes without a child array are accepted and end
// the work early.
void reportMemberBindingError(const char* source, int line) {
  CCLogError("%s function:%s line:%d", source, "onAssignCCBMemberVariable", line);
}

void setChildButtonsTouchPriority(CCNode* parent, int priority) {
  CCArray* children = parent ? parent->getChildren() : nullptr;
  if (!children) return;
  for (CCObject* child : *children) {
    // Children of another class are skipped and not searched for buttons inside them.
    if (auto* button = dynamic_cast<CCControlButton*>(child)) button->setTouchPriority(priority);
  }
}

void setTreeButtonsTouchPriority(CCNode* root, int priority) {
  if (!root) return;
  if (auto* button = dynamic_cast<CCControlButton*>(root)) button->setTouchPriority(priority);
  CCArray* children = root->getChildren();
  if (!children) return;
  // Goes on below buttons as well, so a button nested in another one also gets the priority.
  for (CCObject* child : *children) setTreeButtonsTouchPriority(static_cast<CCNode*>(child), priority);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
