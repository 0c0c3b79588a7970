// @file One clear condition of a school-map mission with the player's progress in percent.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionTap.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCSprite;
class CCBPartsCellSchoolMapMissionConditionDelegate;
struct SchoolMapMissionConditionData;

// Read from "CCBPartsCellSchoolMapMissionCondition" with "ccbLabelCondition",
// "ccbLabelProgressMax", "ccbControlButton" (selector "pressedCondition:"), "ccbSpriteArrow" and
// "ccbNodeText".
class CCBPartsCellSchoolMapMissionCondition : public CCBPartsCellSchoolMapMissionTap {
 public:
  static CCBPartsCellSchoolMapMissionCondition* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCellSchoolMapMissionCondition() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the condition text with its values filled in and the percent reached; a finished
  // condition (100) no longer taps, an open one shows its arrow. A null condition empties the
  // labels.
  void setConditionData(const SchoolMapMissionConditionData* condition, int percent, bool disabled);
  const SchoolMapMissionConditionData* getCondition() const { return m_condition; }
  bool isTappable() const { return m_tappable; }
  void setDelegate(CCBPartsCellSchoolMapMissionConditionDelegate* delegate) { m_delegate = delegate; }
  CCBPartsCellSchoolMapMissionConditionDelegate* getDelegate() const { return m_delegate; }
  void pressedCondition(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getLabelCondition() const { return m_labelCondition.get(); }
  CCLabelTTF* getLabelProgressMax() const { return m_labelProgressMax.get(); }
  CCSprite* getSpriteArrow() const { return m_spriteArrow.get(); }
  CCNode* getNodeText() const { return m_nodeText.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelCondition;
  engine::RetainPtr<CCLabelTTF> m_labelProgressMax;
  engine::RetainPtr<CCSprite> m_spriteArrow;
  engine::RetainPtr<CCNode> m_nodeText;
  const SchoolMapMissionConditionData* m_condition { nullptr };  // not owned
  bool m_tappable { true };
  CCBPartsCellSchoolMapMissionConditionDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsCellSchoolMapMissionConditionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionConditionBuilderLoader, CCBPartsCellSchoolMapMissionCondition, CCNodeLoader> {};
