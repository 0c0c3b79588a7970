// @file Easing curves and the actions that apply them.
#include "engine/actions/CCActionEase.h"

#include <cmath>

#include "engine/actions/ActionCalls.h"

namespace {

// Bends the progress of an inner action: each easing class computes a curve value from its own
// linear progress and hands it to the inner action's update through ActionCalls. The ease keeps
// the clock, having taken its duration from the inner action, while the inner action is started
// and stopped along with it but never stepped from here. Creation, copying and reversal go through
// shared templates, one variant each for eases with no parameter, a rate or a period. An ease must
// be initialized with a non-null action before it is started, updated, copied or reversed, as
// those paths use m_pInner unchecked.
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

// Every curve passes through (0, 0) and (1, 1) exactly; the formulas alone miss by a little
// for some curves (the exponential ones), which would leave eased moves short of their end.
float pinEnds(float time, float eased) {
  // The test is on time, not on the eased value, so curves that swing below 0 or above 1 midway
  // keep their overshoot. Callers compute the curve before this call, so a NaN from std::pow with
  // a negative base is discarded here when time lies outside 0 to 1.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  return eased;
}

float exponentialIn(float t) {
  // At t = 0 the power is 2^-10, about 0.00098, which the subtraction nearly cancels. The same
  // subtraction leaves 0.999 at t = 1, and pinEnds corrects both ends.
  return std::pow(2.0f, 10 * (t - 1)) - 0.001f;
}

float exponentialOut(float t) {
  // At t = 1 this gives about 0.99902, which pinEnds replaces with 1.
  return 1 - std::pow(2.0f, -10 * t);
}

float elasticIn(float t, float period) {
  // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the curve lands on 1 at
  // the end. The power factor makes the swings grow from almost nothing towards that point.
  float s = period / 4;
  t = t - 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}

float elasticOut(float t, float period) {
  float s = period / 4;
  // The same quarter-period shift makes the sine -1 at t = 0, so the sum starts at 0; the swings
  // around 1 then shrink as the power decays.
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

// Copies an ease of type T with the same inner action (copied) and the same parameters.
template <class T>
T* copyEase(const T* self, CCZone* zone, CCActionInterval* innerAction) {
  // When a subclass began the copy, this is the subclass's object, already allocated. The base
  // copyWithZone is not chained: initWithAction sets the inner action and duration, and the tag is
  // set separately because initWithAction does not take it.
  T* copy = engine::copyTarget<T>(zone);
  auto* inner = static_cast<CCActionInterval*>(innerAction->copy());
  copy->initWithAction(inner);
  copy->setTag(self->getTag());
  // The ease holds its own reference by now, so the one returned by copy() is given up; without
  // this the inner copy would leak.
  inner->release();
  return copy;
}

template <class T>
T* copyRateEase(const T* self, CCZone* zone, CCActionInterval* innerAction) {
  T* copy = engine::copyTarget<T>(zone);
  auto* inner = static_cast<CCActionInterval*>(innerAction->copy());
  // The rate goes through T's initWithAction, so a copy is set up just as a newly created ease is.
  copy->initWithAction(inner, self->getRate());
  copy->setTag(self->getTag());
  inner->release();
  return copy;
}

template <class T>
T* copyElasticEase(const T* self, CCZone* zone, CCActionInterval* innerAction) {
  T* copy = engine::copyTarget<T>(zone);
  auto* inner = static_cast<CCActionInterval*>(innerAction->copy());
  copy->initWithAction(inner, self->getPeriod());
  copy->setTag(self->getTag());
  inner->release();
  return copy;
}

// The reverse of an ease: the given kind of ease around the reversed inner action, or null
// when the inner action has no reverse.
template <class T, class... Parameters>
CCActionInterval* reversedAs(CCActionInterval* inner, Parameters... parameters) {
  // The reversed action is autoreleased, so it is not released here; the new ease retains it in
  // its initWithAction. T is chosen by the caller, which lets an ease-in come back as an ease-out.
  CCActionInterval* reversed = inner->reverse();
  return reversed ? T::create(reversed, parameters...) : nullptr;
}

template <class T>
T* makeEase(CCActionInterval* action) {
  // The lambda passes on the result of initWithAction, which is false for a null action. The rate
  // and period variants below differ only in the extra argument.
  return engine::createAutoreleased<T>([&](T* ease) { return ease->initWithAction(action); });
}

template <class T>
T* makeRateEase(CCActionInterval* action, float rate) {
  return engine::createAutoreleased<T>([&](T* ease) { return ease->initWithAction(action, rate); });
}

template <class T>
T* makeElasticEase(CCActionInterval* action, float period) {
  return engine::createAutoreleased<T>([&](T* ease) { return ease->initWithAction(action, period); });
}

}  // namespace

// CCActionEase

CCActionEase::~CCActionEase() {
  CC_SAFE_RELEASE(m_pInner);
}

CCActionEase* CCActionEase::create(CCActionInterval* action) {
  return makeEase<CCActionEase>(action);
}

bool CCActionEase::initWithAction(CCActionInterval* action) {
  if (!action) return false;
  // Taking the inner action's duration makes the ease last as long as the action it wraps. It is
  // read once, so a later change to the inner action's duration does not reach the ease.
  CCActionInterval::initWithDuration(action->getDuration());
  // Retaining before releasing keeps the action alive when an ease is initialized again with the
  // action it already holds.
  action->retain();
  CC_SAFE_RELEASE(m_pInner);
  m_pInner = action;
  m_pDriven = action;
  return true;
}

CCObject* CCActionEase::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCActionEase::startWithTarget(CCNode* target) {
  // The base call comes first because the inner action is given m_pTarget as it stands after that
  // call.
  CCActionInterval::startWithTarget(target);
  m_pInner->startWithTarget(m_pTarget);
}

void CCActionEase::stop() {
  m_pInner->stop();
  CCActionInterval::stop();
}

void CCActionEase::update(float time) {
  // The base ease passes progress on unchanged; subclasses replace this with their curve.
  engine::ActionCalls::update(m_pInner, time);
}

CCActionInterval* CCActionEase::reverse() {
  return reversedAs<CCActionEase>(m_pInner);
}

// Rate eases

CCEaseRateAction* CCEaseRateAction::create(CCActionInterval* action, float rate) {
  return makeRateEase<CCEaseRateAction>(action, rate);
}

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
  // On a null action the base refuses and the rate keeps its earlier value.
  if (!CCActionEase::initWithAction(action)) return false;
  m_fRate = rate;
  return true;
}

