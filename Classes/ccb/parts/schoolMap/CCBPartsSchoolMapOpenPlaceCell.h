// @file A newly opened place in the list the map shows: its area's name on a fitted background and its own name.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsSchoolMapOpenPlaceCellDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsSchoolMapOpenPlaceCell.ccbi" with the members "ccbSpriteAreaBg_",
// "ccbLabelAreaName_", "ccbLabelPlaceName_", "ccbButton_" and the selector "pressedButton:".
class CCBPartsSchoolMapOpenPlaceCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapOpenPlaceCell";
  static constexpr float kMargin = 8.0f;

  static CCBPartsSchoolMapOpenPlaceCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapOpenPlaceCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsSchoolMapOpenPlaceCellDelegate* delegate) { m_delegate = delegate; }
  // The place's name and its area's (MArea row of the place's area; none: empty).
  void setPlace(const Data::SchoolMapPlaceData& place);
  void pressedButton(CCObject* sender, CCControlEvent event);

  CCNode* getAreaBg() const { return m_areaBg.get(); }
  CCLabelTTF* getAreaLabel() const { return m_areaName.get(); }
  CCLabelTTF* getPlaceLabel() const { return m_placeName.get(); }
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  CCBPartsSchoolMapOpenPlaceCellDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_areaBg;
  engine::RetainPtr<CCLabelTTF> m_areaName;
  engine::RetainPtr<CCLabelTTF> m_placeName;
  engine::RetainPtr<CCControlButton> m_button;
  int m_areaId { 0 };
  int m_placeId { 0 };
};

class CCBPartsSchoolMapOpenPlaceCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapOpenPlaceCellBuilderLoader, CCBPartsSchoolMapOpenPlaceCell,
                                                   CCNodeLoader> {};
