// @file A row of two titled buttons (tags 301 left, 302 right) over a touch guard.
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Handed to each bindMember() call below along with the node, so all five members are bound under
// one source name.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsTwoButtons";

}  // namespace

// The bound members release themselves.
CCBPartsTwoButtons::~CCBPartsTwoButtons() = default;

CCBPartsTwoButtons* CCBPartsTwoButtons::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsTwoButtons>(parent, reader);
}

bool CCBPartsTwoButtons::init() {
  return CCNode::init();
}

// The priorities are written again on every entry, so a value the owner set before the row entered
// the scene is overwritten. An owner that wants another priority has to set it after entry.
void CCBPartsTwoButtons::onEnter() {
  CCNode::onEnter();
  setTouchPriority(kEnterTouchPriority);
}

// Puts the loader into the reader's library under the class name the layout uses for its sound-tap
// buttons. Without a reader there is no library to fill and nothing happens.
void CCBPartsTwoButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsTwoButtons::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Answers only for selectors aimed at this object; the trailing colon is part of the name and must
// match the layout.
SEL_CCControlHandler CCBPartsTwoButtons::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsTwoButtons::buttonClicked);
  return nullptr;
}

// A foreign target or an unknown name gives false, which reports the node as not taken. Members
// stay null until the layout binds them, hence the null checks in the setters.
bool CCBPartsTwoButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLeftButton_")) return bindMember(m_leftButton, node, kSource);
  if (isMemberName(name, "ccbRightButton_")) return bindMember(m_rightButton, node, kSource);
  if (isMemberName(name, "ccbTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbLeftTitleLabel_")) return bindMember(m_leftTitleLabel, node, kSource);
  if (isMemberName(name, "ccbRightTitleLabel_")) return bindMember(m_rightTitleLabel, node, kSource);
  return false;
}

void CCBPartsTwoButtons::setButtonTitle(const char* left, const char* right) {
  if (m_leftTitleLabel) m_leftTitleLabel->setString(left);
  if (m_rightTitleLabel) m_rightTitleLabel->setString(right);
}

void CCBPartsTwoButtons::setButtonEnable(int type, bool enabled) {
  if (CCControlButton* button = getButton(type)) button->setEnabled(enabled);
}

// In cocos2d-x a lower number is served first, so at -100 the buttons see a touch before the guard
// at -99. Giving the guard the lower number would let it take presses meant for the buttons.
void CCBPartsTwoButtons::setTouchPriority(int priority) {
  if (m_touchGuard) m_touchGuard->setTouchPriority(priority + 1);
  if (m_leftButton) m_leftButton->setTouchPriority(priority);
  if (m_rightButton) m_rightButton->setTouchPriority(priority);
}

void CCBPartsTwoButtons::setButtonImage(int type, const char* name) {
  setNamedButtonImage(getButton(type), name);
}

CCControlButton* CCBPartsTwoButtons::getButton(int type) const {
  if (type == kLeftButton) return m_leftButton.get();
  if (type == kRightButton) return m_rightButton.get();
  return nullptr;
}

CCLabelBMFont* CCBPartsTwoButtons::getTitleLabel(int type) const {
  if (type == kLeftButton) return m_leftTitleLabel.get();
  if (type == kRightButton) return m_rightTitleLabel.get();
  return nullptr;
}

// One press makes two calls, sender first and type second. The first may call
// setDelegate(nullptr), so the pointer is tested again before the second.
void CCBPartsTwoButtons::buttonClicked(CCObject* sender, CCControlEvent /*event*/) {
  if (!m_delegate) return;
  // The row stays alive through both calls even if the first one takes it off the screen.
  engine::RetainPtr<CCBPartsTwoButtons> keep(this);
  m_delegate->buttonClicked(sender);
  if (!m_delegate) return;
  // Tag 302 arrives as kRightButton. A sender that is no node gives 0, so a delegate must expect
  // values outside the enum.
  auto* node = dynamic_cast<CCNode*>(sender);
  m_delegate->buttonClicked(static_cast<ETwoButtonType>(node ? node->getTag() : 0));
}
