// @file The touch dispatcher: registrations by priority, claiming and swallowing, deferred changes.
#include "engine/input/CCTouchDispatcher.h"

#include <algorithm>

#include "engine/base/CCLog.h"
#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDelegate.h"

using engine::TouchPhase;

// Offers each touch to the targeted handlers and gives what is left to the standard ones as one
// set. A depth counter marks a running dispatch; while it is above zero, registration changes are
// queued instead of touching the lists, and the outermost dispatch applies them in the order
// asked. Callers with only ids and points enter through dispatchTouches, which keeps one CCTouch
// per finger and feeds the same path. Claims are stored in the handlers, so later phases find the
// claimant again. On destruction the handlers go first, then the queued holds and tracked touches
// are released.
CCTouchDispatcher::~CCTouchDispatcher() {
  removeAllHandlers();
  for (auto& change : m_pendingChanges) {
    if (change.hold) change.hold->release();
  }
  m_pendingChanges.clear();
  for (auto& entry : m_activeTouches) entry.second->release();
  m_activeTouches.clear();
}

bool CCTouchDispatcher::init() {
  m_dispatchEvents = true;
  return true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority) {
  if (!delegate) return;
  // Tested before the duplicate check, because the list may still hold a handler whose removal is
  // queued. Removing and adding again in one dispatch works this way: the duplicate check runs
  // when the add is applied, after the removal.
  if (isLocked()) {
    queueChange({ PendingChange::Kind::AddStandard, delegate, priority, false, nullptr });
    return;
  }
  if (locate(delegate, nullptr)) {
    CCLogAssert("CCTouchDispatcher: delegate already added");
    return;
  }
  addHandler(std::make_unique<CCTouchHandler>(delegate, priority, false, false));
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority,
                                            bool swallowsTouches) {
  if (!delegate) return;
  if (isLocked()) {
    queueChange({ PendingChange::Kind::AddTargeted, delegate, priority, swallowsTouches, nullptr });
    return;
  }
  // The search covers both lists, so a delegate cannot be targeted and standard at the same time.
  if (locate(delegate, nullptr)) {
    CCLogAssert("CCTouchDispatcher: delegate already added");
    return;
  }
  addHandler(std::make_unique<CCTouchHandler>(delegate, priority, true, swallowsTouches));
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate) {
  if (!delegate) return;
  if (!isLocked()) {
    removeHandler(delegate);
    return;
  }
  // The handler stays in its list until the dispatch ends, but is skipped from now on.
  size_t index = 0;
  // A delegate whose add is still queued has no handler to mark; the queued removal then follows
  // that add and takes it out again.
  if (HandlerList* list = locate(delegate, &index)) (*list)[index]->markRemoved();
  queueChange({ PendingChange::Kind::Remove, delegate, 0, false, nullptr });
}

void CCTouchDispatcher::removeAllDelegates() {
  if (!isLocked()) {
    removeAllHandlers();
    return;
  }
  // The handlers are only marked, since the running dispatch is walking these lists. Delegates
  // added later in the same dispatch are queued behind the RemoveAll and stay registered.
  for (auto& handler : m_targetedHandlers) handler->markRemoved();
  for (auto& handler : m_standardHandlers) handler->markRemoved();
  queueChange({ PendingChange::Kind::RemoveAll, nullptr, 0, false, nullptr });
}

void CCTouchDispatcher::setPriority(int priority, CCTouchDelegate* delegate) {
  if (!delegate) return;
  if (isLocked()) {
    queueChange({ PendingChange::Kind::SetPriority, delegate, priority, false, nullptr });
    return;
  }
  changePriority(priority, delegate);
}

// A handler marked during a dispatch counts as gone here, although it is still in its list. The
// dispatcher keeps ownership of the result, which is valid only as long as the registration.
CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* delegate) {
  size_t index = 0;
  HandlerList* list = locate(delegate, &index);
  if (!list || (*list)[index]->isRemoved()) return nullptr;
  return (*list)[index].get();
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) {
  this->touches(touches, event, TouchPhase::Began);
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) {
  this->touches(touches, event, TouchPhase::Moved);
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) {
  this->touches(touches, event, TouchPhase::Ended);
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event) {
  this->touches(touches, event, TouchPhase::Cancelled);
}

