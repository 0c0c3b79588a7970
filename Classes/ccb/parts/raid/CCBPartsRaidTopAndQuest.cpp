// @file The raid top and quest list buttons.
#include "Classes/ccb/parts/raid/CCBPartsRaidTopAndQuest.h"

#include "Classes/SceneManager/SceneManager.h"

using Zorvik::CCB::Parts::isMemberName;

CCBPartsRaidTopAndQuest* CCBPartsRaidTopAndQuest::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidTopAndQuest>(parent, reader);
}

// The names must match the layout's selectors with their closing colon. Another target or an
// unknown name gives null.
SEL_CCControlHandler CCBPartsRaidTopAndQuest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "eventTopBtnClicked:")) return cccontrol_selector(&CCBPartsRaidTopAndQuest::eventTopBtnClicked);
  if (isMemberName(name, "eventQuestBtnClicked:")) {
    return cccontrol_selector(&CCBPartsRaidTopAndQuest::eventQuestBtnClicked);
  }
  return nullptr;
}

void CCBPartsRaidTopAndQuest::eventTopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The mode is read at the moment of the press, so setReverse also works after the part has been
  // loaded.
  SceneManager::getInstance()->changeScene(kRaidTopScene + (m_reverse ? kReverseOffset : 0), true);
}

void CCBPartsRaidTopAndQuest::eventQuestBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Both buttons add the same offset, so each rescue scene number has to stay exactly
  // kReverseOffset above its raid counterpart.
  SceneManager::getInstance()->changeScene(kRaidQuestSelectScene + (m_reverse ? kReverseOffset : 0), true);
}
