// @file The guild-battle screen's small button asking for the BP recovery menu.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBpHealMenuBtn.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBpHealMenuBtnDelegate.h"

CCBPartsGvgBpHealMenuBtn* CCBPartsGvgBpHealMenuBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBpHealMenuBtn>(parent, reader);
}

void CCBPartsGvgBpHealMenuBtn::press() {
  if (m_delegate) m_delegate->pressedHealBp();
}