CCObject* CCEaseRateAction::copyWithZone(CCZone* zone) {
  return copyRateEase(this, zone, m_pInner);
}

CCActionInterval* CCEaseRateAction::reverse() {
  // The rate is inverted, so 4 becomes 0.25; CCEaseIn and CCEaseOut do the same and keep their own
  // class.
  return reversedAs<CCEaseRateAction>(m_pInner, 1 / m_fRate);
}

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) {
  return makeRateEase<CCEaseIn>(action, rate);
}

CCObject* CCEaseIn::copyWithZone(CCZone* zone) {
  return copyRateEase(this, zone, m_pInner);
}

void CCEaseIn::update(float time) {
  // With rate 2, half the time gives 0.25 of the progress: a slow start for rates above 1.
  engine::ActionCalls::update(m_pInner, pinEnds(time, std::pow(time, m_fRate)));
}

CCActionInterval* CCEaseIn::reverse() {
  return reversedAs<CCEaseIn>(m_pInner, 1 / m_fRate);
}

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) {
  return makeRateEase<CCEaseOut>(action, rate);
}

CCObject* CCEaseOut::copyWithZone(CCZone* zone) {
  return copyRateEase(this, zone, m_pInner);
}

void CCEaseOut::update(float time) {
  // The exponent is the inverted rate, so with rate 2 a quarter of the time already gives 0.5.
  engine::ActionCalls::update(m_pInner, pinEnds(time, std::pow(time, 1 / m_fRate)));
}

