// @file The node a figure's timelines show and hide.
#include "Classes/ccb/parts/quest/CCBPartsQuestReplayActionCtrl.h"

#include "Classes/ccb/parts/quest/CCBPartsQuestReplayAction.h"
#include "engine/base/CCLog.h"

bool CCBPartsQuestReplayActionCtrl::init() { return CCNode::init(); }

void CCBPartsQuestReplayActionCtrl::onEnter() {
  // The children enter first, so the action has tagged itself by now.
  CCNode::onEnter();
  if (m_action) {
    CCLog("Assert failed: %s", m_heldLine);
    return;
  }
  CCBPartsQuestReplayAction* found = asOwnAction(getChildByTag(CCBPartsQuestReplayAction::kTag));
  if (!found) {
    CCLog("Assert failed: %s", m_missingLine);
    return;
  }
  m_action.reset(found);
}

void CCBPartsQuestReplayActionCtrl::setVisible(bool visible) {
  if (visible && !isVisible() && m_action) m_action->playAnimation(0);
  CCNode::setVisible(visible);
}
