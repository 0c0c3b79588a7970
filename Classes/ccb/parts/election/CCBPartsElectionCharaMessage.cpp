// @file The student's speech bubble.
#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessage.h"

#include <cstring>

#include "Classes/ccb/parts/election/CCBPartsElectionCharaMessageDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs one spoken line as a chain of animation and timer callbacks. setMessage() stores the line
// and leads to open(), which runs "IN"; the end of that timeline calls startMessage(), whose timer
// leads to endMessage() and the delegate. The text and the voice cue wait in members meanwhile, so
// setVoice() has to be called before "IN" completes.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionCharaMessage";

}  // namespace

CCBPartsElectionCharaMessage::~CCBPartsElectionCharaMessage() {
  // Takes back the pointer given in onLoadCCB(), so that a timeline ending later does not call a
  // destroyed bubble.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsElectionCharaMessage* CCBPartsElectionCharaMessage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionCharaMessage>(parent, reader);
}

CCBPartsElectionCharaMessage* CCBPartsElectionCharaMessage::createFromCCB() {
  return dynamic_cast<CCBPartsElectionCharaMessage*>(
      Util::loadCustomParts("CCBPartsElectionCharaMessage", CCBPartsElectionCharaMessageBuilderLoader::loader()));
}

bool CCBPartsElectionCharaMessage::init() { return CCNode::init(); }

void CCBPartsElectionCharaMessage::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsElectionCharaMessage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMessage_")) {
    const bool bound = bindMember(m_label, node, kSource);
    // Applied after binding, so it replaces the font size the layout gave the label.
    if (m_label) m_label->setFontSize(kFontSize);
    return bound;
  }
  return false;
}

void CCBPartsElectionCharaMessage::run(const char* sequence) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(sequence);
}

void CCBPartsElectionCharaMessage::showText(const std::string& text) {
  if (m_label) m_label->setString(text.c_str());
}

void CCBPartsElectionCharaMessage::setMessage(const std::string& text, bool keepOpen, float delay) {
  m_text = text;
  m_keepOpen = keepOpen;
  // Blanks the previous line at once, so it is not seen during the delay or while the bubble
  // opens.
  showText("");
  // Drops an opening still pending from an earlier call; the new delay counts from now.
  unschedule(schedule_selector(&CCBPartsElectionCharaMessage::open));
  if (delay > 0) {
    scheduleOnce(schedule_selector(&CCBPartsElectionCharaMessage::open), delay);
    return;
  }
  open(0);
}

void CCBPartsElectionCharaMessage::open(float /*dt*/) {
  if (!m_animationManager) {
    // Without timelines nothing would report the end of "IN", so it is reported here and the line
    // still shows.
    completedAnimationSequenceNamed(kIn);
    return;
  }
  run(kIn);
}

void CCBPartsElectionCharaMessage::startMessage(const std::string& text) {
  m_text = text;
  showText(text);
  // Restarts the display time: with 3 seconds set, a line that replaces another after 2 seconds
  // still gets its full 3.
  unschedule(schedule_selector(&CCBPartsElectionCharaMessage::endMessageAfterDisplay));
  scheduleOnce(schedule_selector(&CCBPartsElectionCharaMessage::endMessageAfterDisplay), m_displaySeconds);
}

void CCBPartsElectionCharaMessage::endMessageAfterDisplay(float /*dt*/) { endMessage(); }

void CCBPartsElectionCharaMessage::endMessage() {
  // endMessage() can also be called directly; cancelling the timer keeps the delegate from being
  // told a second time for the same line.
  unschedule(schedule_selector(&CCBPartsElectionCharaMessage::endMessageAfterDisplay));
  showText("");
  if (!m_keepOpen) run(kOut);
  // The owner is told as soon as "OUT" starts, not when it has finished.
  if (m_delegate) m_delegate->endElectionMessage();
}

void CCBPartsElectionCharaMessage::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, kIn) == 0) {
    startMessage(m_text);
    if (!m_voice.empty()) {
      SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAdx2(m_voice.c_str());
      // A cue plays once; a following line without its own setVoice() is silent.
      m_voice.clear();
    }
    return;
  }
  if (std::strcmp(name, kOut) == 0 || std::strcmp(name, kNone) == 0) {
    m_text.clear();
    m_voice.clear();
    showText("");
  }
}
