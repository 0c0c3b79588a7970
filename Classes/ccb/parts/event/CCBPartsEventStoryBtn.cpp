// @file The PvP event's link button to the event's story list.
#include "Classes/ccb/parts/event/CCBPartsEventStoryBtn.h"

#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "Classes/ccb/parts/event/CCBPartsEventRankingInfo.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::isMemberName;

CCBPartsEventStoryBtn* CCBPartsEventStoryBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventStoryBtn>(parent, reader);
}

CCBPartsEventStoryBtn* CCBPartsEventStoryBtn::createFromCCB() {
  return dynamic_cast<CCBPartsEventStoryBtn*>(Util::loadCustomParts(kLayout, CCBPartsEventStoryBtnBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsEventStoryBtn::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedEventStory:")) return nullptr;
  return cccontrol_selector(&CCBPartsEventStoryBtn::pressedEventStory);
}

void CCBPartsEventStoryBtn::pressedEventStory(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_delegate || CCBPartsEventRankingInfo::isScrolled()) return;
  m_delegate->pressedEventStory();
}

CCBPartsEventStoryBtn::~CCBPartsEventStoryBtn() = default;
