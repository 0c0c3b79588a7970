// @file One registration in the touch dispatcher: a delegate, its priority and the touches it holds.
#pragma once

#include "engine/base/CCSet.h"

class CCObject;
class CCTouch;
class CCTouchDelegate;

// Keeps its delegate's object retained while registered. A targeted handler also remembers
// the touches its delegate claimed, so that only it gets their later phases.
class CCTouchHandler {
 public:
  CCTouchHandler(CCTouchDelegate* delegate, int priority, bool targeted, bool swallowsTouches);
  ~CCTouchHandler();
  CCTouchHandler(const CCTouchHandler&) = delete;
  CCTouchHandler& operator=(const CCTouchHandler&) = delete;

  CCTouchDelegate* getDelegate() const { return m_delegate; }
  int getPriority() const { return m_priority; }
  bool isTargeted() const { return m_targeted; }
  bool isSwallowsTouches() const { return m_swallowsTouches; }
  // Touches claimed through ccTouchBegan and not yet ended or cancelled.
  bool hasClaimed(const CCTouch* touch) const;
  unsigned int getClaimedTouchCount() const { return m_claimedTouches.count(); }

 private:
  friend class CCTouchDispatcher;

  void setPriority(int priority) { m_priority = priority; }
  // Removed during a dispatch: skipped until the dispatcher lets go of it.
  bool isRemoved() const { return m_removed; }
  void markRemoved() { m_removed = true; }
  void claim(CCTouch* touch);
  void unclaim(CCTouch* touch);

  CCTouchDelegate* m_delegate { nullptr };
  CCObject* m_object { nullptr };
  int m_priority { 0 };
  bool m_targeted { false };
  bool m_swallowsTouches { false };
  bool m_removed { false };
  CCSet m_claimedTouches;
};
