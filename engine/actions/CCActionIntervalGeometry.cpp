// @file Interval actions on a node's geometry: move, rotate, skew, jump, Bézier, scale.
#include <cmath>

#include "engine/actions/ActionCalls.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCNode.h"

namespace {

// An angle brought into (-limit, limit), keeping its sign, as the engine does before turning.
float wrapStart(float angle, float limit) {
  // fmod() takes the sign of its first argument, so with a limit of 360 an angle of 370 becomes 10
  // and -370 becomes -10. An angle of exactly 360 becomes 0.
  return angle > 0 ? std::fmod(angle, limit) : std::fmod(angle, -limit);
}

// The shorter way round from start to destination.
float shortestTurn(float start, float destination) {
  // From 350 to 10 the difference is -340, which becomes +20. Exactly 180 either way is left as it
  // is. Only one full turn is added or taken away, so the result is within half a turn as long as
  // the difference lies within 540 either way.
  float difference = destination - start;
  if (difference > 180) difference -= 360;
  if (difference < -180) difference += 360;
  return difference;
}

// One coordinate of a cubic Bézier curve: a is the start, b and c the control points, d the end.
// The four weights add up to 1; t = 0 gives a and t = 1 gives d. At t = 0.5 they are 1/8, 3/8, 3/8
// and 1/8, so 0, 0, 100, 100 gives 50.
float bezierAt(float a, float b, float c, float d, float t) {
  return std::pow(1 - t, 3) * a + 3 * t * std::pow(1 - t, 2) * b + 3 * std::pow(t, 2) * (1 - t) * c +
         std::pow(t, 3) * d;
}

}  // namespace

// CCMoveBy / CCMoveTo

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& delta) {
  return engine::createAutoreleased<CCMoveBy>([&](CCMoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& delta) {
  CCActionInterval::initWithDuration(duration);
  m_positionDelta = delta;
  return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* zone) {
  CCMoveBy* copy = engine::copyTarget<CCMoveBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Copies the delta but not the start position, which startWithTarget() reads from the copy's own
  // target.
  copy->initWithDuration(m_fDuration, m_positionDelta);
  return copy;
}

void CCMoveBy::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_startPosition = target->getPosition();
}

void CCMoveBy::update(float time) {
  // Computed from the start position each time rather than added to the current one, so rounding
  // does not build up over frames. Whatever else moves the node during the action is overwritten.
  // From (10, 20) with delta (100, 0), time 0.25 gives (35, 20).
  if (m_pTarget) engine::ActionCalls::setPosition(m_pTarget, m_startPosition + m_positionDelta * time);
}

CCActionInterval* CCMoveBy::reverse() {
  return CCMoveBy::create(m_fDuration, -m_positionDelta);
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
  return engine::createAutoreleased<CCMoveTo>([&](CCMoveTo* a) { return a->initWithDuration(duration, position); });
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
  CCActionInterval::initWithDuration(duration);
  // Only the destination is known here; m_positionDelta is worked out in startWithTarget(), and
  // the inherited update() depends on it.
  m_endPosition = position;
  return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* zone) {
  CCMoveTo* copy = engine::copyTarget<CCMoveTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_endPosition);
  return copy;
}

void CCMoveTo::startWithTarget(CCNode* target) {
  // The base call has to come first because it records m_startPosition. From (10, 20) to (110, 20)
  // the delta is (100, 0). A restart from elsewhere gets a new delta to the same end.
  CCMoveBy::startWithTarget(target);
  m_positionDelta = m_endPosition - m_startPosition;
}

CCActionInterval* CCMoveTo::reverse() {
  // Skips CCMoveBy::reverse(), which would return a move by the negated delta.
  return CCActionInterval::reverse();
}

// CCRotateTo / CCRotateBy

CCRotateTo* CCRotateTo::create(float duration, float angle) {
  // One angle stands for both axes, which turns the node without distorting it when its two
  // rotations start out equal.
  return create(duration, angle, angle);
}

