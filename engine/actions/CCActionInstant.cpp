// @file Instant actions.
#include "engine/actions/CCActionInstant.h"

#include "engine/scene/CCNode.h"

// CCActionInstant

CCObject* CCActionInstant::copyWithZone(CCZone* zone) {
  // The copy pattern used throughout: the object to fill comes from copyTarget(), is wrapped in a
  // new zone and handed to the base class, whose return value is dropped because it fills that
  // same object. Each level then adds its own fields.
  CCActionInstant* copy = engine::copyTarget<CCActionInstant>(zone);
  CCZone inner(copy);
  CCFiniteTimeAction::copyWithZone(&inner);
  return copy;
}

void CCActionInstant::step(float /*dt*/) {
  // The elapsed time is ignored: an instant is complete on its first step, so it gets the end
  // value 1 straight away.
  update(1);
}

// Does nothing by design of the base. chain() in CCActionInterval.cpp relies on that when it pairs
// a single action with a plain CCActionInstant.
void CCActionInstant::update(float /*time*/) {}

CCFiniteTimeAction* CCActionInstant::reverse() {
  // By default the reverse is the same action again. CCToggleVisibility, CCPlace and the callback
  // actions inherit this, so reversing a sequence still fires its callbacks. copy() gives the
  // caller a reference, which autorelease() hands over to the pool.
  return static_cast<CCFiniteTimeAction*>(copy()->autorelease());
}

// CCShow / CCHide / CCToggleVisibility

CCShow* CCShow::create() {
  // There is nothing to set up, so the init step just reports success.
  return engine::createAutoreleased<CCShow>([](CCShow*) { return true; });
}

CCObject* CCShow::copyWithZone(CCZone* zone) {
  CCShow* copy = engine::copyTarget<CCShow>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  return copy;
}

void CCShow::update(float /*time*/) {
  if (m_pTarget) m_pTarget->setVisible(true);
}

CCFiniteTimeAction* CCShow::reverse() {
  // The opposite action, not a restore: the earlier visibility is not recorded, so a node that was
  // visible before CCShow ends up hidden after the reverse.
  return CCHide::create();
}

CCHide* CCHide::create() {
  return engine::createAutoreleased<CCHide>([](CCHide*) { return true; });
}

CCObject* CCHide::copyWithZone(CCZone* zone) {
  CCHide* copy = engine::copyTarget<CCHide>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  return copy;
}

void CCHide::update(float /*time*/) {
  if (m_pTarget) m_pTarget->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse() {
  return CCShow::create();
}

CCToggleVisibility* CCToggleVisibility::create() {
  return engine::createAutoreleased<CCToggleVisibility>([](CCToggleVisibility*) { return true; });
}

CCObject* CCToggleVisibility::copyWithZone(CCZone* zone) {
  CCToggleVisibility* copy = engine::copyTarget<CCToggleVisibility>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  return copy;
}

void CCToggleVisibility::update(float /*time*/) {
  // Reads the visibility at the moment it runs, so the result depends on the node's state then,
  // and two runs cancel out.
  if (m_pTarget) m_pTarget->setVisible(!m_pTarget->isVisible());
}

// CCRemoveSelf

CCRemoveSelf* CCRemoveSelf::create(bool isNeedCleanUp) {
  return engine::createAutoreleased<CCRemoveSelf>([&](CCRemoveSelf* a) { return a->init(isNeedCleanUp); });
}

bool CCRemoveSelf::init(bool isNeedCleanUp) {
  m_bIsNeedCleanUp = isNeedCleanUp;
  return true;
}

CCObject* CCRemoveSelf::copyWithZone(CCZone* zone) {
  CCRemoveSelf* copy = engine::copyTarget<CCRemoveSelf>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  // The base copy knows nothing of this flag, so it is set here; without it a copy would fall back
  // to the default, cleanup on.
  copy->init(m_bIsNeedCleanUp);
  return copy;
}

void CCRemoveSelf::update(float /*time*/) {
  // Removal may drop the last reference to the node, so nothing here uses m_pTarget after this
  // call.
  if (m_pTarget) m_pTarget->removeFromParentAndCleanup(m_bIsNeedCleanUp);
}

CCFiniteTimeAction* CCRemoveSelf::reverse() {
  // A removal cannot be undone from here, since the former parent is not recorded. The reverse
  // removes again with the same flag.
  return CCRemoveSelf::create(m_bIsNeedCleanUp);
}

// CCPlace

CCPlace* CCPlace::create(const CCPoint& position) {
  return engine::createAutoreleased<CCPlace>([&](CCPlace* a) { return a->initWithPosition(position); });
}

bool CCPlace::initWithPosition(const CCPoint& position) {
  m_tPosition = position;
  return true;
}

CCObject* CCPlace::copyWithZone(CCZone* zone) {
  CCPlace* copy = engine::copyTarget<CCPlace>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  copy->initWithPosition(m_tPosition);
  return copy;
}

void CCPlace::update(float /*time*/) {
  // Sets the stored position outright, not relative to where the node is, so running it twice
  // changes nothing more.
  if (m_pTarget) m_pTarget->setPosition(m_tPosition);
}

// CCCallFunc and its argument-passing kinds

CCCallFunc::~CCCallFunc() {
  // Balances the retain taken in setTargetCallback().
  CC_SAFE_RELEASE(m_pSelectorTarget);
}

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc selector) {
  return engine::createAutoreleased<CCCallFunc>([&](CCCallFunc* a) {
    // initWithTarget() takes only the target, so the selector is stored here. An action set up by
    // that initializer alone has a null selector, and execute() then does nothing.
    a->m_pCallFunc = selector;
    return a->initWithTarget(selectorTarget);
  });
}

