// @file One button of the produce play's item panel.
#include "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtn.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtnDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Holds three control buttons, one for each type, and shows the one that setButtonType picks. The
// same type index selects the timeline, the visible control and the value that getButtonType
// returns to the panel. A press runs from the control through pressedButton to the delegate.
// Images and the enabled state go to all the bound controls, so they survive a change of type.
// Before the first valid setButtonType the type is -1 and this code has not touched the controls'
// visibility.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtn";
const char* const kTimelines[CCBPartsProducePanelBtn::kTypeCount] = { "UseItem", "yell", "GetItem" };
// The position is the button type: ccbControllButton2 is bound to m_buttons[2], the one for
// kGetItem.
const char* const kButtonNames[CCBPartsProducePanelBtn::kTypeCount] = { "ccbControllButton0", "ccbControllButton1",
                                                                        "ccbControllButton2" };

// Covers the full texture: a content size of 120 by 80 gives the rectangle 0, 0, 120, 80. The
// texture must not be null, which the callers check first.
CCSpriteFrame* wholeFrame(CCTexture2D* texture) {
  const CCSize size = texture->getContentSize();
  return CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

}  // namespace

CCBPartsProducePanelBtn* CCBPartsProducePanelBtn::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProducePanelBtn>(parent, reader);
}

void CCBPartsProducePanelBtn::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Without a manager setButtonType still switches the controls, only without a timeline.
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

SEL_CCControlHandler CCBPartsProducePanelBtn::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsProducePanelBtn::pressedButton);
  return nullptr;
}

bool CCBPartsProducePanelBtn::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelCount")) return bindMember(m_count, node, kSource);
  if (isMemberName(name, "ccbBadge")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbSpriteButtonLight")) return bindMember(m_light, node, kSource);
  for (int type = 0; type < kTypeCount; ++type) {
    if (isMemberName(name, kButtonNames[type])) return bindMember(m_buttons[type], node, kSource);
  }
  return false;
}

CCControlButton* CCBPartsProducePanelBtn::getButton(int type) const {
  // The initial type -1 ends here as well, so asking for the current button before a type is set
  // gives null instead of reading outside the array.
  if (type < 0 || type >= kTypeCount) return nullptr;
  return m_buttons[type].get();
}

void CCBPartsProducePanelBtn::setButtonType(int type) {
  // A refused type leaves the former type, timeline and visible control as they were.
  if (type < 0 || type >= kTypeCount) return;
  m_type = type;
  if (m_animationManager && m_animationManager->hasSequenceNamed(kTimelines[type])) {
    m_animationManager->runAnimationsForSequenceNamed(kTimelines[type]);
  }
  // Done apart from the timeline, so the right control shows even when the layout has no sequence
  // for the type. Type 2 hides controls 0 and 1, shows 2 and turns the light off.
  for (int each = 0; each < kTypeCount; ++each) {
    if (m_buttons[each]) m_buttons[each]->setVisible(each == type);
  }
  if (m_light) m_light->setVisible(type == kUseItem);
}

void CCBPartsProducePanelBtn::setItemCount(int count) {
  if (!m_count) return;
  // In UTF-8 the prefix takes 10 bytes, the longest int 11 and the terminator 1, so 22 of the 32
  // bytes are the most ever used.
  char text[32];
  std::snprintf(text, sizeof text, "所持数:%d", count);
  m_count->setString(text);
}

void CCBPartsProducePanelBtn::showBadge(bool shown) {
  if (m_badge) m_badge->setVisible(shown);
}

void CCBPartsProducePanelBtn::setItemButtonImage(const char* normal, const char* gray) {
  // The two images are looked up and applied independently, so a missing gray file does not hold
  // back the normal one.
  CCTexture2D* normalTexture = Zorvik::CCB::Parts::foundTexture(normal);
  CCTexture2D* grayTexture = Zorvik::CCB::Parts::foundTexture(gray);
  if (normalTexture) Zorvik::CCB::Parts::setWholeTexture(m_light.get(), normalTexture);
  // The hidden controls get the images too; otherwise a later setButtonType would bring up a
  // control with its old picture.
  for (const auto& button : m_buttons) {
    if (!button) continue;
    if (normalTexture) {
      button->setBackgroundSpriteFrameForState(wholeFrame(normalTexture), CCControlStateNormal);
      // The highlighted state takes the normal image, so the old picture does not come back while
      // the button is held.
      button->setBackgroundSpriteFrameForState(wholeFrame(normalTexture), CCControlStateHighlighted);
    }
    // This is the picture seen after setTouchEnable(false), which disables the controls.
    if (grayTexture) button->setBackgroundSpriteFrameForState(wholeFrame(grayTexture), CCControlStateDisabled);
  }
}

void CCBPartsProducePanelBtn::setTouchEnable(bool enabled) {
  // Hidden controls are switched as well, so changing the type does not bring back a control with
  // a different touch state.
  for (const auto& button : m_buttons) {
    if (button) button->setEnabled(enabled);
  }
}

void CCBPartsProducePanelBtn::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The tag belongs to CCNode, hence the cast; a null sender or one that is no node drops the
  // press.
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node || !m_delegate) return;
  // The tag is the pressed control's own, while the part passed along gives the delegate the
  // current type.
  m_delegate->pressedPanelBtn(this, node->getTag());
}
