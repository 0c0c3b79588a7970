// @file The action bases and CCSpeed.
#include "engine/actions/CCAction.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"

// Gives the action bases their default behavior and implements CCSpeed, which owns one inner
// interval action and forwards start, step, stop and the end test to it. A copy is filled level by
// level, each class handing the same object to its base through a zone. CCSpeed scales only the
// frame time it passes on, so progress and completion remain the inner action's business.
CCAction* CCAction::create() {
  auto* action = new CCAction();
  action->autorelease();
  return action;
}

CCObject* CCAction::copyWithZone(CCZone* zone) {
  CCAction* copy = engine::copyTarget<CCAction>(zone);
  // Only the tag is carried over; a freshly created copy has no target until it is started.
  copy->m_nTag = m_nTag;
  return copy;
}

bool CCAction::isDone() {
  return true;
}

void CCAction::startWithTarget(CCNode* target) {
  m_pOriginalTarget = m_pTarget = target;
}

void CCAction::stop() {
  m_pTarget = nullptr;
}

void CCAction::step(float /*dt*/) {}

void CCAction::update(float /*time*/) {}

CCObject* CCFiniteTimeAction::copyWithZone(CCZone* zone) {
  CCFiniteTimeAction* copy = engine::copyTarget<CCFiniteTimeAction>(zone);
  // The zone carries the copy, so the base fills this object instead of allocating another.
  CCZone inner(copy);
  CCAction::copyWithZone(&inner);
  copy->m_fDuration = m_fDuration;
  return copy;
}

CCFiniteTimeAction* CCFiniteTimeAction::reverse() {
  CCLog("CCFiniteTimeAction::reverse: this action has no reverse");
  return nullptr;
}

CCSpeed::~CCSpeed() {
  CC_SAFE_RELEASE(m_pInnerAction);
}

CCSpeed* CCSpeed::create(CCActionInterval* action, float speed) {
  auto* result = new CCSpeed();
  if (!result->initWithAction(action, speed)) {
    delete result;
    return nullptr;
  }
  result->autorelease();
  return result;
}

bool CCSpeed::initWithAction(CCActionInterval* action, float speed) {
  if (!action) return false;
  setInnerAction(action);
  m_fSpeed = speed;
  return true;
}

CCObject* CCSpeed::copyWithZone(CCZone* zone) {
  CCSpeed* copy = engine::copyTarget<CCSpeed>(zone);
  CCZone inner(copy);
  CCAction::copyWithZone(&inner);
  auto* innerCopy = static_cast<CCActionInterval*>(m_pInnerAction->copy());
  copy->initWithAction(innerCopy, m_fSpeed);
  // initWithAction has retained the inner copy; this drops the reference that copy() returned.
  innerCopy->release();
  return copy;
}

void CCSpeed::startWithTarget(CCNode* target) {
  CCAction::startWithTarget(target);
  m_pInnerAction->startWithTarget(target);
}

void CCSpeed::stop() {
  m_pInnerAction->stop();
  CCAction::stop();
}

void CCSpeed::step(float dt) {
  // At speed 2, a frame of 0.1 s advances the inner action by 0.2 s.
  m_pInnerAction->step(dt * m_fSpeed);
}

bool CCSpeed::isDone() {
  return m_pInnerAction->isDone();
}

CCSpeed* CCSpeed::reverse() {
  CCActionInterval* reversed = m_pInnerAction->reverse();
  return reversed ? CCSpeed::create(reversed, m_fSpeed) : nullptr;
}

void CCSpeed::setInnerAction(CCActionInterval* action) {
  if (action == m_pInnerAction) return;
  // Retaining first keeps the new action alive if the old one held its last reference.
  CC_SAFE_RETAIN(action);
  CC_SAFE_RELEASE(m_pInnerAction);
  m_pInnerAction = action;
  m_pDriven = action;
}
