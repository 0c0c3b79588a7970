// @file The node collector of the home screen tests' fixture.
#pragma once

#include "engine/base/CCArray.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCNode.h"

namespace hometest {

namespace detail {

template <class T>
void collectInto(CCNode* node, std::vector<T*>& found) {
  if (!node) return;
  if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
  if (!node->getChildren()) return;
  for (CCObject* child : *node->getChildren()) collectInto(dynamic_cast<CCNode*>(child), found);
}

}  // namespace detail

template <class T>
std::vector<T*> HomeTest::collect(CCNode* node) {
  std::vector<T*> found;
  detail::collectInto(node, found);
  return found;
}

}  // namespace hometest
