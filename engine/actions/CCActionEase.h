// @file Easing: actions that run an inner interval action through a curve of its progress.
#pragma once

#include "engine/actions/CCActionInterval.h"

// Runs the inner action over the same duration with eased progress. Every curve maps 0 to 0
// and 1 to 1 exactly, so an eased action ends where the plain one does.
class CCActionEase : public CCActionInterval {
 public:
  ~CCActionEase() override;

  // Static functions are not virtual, so the class named in the call decides which create() runs.
  // That is why each class below declares its own, returning its own type.
  static CCActionEase* create(CCActionInterval* action);
  // The rate and elastic eases declare an initWithAction() of their own, and by C++ name hiding
  // that one is found instead of this one in calls through those types.
  bool initWithAction(CCActionInterval* action);

  // Each subclass overrides this too, so that a copy has the type of the object copied. The result
  // is a plain CCObject pointer that callers cast back, as copyOf() in CCActionInterval.cpp does.
  CCObject* copyWithZone(CCZone* zone) override;
  // Inside a CCSequence an ease gets startWithTarget() when its turn comes, then update() calls,
  // then stop().
  void startWithTarget(CCNode* target) override;
  void stop() override;
  // The argument is progress through the duration, not seconds: halfway through a 4-second ease it
  // is 0.5.
  void update(float time) override;
  // Narrows the return type to CCActionInterval, so the result can itself be wrapped in an ease. A
  // null inner reverse is possible, since the CCActionInterval default returns null.
  CCActionInterval* reverse() override;
  // Hands out the stored pointer without a retain, so a caller that keeps it longer than this
  // action must retain it.
  CCActionInterval* getInnerAction() const { return m_pInner; }

 protected:
  // Null after plain construction, until an initializer supplies the inner action.
  CCActionInterval* m_pInner { nullptr };
};

// An ease with a rate (the exponent of the curve).
class CCEaseRateAction : public CCActionEase {
 public:
  static CCEaseRateAction* create(CCActionInterval* action, float rate);
  // Takes the place of the one-argument form for this class and its subclasses, so a rate has to
  // be given.
  bool initWithAction(CCActionInterval* action, float rate);

  CCObject* copyWithZone(CCZone* zone) override;
  CCActionInterval* reverse() override;

  float getRate() const { return m_fRate; }
  // Stores the value as given, with no range check. The duration is not touched.
  void setRate(float rate) { m_fRate = rate; }

 protected:
  // With 1, both t^rate and t^(1/rate) equal t, so the default leaves progress unbent.
  float m_fRate { 1.0f };
};

