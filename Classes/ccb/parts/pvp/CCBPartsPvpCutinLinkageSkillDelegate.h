// @file What the cooperation cut-in reports to the replay scene.
#pragma once

class CCBPartsPvpCutinLinkageSkillDelegate {
 public:
  virtual ~CCBPartsPvpCutinLinkageSkillDelegate() = default;
  // A timeline of the cut-in ended; `enemy` is the side of the last cut-in.
  virtual void endAnimationLinkage(bool enemy) = 0;
};