CCActionInterval* CCEaseOut::reverse() {
  return reversedAs<CCEaseOut>(m_pInner, 1 / m_fRate);
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate) {
  return makeRateEase<CCEaseInOut>(action, rate);
}

CCObject* CCEaseInOut::copyWithZone(CCZone* zone) {
  return copyRateEase(this, zone, m_pInner);
}

void CCEaseInOut::update(float time) {
  float t = time * 2;
  // Each half of the time runs its own power curve, and both reach 0.5 in the middle. With rate 2,
  // time 0.25 gives 0.5 × 0.5² = 0.125 and time 0.75 gives 1 - 0.125 = 0.875.
  float eased = t < 1 ? 0.5f * std::pow(t, m_fRate) : 1.0f - 0.5f * std::pow(2 - t, m_fRate);
  engine::ActionCalls::update(m_pInner, pinEnds(time, eased));
}

CCActionInterval* CCEaseInOut::reverse() {
  // The curve is symmetric about its midpoint, so the rate is kept rather than inverted.
  return reversedAs<CCEaseInOut>(m_pInner, m_fRate);
}

// Sine

CCEaseSineIn* CCEaseSineIn::create(CCActionInterval* action) {
  return makeEase<CCEaseSineIn>(action);
}

CCObject* CCEaseSineIn::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseSineIn::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, 1 - std::cos(time * kPi / 2)));
}

CCActionInterval* CCEaseSineIn::reverse() {
  // Playing 1 - cos backwards yields the sine curve, so in and out swap when reversed. The
  // exponential, back, bounce and elastic pairs swap in the same way, and the in-out eases return
  // their own class.
  return reversedAs<CCEaseSineOut>(m_pInner);
}

CCEaseSineOut* CCEaseSineOut::create(CCActionInterval* action) {
  return makeEase<CCEaseSineOut>(action);
}

CCObject* CCEaseSineOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseSineOut::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, std::sin(time * kPi / 2)));
}

CCActionInterval* CCEaseSineOut::reverse() {
  return reversedAs<CCEaseSineIn>(m_pInner);
}

CCEaseSineInOut* CCEaseSineInOut::create(CCActionInterval* action) {
  return makeEase<CCEaseSineInOut>(action);
}

CCObject* CCEaseSineInOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseSineInOut::update(float time) {
  // Half a cosine wave, flipped and scaled to run from 0 to 1; time 0.25 gives about 0.146.
  engine::ActionCalls::update(m_pInner, pinEnds(time, -0.5f * (std::cos(kPi * time) - 1)));
}

CCActionInterval* CCEaseSineInOut::reverse() {
  return reversedAs<CCEaseSineInOut>(m_pInner);
}

// Exponential

CCEaseExponentialIn* CCEaseExponentialIn::create(CCActionInterval* action) {
  return makeEase<CCEaseExponentialIn>(action);
}

CCObject* CCEaseExponentialIn::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseExponentialIn::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, exponentialIn(time)));
}

CCActionInterval* CCEaseExponentialIn::reverse() {
  return reversedAs<CCEaseExponentialOut>(m_pInner);
}

CCEaseExponentialOut* CCEaseExponentialOut::create(CCActionInterval* action) {
  return makeEase<CCEaseExponentialOut>(action);
}

CCObject* CCEaseExponentialOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseExponentialOut::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, exponentialOut(time)));
}

CCActionInterval* CCEaseExponentialOut::reverse() {
  return reversedAs<CCEaseExponentialIn>(m_pInner);
}

CCEaseExponentialInOut* CCEaseExponentialInOut::create(CCActionInterval* action) {
  return makeEase<CCEaseExponentialInOut>(action);
}

