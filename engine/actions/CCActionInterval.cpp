// @file The interval base and the composing actions: sequence, repeat, repeat-forever, spawn, delay, targeted.
#include "engine/actions/CCActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionCalls.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCNode.h"

using engine::kActionTimeTolerance;

namespace {

float clamp01(float value) {
  // The argument order matters for NaN: std::max(0.0f, NaN) compares false and returns 0, so a bad
  // value becomes 0 and does not spread.
  return std::min(1.0f, std::max(0.0f, value));
}

float nonNegative(float duration) {
  return std::max(0.0f, duration);
}

// Progress of a part that spans [start, start + length] of its parent's time.
float partProgress(float localTime, float start, float length) {
  // A part without length is complete once reached, and this also avoids dividing by zero.
  // Otherwise, a part starting at 1 s and lasting 3 s is at 0.5 when the parent's time is 2.5 s.
  if (length <= 0) return 1.0f;
  return clamp01((localTime - start) / length);
}

// Pairs a list of actions into a chain of two-action composites, left to right. A single action
// is paired with an empty instant so that the result is always of the composite's type.
template <class Composite, class Next>
Composite* chain(CCFiniteTimeAction* first, Next next) {
  if (!first) {
    CCLog("%s: no actions", "CCSequence/CCSpawn");
    return nullptr;
  }
  CCFiniteTimeAction* result = first;
  bool single = true;
  // Nests to the left: A, B, C becomes ((A, B), C). Each composite is autoreleased and then kept
  // alive by the one that wraps it.
  while (CCFiniteTimeAction* action = next()) {
    result = Composite::createWithTwoActions(result, action);
    single = false;
    if (!result) return nullptr;
  }
  // Without this, the cast below would be wrong for a single action, since result would still be
  // the caller's own action and not a Composite.
  if (single) {
    auto* empty = new CCActionInstant();
    empty->autorelease();
    result = Composite::createWithTwoActions(result, empty);
  }
  return static_cast<Composite*>(result);
}

template <class Composite>
Composite* chainArray(CCArray* actions) {
  // A null or empty array yields null without the log message that chain() writes.
  if (!actions || actions->count() == 0) return nullptr;
  // Element 0 is passed as the first action, so the supplier continues from 1. The casts are
  // unchecked: the array must hold finite-time actions.
  unsigned int index = 1;
  return chain<Composite>(static_cast<CCFiniteTimeAction*>(actions->objectAtIndex(0)),
                          [&]() -> CCFiniteTimeAction* {
                            if (index >= actions->count()) return nullptr;
                            return static_cast<CCFiniteTimeAction*>(actions->objectAtIndex(index++));
                          });
}

template <class Composite>
Composite* chainList(CCFiniteTimeAction* first, va_list args) {
  // The argument list must end with a null pointer, as that is what stops the loop in chain(). The
  // list is captured by reference so that each call moves on to the next argument.
  return chain<Composite>(first, [&]() { return va_arg(args, CCFiniteTimeAction*); });
}

template <class T>
void assign(T*& slot, T* value) {
  // Retaining first makes it harmless to assign the value already in the slot: its count goes up
  // before it goes down.
  CC_SAFE_RETAIN(value);
  CC_SAFE_RELEASE(slot);
  slot = value;
}

template <class T>
T* copyOf(T* action) {
  // The result carries a reference owned by the caller, which is why the copyWithZone() methods
  // release their part copies after the initializer has retained them.
  return action ? static_cast<T*>(action->copy()) : nullptr;
}

}  // namespace

// CCActionInterval

CCActionInterval* CCActionInterval::create(float duration) {
  return engine::createAutoreleased<CCActionInterval>(
      [&](CCActionInterval* action) { return action->initWithDuration(duration); });
}

bool CCActionInterval::initWithDuration(float duration) {
  // Stored as given, even if negative; CCSequence, CCRepeat and CCSpawn pass durations through
  // nonNegative() when they do their sums.
  m_fDuration = duration;
  m_elapsed = 0;
  m_bFirstTick = true;
  m_bPastFirstStep = false;
  return true;
}

bool CCActionInterval::isDone() {
  return reachedEnd();
}

