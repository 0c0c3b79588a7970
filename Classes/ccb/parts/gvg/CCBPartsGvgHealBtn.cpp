// @file The guild-battle screen's small button asking for a life heal.
#include "Classes/ccb/parts/gvg/CCBPartsGvgHealBtn.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgHealBtnDelegate.h"

CCBPartsGvgHealBtn* CCBPartsGvgHealBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgHealBtn>(parent, reader);
}

void CCBPartsGvgHealBtn::press() {
  if (m_delegate) m_delegate->pressedHealLife();
}
