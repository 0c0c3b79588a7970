// @file One cut-in of the guild-battle combo scene: an attacker's thumbnail, name and combo number.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsGvgBattleComboNum;
class CCBPartsThumb;
class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGvgBattleComboCutin.ccbi": "ccbPartsGvgBattleComboNum_", "ccbLabelName_" and
// "ccbPartsThumb_"; it registers the loaders of its number and thumbnail parts.
class CCBPartsGvgBattleComboCutin : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleComboCutin";

  static CCBPartsGvgBattleComboCutin* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Runs "Default Timeline" and shows the number.
  void playComobCutinAnimation(int number);
  void setName(const char* name);
  void setThumb(int cardId, int limitBreakCount);

  CCBPartsGvgBattleComboNum* getComboNum() const { return m_comboNum.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsGvgBattleComboNum> m_comboNum;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
};

class CCBPartsGvgBattleComboCutinBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleComboCutinBuilderLoader,
                                                   CCBPartsGvgBattleComboCutin, CCNodeLoader> {};
