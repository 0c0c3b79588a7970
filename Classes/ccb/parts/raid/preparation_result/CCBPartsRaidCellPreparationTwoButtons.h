// @file The raid preparation's navigation row: back to the raid quest (or its select) and to the
// appeared-boss list, with the NEW mark for a boss not attacked yet (the rescue raid's scenes
// with the reverse flag).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsRaidCellPreparationTwoButtonsDelegate;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;

class CCBPartsRaidCellPreparationTwoButtons : public CCNode,
                                              public CCBSelectorResolver,
                                              public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellPreparationTwoButtons";
  static constexpr const char* kReverseLayoutName = "CCBPartsRaidReverseCellPreparationTwoButtons";

  static CCBPartsRaidCellPreparationTwoButtons* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellPreparationTwoButtons* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Both buttons take touches before the scroll list.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void pressedButtonQuest(CCObject* sender, CCControlEvent event);
  void pressedButtonRaidBoss(CCObject* sender, CCControlEvent event);

  // Not retained.
  void setDelegate(CCBPartsRaidCellPreparationTwoButtonsDelegate* delegate) { m_delegate = delegate; }
  void setReverse(bool reverse) { m_reverse = reverse; }
  void setNewSpriteVisible(bool visible);
  // The NEW sprite takes the database image.
  void setNewSpriteImage(const char* path);
  void setLeftButtonVisible(bool visible);
  void setRightButtonVisible(bool visible);
  void setLeftButtonEnable(bool enabled);
  void setRightButtonEnable(bool enabled);
  // The plain label and, when the layout has one, the bitmap-font label.
  void setLeftButtonNecessaryPointLabel(const char* text);
  void setRightButtonNecessaryPointLabel(const char* text);

  bool isReverse() const { return m_reverse; }
  CCBPartsRaidCellPreparationTwoButtonsDelegate* getDelegate() const { return m_delegate; }
  CCControlButton* getLeftButton() const { return ccbButtonLeft_.get(); }
  CCControlButton* getRightButton() const { return ccbButtonRight_.get(); }
  CCNode* getLeftNode() const { return ccbNodeLeft_.get(); }
  CCNode* getRightNode() const { return ccbNodeRight_.get(); }
  CCLabelTTF* getLeftLabel() const { return ccbLabelLeft_.get(); }
  CCLabelBMFont* getLeftBMLabel() const { return ccbLabelBMLeft_.get(); }
  CCSprite* getNewSprite() const { return ccbSpriteNew_.get(); }

 private:
  CCBPartsRaidCellPreparationTwoButtonsDelegate* m_delegate { nullptr };
  bool m_reverse { false };
  engine::RetainPtr<CCNode> ccbNodeLeft_;
  engine::RetainPtr<CCControlButton> ccbButtonLeft_;
  engine::RetainPtr<CCLabelBMFont> ccbLabelBMLeft_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLeft_;
  engine::RetainPtr<CCNode> ccbNodeRight_;
  engine::RetainPtr<CCControlButton> ccbButtonRight_;
  engine::RetainPtr<CCLabelBMFont> ccbLabelBMRight_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRight_;
  engine::RetainPtr<CCSprite> ccbSpriteNew_;
};

class CCBPartsRaidCellPreparationTwoButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellPreparationTwoButtonsBuilderLoader,
                                                   CCBPartsRaidCellPreparationTwoButtons, CCNodeLoader> {};
