// @file What the challenge banner tells the board screen.
#pragma once

class CCBPartsDiceMojiChallengeDelegate {
 public:
  virtual ~CCBPartsDiceMojiChallengeDelegate() = default;
  // The in timeline reached its callback; `dice` true for a dice challenge, false for a branch.
  virtual void showDiceChallengeCallback(bool dice) = 0;
  // "challenge_out" ended.
  virtual void hideDiceChallengeCallback(bool dice) = 0;
  // The cancel button was pressed.
  virtual void cancelDiceChallengeCallback() = 0;
};