// All touches pass the targeted handlers before a standard handler sees any. With two touches down
// and one swallowed, the standard delegates get a set of one.
void CCTouchDispatcher::touches(CCSet* touches, CCEvent* event, TouchPhase phase) {
  if (!m_dispatchEvents || !touches || touches->count() == 0) return;

  // The touches are held for the whole dispatch, whatever the delegates do with the set.
  std::vector<CCTouch*> incoming;
  for (CCObject* object : *touches) {
    auto* touch = dynamic_cast<CCTouch*>(object);
    if (!touch) {
      CCLogError("CCTouchDispatcher: a touch set holds an object that is not a touch");
      continue;
    }
    touch->retain();
    incoming.push_back(touch);
  }

  // A counter and not a flag, because a delegate may start another dispatch from its callback. The
  // inner one goes from 2 back to 1 and leaves the queue alone; the return to 0 applies it.
  ++m_dispatchDepth;
  std::vector<CCTouch*> unswallowed;
  for (CCTouch* touch : incoming) {
    if (!dispatchTargeted(touch, event, phase)) unswallowed.push_back(touch);
  }
  if (!unswallowed.empty() && !m_standardHandlers.empty()) {
    auto* remaining = new CCSet();
    for (CCTouch* touch : unswallowed) remaining->addObject(touch);
    dispatchStandard(remaining, event, phase);
    remaining->release();
  }
  --m_dispatchDepth;

  for (CCTouch* touch : incoming) touch->release();
  // This has to come after the counter drops: applyChange calls the public add methods, which
  // would queue the change again while locked.
  if (!isLocked()) applyPendingChanges();
}

void CCTouchDispatcher::dispatchTouch(TouchPhase phase, int id, const CCPoint& viewPoint) {
  dispatchTouches(phase, { engine::TouchPoint { id, viewPoint } });
}

// Fingers are tracked even while dispatching is switched off, because the map is updated before
// touches tests the switch. If every point is ignored, the empty set makes touches return without
// calling a delegate.
void CCTouchDispatcher::dispatchTouches(TouchPhase phase,
                                        const std::vector<engine::TouchPoint>& points) {
  auto* set = new CCSet();
  for (const auto& point : points) {
    auto found = m_activeTouches.find(point.id);
    if (phase == TouchPhase::Began) {
      if (found != m_activeTouches.end()) {
        CCLog("CCTouchDispatcher: touch %d is already down; began ignored", point.id);
        continue;
      }
      auto* touch = new CCTouch();
      touch->setTouchInfo(point.id, point.viewPoint.x, point.viewPoint.y);
      // The map takes over the reference that came from new; the set adds its own.
      m_activeTouches[point.id] = touch;
      set->addObject(touch);
      continue;
    }
    if (found == m_activeTouches.end()) {
      CCLog("CCTouchDispatcher: touch %d is not down; ignored", point.id);
      continue;
    }
    CCTouch* touch = found->second;
    touch->setTouchInfo(point.id, point.viewPoint.x, point.viewPoint.y);
    set->addObject(touch);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
      // The finger is up: the set keeps the touch alive for this last dispatch.
      m_activeTouches.erase(found);
      touch->release();
    }
  }
  touches(set, nullptr, phase);
  set->release();
}

void CCTouchDispatcher::queueChange(PendingChange change) {
  // The null delegate of a RemoveAll gives no hold. There the marked handlers, still in their
  // lists, keep the objects alive.
  change.hold = dynamic_cast<CCObject*>(change.delegate);
  if (change.hold) change.hold->retain();
  m_pendingChanges.push_back(change);
}

void CCTouchDispatcher::applyPendingChanges() {
  while (!m_pendingChanges.empty()) {
    std::vector<PendingChange> changes;
    // The batch is swapped out first, so a destructor that calls back while a change is applied
    // cannot alter the vector being walked.
    changes.swap(m_pendingChanges);
    // Each change keeps its own hold until it is applied, so a delegate removed and added again
    // in one dispatch is never released to zero in between.
    for (const auto& change : changes) {
      applyChange(change);
      if (change.hold) change.hold->release();
    }
  }
}

void CCTouchDispatcher::applyChange(const PendingChange& change) {
  switch (change.kind) {
    case PendingChange::Kind::AddStandard:
      // The adds go through the public methods for the duplicate check that was skipped when they
      // were queued.
      addStandardDelegate(change.delegate, change.priority);
      break;
    case PendingChange::Kind::AddTargeted:
      addTargetedDelegate(change.delegate, change.priority, change.swallowsTouches);
      break;
    case PendingChange::Kind::Remove:
      removeHandler(change.delegate);
      break;
    case PendingChange::Kind::RemoveAll:
      removeAllHandlers();
      break;
    case PendingChange::Kind::SetPriority:
      changePriority(change.priority, change.delegate);
      break;
  }
}

void CCTouchDispatcher::addHandler(std::unique_ptr<CCTouchHandler> handler) {
  HandlerList& list = handler->isTargeted() ? m_targetedHandlers : m_standardHandlers;
  insertByPriority(list, std::move(handler));
}

