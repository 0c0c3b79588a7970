// @file The PvP event's link button to the event's how-to page.
#include "Classes/ccb/parts/event/CCBPartsEventAbout.h"

#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::isMemberName;

CCBPartsEventAbout* CCBPartsEventAbout::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventAbout>(parent, reader);
}

CCBPartsEventAbout* CCBPartsEventAbout::createFromCCB() {
  return dynamic_cast<CCBPartsEventAbout*>(Util::loadCustomParts(kLayout, CCBPartsEventAboutBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsEventAbout::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedEventHowTo:")) return nullptr;
  return cccontrol_selector(&CCBPartsEventAbout::pressedEventHowTo);
}

void CCBPartsEventAbout::pressedEventHowTo(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_delegate || CCBPartsEventRankingInfo::isScrolled()) return;
  m_delegate->pressedEventHelp();
}

CCBPartsEventAbout::~CCBPartsEventAbout() = default;
