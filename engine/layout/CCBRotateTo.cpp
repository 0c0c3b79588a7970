// @file Rotation for timelines.
#include "engine/layout/CCBRotateTo.h"

#include "engine/scene/CCNode.h"

// Turns a node linearly from the angle it has at start to a fixed target angle; startWithTarget
// samples the values that update then interpolates, so it must run first.
CCBRotateTo* CCBRotateTo::create(float duration, float angle, Axis axis) {
  auto* action = new CCBRotateTo();
  action->initWithDuration(duration, angle, axis);
  action->autorelease();
  return action;
}

bool CCBRotateTo::initWithDuration(float duration, float angle, Axis axis) {
  CCActionInterval::initWithDuration(duration);
  m_fDstAngle = angle;
  m_axis = axis;
  return true;
}

CCObject* CCBRotateTo::copyWithZone(CCZone* zone) {
  CCBRotateTo* copy = engine::copyTarget<CCBRotateTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Only the settings are carried over; the start angle and difference are sampled when the copy
  // itself starts.
  copy->initWithDuration(m_fDuration, m_fDstAngle, m_axis);
  return copy;
}

float CCBRotateTo::currentAngle() const {
  if (!m_pTarget) return 0;
  // Axis::Both also starts from the X rotation.
  return m_axis == Axis::Y ? m_pTarget->getRotationY() : m_pTarget->getRotationX();
}

void CCBRotateTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_fStartAngle = currentAngle();
  // The sign is kept: from 350 to 10 gives -340, so half time shows 180.
  m_fDiffAngle = m_fDstAngle - m_fStartAngle;
}

void CCBRotateTo::update(float time) {
  if (!m_pTarget) return;
  float angle = m_fStartAngle + m_fDiffAngle * time;
  switch (m_axis) {
    case Axis::Both: m_pTarget->setRotation(angle); break;
    case Axis::X: m_pTarget->setRotationX(angle); break;
    case Axis::Y: m_pTarget->setRotationY(angle); break;
  }
}