CCObject* CCEaseExponentialInOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseExponentialInOut::update(float time) {
  float t = time * 2;
  // The halves meet at 0.5, where t is 1 and both powers are 1. Time 0.25 gives 0.5 × 2^-5 =
  // 0.015625, and time 0.75 gives 0.984375.
  float eased = t < 1 ? 0.5f * std::pow(2.0f, 10 * (t - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
  engine::ActionCalls::update(m_pInner, pinEnds(time, eased));
}

CCActionInterval* CCEaseExponentialInOut::reverse() {
  return reversedAs<CCEaseExponentialInOut>(m_pInner);
}

// Back

CCEaseBackIn* CCEaseBackIn::create(CCActionInterval* action) {
  return makeEase<CCEaseBackIn>(action);
}

CCObject* CCEaseBackIn::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBackIn::update(float time) {
  const float s = kBackOvershoot;
  // The value is negative at first, which pulls the target back before it moves on: time 0.5 gives
  // 0.25 × (1.35079 - 1.70158), about -0.088.
  engine::ActionCalls::update(m_pInner, pinEnds(time, time * time * ((s + 1) * time - s)));
}

CCActionInterval* CCEaseBackIn::reverse() {
  return reversedAs<CCEaseBackOut>(m_pInner);
}

CCEaseBackOut* CCEaseBackOut::create(CCActionInterval* action) {
  return makeEase<CCEaseBackOut>(action);
}

CCObject* CCEaseBackOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBackOut::update(float time) {
  const float s = kBackOvershoot;
  float t = time - 1;
  // The mirror image of the ease-in: at time 0.5 it is about 1.088, past the end, and then it
  // settles back to 1.
  engine::ActionCalls::update(m_pInner, pinEnds(time, t * t * ((s + 1) * t + s) + 1));
}

CCActionInterval* CCEaseBackOut::reverse() {
  return reversedAs<CCEaseBackIn>(m_pInner);
}

CCEaseBackInOut* CCEaseBackInOut::create(CCActionInterval* action) {
  return makeEase<CCEaseBackInOut>(action);
}

CCObject* CCEaseBackInOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBackInOut::update(float time) {
  const float s = kBackOvershoot * 1.525f;
  float t = time * 2;
  float eased;
  if (t < 1) {
    eased = (t * t * ((s + 1) * t - s)) / 2;
  } else {
    // Moves the second half onto -1 to 0, so that it mirrors the first. At time 0.5, t becomes -1
    // and the result is -0.5 + 1 = 0.5, where the first half ends.
    t -= 2;
    eased = (t * t * ((s + 1) * t + s)) / 2 + 1;
  }
  engine::ActionCalls::update(m_pInner, pinEnds(time, eased));
}

CCActionInterval* CCEaseBackInOut::reverse() {
  return reversedAs<CCEaseBackInOut>(m_pInner);
}

// Bounce

CCEaseBounce* CCEaseBounce::create(CCActionInterval* action) {
  return makeEase<CCEaseBounce>(action);
}

CCObject* CCEaseBounce::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

float CCEaseBounce::bounceTime(float time) {
  // Four parabolas share the factor 7.5625, which is 2.75². Each later one is shifted to its own
  // low point and raised by a constant so that neighbors meet at 1; at the first border, 7.5625 ×
  // (1 / 2.75)² = 1 and the next piece gives 0.25 + 0.75. Time 0.5 falls in the second piece and
  // gives 0.015625 + 0.75 = 0.765625.
  if (time < 1 / 2.75f) return 7.5625f * time * time;
  if (time < 2 / 2.75f) {
    time -= 1.5f / 2.75f;
    return 7.5625f * time * time + 0.75f;
  }
  if (time < 2.5f / 2.75f) {
    time -= 2.25f / 2.75f;
    return 7.5625f * time * time + 0.9375f;
  }
  time -= 2.625f / 2.75f;
  return 7.5625f * time * time + 0.984375f;
}

CCEaseBounceIn* CCEaseBounceIn::create(CCActionInterval* action) {
  return makeEase<CCEaseBounceIn>(action);
}

CCObject* CCEaseBounceIn::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBounceIn::update(float time) {
  // Runs the bounce backwards and upside down, so the small bounces come first; time 0.5 gives 1 -
  // 0.765625 = 0.234375.
  engine::ActionCalls::update(m_pInner, pinEnds(time, 1 - bounceTime(1 - time)));
}

CCActionInterval* CCEaseBounceIn::reverse() {
  return reversedAs<CCEaseBounceOut>(m_pInner);
}

CCEaseBounceOut* CCEaseBounceOut::create(CCActionInterval* action) {
  return makeEase<CCEaseBounceOut>(action);
}

CCObject* CCEaseBounceOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBounceOut::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, bounceTime(time)));
}

