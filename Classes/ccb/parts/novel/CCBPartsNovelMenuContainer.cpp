// @file The story menu's content: auto-play, the log and skip.
#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainer.h"

#include "Classes/ccb/parts/novel/CCBPartsNovelMenuContainerDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Turns presses on the three menu buttons into calls on a delegate, which does the actual work.
// The layout reader binds the buttons and their selectors by name, and createFromCCB then sets the
// delegate and whether skip is offered. Each press handler does nothing while there is no
// delegate, so the owner must clear the pointer if it goes away before the menu.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelMenuContainer";

}  // namespace

CCBPartsNovelMenuContainer* CCBPartsNovelMenuContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelMenuContainer>(parent, reader);
}

CCBPartsNovelMenuContainer* CCBPartsNovelMenuContainer::createFromCCB(CCBPartsNovelMenuContainerDelegate* delegate,
                                                                      bool skipAllowed) {
  auto* menu = dynamic_cast<CCBPartsNovelMenuContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsNovelMenuContainerBuilderLoader::loader()));
  if (!menu) {
    CCLog("%s: cannot read the layout %s", kSource, kLayout);
    return nullptr;
  }
  // The delegate and the skip state are set only after loading, when the layout has already bound
  // its buttons; setSkipAllowed needs the skip button to hide or disable it.
  menu->setDelegate(delegate);
  menu->setSkipAllowed(skipAllowed);
  return menu;
}

bool CCBPartsNovelMenuContainer::init() { return CCNode::init(); }

void CCBPartsNovelMenuContainer::onEnter() {
  CCNode::onEnter();
  // Set on each entry to the scene; a button the layout did not bind is passed over.
  for (CCControlButton* button : { m_autoButton.get(), m_logButton.get(), m_skipButton.get() }) {
    if (button) button->setTouchPriority(Util::getPopupButtonToucnPriority());
  }
}

SEL_MenuHandler CCBPartsNovelMenuContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

// The names must match the layout's with their trailing colon. Other targets and unknown names get
// null.
SEL_CCControlHandler CCBPartsNovelMenuContainer::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedAutoButton:")) return cccontrol_selector(&CCBPartsNovelMenuContainer::pressedAutoButton);
  if (isMemberName(name, "pressedLogButton:")) return cccontrol_selector(&CCBPartsNovelMenuContainer::pressedLogButton);
  if (isMemberName(name, "pressedSkipButton:")) return cccontrol_selector(&CCBPartsNovelMenuContainer::pressedSkipButton);
  return nullptr;
}

bool CCBPartsNovelMenuContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbAutoButton")) return bindMember(m_autoButton, node, kSource);
  if (isMemberName(name, "ccbLogButton")) return bindMember(m_logButton, node, kSource);
  if (isMemberName(name, "ccbSkipButton")) return bindMember(m_skipButton, node, kSource);
  return false;
}

void CCBPartsNovelMenuContainer::setSkipAllowed(bool allowed) {
  // Stored before the button test, so pressedSkipButton obeys it even when the layout has no skip
  // button.
  m_skipAllowed = allowed;
  if (!m_skipButton) return;
  m_skipButton->setVisible(allowed);
  m_skipButton->setEnabled(allowed);
}

void CCBPartsNovelMenuContainer::pressedAutoButton(CCObject* /*sender*/, unsigned int /*event*/) {
  if (m_delegate) m_delegate->menuSelectAuto();
}

void CCBPartsNovelMenuContainer::pressedLogButton(CCObject* /*sender*/, unsigned int /*event*/) {
  if (m_delegate) m_delegate->menuSelectLog();
}

void CCBPartsNovelMenuContainer::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) {
  // The flag is tested again here, so a call that does not come through the disabled button is
  // refused as well.
  if (m_skipAllowed && m_delegate) m_delegate->menuSelectSkip();
}
