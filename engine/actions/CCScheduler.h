// @file The scheduler: per-frame updates by priority, and timers that call selectors at intervals.
#pragma once

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/SteppedList.h"
#include "engine/base/CCObject.h"

constexpr int kCCPrioritySystem = INT_MIN;
constexpr int kCCPriorityNonSystemMin = kCCPrioritySystem + 1;

// One scheduled selector. The first update after scheduling counts as time 0; from then on
// each update adds the frame's delta, and the selector is called (at most once a frame) with
// the accumulated time when it reaches the delay (first call) or the interval. A timer with a
// repeat count is called 1 + repeat times and then unscheduled.
class CCTimer : public CCObject {
 public:
  CCTimer() = default;

  static CCTimer* timerWithTarget(CCObject* target, SEL_SCHEDULE selector, float interval = 0.0f);
  bool initWithTarget(CCObject* target, SEL_SCHEDULE selector, float interval, unsigned int repeat,
                      float delay);

  float getInterval() const { return m_fInterval; }
  void setInterval(float interval) { m_fInterval = interval; }
  SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
  CCObject* getTarget() const { return m_pTarget; }

  void update(float dt) override;
  // A timer with a repeat count that has made all its calls.
  bool isDone() const { return !m_bRunForever && m_uTimesExecuted > m_uRepeat; }

 private:
  void fire();

  CCObject* m_pTarget { nullptr };
  SEL_SCHEDULE m_pfnSelector { nullptr };
  // Accumulated seconds; negative until the first update.
  double m_elapsed { -1.0 };
  float m_fInterval { 0.0f };
  float m_fDelay { 0.0f };
  unsigned int m_uRepeat { 0 };
  unsigned int m_uTimesExecuted { 0 };
  bool m_bRunForever { true };
  bool m_bUseDelay { false };
};

// Once a frame, update(dt) scales dt by the time scale, calls update(dt) on every target
// scheduled for updates (lower priority numbers first, then in the order scheduled) and then
// runs every target's timers (targets in the order they were first scheduled).
//
// Targets are retained while they have anything scheduled, so a node unschedules itself in
// cleanup(). Scheduling and unscheduling from inside a callback is safe: removals made during
// the update take effect at once for calls not yet made, and the memory goes after the update.
class CCScheduler : public CCObject {
 public:
  CCScheduler() = default;
  ~CCScheduler() override;
  CCScheduler(const CCScheduler&) = delete;
  CCScheduler& operator=(const CCScheduler&) = delete;

  float getTimeScale() const { return m_fTimeScale; }
  // Scales every delta the scheduler and the action manager hand out (1 is real time).
  void setTimeScale(float timeScale) { m_fTimeScale = timeScale; }

  void update(float dt) override;

  // Schedules a selector on a target. Scheduling a selector already scheduled on the target
  // changes only its interval. `paused` applies when the target has no timers yet.
  void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                        float delay, bool paused);
  void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused);
  // Calls target->update(dt) every frame. A target already scheduled keeps its priority.
  void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);

  void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);
  void unscheduleUpdateForTarget(const CCObject* target);
  void unscheduleAllForTarget(CCObject* target);
  void unscheduleAll();
  // Everything except the system updates (priority kCCPrioritySystem).
  void unscheduleAllWithMinPriority(int minPriority);

  bool isScheduled(SEL_SCHEDULE selector, CCObject* target);
  bool isUpdateScheduled(const CCObject* target) const;
  void pauseTarget(CCObject* target);
  void resumeTarget(CCObject* target);
  bool isTargetPaused(CCObject* target);

 private:
  struct UpdateEntry {
    CCObject* target { nullptr };
    int priority { 0 };
    bool paused { false };
    bool markedForDeletion { false };
  };

  struct TimerElement {
    CCObject* target { nullptr };
    engine::SteppedList<CCTimer> timers;
    bool paused { false };
    bool removed { false };
  };

  UpdateEntry* findUpdate(const CCObject* target) const;
  TimerElement* findTimers(CCObject* target);
  void runTimers(TimerElement* element, float dt);
  void unscheduleTimers(TimerElement* element);
  void insertUpdate(std::unique_ptr<UpdateEntry> entry);
  void dropTimerElement(TimerElement* element);
  void removeUpdateEntry(const CCObject* target);
  // Lets go of a removed entry's target (and forgets it).
  template <class T>
  static void releaseTarget(T*& target);
  // Sweeps the removed entries; their targets go now if they have not already.
  void collectGarbage();

  float m_fTimeScale { 1.0f };
  bool m_updating { false };
  // Something is marked for removal and waits for collectGarbage.
  bool m_hasGarbage { false };
  // Sorted by priority; equal priorities keep the order they were scheduled in.
  std::vector<std::unique_ptr<UpdateEntry>> m_updates;
  // Scheduled during an update; they join m_updates when it ends.
  std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;
  std::unordered_map<const CCObject*, UpdateEntry*> m_updatesByTarget;
  std::vector<std::unique_ptr<TimerElement>> m_timerElements;
  std::unordered_map<CCObject*, TimerElement*> m_timersByTarget;
};