// t^rate.
class CCEaseIn final : public CCEaseRateAction {
 public:
  // The concrete eases claim their kind in the constructor, so it is in place before any
  // initializer runs. A new concrete ease needs its own ActionKind value and its own claim.
  CCEaseIn() { claimKind(engine::ActionKind::EaseIn); }
  static CCEaseIn* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  // With rate 2, time 0.5 gives progress 0.25: rates above 1 start slowly and catch up late.
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// t^(1/rate).
class CCEaseOut final : public CCEaseRateAction {
 public:
  CCEaseOut() { claimKind(engine::ActionKind::EaseOut); }
  static CCEaseOut* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  // With rate 2, time 0.25 already gives progress 0.5: rates above 1 start fast and slow down.
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Ease in for the first half, ease out for the second.
class CCEaseInOut final : public CCEaseRateAction {
 public:
  CCEaseInOut() { claimKind(engine::ActionKind::EaseInOut); }
  static CCEaseInOut* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// The sine, exponential and back eases have no parameter to tune, so they derive from CCActionEase
// directly and create() takes just the inner action.
class CCEaseSineIn final : public CCActionEase {
 public:
  CCEaseSineIn() { claimKind(engine::ActionKind::EaseSineIn); }
  static CCEaseSineIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseSineOut final : public CCActionEase {
 public:
  CCEaseSineOut() { claimKind(engine::ActionKind::EaseSineOut); }
  static CCEaseSineOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseSineInOut final : public CCActionEase {
 public:
  CCEaseSineInOut() { claimKind(engine::ActionKind::EaseSineInOut); }
  static CCEaseSineInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialIn final : public CCActionEase {
 public:
  CCEaseExponentialIn() { claimKind(engine::ActionKind::EaseExponentialIn); }
  static CCEaseExponentialIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  // An exponential is nowhere exactly 0, so the exact start promised for every curve cannot come
  // from the bare formula; keep the end points in mind when changing this curve.
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialOut final : public CCActionEase {
 public:
  CCEaseExponentialOut() { claimKind(engine::ActionKind::EaseExponentialOut); }
  static CCEaseExponentialOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialInOut final : public CCActionEase {
 public:
  CCEaseExponentialInOut() { claimKind(engine::ActionKind::EaseExponentialInOut); }
  static CCEaseExponentialInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Overshoots backwards before moving (in) or past the end before settling (out).
class CCEaseBackIn final : public CCActionEase {
 public:
  CCEaseBackIn() { claimKind(engine::ActionKind::EaseBackIn); }
  static CCEaseBackIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  // Progress below 0 reaches the inner action here. A composite may not show it: CCSequence clamps
  // the progress of its parts to 0..1, so the backward swing is lost inside one.
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBackOut final : public CCActionEase {
 public:
  CCEaseBackOut() { claimKind(engine::ActionKind::EaseBackOut); }
  static CCEaseBackOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  // Progress above 1 reaches the inner action before the end. An inner CCRepeat runs its remaining
  // rounds as soon as progress reaches 1, so it finishes when the curve first gets there, not when
  // it settles.
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBackInOut final : public CCActionEase {
 public:
  CCEaseBackInOut() { claimKind(engine::ActionKind::EaseBackInOut); }
  static CCEaseBackInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// The bouncing curves share the bounce of a ball dropped on the floor.
class CCEaseBounce : public CCActionEase {
 public:
  static CCEaseBounce* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  // Not virtual: the three bouncing curves share this one function, and a change to it affects
  // them together.
  float bounceTime(float time);
};

class CCEaseBounceIn final : public CCEaseBounce {
 public:
  CCEaseBounceIn() { claimKind(engine::ActionKind::EaseBounceIn); }
  static CCEaseBounceIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBounceOut final : public CCEaseBounce {
 public:
  CCEaseBounceOut() { claimKind(engine::ActionKind::EaseBounceOut); }
  static CCEaseBounceOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBounceInOut final : public CCEaseBounce {
 public:
  CCEaseBounceInOut() { claimKind(engine::ActionKind::EaseBounceInOut); }
  static CCEaseBounceInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// The elastic curves oscillate with a period (0.3 by default).
class CCEaseElastic : public CCActionEase {
 public:
  static CCEaseElastic* create(CCActionInterval* action, float period = 0.3f);
  // Since the period has a default, a one-argument call through an elastic type also lands here,
  // not in the base initializer.
  bool initWithAction(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;

  float getPeriod() const { return m_fPeriod; }
  void setPeriod(float period) { m_fPeriod = period; }

 protected:
  // The same 0.3 is repeated in the default arguments of create() and initWithAction() here and of
  // create() in the three subclasses. Change them together, or the default will depend on how the
  // action was made.
  float m_fPeriod { 0.3f };
};

class CCEaseElasticIn final : public CCEaseElastic {
 public:
  CCEaseElasticIn() { claimKind(engine::ActionKind::EaseElasticIn); }
  static CCEaseElasticIn* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseElasticOut final : public CCEaseElastic {
 public:
  CCEaseElasticOut() { claimKind(engine::ActionKind::EaseElasticOut); }
  static CCEaseElasticOut* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseElasticInOut final : public CCEaseElastic {
 public:
  CCEaseElasticInOut() { claimKind(engine::ActionKind::EaseElasticInOut); }
  static CCEaseElasticInOut* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};
