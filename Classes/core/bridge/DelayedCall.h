// @file A function run once after a delay, on the director's scheduler or bound to a node.
#pragma once

#include <functional>

#include "engine/base/CCObject.h"

class CCNode;

class DelayedCall : public CCObject {
 public:
  // Runs `function` once `seconds` of scheduler time have passed.
  static void after(float seconds, std::function<void()> function);
  // The same as an action of `node`: it is dropped when the node is cleaned up first.
  static void afterOn(CCNode* node, float seconds, std::function<void()> function);

  void fire(float dt);
  void fireNow();

 private:
  explicit DelayedCall(std::function<void()> function) : m_function(std::move(function)) {}

  std::function<void()> m_function;
};