void CCTouchDispatcher::removeHandler(CCTouchDelegate* delegate) {
  size_t index = 0;
  HandlerList* list = locate(delegate, &index);
  if (!list) return;
  // Out of the list before it is destroyed: the release may run the delegate's destructor,
  // which may call back into the dispatcher.
  std::unique_ptr<CCTouchHandler> handler = std::move((*list)[index]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
}

// The members are emptied before a handler is destroyed. The local lists release the delegates
// when the method ends, and a destructor that then calls removeDelegate finds nothing left to
// remove.
void CCTouchDispatcher::removeAllHandlers() {
  HandlerList targeted;
  HandlerList standard;
  targeted.swap(m_targetedHandlers);
  standard.swap(m_standardHandlers);
}

void CCTouchDispatcher::changePriority(int priority, CCTouchDelegate* delegate) {
  size_t index = 0;
  HandlerList* list = locate(delegate, &index);
  if (!list) {
    CCLogAssert("CCTouchDispatcher::setPriority: delegate not registered");
    return;
  }
  // An unchanged priority keeps the delegate's place. Otherwise the handler itself is moved, not
  // rebuilt, so the touches it has claimed stay with it.
  if ((*list)[index]->getPriority() == priority) return;
  std::unique_ptr<CCTouchHandler> handler = std::move((*list)[index]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  handler->setPriority(priority);
  insertByPriority(*list, std::move(handler));
}

void CCTouchDispatcher::insertByPriority(HandlerList& list, std::unique_ptr<CCTouchHandler> handler) {
  // Before the first handler of the same or a higher number: the newest goes first among equals.
  const int priority = handler->getPriority();
  auto position = std::find_if(list.begin(), list.end(), [priority](const auto& other) {
    return other->getPriority() >= priority;
  });
  // With priorities -5, 0, 0, 10, a new 0 goes to index 1, ahead of both zeros; a new 20 finds no
  // such handler and is appended.
  list.insert(position, std::move(handler));
}

// Handlers marked as removed are found too, which lets the queued removal reach them. The index is
// written only on a hit and may be null.
CCTouchDispatcher::HandlerList* CCTouchDispatcher::locate(const CCTouchDelegate* delegate,
                                                         size_t* index) {
  for (HandlerList* list : { &m_targetedHandlers, &m_standardHandlers }) {
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i]->getDelegate() != delegate) continue;
      if (index) *index = i;
      return list;
    }
  }
  return nullptr;
}

// A began is offered down the list until a swallowing handler claims it; later phases reach only
// handlers that hold a claim. A claim without swallowing lets the touch travel on, so several
// delegates can hold one touch and the standard ones still see it.
bool CCTouchDispatcher::dispatchTargeted(CCTouch* touch, CCEvent* event, TouchPhase phase) {
  // Lists do not change while a dispatch runs, so indexes stay valid.
  for (size_t i = 0; i < m_targetedHandlers.size(); ++i) {
    CCTouchHandler* handler = m_targetedHandlers[i].get();
    // Tested at each step, as a delegate called earlier in this dispatch may have removed this
    // one.
    if (handler->isRemoved()) continue;
    CCTouchDelegate* delegate = handler->getDelegate();
    bool claimed = false;
    if (phase == TouchPhase::Began) {
      claimed = delegate->ccTouchBegan(touch, event);
      if (claimed) handler->claim(touch);
    } else if (handler->hasClaimed(touch)) {
      claimed = true;
      switch (phase) {
        case TouchPhase::Moved:
          delegate->ccTouchMoved(touch, event);
          break;
        case TouchPhase::Ended:
          delegate->ccTouchEnded(touch, event);
          // Dropped after the call, so the touch still counts as claimed while the delegate
          // handles its end.
          handler->unclaim(touch);
          break;
        case TouchPhase::Cancelled:
          delegate->ccTouchCancelled(touch, event);
          handler->unclaim(touch);
          break;
        case TouchPhase::Began:
          break;
      }
    }
    if (claimed && handler->isSwallowsTouches()) return true;
  }
  return false;
}

// The handlers share one set object, so a change one delegate makes to it is seen by those after
// it.
void CCTouchDispatcher::dispatchStandard(CCSet* touches, CCEvent* event, TouchPhase phase) {
  for (size_t i = 0; i < m_standardHandlers.size(); ++i) {
    CCTouchHandler* handler = m_standardHandlers[i].get();
    if (handler->isRemoved()) continue;
    CCTouchDelegate* delegate = handler->getDelegate();
    switch (phase) {
      case TouchPhase::Began:
        delegate->ccTouchesBegan(touches, event);
        break;
      case TouchPhase::Moved:
        delegate->ccTouchesMoved(touches, event);
        break;
      case TouchPhase::Ended:
        delegate->ccTouchesEnded(touches, event);
        break;
      case TouchPhase::Cancelled:
        delegate->ccTouchesCancelled(touches, event);
        break;
    }
  }
}
