// @file One clear condition of a school-map mission with the player's progress.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCBPartsCellSchoolMapMissionConditionDelegate;
struct SchoolMapMissionConditionData;

class CCBPartsCellSchoolMapMissionCondition : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCellSchoolMapMissionCondition* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCellSchoolMapMissionCondition() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the condition and its two progress numbers; a null condition empties the labels.
  void setConditionData(const SchoolMapMissionConditionData* condition, int progress, int progress2);
  const SchoolMapMissionConditionData* getCondition() const { return m_condition; }
  int getProgress() const { return m_progress; }
  int getProgress2() const { return m_progress2; }
  void setDelegate(CCBPartsCellSchoolMapMissionConditionDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCellSchoolMapMissionConditionDelegate* getDelegate() const { return m_delegate; }

  CCLabelTTF* getLabelType() const { return m_labelType.get(); }
  CCLabelTTF* getLabelCondition() const { return m_labelCondition.get(); }
  CCLabelTTF* getLabelProgress() const { return m_labelProgress.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelType;
  engine::RetainPtr<CCLabelTTF> m_labelCondition;
  engine::RetainPtr<CCLabelTTF> m_labelProgress;
  const SchoolMapMissionConditionData* m_condition { nullptr };  // not owned
  int m_progress { 0 };
  int m_progress2 { 0 };
  CCBPartsCellSchoolMapMissionConditionDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCellSchoolMapMissionConditionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionConditionBuilderLoader, CCBPartsCellSchoolMapMissionCondition, CCNodeLoader> {};
