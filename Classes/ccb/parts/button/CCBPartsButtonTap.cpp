// @file A single tap button on a layer, with its image (tag 100) and image ring (tag 200).
#include "Classes/ccb/parts/button/CCBPartsButtonTap.h"

#include "Classes/ccb/parts/button/CCBPartsButtonTapDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Passes the taps of one layout button to a delegate, with a flag that can silence them. Loading
// takes the reader's animation manager and binds "ccbTapButton" together with its press selector.
// The two pictures are not bound as members but looked up by tag on request.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsButtonTap";

}  // namespace

// The bound members release themselves.
CCBPartsButtonTap::~CCBPartsButtonTap() = default;

CCBPartsButtonTap* CCBPartsButtonTap::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsButtonTap>(parent, reader);
}

bool CCBPartsButtonTap::init() {
  return CCLayer::init();
}

void CCBPartsButtonTap::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // A plain pointer to the reader's manager; it stays null when loading had no reader.
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsButtonTap::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsButtonTap::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedTap:")) return cccontrol_selector(&CCBPartsButtonTap::pressedTap);
  return nullptr;
}

bool CCBPartsButtonTap::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTapButton")) return bindMember(m_tapButton, node, kSource);
  return false;
}

void CCBPartsButtonTap::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsButtonTap::setTouchPriority(int priority) { Zorvik::CCB::Parts::setChildButtonsTouchPriority(this, priority); }

CCSprite* CCBPartsButtonTap::getButtonImage() {
  // Searched anew on each call, among direct children only. The result is null when no child has
  // the tag or the one found is not a sprite, so callers must check it.
  return dynamic_cast<CCSprite*>(getChildByTag(kTagButtonImage));
}

CCSprite* CCBPartsButtonTap::getButtonImageRing() {
  return dynamic_cast<CCSprite*>(getChildByTag(kTagButtonImageRing));
}

void CCBPartsButtonTap::pressedTap(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The flag is read at the moment of the press and stops only the report; the button itself stays
  // enabled and still takes the touch.
  if (m_tapFlag && m_delegate) m_delegate->pressedButtonTap();
}