CCActionInterval* CCEaseBounceOut::reverse() {
  return reversedAs<CCEaseBounceIn>(m_pInner);
}

CCEaseBounceInOut* CCEaseBounceInOut::create(CCActionInterval* action) {
  return makeEase<CCEaseBounceInOut>(action);
}

CCObject* CCEaseBounceInOut::copyWithZone(CCZone* zone) {
  return copyEase(this, zone, m_pInner);
}

void CCEaseBounceInOut::update(float time) {
  // The first half squeezes the bounce-in curve into 0 to 0.5, the second the bounce-out curve
  // into 0.5 to 1. Time 0.25 gives 0.234375 × 0.5, about 0.117, and time 0.75 gives about 0.883.
  float eased = time < 0.5f ? (1 - bounceTime(1 - time * 2)) * 0.5f : bounceTime(time * 2 - 1) * 0.5f + 0.5f;
  engine::ActionCalls::update(m_pInner, pinEnds(time, eased));
}

CCActionInterval* CCEaseBounceInOut::reverse() {
  return reversedAs<CCEaseBounceInOut>(m_pInner);
}

// Elastic

CCEaseElastic* CCEaseElastic::create(CCActionInterval* action, float period) {
  return makeElasticEase<CCEaseElastic>(action, period);
}

bool CCEaseElastic::initWithAction(CCActionInterval* action, float period) {
  if (!CCActionEase::initWithAction(action)) return false;
  m_fPeriod = period;
  return true;
}

CCObject* CCEaseElastic::copyWithZone(CCZone* zone) {
  // Uses the period variant, so the copy swings at the same period as this ease.
  return copyElasticEase(this, zone, m_pInner);
}

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* action, float period) {
  return makeElasticEase<CCEaseElasticIn>(action, period);
}

CCObject* CCEaseElasticIn::copyWithZone(CCZone* zone) {
  return copyElasticEase(this, zone, m_pInner);
}

void CCEaseElasticIn::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, elasticIn(time, m_fPeriod)));
}

CCActionInterval* CCEaseElasticIn::reverse() {
  return reversedAs<CCEaseElasticOut>(m_pInner, m_fPeriod);
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* action, float period) {
  return makeElasticEase<CCEaseElasticOut>(action, period);
}

CCObject* CCEaseElasticOut::copyWithZone(CCZone* zone) {
  return copyElasticEase(this, zone, m_pInner);
}

void CCEaseElasticOut::update(float time) {
  engine::ActionCalls::update(m_pInner, pinEnds(time, elasticOut(time, m_fPeriod)));
}

CCActionInterval* CCEaseElasticOut::reverse() {
  return reversedAs<CCEaseElasticIn>(m_pInner, m_fPeriod);
}

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* action, float period) {
  return makeElasticEase<CCEaseElasticInOut>(action, period);
}

CCObject* CCEaseElasticInOut::copyWithZone(CCZone* zone) {
  return copyElasticEase(this, zone, m_pInner);
}

void CCEaseElasticInOut::update(float time) {
  // A period of 0 would divide by zero in the sine below, so 0.45 stands in for it; m_fPeriod
  // itself is left unchanged.
  float period = m_fPeriod != 0 ? m_fPeriod : 0.3f * 1.5f;
  float s = period / 4;
  float t = time * 2 - 1;
  // Here t runs from -1 to 1 with the middle at 0, where the shifted sine is -1. Both branches
  // give 0.5 there, so the growing swings of the first half join the fading ones of the second
  // without a jump.
  float eased = t < 0 ? -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period)
                      : std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
  engine::ActionCalls::update(m_pInner, pinEnds(time, eased));
}

CCActionInterval* CCEaseElasticInOut::reverse() {
  // The stored period is passed on as it is, so a 0 remains 0 and gets the same substitute in the
  // reversed ease.
  return reversedAs<CCEaseElasticInOut>(m_pInner, m_fPeriod);
}
