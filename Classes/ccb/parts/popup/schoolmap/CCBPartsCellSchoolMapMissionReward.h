// @file The rewards of a school-map mission, one line each.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCBPartsCellSchoolMapMissionDetailDelegate;
struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionReward : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCellSchoolMapMissionReward* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCellSchoolMapMissionReward() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the record's lines; a null record empties the label.
  void setMissionData(const SchoolMapMissionData* mission);
  const SchoolMapMissionData* getMission() const { return m_mission; }
  void setDelegate(CCBPartsCellSchoolMapMissionDetailDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCellSchoolMapMissionDetailDelegate* getDelegate() const { return m_delegate; }

  CCLabelTTF* getLabelReward() const { return m_labelReward.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelReward;
  const SchoolMapMissionData* m_mission { nullptr };  // not owned
  CCBPartsCellSchoolMapMissionDetailDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCellSchoolMapMissionRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionRewardBuilderLoader, CCBPartsCellSchoolMapMissionReward, CCNodeLoader> {};
