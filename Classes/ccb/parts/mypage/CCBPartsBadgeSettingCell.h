// @file One row of the badge setting: the badge's image and its set or remove button.
#pragma once

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a list row that shows one badge with a button to set or remove it. The layout fills the
// retained node pointers, the owner supplies the badge and a delegate, and a press goes from the
// button through pressedBadgeSetting to that delegate. The nodes are bound during loading, so
// setBadgeData belongs after it; an unbound label or button is passed over.
class CCBPartsBadgeSettingCellDelegate;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsBadgeSettingCell" (`createFromCCB`). The current badge's row
// says "解除する"; the others "設定する".
class CCBPartsBadgeSettingCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsBadgeSettingCell";
  // Background while the row's badge is the current one; kButtonImage serves the other rows.
  static constexpr const char* kSelectedButtonImage = "ui_common_btn_s_005.png";
  static constexpr const char* kButtonImage = "ui_common_btn_s_001.png";

  static CCBPartsBadgeSettingCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsBadgeSettingCell* createFromCCB();
  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setBadgeData(const Work::MyUserWork::MyUserDataBadge& badge, bool selected);
  // Not owned and not cleared by the row: the delegate must outlive it or be reset to null.
  void setDelegate(CCBPartsBadgeSettingCellDelegate* delegate) { m_delegate = delegate; }
  void pressedBadgeSetting(CCObject* sender, CCControlEvent event);

  // Refers to the row's own copy, which the next setBadgeData overwrites.
  const Work::MyUserWork::MyUserDataBadge& getBadge() const { return m_badge; }
  CCLabelTTF* getSubText() const { return ccbPartsSubText.get(); }
  CCControlButton* getButton() const { return ccbPartsBadgeButton.get(); }
  CCLabelBMFont* getButtonText() const { return ccbPartsBadgeButtonText.get(); }

 private:
  // Kept whole, though a press sends only its badge id.
  Work::MyUserWork::MyUserDataBadge m_badge;
  CCBPartsBadgeSettingCellDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> ccbPartsBadgeImage;
  engine::RetainPtr<CCLabelTTF> ccbPartsSubText;
  engine::RetainPtr<CCControlButton> ccbPartsBadgeButton;
  engine::RetainPtr<CCLabelBMFont> ccbPartsBadgeButtonText;
};

// Built on CCNodeLoader because the row is a plain CCNode.
class CCBPartsBadgeSettingCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsBadgeSettingCellBuilderLoader, CCBPartsBadgeSettingCell,
                                                   CCNodeLoader> {};
