// @file A row of one titled button over a touch guard.
#include "Classes/ccb/parts/button/CCBPartsOneButton.h"

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsOneButtonDelegate.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Links a loaded layout to one button, its label and a touch guard, then hands settings down to
// them and presses up to a delegate. The layout names its nodes through onAssignCCBMemberVariable
// and its press action through onResolveCCBCCControlSelector. Each setter checks its bound member
// first, so a call made before the layout is bound is dropped and not remembered.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsOneButton";

}  // namespace

// The bound members release themselves.
CCBPartsOneButton::~CCBPartsOneButton() = default;

CCBPartsOneButton* CCBPartsOneButton::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsOneButton>(parent, reader);
}

bool CCBPartsOneButton::init() {
  return CCNode::init();
}

void CCBPartsOneButton::onEnter() {
  CCNode::onEnter();
  // Runs on every entry, so it replaces a priority set beforehand: after setTouchPriority(-200),
  // entering the scene puts the button back at -100. Set another value after entering.
  setTouchPriority(kEnterTouchPriority);
}

void CCBPartsOneButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsOneButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsOneButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsOneButton::buttonClicked);
  return nullptr;
}

bool CCBPartsOneButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbOneButton_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbOneLabel_")) return bindMember(m_label, node, kSource);
  return false;
}

void CCBPartsOneButton::setButtonTitle(const char* text) {
  if (m_label) m_label->setString(text);
}

void CCBPartsOneButton::setButtonEnable(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsOneButton::setImage(const char* fileName) {
  if (!m_button) return;
  m_button->setBackgroundSpriteForState(createWholeTextureSprite(fileName), CCControlStateNormal);
  // Each state gets its own sprite, as a node can have only one parent. The disabled state's
  // background stays as it was.
  m_button->setBackgroundSpriteForState(createWholeTextureSprite(fileName), CCControlStateHighlighted);
  m_button->setBackgroundSpriteForState(createWholeTextureSprite(fileName), CCControlStateSelected);
}

void CCBPartsOneButton::setTouchPriority(int priority) {
  // Smaller numbers are served first, so the + 1 keeps the guard from taking a touch before the
  // button.
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 1);
  if (m_button) m_button->setTouchPriority(priority);
}

void CCBPartsOneButton::buttonClicked(CCObject* sender, CCControlEvent /*event*/) {
  // The delegate is a plain pointer that is not kept alive here; an owner that goes first must
  // clear it with setDelegate(nullptr).
  if (m_delegate) m_delegate->buttonClicked(sender);
}
