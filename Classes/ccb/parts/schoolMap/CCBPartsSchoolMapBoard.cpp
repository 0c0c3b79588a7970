// @file The message board of the school map.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapBoard.h"

#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a message on a board that leaves by itself or when closed. The owner sets the text, plays
// kAnimeIn and then calls idleAnim, as none of these starts another. The swings end in autoOut,
// and the close button reaches the same "Out" timeline through close.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapBoard";

}  // namespace

CCBPartsSchoolMapBoard* CCBPartsSchoolMapBoard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapBoard>(parent, reader);
}

CCBPartsSchoolMapBoard* CCBPartsSchoolMapBoard::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapBoard*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapBoardBuilderLoader::loader()));
}

void CCBPartsSchoolMapBoard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // Kept for playAnimation; without a reader it stays null and no timeline plays.
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsSchoolMapBoard::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapBoard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "close:")) return cccontrol_selector(&CCBPartsSchoolMapBoard::close);
  return nullptr;
}

bool CCBPartsSchoolMapBoard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteSpeaker")) return bindMember(m_speaker, node, kSource);
  if (isMemberName(name, "ccbLabelMessage")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbCtlBtnClose_")) return bindMember(m_close, node, kSource);
  return false;
}

void CCBPartsSchoolMapBoard::setMessage(const char* text) {
  // Null text clears the label.
  if (m_message) m_message->setString(text ? text : "");
}

void CCBPartsSchoolMapBoard::playAnimation(eAnimeType type) {
  // Any value other than kAnimeIn selects "Out".
  const char* name = type == kAnimeIn ? "In" : "Out";
  // A layout lacking the timeline is passed over silently, leaving the board as it is.
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}

void CCBPartsSchoolMapBoard::idleAnim() {
  // With no speaker there is no node to carry the timed steps, so the board leaves at once.
  if (!m_speaker) {
    autoOut();
    return;
  }
  CCArray* steps = CCArray::create();
  for (int swing = 0; swing < kSwings; ++swing) {
    // A rotation of zero seconds jumps to its angle, and the delay after it holds the pose. Each
    // swing takes 0.5 + 0.5 = 1 second, so eight keep the board up for 8 seconds.
    steps->addObject(CCRotateTo::create(0, -kSwingDegrees));
    steps->addObject(CCDelayTime::create(kSwingSeconds));
    steps->addObject(CCRotateTo::create(0, kSwingDegrees));
    steps->addObject(CCDelayTime::create(kSwingSeconds));
  }
  // Must stay the last step, since a sequence runs its steps in order and this one sends the board
  // away.
  steps->addObject(CCCallFunc::create(this, callfunc_selector(&CCBPartsSchoolMapBoard::autoOut)));
  m_speaker->runAction(CCSequence::create(steps));
}

void CCBPartsSchoolMapBoard::autoOut() { playAnimation(kAnimeOut); }

void CCBPartsSchoolMapBoard::close(CCObject* /*sender*/, CCControlEvent /*event*/) { playAnimation(kAnimeOut); }
