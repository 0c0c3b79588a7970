// @file Instant actions: the base, visibility, removal, placing, and calls back into game code.
#pragma once

#include "engine/actions/CCAction.h"
#include "engine/base/CCGeometry.h"

// An action with no duration: it does its work on the step that reaches it (its first step
// when run on its own, or the frame its turn comes in a sequence). Game code derives from it
// and overrides update(), copyWithZone() and reverse().
class CCActionInstant : public CCFiniteTimeAction {
 public:
  CCObject* copyWithZone(CCZone* zone) override;
  bool isDone() override { return true; }
  void step(float dt) override;
  void update(float time) override;
  CCFiniteTimeAction* reverse() override;
};

class CCShow : public CCActionInstant {
 public:
  static CCShow* create();
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCFiniteTimeAction* reverse() override;
};

class CCHide : public CCActionInstant {
 public:
  static CCHide* create();
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCFiniteTimeAction* reverse() override;
};

class CCToggleVisibility : public CCActionInstant {
 public:
  static CCToggleVisibility* create();
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
};

// Removes the target from its parent, with cleanup unless told otherwise.
class CCRemoveSelf : public CCActionInstant {
 public:
  static CCRemoveSelf* create(bool isNeedCleanUp = true);
  bool init(bool isNeedCleanUp);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  CCFiniteTimeAction* reverse() override;

 protected:
  bool m_bIsNeedCleanUp { true };
};

// Puts the target at a position.
class CCPlace : public CCActionInstant {
 public:
  static CCPlace* create(const CCPoint& position);
  bool initWithPosition(const CCPoint& position);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;

 protected:
  CCPoint m_tPosition;
};

// Calls a selector on a target object; the target is retained while the action lives.
class CCCallFunc : public CCActionInstant {
 public:
  CCCallFunc() { claimKind(engine::ActionKind::CallFunc); }
  ~CCCallFunc() override;

  static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc selector);
  virtual bool initWithTarget(CCObject* selectorTarget);
  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;
  // Makes the call; subclasses pass their own arguments.
  virtual void execute();

  CCObject* getTargetCallback() const { return m_pSelectorTarget; }
  void setTargetCallback(CCObject* selectorTarget);

 protected:
  CCObject* m_pSelectorTarget { nullptr };
  SEL_CallFunc m_pCallFunc { nullptr };
};

// Calls selector(node) with the node that runs the action.
class CCCallFuncN : public CCCallFunc {
 public:
  CCCallFuncN() { claimKind(engine::ActionKind::CallFuncN); }
  static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN selector);
  using CCCallFunc::initWithTarget;
  bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector);
  CCObject* copyWithZone(CCZone* zone) override;
  void execute() override;

 protected:
  SEL_CallFuncN m_pCallFuncN { nullptr };
};

// Calls selector(node, data); the data pointer is passed as given.
class CCCallFuncND final : public CCCallFuncN {
 public:
  CCCallFuncND() { claimKind(engine::ActionKind::CallFuncND); }
  static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
  bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
  CCObject* copyWithZone(CCZone* zone) override;
  void execute() override;

 protected:
  SEL_CallFuncND m_pCallFuncND { nullptr };
  void* m_pData { nullptr };
};

// Calls selector(object); the object is retained while the action lives.
class CCCallFuncO final : public CCCallFunc {
 public:
  CCCallFuncO() { claimKind(engine::ActionKind::CallFuncO); }
  ~CCCallFuncO() override;

  static CCCallFuncO* create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);
  using CCCallFunc::initWithTarget;
  bool initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);
  CCObject* copyWithZone(CCZone* zone) override;
  void execute() override;

  CCObject* getObject() const { return m_pObject; }
  void setObject(CCObject* object);

 protected:
  SEL_CallFuncO m_pCallFuncO { nullptr };
  CCObject* m_pObject { nullptr };
};
