// @file Calls into the engine's own actions and node setters that skip the virtual call where the
// object is exactly of the engine class; any other object gets the virtual operation.
#pragma once

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCSprite.h"

namespace engine {

// What the action manager and the composite actions call each frame. A game subclass of an
// engine action or node hears every call it overrides, exactly as through the virtual call.
class ActionCalls {
 public:
  // Gives the kind that every dispatch below switches on, checking the claim at the first request.
  // It must not be called from an action's constructor: the runtime type there is still that of
  // the class under construction, so a subclass would pass as its engine base and the wrong answer
  // would be stored for good.
  static ActionKind kind(CCAction* action) {
    if (!action->m_kindChecked) checkKind(action);
    return action->m_kind;
  }

  // Advances an action by one frame. For interval kinds this takes two stages: advance(dt) turns
  // the frame time into a progress value, and update applies that value, switching on the kind a
  // second time.
  static void step(CCAction* action, float dt) {
    switch (kind(action)) {
      case ActionKind::Derived: return action->step(dt);
      // The class-qualified name turns off virtual dispatch. That gives the same result as the
      // virtual call only because the kind proves that no further override exists.
      case ActionKind::RepeatForever: return static_cast<CCRepeatForever*>(action)->CCRepeatForever::step(dt);
      case ActionKind::CallFunc:
      case ActionKind::CallFuncN:
      case ActionKind::CallFuncND:
      // An instant action does its whole work in one step; the 1 is a full progress value, which
      // update does not use for these kinds.
      case ActionKind::CallFuncO: return update(action, 1);
      // Every kind without a case of its own is cast to CCActionInterval unchecked, here and in
      // isDone. A new kind that is not an interval action needs its own case in both switches.
      default: return update(action, static_cast<CCActionInterval*>(action)->advance(dt));
    }
  }

  static bool isDone(CCAction* action) {
    switch (kind(action)) {
      case ActionKind::Derived: return action->isDone();
      case ActionKind::RepeatForever: return false;
      case ActionKind::CallFunc:
      case ActionKind::CallFuncN:
      case ActionKind::CallFuncND:
      // These actions take no time, so they count as finished whenever asked, whether or not they
      // have run.
      case ActionKind::CallFuncO: return true;
      default: return static_cast<CCActionInterval*>(action)->reachedEnd();
    }
  }

  // Applies a progress value without touching elapsed time, which is why an ease can call it on
  // its inner action with a bent value. There is no default case, so a kind left out would
  // silently do nothing; compilers that check enum switches can point out the gap.
  static void update(CCAction* action, float time) {
    switch (kind(action)) {
      case ActionKind::Derived:
      case ActionKind::RepeatForever: return action->update(time);
      case ActionKind::Sequence: return as<CCSequence>(action)->CCSequence::update(time);
      case ActionKind::Spawn: return as<CCSpawn>(action)->CCSpawn::update(time);
      case ActionKind::Repeat: return as<CCRepeat>(action)->CCRepeat::update(time);
      // A delay has nothing to apply to its target; its time is counted by advance in step.
      case ActionKind::DelayTime: return;
      case ActionKind::RotateTo: return as<CCRotateTo>(action)->CCRotateTo::update(time);
      case ActionKind::RotateBy: return as<CCRotateBy>(action)->CCRotateBy::update(time);
      case ActionKind::MoveBy: return as<CCMoveBy>(action)->CCMoveBy::update(time);
      case ActionKind::MoveTo: return as<CCMoveTo>(action)->CCMoveTo::update(time);
      case ActionKind::ScaleTo: return as<CCScaleTo>(action)->CCScaleTo::update(time);
      case ActionKind::ScaleBy: return as<CCScaleBy>(action)->CCScaleBy::update(time);
      case ActionKind::FadeIn: return as<CCFadeIn>(action)->CCFadeIn::update(time);
      case ActionKind::FadeOut: return as<CCFadeOut>(action)->CCFadeOut::update(time);
      case ActionKind::FadeTo: return as<CCFadeTo>(action)->CCFadeTo::update(time);
      case ActionKind::TintTo: return as<CCTintTo>(action)->CCTintTo::update(time);
      case ActionKind::TintBy: return as<CCTintBy>(action)->CCTintBy::update(time);
      case ActionKind::EaseIn: return as<CCEaseIn>(action)->CCEaseIn::update(time);
      case ActionKind::EaseOut: return as<CCEaseOut>(action)->CCEaseOut::update(time);
      case ActionKind::EaseInOut: return as<CCEaseInOut>(action)->CCEaseInOut::update(time);
      case ActionKind::EaseSineIn: return as<CCEaseSineIn>(action)->CCEaseSineIn::update(time);
      case ActionKind::EaseSineOut: return as<CCEaseSineOut>(action)->CCEaseSineOut::update(time);
      case ActionKind::EaseSineInOut: return as<CCEaseSineInOut>(action)->CCEaseSineInOut::update(time);
      case ActionKind::EaseExponentialIn: return as<CCEaseExponentialIn>(action)->CCEaseExponentialIn::update(time);
      case ActionKind::EaseExponentialOut: return as<CCEaseExponentialOut>(action)->CCEaseExponentialOut::update(time);
      case ActionKind::EaseExponentialInOut:
        return as<CCEaseExponentialInOut>(action)->CCEaseExponentialInOut::update(time);
      case ActionKind::EaseBackIn: return as<CCEaseBackIn>(action)->CCEaseBackIn::update(time);
      case ActionKind::EaseBackOut: return as<CCEaseBackOut>(action)->CCEaseBackOut::update(time);
      case ActionKind::EaseBackInOut: return as<CCEaseBackInOut>(action)->CCEaseBackInOut::update(time);
      case ActionKind::EaseBounceIn: return as<CCEaseBounceIn>(action)->CCEaseBounceIn::update(time);
      case ActionKind::EaseBounceOut: return as<CCEaseBounceOut>(action)->CCEaseBounceOut::update(time);
      case ActionKind::EaseBounceInOut: return as<CCEaseBounceInOut>(action)->CCEaseBounceInOut::update(time);
      case ActionKind::EaseElasticIn: return as<CCEaseElasticIn>(action)->CCEaseElasticIn::update(time);
      case ActionKind::EaseElasticOut: return as<CCEaseElasticOut>(action)->CCEaseElasticOut::update(time);
      case ActionKind::EaseElasticInOut: return as<CCEaseElasticInOut>(action)->CCEaseElasticInOut::update(time);
      // The four callback kinds go straight to execute and drop the progress value. Nothing here
      // remembers an earlier run, so each update call fires the callback again.
      case ActionKind::CallFunc: return as<CCCallFunc>(action)->CCCallFunc::execute();
      case ActionKind::CallFuncN: return as<CCCallFuncN>(action)->CCCallFuncN::execute();
      case ActionKind::CallFuncND: return as<CCCallFuncND>(action)->CCCallFuncND::execute();
      case ActionKind::CallFuncO: return as<CCCallFuncO>(action)->CCCallFuncO::execute();
    }
  }

