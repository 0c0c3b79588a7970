// @file The action manager: runs every node's actions once a frame.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/CCAction.h"
#include "engine/actions/SteppedList.h"
#include "engine/base/CCObject.h"

class CCNode;
class CCSet;

// Holds the running actions of each target, in the order the targets first got one, and steps
// them once a frame with the frame's (time-scaled) delta. An action that is done is stopped
// and dropped after its step.
//
// Targets and actions are retained while they are here. Adding and removing actions (of any
// target, the stepping one included) is safe from inside an action's step: an action removed
// while it steps finishes that step, and targets are let go only after the frame's update.
class CCActionManager : public CCObject {
 public:
  CCActionManager() = default;
  ~CCActionManager() override;
  CCActionManager(const CCActionManager&) = delete;
  CCActionManager& operator=(const CCActionManager&) = delete;

  // Starts the action on the target; a paused target's actions wait for resumeTarget.
  void addAction(CCAction* action, CCNode* target, bool paused);
  void removeAllActions();
  void removeAllActionsFromTarget(CCObject* target);
  void removeAction(CCAction* action);
  // Removes the first action of the target with the tag.
  void removeActionByTag(unsigned int tag, CCObject* target);
  CCAction* getActionByTag(unsigned int tag, CCObject* target);
  unsigned int numberOfRunningActionsInTarget(CCObject* target);

  void pauseTarget(CCObject* target);
  void resumeTarget(CCObject* target);
  // Pauses every target that has running actions; the set (autoreleased) lists them.
  CCSet* pauseAllRunningActions();
  void resumeTargets(CCSet* targets);
  bool isTargetPaused(CCObject* target);

  // One frame: steps every action of every unpaused target.
  void update(float dt) override;

 private:
  struct Element {
    CCObject* target { nullptr };
    engine::SteppedList<CCAction> actions;
    bool paused { false };
    bool removed { false };
  };

  Element* find(CCObject* target);
  // Drops the element when its last action went.
  void afterRemoval(Element* element);
  // Drops an element with no actions left; its target is released at once, or after the
  // update when one runs, and the element itself is swept after the next update.
  void dropElement(Element* element);
  void releaseTarget(Element* element);
  void collectRemovedElements();
  void updateElement(Element* element, float dt);
  // Starts loading into the cache what the update reaches a few elements after this one.
  void fetchAhead(size_t index);

  // The elements by value, in the order their targets first got an action, in chunks of a
  // fixed size: each one stays in place while others are appended (an action may start another
  // during its step), and finding one by index is a shift and a mask.
  class ElementStore {
   public:
    size_t size() const { return m_size; }
    Element& operator[](size_t index) { return m_chunks[index >> kShift][index & (kChunk - 1)]; }
    Element& emplace_back() {
      if (m_size == m_chunks.size() * kChunk) m_chunks.push_back(std::make_unique<Element[]>(kChunk));
      return (*this)[m_size++];
    }
    // Drops the elements from `size` on; they must hold no actions.
    void truncate(size_t size) {
      for (size_t i = size; i < m_size; ++i) (*this)[i] = Element();
      m_size = size;
    }

   private:
    static constexpr size_t kShift = 6;
    static constexpr size_t kChunk = size_t { 1 } << kShift;
    std::vector<std::unique_ptr<Element[]>> m_chunks;
    size_t m_size { 0 };
  };
  ElementStore m_elements;
  std::unordered_map<CCObject*, Element*> m_byTarget;
  bool m_updating { false };
  // Some element is marked removed and waits for collectRemovedElements.
  bool m_hasRemoved { false };
};
