// @file The visited room's menu footer.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooter.h"

#include "Classes/core/Util.h"

using namespace Zorvik::CCB::Parts;

// Ties the visited room's footer to its layout and passes on two events: the tag of a pressed
// button and the name of a finished timeline. Loading connects the layout's "pressedButton:" to
// the handler, and entering the scene starts the timeline's listening. Without a delegate both
// events are dropped.
CCBPartsVothOtherRoomFooter* CCBPartsVothOtherRoomFooter::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothOtherRoomFooter>(parent, reader);
}

CCBPartsVothOtherRoomFooter* CCBPartsVothOtherRoomFooter::createFromCCB() {
  return dynamic_cast<CCBPartsVothOtherRoomFooter*>(
      Util::loadCustomParts(kLayout, CCBPartsVothOtherRoomFooterBuilderLoader::loader()));
}

void CCBPartsVothOtherRoomFooter::onEnter() {
  CCNode::onEnter();
  m_timeline.listen();
}

SEL_MenuHandler CCBPartsVothOtherRoomFooter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothOtherRoomFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors meant for another target are left unresolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothOtherRoomFooter::pressedButton);
  return nullptr;
}

void CCBPartsVothOtherRoomFooter::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // A sender that is not a node gives null, and the press is then ignored because there is no tag
  // to report.
  CCNode* button = dynamic_cast<CCNode*>(sender);
  if (button && m_delegate) m_delegate->pressedOtherRoomMenuButton(button->getTag());
}

void CCBPartsVothOtherRoomFooter::reportEnd(const char* name) {
  if (m_delegate) m_delegate->endVothRoomFooterAnim(name);
}
