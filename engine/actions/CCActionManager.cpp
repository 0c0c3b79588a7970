// @file The action manager.
#include "engine/actions/CCActionManager.h"

#include <algorithm>

#include "engine/actions/ActionCalls.h"
#include "engine/actions/CCAction.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCSet.h"
#include "engine/scene/CCNode.h"

CCActionManager::~CCActionManager() {
  removeAllActions();
  collectRemovedElements();
}

CCActionManager::Element* CCActionManager::find(CCObject* target) {
  auto it = m_byTarget.find(target);
  return it == m_byTarget.end() ? nullptr : it->second;
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused) {
  if (!action || !target) {
    CCLogAssert("CCActionManager::addAction: action and target must not be null");
    return;
  }
  Element* element = find(target);
  if (!element) {
    element = &m_elements.emplace_back();
    element->target = target;
    element->paused = paused;
    target->retain();
    m_byTarget[target] = element;
  }
  if (element->actions.contains(action)) {
    CCLogAssert("CCActionManager::addAction: the action is already running");
    return;
  }
  element->actions.add(action);
  action->startWithTarget(target);
}

void CCActionManager::removeAllActions() {
  // Copy the targets first: dropping an element may release its target and change the map.
  std::vector<CCObject*> targets;
  targets.reserve(m_byTarget.size());
  for (size_t i = 0; i < m_elements.size(); ++i) {
    if (!m_elements[i].removed) targets.push_back(m_elements[i].target);
  }
  for (CCObject* target : targets) removeAllActionsFromTarget(target);
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target) {
  Element* element = target ? find(target) : nullptr;
  if (!element) return;
  element->actions.clear();
  dropElement(element);
}

void CCActionManager::afterRemoval(Element* element) {
  if (element->actions.empty()) dropElement(element);
}

void CCActionManager::removeAction(CCAction* action) {
  if (!action) return;
  CCObject* target = action->getOriginalTarget();
  Element* element = target ? find(target) : nullptr;
  if (element && element->actions.remove(action)) afterRemoval(element);
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* target) {
  Element* element = find(target);
  if (!element) return;
  bool removed = element->actions.removeFirst([&](const CCAction* action) {
    return action->getTag() == static_cast<int>(tag) && action->getOriginalTarget() == target;
  });
  if (removed) afterRemoval(element);
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* target) {
  Element* element = find(target);
  if (!element) return nullptr;
  for (CCAction* action : element->actions) {
    if (action->getTag() == static_cast<int>(tag)) return action;
  }
  return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* target) {
  Element* element = find(target);
  return element ? static_cast<unsigned int>(element->actions.size()) : 0;
}

void CCActionManager::pauseTarget(CCObject* target) {
  if (Element* element = find(target)) element->paused = true;
}

void CCActionManager::resumeTarget(CCObject* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool CCActionManager::isTargetPaused(CCObject* target) {
  Element* element = find(target);
  return element && element->paused;
}

CCSet* CCActionManager::pauseAllRunningActions() {
  CCSet* paused = CCSet::create();
  for (size_t i = 0; i < m_elements.size(); ++i) {
    Element& element = m_elements[i];
    if (element.removed || element.paused) continue;
    element.paused = true;
    paused->addObject(element.target);
  }
  return paused;
}

void CCActionManager::resumeTargets(CCSet* targets) {
  if (!targets) return;
  for (CCObject* target : *targets) resumeTarget(target);
}

void CCActionManager::dropElement(Element* element) {
  if (!element->actions.empty() || element->removed) return;
  // The element stays as a marker until the next update ends; only its target goes now, unless
  // an update is running (the target may be the one stepping).
  element->removed = true;
  m_hasRemoved = true;
  m_byTarget.erase(element->target);
  if (!m_updating) releaseTarget(element);
}

void CCActionManager::releaseTarget(Element* element) {
  CCObject* target = element->target;
  element->target = nullptr;
  if (target) target->release();
}

void CCActionManager::collectRemovedElements() {
  if (!m_hasRemoved) return;
  m_hasRemoved = false;
  // Close the gaps first, keeping the order, and point the map at the moved elements; the
  // targets go last: releasing one may delete a node whose cleanup comes back here.
  std::vector<CCObject*> deadTargets;
  size_t kept = 0;
  for (size_t i = 0; i < m_elements.size(); ++i) {
    Element& element = m_elements[i];
    if (element.removed) {
      if (element.target) deadTargets.push_back(element.target);
      continue;
    }
    if (kept != i) m_elements[kept] = std::move(element);
    ++kept;
  }
  m_elements.truncate(kept);
  for (size_t i = 0; i < m_elements.size(); ++i) m_byTarget[m_elements[i].target] = &m_elements[i];
  for (CCObject* target : deadTargets) target->release();
}

// Inline into update(): the loop saves its registers once per frame, not once per element.
[[gnu::always_inline]] inline void CCActionManager::updateElement(Element* element, float dt) {
  element->actions.walk([dt](CCAction* action) { engine::ActionCalls::step(action, dt); },
                        [](CCAction* action) {
                          if (!engine::ActionCalls::isDone(action)) return false;
                          action->stop();
                          return true;
                        });
  afterRemoval(element);
}

namespace {

// How many elements ahead the update fetches targets and first actions, and (half as far) the
// actions those drive: a frame's actions and nodes lie all over the heap, and each step is a
// chain of loads (element, action, inner action, node) that would otherwise wait in turn.
constexpr size_t kFetchAhead = 8;

// The first two cache lines of an object: a node's and an action's hot members lie there.
inline void fetchObject(const void* object) {
  if (!object) return;
  __builtin_prefetch(object, 1);
  __builtin_prefetch(static_cast<const char*>(object) + 64, 1);
}

}  // namespace

void CCActionManager::fetchAhead(size_t index) {
  const size_t size = m_elements.size();
  if (index + kFetchAhead < size) {
    const Element& far = m_elements[index + kFetchAhead];
    fetchObject(far.target);
    fetchObject(far.actions.front());
  }
  if (index + kFetchAhead / 2 < size) {
    // That element's first action was fetched half a window ago; what it drives goes next.
    if (const CCAction* action = m_elements[index + kFetchAhead / 2].actions.front()) fetchObject(action->getDrivenAction());
  }
}

void CCActionManager::update(float dt) {
  m_updating = true;
  // Index loop: targets that get their first action during the update are appended and run too.
  for (size_t i = 0; i < m_elements.size(); ++i) {
    fetchAhead(i);
    Element* element = &m_elements[i];
    if (element->removed || element->paused) continue;
    updateElement(element, dt);
  }
  m_updating = false;
  collectRemovedElements();
}
