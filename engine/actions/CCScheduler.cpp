// @file Timers and the scheduler.
#include "engine/actions/CCScheduler.h"

#include <algorithm>

#include "engine/actions/CCAction.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCNode.h"

using engine::kActionTimeTolerance;

// CCTimer

CCTimer* CCTimer::timerWithTarget(CCObject* target, SEL_SCHEDULE selector, float interval) {
  auto* timer = new CCTimer();
  timer->initWithTarget(target, selector, interval, kCCRepeatForever, 0.0f);
  timer->autorelease();
  return timer;
}

bool CCTimer::initWithTarget(CCObject* target, SEL_SCHEDULE selector, float interval, unsigned int repeat,
                             float delay) {
  // Stored without a retain: for a scheduled timer, the scheduler's TimerElement holds the
  // reference that keeps the target alive.
  m_pTarget = target;
  m_pfnSelector = selector;
  // A negative value marks a timer that has not been updated yet; update turns it into 0 on its
  // first call.
  m_elapsed = -1;
  m_fInterval = interval;
  m_fDelay = delay;
  m_bUseDelay = delay > 0.0f;
  m_uRepeat = repeat;
  m_bRunForever = repeat == kCCRepeatForever;
  m_uTimesExecuted = 0;
  return true;
}

void CCTimer::fire() {
  // The callback gets the time gathered since the last firing, not the frame's delta, so m_elapsed
  // must be reset after this call, not before.
  if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)(static_cast<float>(m_elapsed));
}

void CCTimer::update(float dt) {
  if (m_elapsed < 0) {
    // The first update after scheduling counts as time 0.
    m_elapsed = 0;
    m_uTimesExecuted = 0;
    return;
  }
  m_elapsed += dt;
  if (m_bUseDelay) {
    // The tolerance lets a sum of frame times that rounding left just short of the limit count as
    // having reached it.
    if (m_elapsed < m_fDelay - kActionTimeTolerance) return;
    fire();
    // Time past the delay counts towards the first interval.
    m_elapsed = std::max(0.0, m_elapsed - m_fDelay);
    m_bUseDelay = false;
    // The delayed call counts as one execution. With a delay of 0.6 and steps of 0.25, it fires at
    // 0.75 and leaves 0.15 for the interval.
    ++m_uTimesExecuted;
    return;
  }
  if (m_elapsed < m_fInterval - kActionTimeTolerance) return;
  fire();
  // Time past the interval is dropped here, so a timer fires at most once per update. With an
  // interval of 0.5 and steps of 0.3, it fires at 0.6 and starts again from 0. An interval of 0
  // fires on each update.
  m_elapsed = 0;
  if (!m_bRunForever) ++m_uTimesExecuted;
}

// CCScheduler

CCScheduler::~CCScheduler() {
  unscheduleAll();
  collectGarbage();
}

CCScheduler::UpdateEntry* CCScheduler::findUpdate(const CCObject* target) const {
  auto it = m_updatesByTarget.find(target);
  return it == m_updatesByTarget.end() ? nullptr : it->second;
}