void CCActionInterval::step(float dt) {
  // advance() turns seconds into the progress value that update() expects. Subclasses usually
  // override update() and leave this alone.
  update(advance(dt));
}

void CCActionInterval::startWithTarget(CCNode* target) {
  CCFiniteTimeAction::startWithTarget(target);
  // Repeats the reset from initWithDuration(), so the same action object can be run again;
  // CCRepeat and CCRepeatForever depend on it between rounds.
  m_elapsed = 0;
  m_bFirstTick = true;
  m_bPastFirstStep = false;
}

CCActionInterval* CCActionInterval::reverse() {
  CCLog("CCActionInterval::reverse: this action has no reverse");
  // Subclasses that can run backwards override this. The composites check for null and return null
  // themselves, so one irreversible part makes the whole irreversible.
  return nullptr;
}

CCObject* CCActionInterval::copyWithZone(CCZone* zone) {
  CCActionInterval* copy = engine::copyTarget<CCActionInterval>(zone);
  CCZone inner(copy);
  CCFiniteTimeAction::copyWithZone(&inner);
  // Also clears the timing state, so a copy of a half-finished action starts from the beginning.
  copy->initWithDuration(m_fDuration);
  return copy;
}

// CCSequence

CCSequence::~CCSequence() {
  CC_SAFE_RELEASE(m_pActions[0]);
  CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::create(CCFiniteTimeAction* action1, ...) {
  va_list args;
  va_start(args, action1);
  // The list has to be consumed before va_end(), so the result is kept in a local.
  CCSequence* result = createWithVariableList(action1, args);
  va_end(args);
  return result;
}

CCSequence* CCSequence::createWithVariableList(CCFiniteTimeAction* action1, va_list args) {
  return chainList<CCSequence>(action1, args);
}

CCSequence* CCSequence::create(CCArray* actions) {
  return chainArray<CCSequence>(actions);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  return engine::createAutoreleased<CCSequence>(
      [&](CCSequence* sequence) { return sequence->initWithTwoActions(one, two); });
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  if (!one || !two) {
    CCLog("CCSequence: an action is null");
    return false;
  }
  // A negative part counts as 0, matching update(), so the boundary between the parts falls in the
  // same place in both.
  initWithDuration(nonNegative(one->getDuration()) + nonNegative(two->getDuration()));
  assign(m_pActions[0], one);
  assign(m_pActions[1], two);
  return true;
}

CCObject* CCSequence::copyWithZone(CCZone* zone) {
  CCSequence* copy = engine::copyTarget<CCSequence>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // The parts are copied, not shared, because they carry running state and the two sequences may
  // run at the same time.
  CCFiniteTimeAction* one = copyOf(m_pActions[0]);
  CCFiniteTimeAction* two = copyOf(m_pActions[1]);
  copy->initWithTwoActions(one, two);
  CC_SAFE_RELEASE(one);
  CC_SAFE_RELEASE(two);
  return copy;
}

void CCSequence::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // m_last is the index of the part last driven, -1 for none. No part is started here: update()
  // starts each when it is reached, so the second begins from the state the first one left.
  m_last = -1;
}

void CCSequence::stop() {
  // Only the part that was started last is stopped; update() has already stopped the other one if
  // it ran.
  if (m_last != -1) m_pActions[m_last]->stop();
  CCActionInterval::stop();
}

