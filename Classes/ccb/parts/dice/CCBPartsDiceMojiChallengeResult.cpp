// @file The banner of a challenge's result.
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResult.h"

#include <cstring>

#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResultDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

namespace {
// An out timeline ends in "_out".
bool isOutTimeline(const char* name) {
  // A null name counts as length 0, so the length test below fails before the pointer is used.
  constexpr const char* kOut = "_out";
  const size_t length = name ? std::strlen(name) : 0;
  // The length test comes first because a name shorter than four characters would put the start of
  // the compare before the string. "success_out" has 11 characters, so the compare starts at
  // offset 7 and finds "_out"; "success_in" gives "s_in" and fails.
  return length >= std::strlen(kOut) && std::strcmp(name + length - std::strlen(kOut), kOut) == 0;
}
}  // namespace

CCBPartsDiceMojiChallengeResult* CCBPartsDiceMojiChallengeResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMojiChallengeResult>(parent, reader);
}

CCBPartsDiceMojiChallengeResult* CCBPartsDiceMojiChallengeResult::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMojiChallengeResult*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceMojiChallengeResultBuilderLoader::loader()));
}

void CCBPartsDiceMojiChallengeResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // Without this the end of a timeline would not reach completedAnimationSequenceNamed.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsDiceMojiChallengeResult::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CCBPartsDiceMojiChallengeResult::showResultAnim(bool success) {
  // Kept for endHideAnim, which reports this value and not the argument of hideResultAnim.
  m_success = success;
  play(success ? "success_in" : "fail_in");
}

void CCBPartsDiceMojiChallengeResult::hideResultAnim(bool success) {
  play(success ? "success_out" : "fail_out");
}

void CCBPartsDiceMojiChallengeResult::completedAnimationSequenceNamed(const char* name) {
  // The end of an in timeline is dropped here, so the delegate hears only of the banner going out.
  if (!isOutTimeline(name) || !m_delegate) return;
  m_delegate->endHideAnim(m_success);
}