  // The node setters the actions call.
  static void setPosition(CCNode* node, const CCPoint& position) {
    // The qualified call is taken only for exact engine classes. For a game subclass of a node,
    // the virtual call below reaches its own setPosition; the four setters after this one follow
    // the same pattern.
    if (keepsNodeGeometry(node)) return node->CCNode::setPosition(position);
    node->setPosition(position);
  }
  static void setRotationX(CCNode* node, float rotation) {
    if (keepsNodeGeometry(node)) return node->CCNode::setRotationX(rotation);
    node->setRotationX(rotation);
  }
  static void setRotationY(CCNode* node, float rotation) {
    if (keepsNodeGeometry(node)) return node->CCNode::setRotationY(rotation);
    node->setRotationY(rotation);
  }
  static void setScaleX(CCNode* node, float scale) {
    if (keepsNodeGeometry(node)) return node->CCNode::setScaleX(scale);
    node->setScaleX(scale);
  }
  static void setScaleY(CCNode* node, float scale) {
    if (keepsNodeGeometry(node)) return node->CCNode::setScaleY(scale);
    node->setScaleY(scale);
  }
  // Opacity needs a finer split than geometry, because CCSprite and CCLayerColor have their own
  // setOpacity. Sending them to CCNode's version would skip that work, so each is called by its
  // own name, and any class not listed gets the virtual call.
  static void setOpacity(CCNode* node, GLubyte opacity) {
    switch (node->exactClass()) {
      case NodeClass::Node:
      case NodeClass::Layer:
      case NodeClass::Scene: return node->CCNode::setOpacity(opacity);
      case NodeClass::Sprite: return static_cast<CCSprite*>(node)->CCSprite::setOpacity(opacity);
      case NodeClass::LayerColor: return static_cast<CCLayerColor*>(node)->CCLayerColor::setOpacity(opacity);
      default: return node->setOpacity(opacity);
    }
  }

 private:
  // An unchecked downcast. It is valid only inside a case that has already matched T's kind, since
  // the kind is the sole proof of the object's class.
  template <class T>
  static T* as(CCAction* action) {
    return static_cast<T*>(action);
  }
  // Every engine class of NodeClass keeps CCNode's geometry setters.
  static bool keepsNodeGeometry(CCNode* node) {
    const NodeClass exact = node->exactClass();
    // Every value except Other is accepted, so a NodeClass value added later is accepted as well.
    // If its class overrides a position, rotation or scale setter, it must be excluded here, or
    // the actions would bypass that override.
    return exact != NodeClass::Other;
  }
  // Keeps the constructors' claim only for an object of exactly the claimed class.
  static void checkKind(CCAction* action);
};

}  // namespace engine
