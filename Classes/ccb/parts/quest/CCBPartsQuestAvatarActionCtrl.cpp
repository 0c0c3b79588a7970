// @file The node the avatar's timelines show and hide.
#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarActionCtrl.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "engine/base/CCLog.h"

using namespace Zorvik::CCB::Parts;

CCBPartsQuestAvatarActionCtrl* CCBPartsQuestAvatarActionCtrl::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestAvatarActionCtrl>(parent, reader);
}

bool CCBPartsQuestAvatarActionCtrl::init() { return CCNode::init(); }

void CCBPartsQuestAvatarActionCtrl::onEnter() {
  // The children enter first, so the action has tagged itself by now.
  CCNode::onEnter();
  if (m_action) {
    CCLog("Assert failed: アバターアクション未解放");
    return;
  }
  auto* action = dynamic_cast<CCBPartsQuestAvatarAction*>(getChildByTag(CCBPartsQuestAvatarAction::kTag));
  if (!action) {
    CCLog("Assert failed: アバターアクションがない");
    return;
  }
  m_action.reset(action);
}

void CCBPartsQuestAvatarActionCtrl::setVisible(bool visible) {
  if (visible && !isVisible() && m_action) m_action->playAnimation();
  CCNode::setVisible(visible);
}
