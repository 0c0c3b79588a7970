// @file The cooperation-skill cell: a skill's name and effect, marked for a super cooperation.
#pragma once

#include "Classes/Work/PvpWork/EPvpCooperationSkillType.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;
class CCScale9Sprite;

// Read from "CCBPartsCellPvpDeckCooperationSkill.ccbi". The cell grows with its two texts: the
// name on top, the effect below it, the background behind both.
class CCBPartsCellPvpDeckCooperationSkill : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellPvpDeckCooperationSkill";
  static constexpr size_t kNameBytes = 255;
  static constexpr size_t kEffectBytes = 127;
  static constexpr float kMargin = 6.0f;
  static constexpr ccColor3B kSuperCooperationColor { 240, 47, 84 };

  static CCBPartsCellPvpDeckCooperationSkill* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsCellPvpDeckCooperationSkill* createFromCCB();

  ~CCBPartsCellPvpDeckCooperationSkill() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the name (at most 255 bytes) and the effect (127); a super cooperation also shows its
  // mark and a red name. Answers the laid-out size, which becomes the cell's content size.
  CCSize setSkill(const char* name, const char* effect, PvpCommon::ePvpCooperationSkillType type);
  // The cell's size, which the background takes as its preferred size.
  void setContentSize(const CCSize& size) override;

  CCLabelTTF* getSkillName() const { return m_skillName.get(); }
  CCLabelTTF* getSkillEffect() const { return m_skillEffect.get(); }
  CCNode* getSuperCooperationNode() const { return m_superCooperation.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_skillName;
  engine::RetainPtr<CCLabelTTF> m_skillEffect;
  engine::RetainPtr<CCNode> m_superCooperation;
  engine::RetainPtr<CCScale9Sprite> m_background;
};

class CCBPartsCellPvpDeckCooperationSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellPvpDeckCooperationSkillBuilderLoader,
                                                   CCBPartsCellPvpDeckCooperationSkill, CCNodeLoader> {};
