// @file The control button that plays the tap sound when it takes a touch.
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"

#include "Classes/core/sound/SoundManager.h"

CCBPartsButtonSoundTap* CCBPartsButtonSoundTap::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsButtonSoundTap>(parent, reader);
}

bool CCBPartsButtonSoundTap::init() {
  return CCControlButton::init();
}

void CCBPartsButtonSoundTap::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsButtonSoundTap::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  if (!CCControlButton::ccTouchBegan(touch, event)) return false;
  if (m_soundFlag) SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  return true;
}
