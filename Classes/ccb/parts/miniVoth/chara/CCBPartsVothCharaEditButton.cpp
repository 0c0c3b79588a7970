// @file A deck-editing button of the PvP deck screens: a number and a mini character's circle icon.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButton.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds a button from its layout and passes its taps on to a listener. onLoadCCB makes the nested
// part types known to the reader, the assigner then stores the layout's named nodes in members,
// and setData fills the label and the icon. From onEnter on, update runs each frame and keeps the
// background at the button's size. A tap reaches pressedButton through the control selector and
// goes on to the delegate.
const char* const kSource = "CCBPartsVothCharaEditButton";

}  // namespace

CCBPartsVothCharaEditButton* CCBPartsVothCharaEditButton::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaEditButton>(parent, reader);
}

CCBPartsVothCharaEditButton* CCBPartsVothCharaEditButton::createFromCCB() {
  // The cast also yields null when the layout's root is of another class, so a caller needs only
  // one null test.
  return dynamic_cast<CCBPartsVothCharaEditButton*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaEditButtonBuilderLoader::loader()));
}

CCBPartsVothCharaEditButton::~CCBPartsVothCharaEditButton() { m_delegate = nullptr; }

bool CCBPartsVothCharaEditButton::init() { return CCNode::init(); }

void CCBPartsVothCharaEditButton::onEnter() {
  CCNode::onEnter();
  // Without this the scheduler does not call update, and the background would stay still while the
  // button scales.
  scheduleUpdate();
}

void CCBPartsVothCharaEditButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The library finds a loader by the class name written in the layout, so these strings must
  // match the names used there.
  library->registerCCNodeLoader("CCBPartsVothCharaCircleIcon", CCBPartsVothCharaCircleIconBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothCharaEditButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaEditButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Only names addressed to this object are resolved; a null return leaves the selector
  // unresolved.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothCharaEditButton::pressedButton);
  return nullptr;
}

bool CCBPartsVothCharaEditButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbLabelStatus_")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbPartsCircleIcon_")) return bindMember(m_icon, node, kSource);
  return false;
}

void CCBPartsVothCharaEditButton::update(float /*delta*/) {
  // Copied by polling, so a scale action on the button is followed without any hook into it. One
  // factor serves both axes, which assumes that the button scales evenly.
  if (m_bg && m_button) m_bg->setScale(m_button->getScale());
}

void CCBPartsVothCharaEditButton::setData(int minivothCharacterId, int number) {
  if (m_label) m_label->setString(std::to_string(number).c_str());
  // An id below 1 is passed on unchanged: setData(0, 3) shows the number 3 beside the vacancy
  // image.
  if (m_icon) m_icon->createIcon(CCBPartsVothCharaCircleIcon::kTypeThumbnail, minivothCharacterId, true);
}

void CCBPartsVothCharaEditButton::setTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

void CCBPartsVothCharaEditButton::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The listener gets the control button, not this part, so one that serves several parts has to
  // compare the argument with getButton().
  if (m_delegate) m_delegate->pressedVothCharaEditButton(m_button.get());
}
