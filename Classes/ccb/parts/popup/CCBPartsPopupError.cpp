// @file The error popup that leads home.
#include "Classes/ccb/parts/popup/CCBPartsPopupError.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"

// Makes the popup its own delegate on entry, before the master's onEnter runs, so that a press on
// the neutral button comes back here and changes to the home scene.
CCBPartsPopupError* CCBPartsPopupError::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupError>(parent, reader);
}

void CCBPartsPopupError::onEnter() {
  setDelegate(this);
  CCBPartsPopupMaster::onEnter();
}

void CCBPartsPopupError::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {
  SceneManager::getInstance()->changeScene(SceneConst::kSceneIdMypage, false);
}
