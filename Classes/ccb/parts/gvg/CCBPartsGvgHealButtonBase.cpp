// @file What the guild-battle screen's two small heal buttons share.
#include "Classes/ccb/parts/gvg/CCBPartsGvgHealButtonBase.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

// Joins a layout button to the one action a subclass defines. The subclass names its selector, the
// resolver binds that name to pressedButton, and a press ends in the subclass's press. The
// animation manager kept while loading is what showOn later uses to run the looks.
void CCBPartsGvgHealButtonBase::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  }
}

// Any other target or name gets null, so a subclass answers to exactly one selector.
SEL_CCControlHandler CCBPartsGvgHealButtonBase::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !Zorvik::CCB::Parts::isMemberName(name, selectorName())) return nullptr;
  return cccontrol_selector(&CCBPartsGvgHealButtonBase::pressedButton);
}

void CCBPartsGvgHealButtonBase::showOn(bool on) { PvpParts::runTimeline(m_animationManager, on ? "on" : "off"); }

void CCBPartsGvgHealButtonBase::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) { press(); }
