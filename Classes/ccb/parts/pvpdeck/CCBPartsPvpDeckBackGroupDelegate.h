// @file What the back group strip tells its owner: one of its tiles was tapped.
#pragma once

class CCBPartsPvpDeckBackGroupDelegate {
 public:
  virtual ~CCBPartsPvpDeckBackGroupDelegate() = default;
  virtual void onSingleTapFromBackGroup() {}
};
