// @file What a super-cooperation cut-in line reports to its cut-in.
#pragma once

class CCBPartsSCSkillEffect;

class CCBPartsSCSkillEffectDelegate {
 public:
  virtual ~CCBPartsSCSkillEffectDelegate() = default;
  // The line's "out" timeline ended.
  virtual void endEffect(CCBPartsSCSkillEffect* effect) = 0;
  // Whether the voice of the line numbered so has ended.
  virtual bool voiceEndedQuery(int number) = 0;
};
