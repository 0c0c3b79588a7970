// @file The closing of a super-cooperation: the skill's name, with its sound.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsSCSkillColoredPart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelBMFont.h"

class CCBPartsSCSkillStepDelegate;

class CCBPartsSCSkillName : public CCBPartsSCSkillColoredPart {
 public:
  static constexpr const char* kLayout = "CCBPartsSCSkillName";

  static CCBPartsSCSkillName* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSCSkillName* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Plays "se_super_cooperation_skill_battle_skillname.mp3".
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  // The skill's name; the label stays as laid out without a skill row.
  void playSCSkillNameAnimation(int superCooperationSkillId);
  void setDelegate(CCBPartsSCSkillStepDelegate* delegate) { m_delegate = delegate; }
  CCLabelBMFont* getNameLabel() const { return m_name.get(); }

 private:
  CCBPartsSCSkillStepDelegate* m_delegate{ nullptr };
  engine::RetainPtr<CCLabelBMFont> m_name;
};

class CCBPartsSCSkillNameBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSCSkillNameBuilderLoader, CCBPartsSCSkillName,
                                                   CCNodeLoader> {};