CCRotateTo* CCRotateTo::create(float duration, float angleX, float angleY) {
  return engine::createAutoreleased<CCRotateTo>(
      [&](CCRotateTo* a) { return a->initWithDuration(duration, angleX, angleY); });
}

bool CCRotateTo::initWithDuration(float duration, float angle) {
  return initWithDuration(duration, angle, angle);
}

bool CCRotateTo::initWithDuration(float duration, float angleX, float angleY) {
  CCActionInterval::initWithDuration(duration);
  m_fDstAngleX = angleX;
  m_fDstAngleY = angleY;
  return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* zone) {
  CCRotateTo* copy = engine::copyTarget<CCRotateTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
  return copy;
}

void CCRotateTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // The wrapped angle is also what update() starts from, so a node at 725 is set to 5 on the first
  // step, which looks the same.
  m_fStartAngleX = wrapStart(target->getRotationX(), 360);
  m_fDiffAngleX = shortestTurn(m_fStartAngleX, m_fDstAngleX);
  m_fStartAngleY = wrapStart(target->getRotationY(), 360);
  m_fDiffAngleY = shortestTurn(m_fStartAngleY, m_fDstAngleY);
}

void CCRotateTo::update(float time) {
  if (!m_pTarget) return;
  // The final angle can differ from the requested one by a full turn: from 350 to 10 the
  // difference is +20, so the node ends at 370.
  engine::ActionCalls::setRotationX(m_pTarget, m_fStartAngleX + m_fDiffAngleX * time);
  engine::ActionCalls::setRotationY(m_pTarget, m_fStartAngleY + m_fDiffAngleY * time);
}

CCRotateBy* CCRotateBy::create(float duration, float deltaAngle) {
  return create(duration, deltaAngle, deltaAngle);
}

CCRotateBy* CCRotateBy::create(float duration, float deltaAngleX, float deltaAngleY) {
  return engine::createAutoreleased<CCRotateBy>(
      [&](CCRotateBy* a) { return a->initWithDuration(duration, deltaAngleX, deltaAngleY); });
}

bool CCRotateBy::initWithDuration(float duration, float deltaAngle) {
  return initWithDuration(duration, deltaAngle, deltaAngle);
}

bool CCRotateBy::initWithDuration(float duration, float deltaAngleX, float deltaAngleY) {
  CCActionInterval::initWithDuration(duration);
  m_fAngleX = deltaAngleX;
  m_fAngleY = deltaAngleY;
  return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* zone) {
  CCRotateBy* copy = engine::copyTarget<CCRotateBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
  return copy;
}

void CCRotateBy::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // Unlike CCRotateTo, neither the start nor the delta is wrapped, so a delta of 720 makes two
  // full turns and the rotation keeps its whole value.
  m_fStartAngleX = target->getRotationX();
  m_fStartAngleY = target->getRotationY();
}

void CCRotateBy::update(float time) {
  if (!m_pTarget) return;
  engine::ActionCalls::setRotationX(m_pTarget, m_fStartAngleX + m_fAngleX * time);
  engine::ActionCalls::setRotationY(m_pTarget, m_fStartAngleY + m_fAngleY * time);
}

CCActionInterval* CCRotateBy::reverse() {
  // Undoes the turn from wherever the node stands when the reverse starts.
  return CCRotateBy::create(m_fDuration, -m_fAngleX, -m_fAngleY);
}

// CCSkewTo / CCSkewBy

CCSkewTo* CCSkewTo::create(float duration, float skewX, float skewY) {
  return engine::createAutoreleased<CCSkewTo>([&](CCSkewTo* a) { return a->initWithDuration(duration, skewX, skewY); });
}

bool CCSkewTo::initWithDuration(float duration, float skewX, float skewY) {
  CCActionInterval::initWithDuration(duration);
  m_fEndSkewX = skewX;
  m_fEndSkewY = skewY;
  return true;
}

