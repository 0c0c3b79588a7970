// @file A function run once after a delay.
#include "Classes/core/bridge/DelayedCall.h"

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCScheduler.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCNode.h"

void DelayedCall::after(float seconds, std::function<void()> function) {
  auto* call = new DelayedCall(std::move(function));
  // The scheduler holds the call while it is scheduled and lets it go after the one run.
  CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(&DelayedCall::fire), call, 0.0f, 0,
                                                                 seconds, false);
  call->release();
}

void DelayedCall::afterOn(CCNode* node, float seconds, std::function<void()> function) {
  if (!node) return;
  auto* call = new DelayedCall(std::move(function));
  node->runAction(CCSequence::create(CCDelayTime::create(seconds),
                                     CCCallFunc::create(call, callfunc_selector(&DelayedCall::fireNow)), nullptr));
  call->release();
}

void DelayedCall::fire(float /*dt*/) {
  // Unschedule first: the function may schedule a new call, and this one must not run twice.
  CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(&DelayedCall::fire), this);
  fireNow();
}

void DelayedCall::fireNow() {
  std::function<void()> function = std::move(m_function);
  m_function = nullptr;
  if (function) function();
}
