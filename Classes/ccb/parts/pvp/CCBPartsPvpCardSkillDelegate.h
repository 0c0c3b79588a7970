// @file What the skill plate reports to a raid scene.
#pragma once

class CCBPartsPvpCardSkillDelegate {
 public:
  virtual ~CCBPartsPvpCardSkillDelegate() = default;
  virtual void endSkillAnimation() {}
};