CCObject* CCSkewTo::copyWithZone(CCZone* zone) {
  CCSkewTo* copy = engine::copyTarget<CCSkewTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
  return copy;
}

void CCSkewTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // The start is wrapped at 180 rather than 360 because a skew looks the same every 180 degrees:
  // 190 starts as 10. The turn is still chosen by the 180 and 360 rule of shortestTurn().
  m_fStartSkewX = wrapStart(target->getSkewX(), 180);
  m_fDeltaX = shortestTurn(m_fStartSkewX, m_fEndSkewX);
  m_fStartSkewY = wrapStart(target->getSkewY(), 180);
  m_fDeltaY = shortestTurn(m_fStartSkewY, m_fEndSkewY);
}

void CCSkewTo::update(float time) {
  if (!m_pTarget) return;
  // Ends on the start plus the chosen turn, which may be 360 away from the requested angle: from
  // -170 to 170 the turn is -20, ending at -190.
  m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * time);
  m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * time);
}

CCSkewBy* CCSkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
  return engine::createAutoreleased<CCSkewBy>(
      [&](CCSkewBy* a) { return a->initWithDuration(duration, deltaSkewX, deltaSkewY); });
}

bool CCSkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
  // Puts the deltas in the m_fEndSkew fields for now; startWithTarget() replaces them with real
  // end angles. m_fSkewX and m_fSkewY keep the deltas unchanged.
  CCSkewTo::initWithDuration(duration, deltaSkewX, deltaSkewY);
  m_fSkewX = deltaSkewX;
  m_fSkewY = deltaSkewY;
  return true;
}

CCObject* CCSkewBy::copyWithZone(CCZone* zone) {
  CCSkewBy* copy = engine::copyTarget<CCSkewBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Copies from m_fSkewX and m_fSkewY, since after a start the m_fEndSkew fields hold absolute
  // angles and no longer the deltas.
  copy->initWithDuration(m_fDuration, m_fSkewX, m_fSkewY);
  return copy;
}

void CCSkewBy::startWithTarget(CCNode* target) {
  // Called for the wrapped start angles. The turns it works out towards m_fEndSkewX and
  // m_fEndSkewY are replaced below by the plain deltas, which are not shortened: from 10 by 200
  // goes to 210.
  CCSkewTo::startWithTarget(target);
  m_fDeltaX = m_fSkewX;
  m_fDeltaY = m_fSkewY;
  m_fEndSkewX = m_fStartSkewX + m_fDeltaX;
  m_fEndSkewY = m_fStartSkewY + m_fDeltaY;
}

CCActionInterval* CCSkewBy::reverse() {
  return CCSkewBy::create(m_fDuration, -m_fSkewX, -m_fSkewY);
}

// CCJumpBy / CCJumpTo

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& delta, float height, unsigned int jumps) {
  return engine::createAutoreleased<CCJumpBy>(
      [&](CCJumpBy* a) { return a->initWithDuration(duration, delta, height, jumps); });
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& delta, float height, unsigned int jumps) {
  CCActionInterval::initWithDuration(duration);
  m_delta = delta;
  m_height = height;
  m_nJumps = jumps;
  return true;
}

CCObject* CCJumpBy::copyWithZone(CCZone* zone) {
  CCJumpBy* copy = engine::copyTarget<CCJumpBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Uses m_delta as it stands; CCJumpTo has its own copy method because its m_delta depends on
  // where it started.
  copy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
  return copy;
}

void CCJumpBy::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_startPosition = target->getPosition();
}

