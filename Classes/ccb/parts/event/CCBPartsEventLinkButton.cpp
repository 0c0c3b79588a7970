// @file What the PvP event's link buttons share.
#include "Classes/ccb/parts/event/CCBPartsEventLinkButton.h"

#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"

using Zorvik::CCB::Parts::isMemberName;

// Turns a tap into one call on the page's delegate. A handler is given out only when the target is
// this object and the name matches the one set at construction; pressed then calls the stored
// member pointer, unless no delegate is set or the page is being dragged.
SEL_CCControlHandler CCBPartsEventLinkButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, m_selectorName)) return nullptr;
  return cccontrol_selector(&CCBPartsEventLinkButton::pressed);
}

void CCBPartsEventLinkButton::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_delegate || CCBPartsEventRankingInfo::isScrolled()) return;
  (m_delegate->*m_report)();
}

CCBPartsEventLinkButton::~CCBPartsEventLinkButton() = default;
