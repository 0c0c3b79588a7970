// @file A six-step level bar of the settings screen.
#include "Classes/ccb/parts/mypage/CCBPartsSettingBar.h"

#include <string>

#include "Classes/ccb/parts/mypage/CCBPartsSettingBarDelegate.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Keeps the chosen level and the enabled state of its buttons in step. The layout binds the
// buttons by name; a press arrives in pressedButton(), which reads the level from the sender's
// tag, applies it through setDefaultValue() and then informs the delegate.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsSettingBar";

}  // namespace

CCBPartsSettingBar* CCBPartsSettingBar::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSettingBar>(parent, reader);
}

bool CCBPartsSettingBar::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsSettingBar::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSettingBar::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "pressed:")) return cccontrol_selector(&CCBPartsSettingBar::pressedButton);
  return nullptr;
}

bool CCBPartsSettingBar::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kLevels; ++i) {
    // The index in the name is the slot: "ccbSettingBtn3" goes to m_buttons[3]. The button's tag
    // must carry the same number, as presses are read from the tag.
    if (isMemberName(name, ("ccbSettingBtn" + std::to_string(i)).c_str())) return bindMember(m_buttons[i], node, kSource);
  }
  return false;
}

CCControlButton* CCBPartsSettingBar::getButton(int level) const {
  return level >= 0 && level < kLevels ? m_buttons[level].get() : nullptr;
}

// The delegate is not called here, so a stored level can be shown without reporting a press. A
// level outside 0-5 leaves every bound button enabled.
void CCBPartsSettingBar::setDefaultValue(int level) {
  m_value = level;
  for (int i = 0; i < kLevels; ++i) {
    if (m_buttons[i]) m_buttons[i]->setEnabled(i != level);
  }
}

void CCBPartsSettingBar::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  const int level = node->getTag();
  // Applied before the delegate call, so getValue() already returns the new level inside the
  // callback.
  setDefaultValue(level);
  if (m_delegate) m_delegate->pressedSettingButton(getTag(), level);
}
