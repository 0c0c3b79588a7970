// @file What the start and goal banner reports when its timeline ends.
#pragma once

class CCBPartsDiceMojiDelegate {
 public:
  virtual ~CCBPartsDiceMojiDelegate() = default;
  virtual void onStartAnimEndCallback() = 0;
  virtual void onGoalAnimEndCallback() = 0;
};
