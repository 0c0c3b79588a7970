// @file One serial-code campaign of the list: its name on a button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a cell that ties a campaign id to a button. The layout supplies the label and button,
// setData supplies the id and name, and setDelegate supplies the receiver of taps. The last two
// are independent and may be called in either order, as long as both come before the first tap.
class CCBPartsButtonSoundTap;
class CCBPartsCellSerialCodeDelegate;
class CCLabelTTF;

// Loaded from the layout "CCBPartsCellSerialCode" (`createFromCCB`), which holds the name label
// "ccbLabelName" and the button "ccbControlButton" ("pressedCampaign:").
class CCBPartsCellSerialCode : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsCellSerialCode";

  static CCBPartsCellSerialCode* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellSerialCode* createFromCCB();
  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The name is used for display only; the id is what a tap reports.
  void setData(int couponCampaignId, const char* name);
  void setDelegate(CCBPartsCellSerialCodeDelegate* delegate) { m_delegate = delegate; }
  void pressedCampaign(CCObject* sender, CCControlEvent event);

  int getCampaignId() const { return m_campaignId; }
  CCLabelTTF* getNameLabel() const { return ccbLabelName.get(); }
  CCBPartsButtonSoundTap* getButton() const { return ccbControlButton.get(); }

 private:
  // Stays 0 until setData is called, and a tap before that would report 0.
  int m_campaignId { 0 };
  // A plain pointer that the cell does not retain, so the delegate has to outlive the cell or be
  // reset to null first.
  CCBPartsCellSerialCodeDelegate* m_delegate { nullptr };
  // Both nodes are null until the layout binds them by these same names.
  engine::RetainPtr<CCLabelTTF> ccbLabelName;
  engine::RetainPtr<CCBPartsButtonSoundTap> ccbControlButton;
};

class CCBPartsCellSerialCodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSerialCodeBuilderLoader, CCBPartsCellSerialCode,
                                                   CCNodeLoader> {};
