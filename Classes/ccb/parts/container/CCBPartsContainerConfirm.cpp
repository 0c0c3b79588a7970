// @file Popup content: a confirmation message with a check box remembered in the user defaults.
#include "Classes/ccb/parts/container/CCBPartsContainerConfirm.h"

#include "Classes/core/Util.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a popup panel with a message and two options, a check box and a record option, whose states
// are kept in m_checked and m_record. The box is read from the user defaults when the key is set,
// changed by button presses and written back when the panel leaves the scene. The record option is
// held in memory only and starts off with each new panel.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerConfirm";

}  // namespace

// The bound members release themselves.
CCBPartsContainerConfirm::~CCBPartsContainerConfirm() = default;

CCBPartsContainerConfirm* CCBPartsContainerConfirm::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerConfirm>(parent, reader);
}

// The texts are set after loading because the setters write straight to the bound labels and keep
// no copy.
CCBPartsContainerConfirm* CCBPartsContainerConfirm::createFromCCB(std::string key, std::string message,
                                                                  std::string checkBoxText) {
  auto* panel = dynamic_cast<CCBPartsContainerConfirm*>(
      Util::loadCustomParts("CCBPartsContainerConfirm", CCBPartsContainerConfirmBuilderLoader::loader()));
  // The cast also gives null when the loaded node is of another type, and the caller has to check
  // for it.
  if (!panel) return nullptr;
  panel->setCheckBoxByKey(std::move(key));
  panel->setMessage(std::move(message));
  panel->setCheckBoxText(std::move(checkBoxText));
  return panel;
}

bool CCBPartsContainerConfirm::init() { return CCNode::init(); }

void CCBPartsContainerConfirm::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

// The panel offers no menu item handlers; its buttons are controls and are resolved by
// onResolveCCBCCControlSelector.
SEL_MenuHandler CCBPartsContainerConfirm::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsContainerConfirm::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target == this && isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsContainerConfirm::pressed);
  return nullptr;
}

bool CCBPartsContainerConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbMessageLabel_")) return bindMember(m_messageLabel, node, kSource);
  if (isMemberName(name, "ccbCheckMark_")) return bindMember(m_checkMark, node, kSource);
  if (isMemberName(name, "ccbCheckBoxButton_")) return bindMember(m_checkBoxButton, node, kSource);
  if (isMemberName(name, "ccbCheckBoxText_")) return bindMember(m_checkBoxText, node, kSource);
  if (isMemberName(name, "ccbRecordNode_")) return bindMember(m_recordNode, node, kSource);
  if (isMemberName(name, "ccbCheckMarkRec_")) return bindMember(m_checkMarkRec, node, kSource);
  if (isMemberName(name, "ccbRecordButton_")) return bindMember(m_recordButton, node, kSource);
  return false;
}

void CCBPartsContainerConfirm::onEnter() {
  CCNode::onEnter();
  // Set again on each entry to the scene, and only if the layout has bound the button.
  if (m_checkBoxButton) m_checkBoxButton->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

void CCBPartsContainerConfirm::onExit() {
  CCNode::onExit();
  // Without a key there is nothing to remember the box under.
  if (m_key.empty()) return;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Stores the state at the moment of leaving, whether or not it was changed. A box cleared by the
  // record option is therefore stored as false.
  defaults->setBoolForKey(m_key, m_checked);
  defaults->flush();
}

void CCBPartsContainerConfirm::setMessage(std::string message) {
  if (m_messageLabel) m_messageLabel->setString(message.c_str());
}

void CCBPartsContainerConfirm::setCheckBoxText(std::string text) {
  if (m_checkBoxText) m_checkBoxText->setString(text.c_str());
}

void CCBPartsContainerConfirm::setCheckBoxByKey(std::string key) {
  m_key = std::move(key);
  // An empty key is not looked up and leaves the box unchecked. Setting a new key replaces the
  // current state, so a press made before this call is lost.
  m_checked = !m_key.empty() && CCUserDefault::sharedUserDefault()->getBoolForKey(m_key, false);
  showChecked();
}

void CCBPartsContainerConfirm::pressed(CCObject* sender, unsigned int /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // The tags come from the layout and must match the two constants; a button with another tag does
  // nothing.
  switch (button->getTag()) {
    case kCheckBoxTag:
      // While the record option is on, the press is ignored, which keeps both from being on
      // together.
      if (m_record) return;
      m_checked = !m_checked;
      showChecked();
      return;
    case kRecordTag:
      m_record = !m_record;
      showRecord();
      // Only turning the option on touches the box. With the box ticked, switching the option on
      // and off again leaves the box unticked, as its earlier state is not kept.
      if (m_record) {
        m_checked = false;
        showChecked();
      }
      return;
    default: return;
  }
}

// Must follow each change of m_checked, since the mark does not follow the flag by itself.
void CCBPartsContainerConfirm::showChecked() {
  if (m_checkMark) m_checkMark->setVisible(m_checked);
}

void CCBPartsContainerConfirm::showRecord() {
  if (m_checkMarkRec) m_checkMarkRec->setVisible(m_record);
}