void CCSequence::update(float time) {
  const float firstLength = nonNegative(m_pActions[0]->getDuration());
  // Back to seconds within the sequence. With parts of 1 s and 3 s, time 0.5 is 2 s, so the second
  // part is chosen with progress (2 - 1) / 3, about 0.33.
  const float localTime = time * m_fDuration;
  const bool atEnd = time >= 1.0f;
  // The tolerance lets the switch happen when rounding leaves the time just short of the boundary.
  // At the end the second part is chosen regardless, so it is never left out.
  const int found = (atEnd || localTime >= firstLength - kActionTimeTolerance) ? 1 : 0;
  float partTime = found == 0 ? partProgress(localTime, 0, firstLength)
                              : partProgress(localTime, firstLength, m_fDuration - firstLength);
  // Rounding in the division could leave the second part a hair below 1; this makes it land
  // exactly on its end.
  if (atEnd) partTime = 1.0f;

  if (found == 1) {
    if (m_last == -1) {
      // The first part was skipped over within one step: run it to its end now.
      m_pActions[0]->startWithTarget(m_pTarget);
      engine::ActionCalls::update(m_pActions[0], 1.0f);
      m_pActions[0]->stop();
    } else if (m_last == 0) {
      // The last step probably left the first part short of its end, at 0.95 say. It is completed
      // and stopped before the second one starts.
      engine::ActionCalls::update(m_pActions[0], 1.0f);
      m_pActions[0]->stop();
    }
  } else if (m_last == 1) {
    // Running backwards (a reversed timeline): undo the second part.
    engine::ActionCalls::update(m_pActions[1], 0);
    // The first part is then started again below, because found differs from m_last.
    m_pActions[1]->stop();
  }

  // A finished part is not driven again. Instants are always done, so a callback in second place
  // fires once even if further updates arrive.
  if (found == m_last && engine::ActionCalls::isDone(m_pActions[found])) return;
  if (found != m_last) m_pActions[found]->startWithTarget(m_pTarget);
  engine::ActionCalls::update(m_pActions[found], partTime);
  m_last = found;
}

CCActionInterval* CCSequence::reverse() {
  // The parts are reversed and also swapped, so the last thing done is the first undone.
  CCFiniteTimeAction* two = m_pActions[1]->reverse();
  CCFiniteTimeAction* one = m_pActions[0]->reverse();
  if (!one || !two) return nullptr;
  return createWithTwoActions(two, one);
}

// CCRepeat

CCRepeat::~CCRepeat() {
  CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
  return engine::createAutoreleased<CCRepeat>(
      [&](CCRepeat* repeat) { return repeat->initWithAction(action, times); });
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times) {
  if (!action) return false;
  // With times 0 the duration is 0, and update() then never drives the inner action.
  initWithDuration(nonNegative(action->getDuration()) * times);
  m_uTimes = times;
  m_uTotal = 0;
  setInnerAction(action);
  return true;
}

void CCRepeat::setInnerAction(CCFiniteTimeAction* action) {
  assign(m_pInnerAction, action);
  // m_pDriven has to follow m_pInnerAction, so replace the inner action only through this setter.
  m_pDriven = m_pInnerAction;
}

CCObject* CCRepeat::copyWithZone(CCZone* zone) {
  CCRepeat* copy = engine::copyTarget<CCRepeat>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  CCFiniteTimeAction* action = copyOf(m_pInnerAction);
  copy->initWithAction(action, m_uTimes);
  CC_SAFE_RELEASE(action);
  return copy;
}

void CCRepeat::startWithTarget(CCNode* target) {
  m_uTotal = 0;
  CCActionInterval::startWithTarget(target);
  // The first round is started here; update() starts only the later ones.
  m_pInnerAction->startWithTarget(target);
}

void CCRepeat::stop() {
  // After a full run update() has already stopped the last round, so the inner action's stop()
  // must tolerate a second call.
  m_pInnerAction->stop();
  CCActionInterval::stop();
}

void CCRepeat::update(float time) {
  if (m_uTimes == 0 || m_uTotal >= m_uTimes) return;
  const float innerLength = nonNegative(m_pInnerAction->getDuration());
  // Whole part: finished rounds; fraction: progress in the current one. Three rounds at time 0.5
  // give 1.5, so one round is complete and the second is at 0.5. Double keeps the fraction usable
  // for large counts.
  const double cycles = static_cast<double>(time) * m_uTimes;
  unsigned int reached = m_uTimes;
  if (time < 1.0f) {
    // An instant inner action runs all its rounds when the repeat ends.
    reached = innerLength <= 0 ? 0 : static_cast<unsigned int>(std::floor(cycles + kActionTimeTolerance / innerLength));
    // The tolerance is converted from seconds to rounds, and for a very short inner action that
    // can push the count past the total.
    reached = std::min(reached, m_uTimes);
  }
  // One long step may cover several rounds. Each is driven to its end, stopped and restarted, so
  // that an inner action that builds on the current state accumulates; after the last round there
  // is no restart.
  while (m_uTotal < reached) {
    engine::ActionCalls::update(m_pInnerAction, 1.0f);
    m_pInnerAction->stop();
    ++m_uTotal;
    if (m_uTotal < m_uTimes) m_pInnerAction->startWithTarget(m_pTarget);
  }
  if (m_uTotal >= m_uTimes || innerLength <= 0) return;
  // A round closed early by the tolerance makes the difference slightly negative, which the clamp
  // turns into 0.
  engine::ActionCalls::update(m_pInnerAction, clamp01(static_cast<float>(cycles - m_uTotal)));
}

