// @file What the opening, the cut-ins and the name part of a super-cooperation report to their frame.
#pragma once

class CCBPartsSCSkillCutin;
class CCBPartsSCSkillInvocate;
class CCBPartsSCSkillName;

class CCBPartsSCSkillStepDelegate {
 public:
  virtual ~CCBPartsSCSkillStepDelegate() = default;
  virtual void endSCSkillInvocateAnimation(CCBPartsSCSkillInvocate* part) = 0;
  virtual void endAllCutinAnimation(CCBPartsSCSkillCutin* part) = 0;
  virtual void endSCSkillNameAnimation(CCBPartsSCSkillName* part) = 0;
};
