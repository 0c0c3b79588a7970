// @file The interface that turns a layout's callback names into member functions.
#pragma once

#include "engine/base/CCObject.h"
#include "engine/ui/CCControlTypes.h"

// Implemented by owners and document roots. Each call answers the member function for a
// name of the layout (names end in ":"), or null when the name is not the target's.
class CCBSelectorResolver {
 public:
  virtual ~CCBSelectorResolver() = default;

  // Menu items' `block` callbacks.
  virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) = 0;
  // Controls' `ccControl` callbacks.
  virtual SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) = 0;
  // Timeline callback keyframes; the function gets the document root as its argument.
  virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) {
    (void)target;
    (void)selectorName;
    return nullptr;
  }
};
