// @file Interval actions: the timed base class, composition (sequence, spawn, repeat, delay, targeted)
// and the actions on a node's position, scale, rotation, skew, visibility, opacity and colour.
#pragma once

#include <algorithm>
#include <cstdarg>

#include "engine/actions/CCAction.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/ccTypes.h"

class CCArray;

// An action that runs for its duration. Its first step counts as time 0; later steps add the
// frame's delta, and update() gets elapsed / duration clamped to [0, 1], exactly 1 on the step
// that ends it. Durations of zero or below end on the step after the first.
class CCActionInterval : public CCFiniteTimeAction {
 public:
  static CCActionInterval* create(float duration);
  bool initWithDuration(float duration);

  float getElapsed() const { return static_cast<float>(m_elapsed); }
  bool isDone() override;
  void step(float dt) override;
  void startWithTarget(CCNode* target) override;
  CCActionInterval* reverse() override;
  CCObject* copyWithZone(CCZone* zone) override;

 protected:
  // The time has reached the duration, and at least one step followed the first. Inline, as
  // is progress(): every interval action asks them every frame.
  bool reachedEnd() const {
    return m_bPastFirstStep && m_elapsed >= static_cast<double>(m_fDuration) - engine::kActionTimeTolerance;
  }
  // What update() gets for the current elapsed time.
  float progress() const {
    if (reachedEnd()) return 1.0f;
    if (m_fDuration <= 0) return 0.0f;
    const float share = static_cast<float>(m_elapsed / m_fDuration);
    return std::min(1.0f, std::max(0.0f, share));
  }
  // The time bookkeeping of one step; returns what update() gets for it.
  float advance(float dt) {
    if (m_bFirstTick) {
      m_bFirstTick = false;
      m_elapsed = 0;
    } else {
      m_bPastFirstStep = true;
      m_elapsed += dt;
    }
    return progress();
  }

  double m_elapsed { 0.0 };
  bool m_bFirstTick { true };
  bool m_bPastFirstStep { false };

 private:
  friend class engine::ActionCalls;
};

// Runs its actions one after the other. Built as a chain of pairs; each part ends exactly when
// the sequence's time reaches the sum of the durations before it, and an instant part runs in
// the frame its turn comes.
class CCSequence : public CCActionInterval {
 public:
  CCSequence() { claimKind(engine::ActionKind::Sequence); }
  ~CCSequence() override;

  // Null-terminated list of actions.
  static CCSequence* create(CCFiniteTimeAction* action1, ...) __attribute__((sentinel));
  static CCSequence* createWithVariableList(CCFiniteTimeAction* action1, va_list args);
  static CCSequence* create(CCArray* actions);
  static CCSequence* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
  bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCFiniteTimeAction* m_pActions[2] { nullptr, nullptr };
  // -1 before the first part has run, then the index of the part last updated.
  int m_last { -1 };
};

// Runs an action `times` times in a row.
class CCRepeat final : public CCActionInterval {
 public:
  CCRepeat() { claimKind(engine::ActionKind::Repeat); }
  ~CCRepeat() override;

  static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
  bool initWithAction(CCFiniteTimeAction* action, unsigned int times);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;

  CCFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }
  void setInnerAction(CCFiniteTimeAction* action);

 protected:
  unsigned int m_uTimes { 0 };
  unsigned int m_uTotal { 0 };
  CCFiniteTimeAction* m_pInnerAction { nullptr };
};

// Repeats an interval action until it is stopped; time left over at the end of a round goes
// into the next one.
class CCRepeatForever final : public CCActionInterval {
 public:
  CCRepeatForever() { claimKind(engine::ActionKind::RepeatForever); }
  ~CCRepeatForever() override;

  static CCRepeatForever* create(CCActionInterval* action);
  bool initWithAction(CCActionInterval* action);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void step(float dt) override;
  bool isDone() override { return false; }
  CCActionInterval* reverse() override;

  CCActionInterval* getInnerAction() const { return m_pInnerAction; }
  void setInnerAction(CCActionInterval* action);

 protected:
  CCActionInterval* m_pInnerAction { nullptr };
};

// Runs its actions together; it lasts as long as the longest.
class CCSpawn final : public CCActionInterval {
 public:
  CCSpawn() { claimKind(engine::ActionKind::Spawn); }
  ~CCSpawn() override;

