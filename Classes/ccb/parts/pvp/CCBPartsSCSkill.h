// @file The frame of a super-cooperation presentation: the opening with the group banner, the
// character cut-ins and the skill's name, one after another, then the end to the scene.
#pragma once

#include <vector>

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillStepDelegate.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsSCSkillDelegate;

class CCBPartsSCSkill : public CCBPartsPvpTimelinePart, public CCBPartsSCSkillStepDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSCSkill";

  static CCBPartsSCSkill* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSCSkill* createFromCCB();

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // "ccbCallbackInvocateIn:" starts the opening.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  // Purges the engine's cached data, unused textures and unused sprite frames.
  void onExit() override;

  // Stores the values and runs "InvocateEnemy" or "InvocatePlayer".
  void playSCSkillAnimation(int group, int superCooperationSkillId, bool enemy,
                            const std::vector<MSuperCooperationSkillSerif>& rows);
  void ccbCallbackInvocateIn(CCNode* sender = nullptr);

  void endSCSkillInvocateAnimation(CCBPartsSCSkillInvocate* part) override;
  void endAllCutinAnimation(CCBPartsSCSkillCutin* part) override;
  void endSCSkillNameAnimation(CCBPartsSCSkillName* part) override;

  CCNode* getNameNode() const { return m_nameNode.get(); }
  CCNode* getCutinNode() const { return m_cutinNode.get(); }

  // Written by the scene; not retained.
  CCBPartsSCSkillDelegate* delegate{ nullptr };

 private:
  int m_group{ 0 };
  int m_skillId{ 0 };
  bool m_enemy{ false };
  std::vector<MSuperCooperationSkillSerif> m_rows;
  engine::RetainPtr<CCNode> m_nameNode;
  engine::RetainPtr<CCNode> m_cutinNode;
};

class CCBPartsSCSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSCSkillBuilderLoader, CCBPartsSCSkill, CCNodeLoader> {};
