// @file The fever belt's count-down.
#include "Classes/ccb/parts/wish/CCBPartsWishFeverTime.h"

#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishFeverTimeDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Counts down to an end time and reports when it is reached. setLimitTime stores the end and
// starts a repeating tick; each tick works out the remaining seconds afresh from the game clock,
// so late frames add no drift. WishFeverClock decides whether the label changes or the count is
// over, and the end stops the tick and calls the delegate.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishFeverTime";
}  // namespace

CCBPartsWishFeverTime* CCBPartsWishFeverTime::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishFeverTime>(parent, reader);
}

CCBPartsWishFeverTime::~CCBPartsWishFeverTime() {
  // Another object may have become the manager's delegate since loading; that one must stay in
  // place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishFeverTime::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsWishFeverTime::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTime_")) return bindMember(m_timeLabel, node, kSource);
  return false;
}

void CCBPartsWishFeverTime::setLimitTime(long end) {
  m_end = end;
  // Shown at once, as the first tick comes about 0.2 s later.
  show(WishFeverClock::remaining(m_end, ZelvothTime::sharedTime()->getNowTimeJST()));
  schedule(schedule_selector(&CCBPartsWishFeverTime::tick), kTickSeconds);
}

void CCBPartsWishFeverTime::tick(float /*dt*/) {
  const long remaining = WishFeverClock::remaining(m_end, ZelvothTime::sharedTime()->getNowTimeJST());
  switch (m_clock.tick(remaining)) {
    case WishFeverClock::Tick::Unchanged: return;
    case WishFeverClock::Tick::Shown: show(remaining); return;
    case WishFeverClock::Tick::Ended:
      show(remaining);
      // Stopped before the delegate is called, so a count-down that the delegate starts from its
      // callback is not cancelled here.
      unschedule(schedule_selector(&CCBPartsWishFeverTime::tick));
      if (m_delegate) m_delegate->endWishFeverTime();
      return;
  }
}

void CCBPartsWishFeverTime::show(long seconds) {
  std::string text;
  // When the clock gives no text for the value, the label keeps its last one.
  if (m_timeLabel && WishFeverClock::text(seconds, &text)) m_timeLabel->setString(text.c_str());
}

void CCBPartsWishFeverTime::playAnimation(eANIME_TYPE type) {
  WishPartsSupport::runTimeline(m_animationManager, kAnimName[type == kTimeOut ? 1 : 0]);
}