  static CCSpawn* create(CCFiniteTimeAction* action1, ...) __attribute__((sentinel));
  static CCSpawn* createWithVariableList(CCFiniteTimeAction* action1, va_list args);
  static CCSpawn* create(CCArray* actions);
  static CCSpawn* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
  bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCFiniteTimeAction* m_pOne { nullptr };
  CCFiniteTimeAction* m_pTwo { nullptr };
};

// Waits.
class CCDelayTime final : public CCActionInterval {
 public:
  CCDelayTime() { claimKind(engine::ActionKind::DelayTime); }
  static CCDelayTime* create(float duration);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Runs an action on another node than the one it is run on.
class CCTargetedAction : public CCActionInterval {
 public:
  ~CCTargetedAction() override;

  static CCTargetedAction* create(CCNode* target, CCFiniteTimeAction* action);
  bool initWithTarget(CCNode* target, CCFiniteTimeAction* action);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;

  CCNode* getForcedTarget() const { return m_pForcedTarget; }
  void setForcedTarget(CCNode* target);

 protected:
  CCFiniteTimeAction* m_pAction { nullptr };
  CCNode* m_pForcedTarget { nullptr };
};

// Moves the node by a delta from where it stands when the action starts.
class CCMoveBy : public CCActionInterval {
 public:
  CCMoveBy() { claimKind(engine::ActionKind::MoveBy); }
  static CCMoveBy* create(float duration, const CCPoint& delta);
  bool initWithDuration(float duration, const CCPoint& delta);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCPoint m_positionDelta;
  CCPoint m_startPosition;
};

// Moves the node to a position.
class CCMoveTo final : public CCMoveBy {
 public:
  CCMoveTo() { claimKind(engine::ActionKind::MoveTo); }
  static CCMoveTo* create(float duration, const CCPoint& position);
  bool initWithDuration(float duration, const CCPoint& position);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  // A move to a fixed place has no reverse (null).
  CCActionInterval* reverse() override;

 protected:
  CCPoint m_endPosition;
};

// Turns the node to an angle (degrees, clockwise) by the shorter way round.
class CCRotateTo final : public CCActionInterval {
 public:
  CCRotateTo() { claimKind(engine::ActionKind::RotateTo); }
  static CCRotateTo* create(float duration, float angle);
  static CCRotateTo* create(float duration, float angleX, float angleY);
  bool initWithDuration(float duration, float angle);
  bool initWithDuration(float duration, float angleX, float angleY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  float m_fDstAngleX { 0 };
  float m_fStartAngleX { 0 };
  float m_fDiffAngleX { 0 };
  float m_fDstAngleY { 0 };
  float m_fStartAngleY { 0 };
  float m_fDiffAngleY { 0 };
};

// Turns the node by an angle (degrees, clockwise).
class CCRotateBy : public CCActionInterval {
 public:
  CCRotateBy() { claimKind(engine::ActionKind::RotateBy); }
  static CCRotateBy* create(float duration, float deltaAngle);
  static CCRotateBy* create(float duration, float deltaAngleX, float deltaAngleY);
  bool initWithDuration(float duration, float deltaAngle);
  bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  float m_fAngleX { 0 };
  float m_fStartAngleX { 0 };
  float m_fAngleY { 0 };
  float m_fStartAngleY { 0 };
};

// Skews the node to angles (degrees).
class CCSkewTo : public CCActionInterval {
 public:
  static CCSkewTo* create(float duration, float skewX, float skewY);
  bool initWithDuration(float duration, float skewX, float skewY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  float m_fSkewX { 0 };
  float m_fSkewY { 0 };
  float m_fStartSkewX { 0 };
  float m_fStartSkewY { 0 };
  float m_fEndSkewX { 0 };
  float m_fEndSkewY { 0 };
  float m_fDeltaX { 0 };
  float m_fDeltaY { 0 };
};

// Skews the node by angles (degrees).
class CCSkewBy : public CCSkewTo {
 public:
  static CCSkewBy* create(float duration, float deltaSkewX, float deltaSkewY);
  bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  CCActionInterval* reverse() override;
};

// Moves the node by a delta in `jumps` parabolic hops of the given height.
class CCJumpBy : public CCActionInterval {
 public:
  static CCJumpBy* create(float duration, const CCPoint& delta, float height, unsigned int jumps);
  bool initWithDuration(float duration, const CCPoint& delta, float height, unsigned int jumps);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCPoint m_startPosition;
  CCPoint m_delta;
  float m_height { 0 };
  unsigned int m_nJumps { 0 };
};

// Jumps the node to a position.
class CCJumpTo : public CCJumpBy {
 public:
  static CCJumpTo* create(float duration, const CCPoint& position, float height, unsigned int jumps);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  // A move to a fixed place has no reverse (null).
  CCActionInterval* reverse() override;

