// @file What the fever count-down tells its owner.
#pragma once

class CCBPartsDiceFeverTimeDelegate {
 public:
  virtual ~CCBPartsDiceFeverTimeDelegate() = default;
  // The fever's end time has passed.
  virtual void endDiceFeverTime() = 0;
};