CCScheduler::TimerElement* CCScheduler::findTimers(CCObject* target) {
  auto it = m_timersByTarget.find(target);
  return it == m_timersByTarget.end() ? nullptr : it->second;
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused) {
  scheduleSelector(selector, target, interval, kCCRepeatForever, 0.0f, paused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                                   float delay, bool paused) {
  if (!selector || !target) {
    CCLogAssert("CCScheduler::scheduleSelector: selector and target must not be null");
    return;
  }
  TimerElement* element = findTimers(target);
  if (!element) {
    // Allocated on its own so that the pointer in m_timersByTarget stays valid when the vector
    // grows or is reordered.
    auto created = std::make_unique<TimerElement>();
    element = created.get();
    element->target = target;
    // The paused argument counts just for a new element; a target that already has timers keeps
    // its current state.
    element->paused = paused;
    target->retain();
    m_timerElements.push_back(std::move(created));
    m_timersByTarget[target] = element;
  }
  for (CCTimer* timer : element->timers) {
    if (timer->getSelector() == selector) {
      // Already scheduled: only the interval changes.
      timer->setInterval(interval);
      return;
    }
  }
  auto* timer = new CCTimer();
  timer->initWithTarget(target, selector, interval, repeat, delay);
  element->timers.add(timer);
  // Gives up the reference from new, which leaves the timer to the element's list.
  timer->release();
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused) {
  if (!target) return;
  // Already scheduled: it keeps its priority.
  if (findUpdate(target)) return;
  auto entry = std::make_unique<UpdateEntry>();
  entry->target = target;
  entry->priority = priority;
  entry->paused = paused;
  target->retain();
  m_updatesByTarget[target] = entry.get();
  // While the update runs, new entries wait so that the running loop's order stays put.
  if (m_updating) {
    m_pendingUpdates.push_back(std::move(entry));
    return;
  }
  insertUpdate(std::move(entry));
}

void CCScheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
  // Lower priorities run first, and upper_bound puts a new entry behind those of equal priority,
  // so ties run in the order they were scheduled. Inserting 0 into -1, 0, 0, 5 places it just
  // before the 5.
  auto position = std::upper_bound(m_updates.begin(), m_updates.end(), entry->priority,
                                   [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
  m_updates.insert(position, std::move(entry));
}

void CCScheduler::dropTimerElement(TimerElement* element) {
  if (!element->timers.empty() || element->removed) return;
  element->removed = true;
  m_hasGarbage = true;
  // The map lets go at once, though the element stays in the vector. If the target is scheduled
  // again during the same update, it gets a fresh element instead of this dead one.
  m_timersByTarget.erase(element->target);
  // During an update the reference is kept, since the target may be the one whose callback is
  // running; collectGarbage releases it later.
  if (!m_updating) releaseTarget(element->target);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target) {
  TimerElement* element = (selector && target) ? findTimers(target) : nullptr;
  if (!element) return;
  if (element->timers.removeFirst([selector](const CCTimer* timer) { return timer->getSelector() == selector; })) {
    dropTimerElement(element);
  }
}

void CCScheduler::removeUpdateEntry(const CCObject* target) {
  UpdateEntry* entry = findUpdate(target);
  if (!entry) return;
  // This comes before the release because releaseTarget clears the entry's pointer and may delete
  // the target, whose address is the key here.
  m_updatesByTarget.erase(target);
  // The entry stays as a marker until the next update ends; its reference to the target goes
  // now, or after the update when one runs.
  entry->markedForDeletion = true;
  m_hasGarbage = true;
  if (!m_updating) releaseTarget(entry->target);
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target) {
  if (target) removeUpdateEntry(target);
}

void CCScheduler::unscheduleTimers(TimerElement* element) {
  element->timers.clear();
  dropTimerElement(element);
}

void CCScheduler::unscheduleAllForTarget(CCObject* target) {
  if (!target) return;
  if (TimerElement* element = findTimers(target)) unscheduleTimers(element);
  unscheduleUpdateForTarget(target);
}

void CCScheduler::unscheduleAll() {
  unscheduleAllWithMinPriority(kCCPrioritySystem);
}

void CCScheduler::unscheduleAllWithMinPriority(int minPriority) {
  // Targets are copied first because dropping an element may delete its target, and that
  // destructor may unschedule more. For the same reason each target is looked up again below, and
  // one that is already gone is skipped.
  std::vector<CCObject*> targets;
  for (auto& element : m_timerElements) {
    if (!element->removed) targets.push_back(element->target);
  }
  for (CCObject* target : targets) {
    if (TimerElement* element = findTimers(target)) unscheduleTimers(element);
  }
  std::vector<const CCObject*> updateTargets;
  // The priority limit applies to update entries alone; timers have no priority and were all
  // dropped above. Entries still waiting for the running update to end are covered too.
  for (auto* list : { &m_updates, &m_pendingUpdates }) {
    for (auto& entry : *list) {
      if (!entry->markedForDeletion && entry->priority >= minPriority) updateTargets.push_back(entry->target);
    }
  }
  for (const CCObject* target : updateTargets) unscheduleUpdateForTarget(target);
}

bool CCScheduler::isScheduled(SEL_SCHEDULE selector, CCObject* target) {
  TimerElement* element = findTimers(target);
  if (!element) return false;
  return std::any_of(element->timers.begin(), element->timers.end(),
                     [&](CCTimer* timer) { return timer->getSelector() == selector; });
}

bool CCScheduler::isUpdateScheduled(const CCObject* target) const {
  return findUpdate(target) != nullptr;
}

void CCScheduler::pauseTarget(CCObject* target) {
  if (TimerElement* element = findTimers(target)) element->paused = true;
  if (UpdateEntry* entry = findUpdate(target)) entry->paused = true;
}

void CCScheduler::resumeTarget(CCObject* target) {
  if (TimerElement* element = findTimers(target)) element->paused = false;
  if (UpdateEntry* entry = findUpdate(target)) entry->paused = false;
}

bool CCScheduler::isTargetPaused(CCObject* target) {
  // The timers' state answers first, and the update entry counts just when the target has no
  // timers. The two can differ if they were scheduled with different paused values.
  if (TimerElement* element = findTimers(target)) return element->paused;
  if (UpdateEntry* entry = findUpdate(target)) return entry->paused;
  return false;
}

void CCScheduler::runTimers(TimerElement* element, float dt) {
  element->timers.walk([dt](CCTimer* timer) { timer->update(dt); }, [](CCTimer* timer) { return timer->isDone(); });
  // Does nothing while timers remain, or if a callback already unscheduled the target and marked
  // the element.
  dropTimerElement(element);
}

void CCScheduler::update(float dt) {
  m_updating = true;
  if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;

  // Per-frame updates run before the timers. Entries unscheduled during the loop are marked, not
  // erased, so the indexes stay valid.
  for (size_t i = 0; i < m_updates.size(); ++i) {
    UpdateEntry* entry = m_updates[i].get();
    if (!entry->paused && !entry->markedForDeletion) entry->target->update(dt);
  }

  // The size is read again on each pass, so an element added by a callback is reached in this same
  // frame; its timers then just take their starting 0.
  for (size_t i = 0; i < m_timerElements.size(); ++i) {
    TimerElement* element = m_timerElements[i].get();
    if (!element->removed && !element->paused) runTimers(element, dt);
  }

  m_updating = false;
  // An entry unscheduled while it waited is still inserted, already marked, and the sweep below
  // removes it.
  for (auto& entry : m_pendingUpdates) insertUpdate(std::move(entry));
  m_pendingUpdates.clear();
  collectGarbage();
}

template <class T>
void CCScheduler::releaseTarget(T*& target) {
  T* held = target;
  // Cleared before the release, so that neither a nested call from the target's destructor nor the
  // later sweep can release the same reference twice.
  target = nullptr;
  if (held) held->release();
}

void CCScheduler::collectGarbage() {
  if (!m_hasGarbage) return;
  // Reset before the releases, so that anything their destructors unschedule sets it again and is
  // swept next time.
  m_hasGarbage = false;
  std::vector<CCObject*> released;
  // A partition keeps the removed elements intact at the end, where their targets are still read;
  // remove_if would leave that tail unspecified. The stable form keeps the running order.
  auto aliveTimers = std::stable_partition(
      m_timerElements.begin(), m_timerElements.end(),
      [](const std::unique_ptr<TimerElement>& element) { return !element->removed; });
  for (auto it = aliveTimers; it != m_timerElements.end(); ++it) {
    // A target is still set just where the drop happened during an update; otherwise it was
    // released on the spot.
    if ((*it)->target) released.push_back((*it)->target);
  }
  m_timerElements.erase(aliveTimers, m_timerElements.end());

  for (auto* list : { &m_updates, &m_pendingUpdates }) {
    auto aliveUpdates = std::stable_partition(
        list->begin(), list->end(), [](const std::unique_ptr<UpdateEntry>& entry) { return !entry->markedForDeletion; });
    for (auto it = aliveUpdates; it != list->end(); ++it) {
      if ((*it)->target) released.push_back((*it)->target);
    }
    list->erase(aliveUpdates, list->end());
  }

  // Last: a released target may be deleted, and its destructor may come back here.
  for (CCObject* target : released) target->release();
}
