// @file The opening of a super-cooperation: the group banner, with its start sound.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsSCSkillColoredPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCSprite.h"

// Declares the opening banner and the loader that creates it from a layout; it binds two sprites,
// fills them for a group and reports its end through a delegate set from outside.
class CCBPartsSCSkillStepDelegate;

class CCBPartsSCSkillInvocate : public CCBPartsSCSkillColoredPart {
 public:
  static constexpr const char* kLayout = "CCBPartsSCSkillInvocate";

  static CCBPartsSCSkillInvocate* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSCSkillInvocate* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Plays "se_super_cooperation_skill_battle_start.mp3".
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Both sprites show "pvp_text_renkei_group_<group>.png".
  void playSCSkillInvocateAnimation(int group);
  void setDelegate(CCBPartsSCSkillStepDelegate* delegate) { m_delegate = delegate; }
  CCSprite* getDispNo() const { return m_dispNo.get(); }

 private:
  // A plain pointer that does not keep the delegate alive; reset it to null before the delegate
  // goes away, or a timeline ending later would call into a dead object.
  CCBPartsSCSkillStepDelegate* m_delegate{ nullptr };
  // Null until the layout has assigned its member variables.
  engine::RetainPtr<CCSprite> m_dispNo;
  engine::RetainPtr<CCSprite> m_dispNoEffect;
};

class CCBPartsSCSkillInvocateBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSCSkillInvocateBuilderLoader, CCBPartsSCSkillInvocate,
                                                   CCNodeLoader> {};
