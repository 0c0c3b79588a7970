// @file What the guild's paged lists share.
#include "Classes/ccb/parts/guild/GuildListLayout.h"

#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"

namespace GuildListLayout {

// Helpers for lists that rebuild their rows while the pager stays in place. The caller owns the
// pager pointer: pagerIn fills it, removeChildrenExcept can spare it when rows are cleared, and
// dropPager empties it.
void removeChildrenExcept(CCNode* parent, CCNode* kept) {
  CCArray* children = parent ? parent->getChildren() : nullptr;
  // Counts down because a removal shifts the later children: with three, indexes 2, 1, 0 are
  // visited and none is skipped.
  for (unsigned i = children ? children->count() : 0; i > 0; --i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i - 1));
    if (child && child != kept) child->removeFromParentAndCleanup(true);
  }
}

CCBPartsPager* pagerIn(engine::RetainPtr<CCBPartsPager>& pager, CCNode* parent, int zOrder, int tag,
                       CCBPartsPagerDelegate* delegate) {
  if (!pager) {
    pager.reset(dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader())));
    // The pointer stays empty after a failed load, so the next call tries again.
    if (!pager) return nullptr;
    if (parent) parent->addChild(pager.get(), zOrder, tag);
  }
  // Set on a kept pager too, so a later call can change the delegate; parent, order and tag count
  // only on the first load.
  pager->setVisibleType(CCBPartsPager::kVisibleTypePageButton);
  pager->setDelegate(delegate);
  return pager.get();
}

void dropPager(engine::RetainPtr<CCBPartsPager>& pager) {
  if (!pager) return;
  // Cleared first, because the pager may outlive this pointer if something else retains it.
  pager->setDelegate(nullptr);
  pager->removeFromParentAndCleanup(true);
  pager.reset();
}

void stackUnder(CCNode* upper, float upperHeight, CCNode* lower) {
  if (!upper) return;
  upper->setContentSize(CCSize(upper->getContentSize().width, upperHeight));
  if (!lower) return;
  const float upperBottom = upper->getPositionY() - upperHeight * upper->getAnchorPoint().y;
  // With upper at y 100, height 40 and anchor 1, its bottom is 60; a lower node of height 20 and
  // anchor 0 goes to 60 - 20 = 40, so its top touches 60.
  lower->setPositionY(upperBottom - heightOf(lower) * (1 - lower->getAnchorPoint().y));
}

float heightOf(const CCNode* node) { return node ? node->getContentSize().height : 0; }

}  // namespace GuildListLayout