CCActionInterval* CCRepeat::reverse() {
  CCFiniteTimeAction* reversed = m_pInnerAction->reverse();
  // The rounds are identical, so reversing one and keeping the count reverses the whole.
  return reversed ? create(reversed, m_uTimes) : nullptr;
}

// CCRepeatForever

CCRepeatForever::~CCRepeatForever() {
  CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
  return engine::createAutoreleased<CCRepeatForever>(
      [&](CCRepeatForever* repeat) { return repeat->initWithAction(action); });
}

bool CCRepeatForever::initWithAction(CCActionInterval* action) {
  if (!action) return false;
  // No total duration is set, since there is none; this is why step() is overridden and not
  // update().
  setInnerAction(action);
  return true;
}

void CCRepeatForever::setInnerAction(CCActionInterval* action) {
  assign(m_pInnerAction, action);
  m_pDriven = m_pInnerAction;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* zone) {
  CCRepeatForever* copy = engine::copyTarget<CCRepeatForever>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  CCActionInterval* action = copyOf(m_pInnerAction);
  copy->initWithAction(action);
  CC_SAFE_RELEASE(action);
  return copy;
}

void CCRepeatForever::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_pInnerAction->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
  engine::ActionCalls::step(m_pInnerAction, dt);
  if (!engine::ActionCalls::isDone(m_pInnerAction)) return;
  // Start the next round with the time that ran past the end of this one.
  float overrun = std::max(0.0f, m_pInnerAction->getElapsed() - m_pInnerAction->getDuration());
  // Must come after the overrun is read, because starting resets the elapsed time. An inner action
  // of 1 s that has reached 1.03 s passes 0.03 s on to the next round.
  m_pInnerAction->startWithTarget(m_pTarget);
  // The restart has set m_bFirstTick again, so a zero step is used as the round's first and the
  // overrun follows as an ordinary one.
  engine::ActionCalls::step(m_pInnerAction, 0.0f);
  engine::ActionCalls::step(m_pInnerAction, overrun);
}

CCActionInterval* CCRepeatForever::reverse() {
  CCActionInterval* reversed = m_pInnerAction->reverse();
  return reversed ? create(reversed) : nullptr;
}

// CCSpawn

CCSpawn::~CCSpawn() {
  CC_SAFE_RELEASE(m_pOne);
  CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* action1, ...) {
  va_list args;
  va_start(args, action1);
  CCSpawn* result = createWithVariableList(action1, args);
  va_end(args);
  return result;
}

CCSpawn* CCSpawn::createWithVariableList(CCFiniteTimeAction* action1, va_list args) {
  return chainList<CCSpawn>(action1, args);
}

CCSpawn* CCSpawn::create(CCArray* actions) {
  return chainArray<CCSpawn>(actions);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  return engine::createAutoreleased<CCSpawn>([&](CCSpawn* spawn) { return spawn->initWithTwoActions(one, two); });
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two) {
  if (!one || !two) {
    CCLog("CCSpawn: an action is null");
    return false;
  }
  const float first = nonNegative(one->getDuration());
  const float second = nonNegative(two->getDuration());
  // The spawn lasts as long as its longer part. With 3 s and 1 s, the second becomes a sequence of
  // itself and a 2-second delay.
  initWithDuration(std::max(first, second));
  // The shorter action is padded with a delay, so both parts span the whole spawn.
  if (first > second) two = CCSequence::createWithTwoActions(two, CCDelayTime::create(first - second));
  if (second > first) one = CCSequence::createWithTwoActions(one, CCDelayTime::create(second - first));
  // What is kept may be the padded sequence and not the action passed in. It is autoreleased, so
  // this retain is what keeps it alive.
  assign(m_pOne, one);
  assign(m_pTwo, two);
  return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* zone) {
  CCSpawn* copy = engine::copyTarget<CCSpawn>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  CCFiniteTimeAction* one = copyOf(m_pOne);
  CCFiniteTimeAction* two = copyOf(m_pTwo);
  // The copied parts already include their padding, so the initializer finds lengths that are
  // equal, or differ by rounding at most.
  copy->initWithTwoActions(one, two);
  CC_SAFE_RELEASE(one);
  CC_SAFE_RELEASE(two);
  return copy;
}

