// @file Easing: actions that run an inner interval action through a curve of its progress.
#pragma once

#include "engine/actions/CCActionInterval.h"

// Runs the inner action over the same duration with eased progress. Every curve maps 0 to 0
// and 1 to 1 exactly, so an eased action ends where the plain one does.
class CCActionEase : public CCActionInterval {
 public:
  ~CCActionEase() override;

  static CCActionEase* create(CCActionInterval* action);
  bool initWithAction(CCActionInterval* action);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;
  CCActionInterval* getInnerAction() const { return m_pInner; }

 protected:
  CCActionInterval* m_pInner { nullptr };
};

// An ease with a rate (the exponent of the curve).
class CCEaseRateAction : public CCActionEase {
 public:
  static CCEaseRateAction* create(CCActionInterval* action, float rate);
  bool initWithAction(CCActionInterval* action, float rate);

  CCObject* copyWithZone(CCZone* zone) override;
  CCActionInterval* reverse() override;

  float getRate() const { return m_fRate; }
  void setRate(float rate) { m_fRate = rate; }

 protected:
  float m_fRate { 1.0f };
};

// t^rate.
class CCEaseIn : public CCEaseRateAction {
 public:
  static CCEaseIn* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// t^(1/rate).
class CCEaseOut : public CCEaseRateAction {
 public:
  static CCEaseOut* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Ease in for the first half, ease out for the second.
class CCEaseInOut : public CCEaseRateAction {
 public:
  static CCEaseInOut* create(CCActionInterval* action, float rate);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseSineIn : public CCActionEase {
 public:
  static CCEaseSineIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseSineOut : public CCActionEase {
 public:
  static CCEaseSineOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseSineInOut : public CCActionEase {
 public:
  static CCEaseSineInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialIn : public CCActionEase {
 public:
  static CCEaseExponentialIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialOut : public CCActionEase {
 public:
  static CCEaseExponentialOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseExponentialInOut : public CCActionEase {
 public:
  static CCEaseExponentialInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Overshoots backwards before moving (in) or past the end before settling (out).
class CCEaseBackIn : public CCActionEase {
 public:
  static CCEaseBackIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBackOut : public CCActionEase {
 public:
  static CCEaseBackOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBackInOut : public CCActionEase {
 public:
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
  float bounceTime(float time);
};

class CCEaseBounceIn : public CCEaseBounce {
 public:
  static CCEaseBounceIn* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBounceOut : public CCEaseBounce {
 public:
  static CCEaseBounceOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseBounceInOut : public CCEaseBounce {
 public:
  static CCEaseBounceInOut* create(CCActionInterval* action);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// The elastic curves oscillate with a period (0.3 by default).
class CCEaseElastic : public CCActionEase {
 public:
  static CCEaseElastic* create(CCActionInterval* action, float period = 0.3f);
  bool initWithAction(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;

  float getPeriod() const { return m_fPeriod; }
  void setPeriod(float period) { m_fPeriod = period; }

 protected:
  float m_fPeriod { 0.3f };
};

class CCEaseElasticIn : public CCEaseElastic {
 public:
  static CCEaseElasticIn* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseElasticOut : public CCEaseElastic {
 public:
  static CCEaseElasticOut* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCEaseElasticInOut : public CCEaseElastic {
 public:
  static CCEaseElasticInOut* create(CCActionInterval* action, float period = 0.3f);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};
