// @file The touch dispatcher: hands the view's touches to targeted and standard delegates by priority.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"
#include "engine/input/CCTouchHandler.h"

class CCEvent;
class CCSet;
class CCTouch;
class CCTouchDelegate;

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger of a multi-touch event, in view space (design points, y down).
struct TouchPoint {
  int id { 0 };
  CCPoint viewPoint;
};

}  // namespace engine

// Order of delivery for each touch: targeted delegates by priority (lower first, and among
// equal priorities the last added first), then the standard delegates, in the same order,
// with the touches no swallowing delegate claimed.
// Registrations changed during a dispatch take effect when it ends; a delegate removed during a
// dispatch gets no further calls in it, and its object stays alive until the dispatch is over.
class CCTouchDispatcher : public CCObject {
 public:
  CCTouchDispatcher() = default;
  ~CCTouchDispatcher() override;
  CCTouchDispatcher(const CCTouchDispatcher&) = delete;
  CCTouchDispatcher& operator=(const CCTouchDispatcher&) = delete;

  bool init();

  // The global switch: while off, every touch from the view is dropped.
  bool isDispatchEvents() const { return m_dispatchEvents; }
  void setDispatchEvents(bool dispatchEvents) { m_dispatchEvents = dispatchEvents; }

  // A delegate is registered once; adding one that is already registered is refused.
  // The delegate's object (when it is a CCObject) is retained while registered.
  void addStandardDelegate(CCTouchDelegate* delegate, int priority);
  void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(CCTouchDelegate* delegate);
  void removeAllDelegates();
  // Moves the delegate to a new priority; it then goes first among delegates of that priority,
  // as if it had been added again.
  void setPriority(int priority, CCTouchDelegate* delegate);
  // The registration of a delegate, or null.
  CCTouchHandler* findHandler(CCTouchDelegate* delegate);

  // Entry points from the view: each set holds CCTouch objects of one phase.
  void touchesBegan(CCSet* touches, CCEvent* event);
  void touchesMoved(CCSet* touches, CCEvent* event);
  void touchesEnded(CCSet* touches, CCEvent* event);
  void touchesCancelled(CCSet* touches, CCEvent* event);
  void touches(CCSet* touches, CCEvent* event, engine::TouchPhase phase);

  // The view's side of the work for callers that have only ids and points (the host, the touch
  // simulator): keeps one CCTouch per finger id from began to ended or cancelled, updates its
  // position and dispatches it. A began for an id already down, or a later phase for an id not
  // down, is ignored with a log line.
  void dispatchTouch(engine::TouchPhase phase, int id, const CCPoint& viewPoint);
  void dispatchTouches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points);
  // The fingers currently down, as seen through dispatchTouch(es).
  unsigned int getActiveTouchCount() const { return static_cast<unsigned int>(m_activeTouches.size()); }

 private:
  using HandlerList = std::vector<std::unique_ptr<CCTouchHandler>>;

  // A registration change asked for during a dispatch. It holds a reference to the delegate's
  // object so that the object outlives the dispatch.
  struct PendingChange {
    enum class Kind { AddStandard, AddTargeted, Remove, RemoveAll, SetPriority };
    Kind kind { Kind::Remove };
    CCTouchDelegate* delegate { nullptr };
    int priority { 0 };
    bool swallowsTouches { false };
    CCObject* hold { nullptr };
  };

  bool isLocked() const { return m_dispatchDepth > 0; }
  void queueChange(PendingChange change);
  void applyPendingChanges();
  void applyChange(const PendingChange& change);

  void addHandler(std::unique_ptr<CCTouchHandler> handler);
  void removeHandler(CCTouchDelegate* delegate);
  void removeAllHandlers();
  void changePriority(int priority, CCTouchDelegate* delegate);
  static void insertByPriority(HandlerList& list, std::unique_ptr<CCTouchHandler> handler);
  // Where a delegate sits: its list and index, or null.
  HandlerList* locate(const CCTouchDelegate* delegate, size_t* index);

  // Offers one touch to the targeted delegates; true when a swallowing delegate holds it.
  bool dispatchTargeted(CCTouch* touch, CCEvent* event, engine::TouchPhase phase);
  void dispatchStandard(CCSet* touches, CCEvent* event, engine::TouchPhase phase);

  bool m_dispatchEvents { true };
  int m_dispatchDepth { 0 };
  HandlerList m_targetedHandlers;
  HandlerList m_standardHandlers;
  std::vector<PendingChange> m_pendingChanges;
  // Fingers down, by id; each touch is retained.
  std::map<int, CCTouch*> m_activeTouches;
};