void CCJumpBy::update(float time) {
  if (!m_pTarget) return;
  // Each hop is a parabola peaking at `height`; the hops end exactly at the delta.
  float fraction = time >= 1.0f ? 0.0f : std::fmod(time * m_nJumps, 1.0f);
  // 4 * f * (1 - f) is 0 at both ends of a hop and 1 in its middle, and the climb along the delta
  // is added to it. With 2 jumps of height 50, time 0.25 gives a fraction of 0.5, so the node is
  // 50 above the straight line. With 0 jumps the fraction stays 0 and the node moves straight.
  float y = m_height * 4 * fraction * (1 - fraction) + m_delta.y * time;
  float x = m_delta.x * time;
  m_pTarget->setPosition(CCPoint(m_startPosition.x + x, m_startPosition.y + y));
}

CCActionInterval* CCJumpBy::reverse() {
  // The height keeps its sign, so the way back hops upwards too.
  return CCJumpBy::create(m_fDuration, -m_delta, m_height, m_nJumps);
}

CCJumpTo* CCJumpTo::create(float duration, const CCPoint& position, float height, unsigned int jumps) {
  return engine::createAutoreleased<CCJumpTo>([&](CCJumpTo* a) {
    // Kept apart from m_delta because the inherited init stores the position there as if it were a
    // delta; startWithTarget() replaces that with the real distance.
    a->m_endPosition = position;
    return a->initWithDuration(duration, position, height, jumps);
  });
}

CCObject* CCJumpTo::copyWithZone(CCZone* zone) {
  CCJumpTo* copy = engine::copyTarget<CCJumpTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_endPosition, m_height, m_nJumps);
  // Init fills only the fields of CCJumpBy, so the destination has to be set separately; without
  // it the copy would jump to the default point.
  copy->m_endPosition = m_endPosition;
  return copy;
}

void CCJumpTo::startWithTarget(CCNode* target) {
  // Comes first because it reads m_startPosition, which the distance below is measured from.
  // m_endPosition is never changed by a run, so the action can be started again from another
  // place.
  CCJumpBy::startWithTarget(target);
  m_delta = m_endPosition - m_startPosition;
}

CCActionInterval* CCJumpTo::reverse() {
  // Skips CCJumpBy::reverse(), which would jump by the negated distance.
  return CCActionInterval::reverse();
}

// CCBezierBy / CCBezierTo

CCBezierBy* CCBezierBy::create(float duration, const ccBezierConfig& config) {
  return engine::createAutoreleased<CCBezierBy>([&](CCBezierBy* a) { return a->initWithDuration(duration, config); });
}

bool CCBezierBy::initWithDuration(float duration, const ccBezierConfig& config) {
  CCActionInterval::initWithDuration(duration);
  m_sConfig = config;
  return true;
}

CCObject* CCBezierBy::copyWithZone(CCZone* zone) {
  CCBezierBy* copy = engine::copyTarget<CCBezierBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_sConfig);
  return copy;
}

void CCBezierBy::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // The curve's points are offsets from here, so the same action can run from any position.
  m_startPosition = target->getPosition();
}

void CCBezierBy::update(float time) {
  if (!m_pTarget) return;
  // The curve starts at 0 because its points are relative; the node's start position is added to
  // the result below.
  float x = bezierAt(0, m_sConfig.controlPoint_1.x, m_sConfig.controlPoint_2.x, m_sConfig.endPosition.x, time);
  float y = bezierAt(0, m_sConfig.controlPoint_1.y, m_sConfig.controlPoint_2.y, m_sConfig.endPosition.y, time);
  m_pTarget->setPosition(m_startPosition + CCPoint(x, y));
}

CCActionInterval* CCBezierBy::reverse() {
  ccBezierConfig reversed;
  // The same curve run backwards, measured from its old end: the end becomes the way back to the
  // old start, and the control points swap places. On one axis, controls 20 and 70 with end 100
  // become -30 and -80 with end -100.
  reversed.endPosition = -m_sConfig.endPosition;
  reversed.controlPoint_1 = m_sConfig.controlPoint_2 - m_sConfig.endPosition;
  reversed.controlPoint_2 = m_sConfig.controlPoint_1 - m_sConfig.endPosition;
  return CCBezierBy::create(m_fDuration, reversed);
}

