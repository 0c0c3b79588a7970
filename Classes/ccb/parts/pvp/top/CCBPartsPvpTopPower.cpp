// @file The PvP top's deck power panel.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopPower.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::isMemberName;

// Loads the panel and gives its one button an action: the layout's "deckSettingClicked:" is
// resolved to deckSettingClicked, which changes to the deck scene. The panel holds no state and
// does not ask whether the page is being dragged.
CCBPartsPvpTopPower* CCBPartsPvpTopPower::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpTopPower>(parent, reader);
}

CCBPartsPvpTopPower* CCBPartsPvpTopPower::createFromCCB() {
  return dynamic_cast<CCBPartsPvpTopPower*>(Util::loadCustomParts(kLayout, CCBPartsPvpTopPowerBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsPvpTopPower::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpTopPower::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Both tests have to pass: a selector meant for another object, or under another name, gets null
  // and so no handler from this panel.
  if (target != this || !isMemberName(name, "deckSettingClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpTopPower::deckSettingClicked);
}

void CCBPartsPvpTopPower::deckSettingClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kDeckScene, false);
}