 protected:
  CCPoint m_endPosition;
};

// A cubic Bézier curve: two control points and the end point.
struct ccBezierConfig {
  CCPoint endPosition;
  CCPoint controlPoint_1;
  CCPoint controlPoint_2;
};

// Moves the node along a Bézier curve given relative to its start.
class CCBezierBy : public CCActionInterval {
 public:
  static CCBezierBy* create(float duration, const ccBezierConfig& config);
  bool initWithDuration(float duration, const ccBezierConfig& config);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  ccBezierConfig m_sConfig;
  CCPoint m_startPosition;
};

// Moves the node along a Bézier curve given in its parent's space.
class CCBezierTo : public CCBezierBy {
 public:
  static CCBezierTo* create(float duration, const ccBezierConfig& config);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  // A move to a fixed place has no reverse (null).
  CCActionInterval* reverse() override;

 protected:
  ccBezierConfig m_sToConfig;
};

// Scales the node to a factor.
class CCScaleTo : public CCActionInterval {
 public:
  CCScaleTo() { claimKind(engine::ActionKind::ScaleTo); }
  static CCScaleTo* create(float duration, float scale);
  static CCScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scale);
  bool initWithDuration(float duration, float scaleX, float scaleY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  float m_fStartScaleX { 1 };
  float m_fStartScaleY { 1 };
  float m_fEndScaleX { 1 };
  float m_fEndScaleY { 1 };
  float m_fDeltaX { 0 };
  float m_fDeltaY { 0 };
};

// Multiplies the node's scale by a factor.
class CCScaleBy final : public CCScaleTo {
 public:
  CCScaleBy() { claimKind(engine::ActionKind::ScaleBy); }
  static CCScaleBy* create(float duration, float scale);
  static CCScaleBy* create(float duration, float scaleX, float scaleY);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  CCActionInterval* reverse() override;
};

// Blinks the node `blinks` times; its visibility comes back when the action stops.
class CCBlink : public CCActionInterval {
 public:
  static CCBlink* create(float duration, unsigned int blinks);
  bool initWithDuration(float duration, unsigned int blinks);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  unsigned int m_nTimes { 0 };
  bool m_bOriginalState { true };
};

// Opacity from 0 to 255.
class CCFadeIn final : public CCActionInterval {
 public:
  CCFadeIn() { claimKind(engine::ActionKind::FadeIn); }
  static CCFadeIn* create(float duration);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Opacity from 255 to 0.
class CCFadeOut final : public CCActionInterval {
 public:
  CCFadeOut() { claimKind(engine::ActionKind::FadeOut); }
  static CCFadeOut* create(float duration);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Opacity from its value at the start to a value.
class CCFadeTo final : public CCActionInterval {
 public:
  CCFadeTo() { claimKind(engine::ActionKind::FadeTo); }
  static CCFadeTo* create(float duration, GLubyte opacity);
  bool initWithDuration(float duration, GLubyte opacity);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  GLubyte m_toOpacity { 0 };
  GLubyte m_fromOpacity { 0 };
};

// Colour from its value at the start to a colour.
class CCTintTo final : public CCActionInterval {
 public:
  CCTintTo() { claimKind(engine::ActionKind::TintTo); }
  static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
  bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  ccColor3B m_to;
  ccColor3B m_from;
};

// Colour changed by a delta per channel.
class CCTintBy final : public CCActionInterval {
 public:
  CCTintBy() { claimKind(engine::ActionKind::TintBy); }
  static CCTintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
  bool initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  short m_deltaR { 0 };
  short m_deltaG { 0 };
  short m_deltaB { 0 };
  short m_fromR { 0 };
  short m_fromG { 0 };
  short m_fromB { 0 };
};
