// @file One event banner of the raid preparation screen: the enabled banner of installation type
// 2 with the smallest priority; a tap runs the banner's action.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidCellBannerButtonDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsRaidCellBannerButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellBannerButton";
  static constexpr int kInstallationType = 2;

  static CCBPartsRaidCellBannerButton* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellBannerButton* createFromCCB();
  bool init() override { return CCNode::init(); }
  // Registers the tap-sound button's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The button takes touches before the scroll list that holds the cell.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The banner of the smallest priority (the first of equal ones): its image on the button's
  // three states, its comment on the label and its id as the button's tag. Without an enabled
  // banner nothing changes.
  void setBanner();
  // Stretchable sprites of the database image for the normal, highlighted and disabled states.
  void setImage(const char* path);
  void setButtonText(const char* text);
  void setButtonEnable(bool enabled);
  // Not retained.
  void setDelegate(CCBPartsRaidCellBannerButtonDelegate* delegate) { m_delegate = delegate; }
  // Runs the action of the banner of the button's tag, then tells the delegate.
  void buttonClicked(CCObject* sender, CCControlEvent event);

  CCControlButton* getButton() const { return ccbBtnBanner_.get(); }
  CCLabelTTF* getLabel() const { return ccbLabel_.get(); }

 private:
  CCBPartsRaidCellBannerButtonDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCControlButton> ccbBtnBanner_;
  engine::RetainPtr<CCLabelTTF> ccbLabel_;
};

class CCBPartsRaidCellBannerButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellBannerButtonBuilderLoader,
                                                   CCBPartsRaidCellBannerButton, CCNodeLoader> {};
