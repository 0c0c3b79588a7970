// @file What the guild's list screens share.
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"

#include "Classes/core/ScreenConst.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"

namespace GuildSceneLayout {

// The shifts and the growth are added to the current values, so a second call on the same nodes
// would move and enlarge them again. The header and `taller` are adjusted even when there is no
// scroll view.
void applyTallScreen(CCNode* innerHeader, CCScrollView* scroll, CCNode* taller) {
  if (!ScreenConst::isTallScreen()) return;
  if (innerHeader) innerHeader->setPositionY(innerHeader->getPositionY() + ScreenConst::kTallScreenShift);
  if (taller) taller->setContentSize(CCSize(taller->getContentSize().width, taller->getContentSize().height + kTallGrowth));
  if (!scroll) return;
  scroll->setPositionY(scroll->getPositionY() - ScreenConst::kTallScreenShift);
  scroll->setViewSize(CCSize(kTallViewWidth, kTallViewHeight));
  // Has to follow setViewSize(), because the offset is worked out from the view's height.
  showTop(scroll);
}

void showTop(CCScrollView* scroll) {
  if (!scroll) return;
  CCNode* content = scroll->getContainer();
  const float height = content ? content->getContentSize().height : 0;
  // A view of 406 over content 1000 high gives -594, which lines up the two top edges; content 300
  // high gives 106 and also sits at the top.
  scroll->setContentOffset(ccp(0, scroll->getViewSize().height - height), false);
}

// On null the popup was neither tagged nor added, so the caller must not expect to find it in the
// scene.
CCBPartsPopupMaster* showPopup(CCBPartsPopupMaster* popup, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !scene) return nullptr;
  popup->setTag(tag);
  scene->addChild(popup);
  return popup;
}

}  // namespace GuildSceneLayout
