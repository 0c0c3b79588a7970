// @file The fever time's count-down on the dice board.
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTime.h"

#include <string>

#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTimeDelegate.h"
#include "Classes/ccb/parts/dice/animation/DiceThrowRules.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTime";
}

CCBPartsDiceFeverTime* CCBPartsDiceFeverTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceFeverTime>(parent, reader);
}

CCBPartsDiceFeverTime* CCBPartsDiceFeverTime::createFromCCB() {
  return dynamic_cast<CCBPartsDiceFeverTime*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceFeverTimeBuilderLoader::loader()));
}

void CCBPartsDiceFeverTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsDiceFeverTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime")) return bindMember(m_labelTime, node, kSource);
  return false;
}

// With an end of 1000, a present time of 940 gives 60 and one of 1005 gives 0. The result is never
// negative, so the initial shown rest of -1 cannot equal a real one.
long CCBPartsDiceFeverTime::restNow() const {
  // The end comes from the server's text read as Japan time, so now is the game's Japan time.
  const long rest = m_endTime - ZelvothTime::sharedTime()->getNowTimeJST();
  return rest < 0 ? 0 : rest;
}

void CCBPartsDiceFeverTime::showRest(long rest) {
  // The rest is remembered even when no text is set, so updateTime does not format the same second
  // again.
  m_shownRest = rest;
  const std::string text = DiceThrowRules::feverText(rest);
  if (m_labelTime && !text.empty()) m_labelTime->setString(text.c_str());
}

void CCBPartsDiceFeverTime::setLimitTime(long endTime) {
  m_endTime = endTime;
  // Shown at once because the first scheduled refresh comes only after the interval.
  showRest(restNow());
  // Removing the old timer first lets a new end time be set during a running count-down, with a
  // full interval before its first refresh.
  unschedule(schedule_selector(&CCBPartsDiceFeverTime::updateTime));
  schedule(schedule_selector(&CCBPartsDiceFeverTime::updateTime), kUpdateInterval);
}

void CCBPartsDiceFeverTime::playAnimation(eANIME_TYPE type) {
  if (!m_animationManager) return;
  // Any type other than kAnimeTimeOut plays "loop".
  m_animationManager->runAnimationsForSequenceNamed(type == kAnimeTimeOut ? "TimeOut" : "loop");
}

void CCBPartsDiceFeverTime::updateTime(float /*dt*/) {
  const long rest = restNow();
  // The refresh runs several times a second, but the label is touched only when the whole second
  // has changed.
  if (rest != m_shownRest) showRest(rest);
  // Still running; an end already passed when the count-down began ends at the first refresh.
  if (rest > 0) return;
  // The timer stops before the owner is told, so one count-down reports its end once. The owner
  // may also call setLimitTime from the callback: the new timer is scheduled after this stop and
  // stays alive.
  unschedule(schedule_selector(&CCBPartsDiceFeverTime::updateTime));
  if (m_delegate) m_delegate->endDiceFeverTime();
}
