// @file A single button on a layer, with an "active" and an "active_anim" timeline.
#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"

#include "Classes/ccb/parts/button/CCBPartsButtonCommonDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Wires one layout button to a delegate and plays the timeline that goes with its enabled state.
// Loading registers the sound-tap loader and takes the reader's animation manager, then the hooks
// bind "ccbButton" and its press selector. Afterwards setEnabled changes the button and picks a
// timeline through runAnimation, while presses go straight to the delegate.
const char* const kSource = "Classes/ccb/parts/button/CCBPartsButtonCommon";
// Indexed by EAnimation, so the order here must match the enum: 0 is "active" and 1 is
// "active_anim".
const char* const kAnimationNames[] = { "active", "active_anim" };

}  // namespace

// The bound members release themselves.
CCBPartsButtonCommon::~CCBPartsButtonCommon() = default;

CCBPartsButtonCommon* CCBPartsButtonCommon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsButtonCommon>(parent, reader);
}

bool CCBPartsButtonCommon::init() {
  return CCLayer::init();
}

void CCBPartsButtonCommon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader can make the sound-tap buttons named in the layout only when their loader is
  // registered under this exact name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
  // Kept as a plain pointer, without a reference of its own; a null manager makes runAnimation do
  // nothing for a valid index.
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsButtonCommon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsButtonCommon::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsButtonCommon::pressedButton);
  return nullptr;
}

bool CCBPartsButtonCommon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButton")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsButtonCommon::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsButtonCommon::setEnabled(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
  // Runs even when no button is bound, and again on a repeated call with the same value.
  runAnimation(enabled ? kAnimationActiveAnim : kAnimationActive);
}

void CCBPartsButtonCommon::runAnimation(int index) {
  // The upper bound comes from the table's size, here 2, so -1 and 2 are logged and refused. The
  // cast keeps the comparison between signed values.
  if (index < 0 || index >= static_cast<int>(sizeof(kAnimationNames) / sizeof(kAnimationNames[0]))) {
    CCLogError("%s: no timeline of index %d", kSource, index);
    return;
  }
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kAnimationNames[index]);
}

void CCBPartsButtonCommon::pressedButton(CCObject* sender, CCControlEvent event) {
  if (m_delegate) m_delegate->pressedCommonButton(sender, event);
}
