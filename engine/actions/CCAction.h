// @file The action bases: CCAction, CCFiniteTimeAction, and CCSpeed, which runs an action faster or slower.
#pragma once

#include "engine/base/Autoreleased.h"
#include "engine/base/CCObject.h"

class CCNode;
class CCActionInterval;

constexpr int kCCActionTagInvalid = -1;

namespace engine {

class ActionCalls;

// The engine action classes a frame steps most. Each one's constructor claims its kind, so the
// most-derived engine class's claim stands; the first dispatch keeps it only when the object is
// exactly of that class, and a game subclass's action is Derived, reached through its virtual
// operations.
enum class ActionKind : unsigned char {
  Derived,
  RepeatForever,
  Sequence,
  Spawn,
  Repeat,
  DelayTime,
  RotateTo,
  RotateBy,
  MoveBy,
  MoveTo,
  ScaleTo,
  ScaleBy,
  FadeIn,
  FadeOut,
  FadeTo,
  TintTo,
  TintBy,
  EaseIn,
  EaseOut,
  EaseInOut,
  EaseSineIn,
  EaseSineOut,
  EaseSineInOut,
  EaseExponentialIn,
  EaseExponentialOut,
  EaseExponentialInOut,
  EaseBackIn,
  EaseBackOut,
  EaseBackInOut,
  EaseBounceIn,
  EaseBounceOut,
  EaseBounceInOut,
  EaseElasticIn,
  EaseElasticOut,
  EaseElasticInOut,
  CallFunc,
  CallFuncN,
  CallFuncND,
  CallFuncO,
};

// Ends within this many seconds of a duration count as reaching it, so that sums of float frame
// deltas (30 × 1/60 s) end a 0.5 s step on its exact frame rather than one frame late.
constexpr float kActionTimeTolerance = 1e-5f;

// The object a copyWithZone fills: the one the zone carries when a subclass started the copy,
// else a fresh T. The engine's copy idiom, so that game subclasses can chain to their base.
template <class T>
T* copyTarget(CCZone* zone) {
  if (zone && zone->m_pCopyObject) return static_cast<T*>(zone->m_pCopyObject);
  return new T();
}

}  // namespace engine

// Something a node does over time. The action manager calls step() once a frame while the
// action runs on its target; update(t) applies progress t (0 to 1).
// copyWithZone returns a copy the caller owns (+1); reverse() returns an autoreleased action.
class CCAction : public CCObject {
 public:
  CCAction() = default;
  ~CCAction() override = default;

  static CCAction* create();

  CCObject* copyWithZone(CCZone* zone) override;

  virtual bool isDone();
  virtual void startWithTarget(CCNode* target);
  // Called when the action ends or is removed; the target is forgotten.
  virtual void stop();
  virtual void step(float dt);
  void update(float time) override;

  CCNode* getTarget() const { return m_pTarget; }
  void setTarget(CCNode* target) { m_pTarget = target; }
  CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
  void setOriginalTarget(CCNode* target) { m_pOriginalTarget = target; }
  int getTag() const { return m_nTag; }
  void setTag(int tag) { m_nTag = tag; }
  // The action this one steps in its own step (a repeat's, a speed's or an ease's inner
  // action), or null. Only a hint: the action manager fetches it into the cache ahead of the
  // step, so that a frame does not wait on memory; it is never dereferenced there.
  CCAction* getDrivenAction() const { return m_pDriven; }

 protected:
  // Called by each engine action class's constructor.
  void claimKind(engine::ActionKind kind) { m_kind = kind; }

  CCNode* m_pOriginalTarget { nullptr };
  CCNode* m_pTarget { nullptr };
  int m_nTag { kCCActionTagInvalid };
  CCAction* m_pDriven { nullptr };

 private:
  friend class engine::ActionCalls;

  engine::ActionKind m_kind { engine::ActionKind::Derived };
  // The claim was checked against the object's class.
  bool m_kindChecked { false };
};

// An action with a duration in seconds.
class CCFiniteTimeAction : public CCAction {
 public:
  CCObject* copyWithZone(CCZone* zone) override;

  float getDuration() const { return m_fDuration; }
  void setDuration(float duration) { m_fDuration = duration; }
  // The action that undoes this one, autoreleased; null (with a log line) where none exists.
  virtual CCFiniteTimeAction* reverse();

 protected:
  float m_fDuration { 0.0f };
};

// Runs an interval action at `speed` times its own pace; it never ends when the inner action
// is a repeat-forever.
class CCSpeed : public CCAction {
 public:
  ~CCSpeed() override;

  static CCSpeed* create(CCActionInterval* action, float speed);
  bool initWithAction(CCActionInterval* action, float speed);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() override;
  virtual CCSpeed* reverse();

  float getSpeed() const { return m_fSpeed; }
  void setSpeed(float speed) { m_fSpeed = speed; }
  CCActionInterval* getInnerAction() const { return m_pInnerAction; }
  void setInnerAction(CCActionInterval* action);

 protected:
  float m_fSpeed { 1.0f };
  CCActionInterval* m_pInnerAction { nullptr };
};
