// @file The missions a school-map mission makes appear, one line each.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;
class CCBPartsCellSchoolMapMissionDetailDelegate;
struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionAppearance : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCellSchoolMapMissionAppearance* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCellSchoolMapMissionAppearance() override;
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

  CCLabelTTF* getLabelAppearance() const { return m_labelAppearance.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelAppearance;
  const SchoolMapMissionData* m_mission { nullptr };  // not owned
  CCBPartsCellSchoolMapMissionDetailDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCellSchoolMapMissionAppearanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionAppearanceBuilderLoader, CCBPartsCellSchoolMapMissionAppearance, CCNodeLoader> {};
