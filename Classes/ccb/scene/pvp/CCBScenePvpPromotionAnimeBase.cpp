// @file What the three promotion presentations share: play the layout's timeline, then move on.
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnimeBase.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

// Waits for a layout's timeline to end and then changes scene, once. onLoadCCB has to run before
// onEnter, because it stores the animation manager that onEnter checks and registers this object
// for the completion call.
void CCBScenePvpPromotionAnimeBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBScenePvpPromotionAnimeBase::onEnter() {
  CCNode::onEnter();
  // An id of -1 means no timeline starts by itself, so no completion call would come and the scene
  // would never leave.
  if (m_animationManager && m_animationManager->getAutoPlaySequenceId() != -1) return;
  CCLog("CCBScenePvpPromotionAnimeBase: the layout has no auto-played timeline; moving on");
  moveOn();
}

void CCBScenePvpPromotionAnimeBase::completedAnimationSequenceNamed(const char* /*name*/) { moveOn(); }

void CCBScenePvpPromotionAnimeBase::moveOn() {
  if (m_movedOn) return;
  // Set before finishPromotion, so a further completion call cannot finish the hand-over twice.
  m_movedOn = true;
  const Work::PvpGameDataRules::Change change = Work::PvpGameDataRules::finishPromotion();
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes) return;
  if (change.throughIntercept) {
    scenes->changeScene(change.sceneId, false);
  } else {
    scenes->changeSceneNoIntercept(change.sceneId, false);
  }
}