void CCSpawn::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_pOne->startWithTarget(target);
  // Both parts start from the same state of the node, unlike in a sequence.
  m_pTwo->startWithTarget(target);
}

void CCSpawn::stop() {
  m_pOne->stop();
  m_pTwo->stop();
  CCActionInterval::stop();
}

void CCSpawn::update(float time) {
  // Both parts span the whole spawn, so the same progress suits both. If they set the same
  // property, the second one's value stands, as it is written last.
  engine::ActionCalls::update(m_pOne, time);
  engine::ActionCalls::update(m_pTwo, time);
}

CCActionInterval* CCSpawn::reverse() {
  CCFiniteTimeAction* one = m_pOne->reverse();
  CCFiniteTimeAction* two = m_pTwo->reverse();
  if (!one || !two) return nullptr;
  // A padded part reverses into delay first, action second: the 1-second part of a 3-second spawn
  // waits 2 s, which mirrors the original timing.
  return createWithTwoActions(one, two);
}

// CCDelayTime

CCDelayTime* CCDelayTime::create(float duration) {
  return engine::createAutoreleased<CCDelayTime>(
      [&](CCDelayTime* delay) { return delay->initWithDuration(duration); });
}

CCObject* CCDelayTime::copyWithZone(CCZone* zone) {
  CCDelayTime* copy = engine::copyTarget<CCDelayTime>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  return copy;
}

// The waiting comes from the duration alone, which the interval base or the enclosing composite
// counts.
void CCDelayTime::update(float /*time*/) {}

CCActionInterval* CCDelayTime::reverse() {
  return create(m_fDuration);
}

// CCTargetedAction

CCTargetedAction::~CCTargetedAction() {
  CC_SAFE_RELEASE(m_pForcedTarget);
  CC_SAFE_RELEASE(m_pAction);
}

CCTargetedAction* CCTargetedAction::create(CCNode* target, CCFiniteTimeAction* action) {
  return engine::createAutoreleased<CCTargetedAction>(
      [&](CCTargetedAction* targeted) { return targeted->initWithTarget(target, action); });
}

bool CCTargetedAction::initWithTarget(CCNode* target, CCFiniteTimeAction* action) {
  if (!target || !action) return false;
  // Taken over so that progress of this action is also progress of the inner one, and update() can
  // pass it on unchanged.
  initWithDuration(action->getDuration());
  setForcedTarget(target);
  assign(m_pAction, action);
  return true;
}

void CCTargetedAction::setForcedTarget(CCNode* target) {
  // Retains the node, so it stays alive as long as this action does, even if it has left the
  // scene.
  assign(m_pForcedTarget, target);
}

CCObject* CCTargetedAction::copyWithZone(CCZone* zone) {
  CCTargetedAction* copy = engine::copyTarget<CCTargetedAction>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  CCFiniteTimeAction* action = copyOf(m_pAction);
  // The copy acts on the same node but has its own inner action.
  copy->initWithTarget(m_pForcedTarget, action);
  CC_SAFE_RELEASE(action);
  return copy;
}

void CCTargetedAction::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // The base keeps the node that runs this action, while the inner action is started on the forced
  // one; passing target here would defeat the class.
  m_pAction->startWithTarget(m_pForcedTarget);
}

void CCTargetedAction::stop() {
  m_pAction->stop();
  CCActionInterval::stop();
}

void CCTargetedAction::update(float time) {
  engine::ActionCalls::update(m_pAction, time);
}
