// @file The tap button that starts a wish quest step.
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButton.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestButtonDelegate.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Turns a press on the layout's tap control into a call on the delegate. While the layout is read,
// the control is bound to m_tap and its "pressed:" selector to pressed(), which passes the button
// itself on.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishQuestButton";
}  // namespace

CCBPartsWishQuestButton* CCBPartsWishQuestButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishQuestButton>(parent, reader);
}

void CCBPartsWishQuestButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsWishQuestButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Both the target and the name must match; anything else gets nullptr and is left unresolved
  // here.
  if (target != this || !isMemberName(name, "pressed:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishQuestButton::pressed);
}

bool CCBPartsWishQuestButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCtlBtnTap_")) return bindMember(m_tap, node, kSource);
  return false;
}

void CCBPartsWishQuestButton::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Kept as the last step because the delegate may remove this button during the call, after which
  // its members must not be touched.
  if (m_delegate) m_delegate->pressedDoorButton(this);
}

void CCBPartsWishQuestButton::setTouchPriotity(int priority) {
  // Without a bound tap control the priority is dropped, not kept for later, so set it after the
  // layout has loaded.
  if (m_tap) m_tap->setTouchPriority(priority);
}
