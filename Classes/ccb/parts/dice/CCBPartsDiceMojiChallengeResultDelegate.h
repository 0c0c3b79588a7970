// @file What the challenge result banner tells the board screen.
#pragma once

class CCBPartsDiceMojiChallengeResultDelegate {
 public:
  virtual ~CCBPartsDiceMojiChallengeResultDelegate() = default;
  // The result's out timeline has ended; `success` is the result last shown.
  virtual void endHideAnim(bool /*success*/) {}
};
