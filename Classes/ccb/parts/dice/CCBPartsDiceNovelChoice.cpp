// @file One answer of a novel square.
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoice.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoiceDelegate.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs one tappable answer through the named timelines of its layout. The layout loader hands over
// the animation manager and binds the sprite, label and button by name; setChoiceData then fills
// them from a row. playAnimation starts a timeline, and its end comes back through
// completedAnimationSequenceNamed. The button follows that path: off on entry, on when "ScaleIn"
// ends, off again in choiced, which reports the row's answer number to the delegate.
const char* const kSource = "Classes/ccb/parts/dice/CCBPartsDiceNovelChoice";
// Indexed by eAnimType, so the order must match the enum: kAnimSelected is 3 and gives "Selected".
// completedAnimationSequenceNamed compares against two of these names, so a rename has to be made
// in both places.
const char* const kTimelines[] = { "none", "ScaleIn", "ScaleOut", "Selected" };
// Indexed by the answer number: 0 gives the transparent picture, 1 gives A and 3 gives C.
const char* const kLetters[] = { "ui_common_transparent.png", "ui_sugoroku_event_novel_selectbg_A.png",
                                 "ui_sugoroku_event_novel_selectbg_B.png", "ui_sugoroku_event_novel_selectbg_C.png" };
}  // namespace

CCBPartsDiceNovelChoice* CCBPartsDiceNovelChoice::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceNovelChoice>(parent, reader);
}

CCBPartsDiceNovelChoice* CCBPartsDiceNovelChoice::createFromCCB() {
  return dynamic_cast<CCBPartsDiceNovelChoice*>(Util::loadCustomParts(kLayout, CCBPartsDiceNovelChoiceBuilderLoader::loader()));
}

// Negative numbers are refused as well as those above 3, which keeps the table index in range. On
// null, setChoiceData leaves the letter sprite as it was.
const char* CCBPartsDiceNovelChoice::letterImage(int selectNo) {
  if (selectNo < 0 || selectNo > 3) {
    engine::assertFailed(engine::formatLine("mDicegameNovelChoiceAnimation_.selectNo is invald = %d", selectNo));
    return nullptr;
  }
  return kLetters[selectNo];
}

void CCBPartsDiceNovelChoice::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this registration the end of "ScaleIn" would not arrive here, and the button that
  // onEnter turned off would not be turned on by this class.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsDiceNovelChoice::onEnter() {
  CCNode::onEnter();
  // Runs on each entry into the scene, so an answer that is added again waits for another
  // "ScaleIn" to end before it takes taps.
  setTouchEnabled(false);
}

bool CCBPartsDiceNovelChoice::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteAlphabet_")) return bindMember(m_letter, node, kSource);
  if (isMemberName(name, "ccbLabelChoice_")) return bindMember(m_label, node, kSource);
  if (isMemberName(name, "ccbCtlBtnChoice_")) return bindMember(m_button, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsDiceNovelChoice::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "choiced:")) return nullptr;
  return cccontrol_selector(&CCBPartsDiceNovelChoice::choiced);
}

void CCBPartsDiceNovelChoice::setChoiceData(const MDicegameNovelChoiceAnimation* row) {
  if (!row) return;
  // The row is copied, so the caller's pointer need not outlive the call. A null row keeps the
  // previous one.
  m_row = *row;
  if (m_label) m_label->setString(m_row.selectSerif);
  const char* letter = letterImage(m_row.selectNo);
  if (letter && m_letter) Zorvik::CCB::Parts::showLookedUpImage(m_letter.get(), letter);
}

void CCBPartsDiceNovelChoice::playAnimation(eAnimType type) {
  // The range check protects the table lookup. kAnimNone passes it and asks the manager for a
  // timeline called "none".
  if (type < kAnimNone || type > kAnimSelected || !m_animationManager) return;
  m_animationManager->runAnimationsForSequenceNamed(kTimelines[type]);
}

void CCBPartsDiceNovelChoice::setTouchEnabled(bool enabled) {
  if (m_button) m_button->setEnabled(enabled);
}

void CCBPartsDiceNovelChoice::choiced(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The button goes off before the delegate is told, so whatever the delegate starts already finds
  // this answer closed to taps.
  setTouchEnabled(false);
  if (m_delegate) m_delegate->pressedChoice(m_row.selectNo);
}

void CCBPartsDiceNovelChoice::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, "ScaleIn") == 0) setTouchEnabled(true);
  // Passes the stored row by value, along with this object, so the delegate can tell which answer
  // has finished.
  if (std::strcmp(name, "Selected") == 0 && m_delegate) m_delegate->endChoicedAnim(m_row, this);
}
