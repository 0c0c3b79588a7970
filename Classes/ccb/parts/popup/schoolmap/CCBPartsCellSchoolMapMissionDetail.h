// @file A school-map mission's title and time limit; a tap asks for the mission's details.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionTap.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCSprite;
class CCBPartsCellSchoolMapMissionDetailDelegate;
struct SchoolMapMissionData;

// Read from "CCBPartsCellSchoolMapMissionDetail" with "ccbNodeLimitTime", "ccbLabelMissionTitle",
// "ccbLabelLimitTime", "ccbControlButton" (selector "pressedDetail:") and "ccbSpriteLine".
class CCBPartsCellSchoolMapMissionDetail : public CCBPartsCellSchoolMapMissionTap {
 public:
  static CCBPartsCellSchoolMapMissionDetail* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCellSchoolMapMissionDetail() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the mission's name; the limit and its line only for a mission with a time limit.
  void setMissionData(const SchoolMapMissionData* mission);
  const SchoolMapMissionData* getMission() const { return m_mission; }
  void setDelegate(CCBPartsCellSchoolMapMissionDetailDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCellSchoolMapMissionDetailDelegate* getDelegate() const { return m_delegate; }
  void pressedDetail(CCObject* sender, CCControlEvent event);

  CCNode* getNodeLimitTime() const { return m_nodeLimitTime.get(); }
  CCLabelTTF* getLabelMissionTitle() const { return m_labelMissionTitle.get(); }
  CCLabelTTF* getLabelLimitTime() const { return m_labelLimitTime.get(); }
  CCSprite* getSpriteLine() const { return m_spriteLine.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeLimitTime;
  engine::RetainPtr<CCLabelTTF> m_labelMissionTitle;
  engine::RetainPtr<CCLabelTTF> m_labelLimitTime;
  engine::RetainPtr<CCSprite> m_spriteLine;
  const SchoolMapMissionData* m_mission { nullptr };  // not owned
  CCBPartsCellSchoolMapMissionDetailDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCellSchoolMapMissionDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionDetailBuilderLoader, CCBPartsCellSchoolMapMissionDetail, CCNodeLoader> {};
