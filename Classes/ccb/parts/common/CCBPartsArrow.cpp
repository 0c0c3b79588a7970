// @file A page arrow.
#include "Classes/ccb/parts/common/CCBPartsArrow.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Links a button in a layout to a delegate. While the layout loads, the reader's callbacks bind
// the button and resolve its press selector; entering the scene sets the touch priority, and a
// press goes out as the sender's tag. Button, animation manager and delegate may each be absent,
// and the calls that need them then do nothing.
const char* const kSource = "Classes/ccb/parts/common/CCBPartsArrow";

// A node's own flag stays true inside a hidden parent, so the walk goes up to the root and one
// hidden ancestor is enough for false.
bool shownWithAncestors(const CCNode* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}
}  // namespace

CCBPartsArrow::~CCBPartsArrow() { m_delegate = nullptr; }

CCBPartsArrow* CCBPartsArrow::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsArrow>(parent, reader); }

bool CCBPartsArrow::init() { return CCNode::init(); }

void CCBPartsArrow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a reader the animation manager stays null, and playAnimation has no effect.
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsArrow::onEnter() {
  CCNode::onEnter();
  // Set at every entry, so the popup priority applies again when the arrow is put back into a
  // scene.
  if (m_button) m_button->setTouchPriority(Util::getPopupButtonToucnPriority());
}

SEL_MenuHandler CCBPartsArrow::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsArrow::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedArrow:")) return nullptr;
  return cccontrol_selector(&CCBPartsArrow::pressedArrow);
}

bool CCBPartsArrow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsArrow::pressedArrow(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // A press that still reaches the button while the arrow or an ancestor is hidden is dropped
  // here.
  if (!button || !m_delegate || !shownWithAncestors(this)) return;
  m_delegate->pressedArrowButton(button->getTag());
}

void CCBPartsArrow::setButtonEnable(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsArrow::setTouchScale(float scale) {
  // Scales the button node itself, so its picture changes size too.
  if (m_button) m_button->setScale(scale);
}

void CCBPartsArrow::playAnimation(const char* name) {
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}