CCBezierTo* CCBezierTo::create(float duration, const ccBezierConfig& config) {
  return engine::createAutoreleased<CCBezierTo>([&](CCBezierTo* a) {
    // Holds the points in the parent's space as given. The copy that init puts in m_sConfig is
    // overwritten at each start.
    a->m_sToConfig = config;
    return a->initWithDuration(duration, config);
  });
}

CCObject* CCBezierTo::copyWithZone(CCZone* zone) {
  CCBezierTo* copy = engine::copyTarget<CCBezierTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Copies m_sToConfig rather than m_sConfig, which after a start holds offsets from this action's
  // own start position.
  copy->initWithDuration(m_fDuration, m_sToConfig);
  copy->m_sToConfig = m_sToConfig;
  return copy;
}

void CCBezierTo::startWithTarget(CCNode* target) {
  CCBezierBy::startWithTarget(target);
  // Turns the parent-space points into the offsets that the inherited update() expects, so the
  // base call above must already have read m_startPosition. From (10, 0), an end of (110, 50)
  // becomes (100, 50).
  m_sConfig.controlPoint_1 = m_sToConfig.controlPoint_1 - m_startPosition;
  m_sConfig.controlPoint_2 = m_sToConfig.controlPoint_2 - m_startPosition;
  m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
}

CCActionInterval* CCBezierTo::reverse() {
  // Skips CCBezierBy::reverse(), which would build a relative curve from the current offsets.
  return CCActionInterval::reverse();
}

// CCScaleTo / CCScaleBy

CCScaleTo* CCScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY) {
  return engine::createAutoreleased<CCScaleTo>(
      [&](CCScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

bool CCScaleTo::initWithDuration(float duration, float scale) {
  return initWithDuration(duration, scale, scale);
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  CCActionInterval::initWithDuration(duration);
  m_fEndScaleX = scaleX;
  m_fEndScaleY = scaleY;
  return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* zone) {
  CCScaleTo* copy = engine::copyTarget<CCScaleTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
  return copy;
}

void CCScaleTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_fStartScaleX = target->getScaleX();
  m_fStartScaleY = target->getScaleY();
  // Taken per axis from the current scale. CCScaleBy calls this method too and then replaces both
  // deltas, as its end values are factors.
  m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
  m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time) {
  if (!m_pTarget) return;
  // The axes are set one by one, so a node with unequal scales reaches each end value on its own
  // line.
  engine::ActionCalls::setScaleX(m_pTarget, m_fStartScaleX + m_fDeltaX * time);
  engine::ActionCalls::setScaleY(m_pTarget, m_fStartScaleY + m_fDeltaY * time);
}

CCScaleBy* CCScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}

CCScaleBy* CCScaleBy::create(float duration, float scaleX, float scaleY) {
  // Uses the inherited init, so here m_fEndScaleX and m_fEndScaleY hold the factors and not the
  // final scales.
  return engine::createAutoreleased<CCScaleBy>(
      [&](CCScaleBy* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}

CCObject* CCScaleBy::copyWithZone(CCZone* zone) {
  CCScaleBy* copy = engine::copyTarget<CCScaleBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
  return copy;
}

void CCScaleBy::startWithTarget(CCNode* target) {
  // Needed first for the start scales. With a scale of 2 and a factor of 1.5 the delta becomes 2 *
  // 1.5 - 2 = 1, so the node ends at 3. The factors stay untouched, which is what lets copies,
  // restarts and reverse() work after a run.
  CCScaleTo::startWithTarget(target);
  m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
  m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse() {
  // The reciprocal undoes the factor: 4 becomes 0.25. Both factors must be nonzero, as 1 / 0 is
  // infinite in floating point.
  return CCScaleBy::create(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY);
}
