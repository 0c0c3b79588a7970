// @file The exact-class check behind the actions' direct calls.
#include "engine/actions/ActionCalls.h"

#include <typeinfo>

namespace engine {

namespace {

// Supplies the slow half of the direct-call scheme: it decides whether an action may keep the kind
// its constructor claimed. The switch maps each kind to the one class whose objects may carry it,
// and checkKind compares that class with the object's runtime type. A mismatch turns the kind into
// Derived, which sends later calls through the virtual operations. The check must run after
// construction has finished, and its outcome is stored in the action, so later dispatches only
// read two fields.
const std::type_info& typeOfKind(ActionKind kind) {
  switch (kind) {
    case ActionKind::Derived: break;
    case ActionKind::RepeatForever: return typeid(CCRepeatForever);
    case ActionKind::Sequence: return typeid(CCSequence);
    case ActionKind::Spawn: return typeid(CCSpawn);
    case ActionKind::Repeat: return typeid(CCRepeat);
    case ActionKind::DelayTime: return typeid(CCDelayTime);
    case ActionKind::RotateTo: return typeid(CCRotateTo);
    case ActionKind::RotateBy: return typeid(CCRotateBy);
    case ActionKind::MoveBy: return typeid(CCMoveBy);
    case ActionKind::MoveTo: return typeid(CCMoveTo);
    case ActionKind::ScaleTo: return typeid(CCScaleTo);
    case ActionKind::ScaleBy: return typeid(CCScaleBy);
    case ActionKind::FadeIn: return typeid(CCFadeIn);
    case ActionKind::FadeOut: return typeid(CCFadeOut);
    case ActionKind::FadeTo: return typeid(CCFadeTo);
    case ActionKind::TintTo: return typeid(CCTintTo);
    case ActionKind::TintBy: return typeid(CCTintBy);
    case ActionKind::EaseIn: return typeid(CCEaseIn);
    case ActionKind::EaseOut: return typeid(CCEaseOut);
    case ActionKind::EaseInOut: return typeid(CCEaseInOut);
    case ActionKind::EaseSineIn: return typeid(CCEaseSineIn);
    case ActionKind::EaseSineOut: return typeid(CCEaseSineOut);
    case ActionKind::EaseSineInOut: return typeid(CCEaseSineInOut);
    case ActionKind::EaseExponentialIn: return typeid(CCEaseExponentialIn);
    case ActionKind::EaseExponentialOut: return typeid(CCEaseExponentialOut);
    case ActionKind::EaseExponentialInOut: return typeid(CCEaseExponentialInOut);
    case ActionKind::EaseBackIn: return typeid(CCEaseBackIn);
    case ActionKind::EaseBackOut: return typeid(CCEaseBackOut);
    case ActionKind::EaseBackInOut: return typeid(CCEaseBackInOut);
    case ActionKind::EaseBounceIn: return typeid(CCEaseBounceIn);
    case ActionKind::EaseBounceOut: return typeid(CCEaseBounceOut);
    case ActionKind::EaseBounceInOut: return typeid(CCEaseBounceInOut);
    case ActionKind::EaseElasticIn: return typeid(CCEaseElasticIn);
    case ActionKind::EaseElasticOut: return typeid(CCEaseElasticOut);
    case ActionKind::EaseElasticInOut: return typeid(CCEaseElasticInOut);
    case ActionKind::CallFunc: return typeid(CCCallFunc);
    case ActionKind::CallFuncN: return typeid(CCCallFuncN);
    case ActionKind::CallFuncND: return typeid(CCCallFuncND);
    case ActionKind::CallFuncO: return typeid(CCCallFuncO);
  }
  // Reached for Derived, and for a kind added without a case above. Such a kind fails the
  // comparison for an object of its own class, so that class falls back to virtual calls.
  return typeid(CCAction);
}

}  // namespace

void ActionCalls::checkKind(CCAction* action) {
  // Checked on first use, when every constructor has run: a game class derived from an engine
  // action keeps its class's claim only until here.
  if (action->m_kind != ActionKind::Derived && typeid(*action) != typeOfKind(action->m_kind)) {
    action->m_kind = ActionKind::Derived;
  }
  // Set on both outcomes, so the type comparison runs once per object.
  action->m_kindChecked = true;
}

}  // namespace engine
