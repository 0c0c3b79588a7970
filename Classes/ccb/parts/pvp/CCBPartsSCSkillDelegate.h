// @file What the super-cooperation presentation reports to the replay scene.
#pragma once

class CCBPartsSCSkill;

class CCBPartsSCSkillDelegate {
 public:
  virtual ~CCBPartsSCSkillDelegate() = default;
  // The whole presentation is over.
  virtual void endSCSkillAnimation(CCBPartsSCSkill* part) = 0;
};