bool CCCallFunc::initWithTarget(CCObject* selectorTarget) {
  setTargetCallback(selectorTarget);
  return true;
}

void CCCallFunc::setTargetCallback(CCObject* selectorTarget) {
  if (selectorTarget == m_pSelectorTarget) return;
  // Retain comes before release: the old target may hold the only reference to the new one, which
  // would otherwise die in between.
  CC_SAFE_RETAIN(selectorTarget);
  CC_SAFE_RELEASE(m_pSelectorTarget);
  m_pSelectorTarget = selectorTarget;
}

CCObject* CCCallFunc::copyWithZone(CCZone* zone) {
  CCCallFunc* copy = engine::copyTarget<CCCallFunc>(zone);
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  copy->initWithTarget(m_pSelectorTarget);
  // Must be copied separately, because initWithTarget() carries only the target. The copy calls
  // the same target object, with a retain of its own.
  copy->m_pCallFunc = m_pCallFunc;
  return copy;
}

void CCCallFunc::update(float /*time*/) {
  // Each update() makes one call whatever the time, so a container must not drive a finished
  // callback again; CCSequence checks isDone() for this.
  execute();
}

// The target and selector are copied to locals before the call: the sanitizer's type check of
// a member-pointer call on a data member misfires under GCC.
void CCCallFunc::execute() {
  CCObject* target = m_pSelectorTarget;
  SEL_CallFunc selector = m_pCallFunc;
  if (target && selector) (target->*selector)();
}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN selector) {
  return engine::createAutoreleased<CCCallFuncN>(
      [&](CCCallFuncN* a) { return a->initWithTarget(selectorTarget, selector); });
}

bool CCCallFuncN::initWithTarget(CCObject* selectorTarget, SEL_CallFuncN selector) {
  // Sets only the target. The inherited m_pCallFunc stays null, which does no harm because
  // execute() is overridden to use m_pCallFuncN.
  CCCallFunc::initWithTarget(selectorTarget);
  m_pCallFuncN = selector;
  return true;
}

CCObject* CCCallFuncN::copyWithZone(CCZone* zone) {
  CCCallFuncN* copy = engine::copyTarget<CCCallFuncN>(zone);
  CCZone inner(copy);
  CCCallFunc::copyWithZone(&inner);
  // The base copy has already set the target, so setTargetCallback() returns early here and the
  // selector is what this call adds.
  copy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
  return copy;
}

void CCCallFuncN::execute() {
  CCObject* target = m_pSelectorTarget;
  SEL_CallFuncN selector = m_pCallFuncN;
  // Two different objects are involved: the call is made on the callback target, while m_pTarget,
  // the node running the action, is the argument.
  if (target && selector) (target->*selector)(m_pTarget);
}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
  return engine::createAutoreleased<CCCallFuncND>(
      [&](CCCallFuncND* a) { return a->initWithTarget(selectorTarget, selector, data); });
}

bool CCCallFuncND::initWithTarget(CCObject* selectorTarget, SEL_CallFuncND selector, void* data) {
  // Goes straight to CCCallFunc, past the direct parent, so m_pCallFuncN stays null in this class.
  CCCallFunc::initWithTarget(selectorTarget);
  m_pCallFuncND = selector;
  // The pointer is neither retained nor freed here, and copies share it. Whoever supplies the data
  // must keep it valid until the last action holding it has run.
  m_pData = data;
  return true;
}

CCObject* CCCallFuncND::copyWithZone(CCZone* zone) {
  CCCallFuncND* copy = engine::copyTarget<CCCallFuncND>(zone);
  CCZone inner(copy);
  CCCallFunc::copyWithZone(&inner);
  copy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
  return copy;
}

void CCCallFuncND::execute() {
  CCObject* target = m_pSelectorTarget;
  SEL_CallFuncND selector = m_pCallFuncND;
  if (target && selector) (target->*selector)(m_pTarget, m_pData);
}

CCCallFuncO::~CCCallFuncO() {
  // Releases the argument object; the CCCallFunc destructor then releases the target.
  CC_SAFE_RELEASE(m_pObject);
}

CCCallFuncO* CCCallFuncO::create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
  return engine::createAutoreleased<CCCallFuncO>(
      [&](CCCallFuncO* a) { return a->initWithTarget(selectorTarget, selector, object); });
}

bool CCCallFuncO::initWithTarget(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object) {
  CCCallFunc::initWithTarget(selectorTarget);
  m_pCallFuncO = selector;
  setObject(object);
  return true;
}

void CCCallFuncO::setObject(CCObject* object) {
  if (object == m_pObject) return;
  // Same order as in setTargetCallback(): the new object is secured before the old one is let go.
  CC_SAFE_RETAIN(object);
  CC_SAFE_RELEASE(m_pObject);
  m_pObject = object;
}

CCObject* CCCallFuncO::copyWithZone(CCZone* zone) {
  CCCallFuncO* copy = engine::copyTarget<CCCallFuncO>(zone);
  CCZone inner(copy);
  CCCallFunc::copyWithZone(&inner);
  // The copy shares the argument object and holds its own retain on it; the object itself is not
  // duplicated.
  copy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
  return copy;
}

void CCCallFuncO::execute() {
  CCObject* target = m_pSelectorTarget;
  SEL_CallFuncO selector = m_pCallFuncO;
  // A null object does not stop the call, so the selector must be ready to receive null if none
  // was set.
  if (target && selector) (target->*selector)(m_pObject);
}
