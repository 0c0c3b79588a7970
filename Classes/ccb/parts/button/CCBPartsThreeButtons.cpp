// @file A row of three titled buttons (tags 301 left, 302 centre, 303 right).
#include "Classes/ccb/parts/button/CCBPartsThreeButtons.h"

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtonsDelegate.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Binds three buttons and their labels from a layout and lets callers address them by tag.
// Internally everything runs on slots 0 to 2, which index the name tables and the m_buttons and
// m_labels arrays alike; slotOf turns a tag into a slot. Members not bound yet are skipped by the
// setters. Presses from all three buttons arrive at buttonClicked, and the delegate tells them
// apart by the sender.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsThreeButtons";
// Member names by slot: left, centre, right.
const char* const kButtonNames[] = { "ccbLeftButton_", "ccbCenterButton_", "ccbRightButton_" };
// Must keep the order of kButtonNames: if the two differed, hiding one button would hide another
// one's title.
const char* const kLabelNames[] = { "ccbLeftTitleLabel_", "ccbCenterTitleLabel_", "ccbRightTitleLabel_" };

}  // namespace

CCBPartsThreeButtons* CCBPartsThreeButtons::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThreeButtons>(parent, reader);
}

CCBPartsThreeButtons::~CCBPartsThreeButtons() {
  for (int slot = 0; slot < 3; ++slot) {
  }
}

bool CCBPartsThreeButtons::init() {
  return CCNode::init();
}

void CCBPartsThreeButtons::onEnter() {
  CCNode::onEnter();
  for (const auto& button : m_buttons) {
    // Applied again on each entry, so a priority given directly to a button beforehand is lost.
    if (button) button->setTouchPriority(kEnterTouchPriority);
  }
}

void CCBPartsThreeButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsThreeButtons::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsThreeButtons::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "buttonClicked:")) return cccontrol_selector(&CCBPartsThreeButtons::buttonClicked);
  return nullptr;
}

bool CCBPartsThreeButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int slot = 0; slot < 3; ++slot) {
    // The name picks the slot: "ccbRightButton_" fails to match at slots 0 and 1, then binds
    // m_buttons[2]. A name found in neither table ends in false.
    if (isMemberName(name, kButtonNames[slot])) return bindMember(m_buttons[slot], node, kSource);
    if (isMemberName(name, kLabelNames[slot])) return bindMember(m_labels[slot], node, kSource);
  }
  return false;
}

void CCBPartsThreeButtons::setButtonTitle(const char* left, const char* right) {
  // Slot 1 is skipped: the centre title keeps its text, and no button's enabled state changes,
  // unlike in the three-title form.
  if (m_labels[0]) m_labels[0]->setString(left);
  if (m_labels[2]) m_labels[2]->setString(right);
}

void CCBPartsThreeButtons::setButtonTitle(const char* left, const char* center, const char* right) {
  const char* titles[] = { left, center, right };
  for (int slot = 0; slot < 3; ++slot) {
    if (m_labels[slot]) m_labels[slot]->setString(titles[slot]);
    // Undoes an earlier setButtonEnable(302, false), so disable a button after setting the titles,
    // not before.
    if (m_buttons[slot]) m_buttons[slot]->setEnabled(true);
  }
}

void CCBPartsThreeButtons::setButtonScaleX(float left, float center, float right) {
  const float scales[] = { left, center, right };
  for (int slot = 0; slot < 3; ++slot) {
    if (m_labels[slot]) m_labels[slot]->setScaleX(scales[slot]);
  }
}

void CCBPartsThreeButtons::setButtonEnable(int type, bool enabled) {
  if (CCControlButton* button = getCCControlButton(type)) button->setEnabled(enabled);
}

void CCBPartsThreeButtons::setButtonVisible(int type, bool visible) {
  const int slot = slotOf(type);
  // A slot of -1 would index in front of both arrays.
  if (slot < 0) return;
  if (m_buttons[slot]) m_buttons[slot]->setVisible(visible);
  if (m_labels[slot]) m_labels[slot]->setVisible(visible);
}

void CCBPartsThreeButtons::setButtonImage(int type, const char* name) {
  setNamedButtonImage(getCCControlButton(type), name);
}

CCControlButton* CCBPartsThreeButtons::getCCControlButton(int type) {
  const int slot = slotOf(type);
  // Null has two meanings here: a tag out of range, or a button the layout has not bound. The
  // pointer is borrowed; m_buttons keeps the reference.
  return slot < 0 ? nullptr : m_buttons[slot].get();
}

CCLabelBMFont* CCBPartsThreeButtons::getCCLabelBMFont(int type) {
  const int slot = slotOf(type);
  return slot < 0 ? nullptr : m_labels[slot].get();
}

void CCBPartsThreeButtons::buttonClicked(CCObject* sender, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->buttonClicked(sender);
}

int CCBPartsThreeButtons::slotOf(int type) {
  // Relies on the three tags being consecutive: 303 - 301 gives slot 2, while 300 and 304 fall
  // through to the log. New tags must keep that run and the array sizes in step.
  if (type >= kLeftButton && type <= kRightButton) return type - kLeftButton;
  CCLogAssert("PG error.");
  return -1;
}
