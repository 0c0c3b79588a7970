// @file One grade of the guild-battle grade entry: the grade's picture, its rewards button and the
// select button whose look and label follow the entry's state.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgGradeRows.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGvgGradeCellDelegate;
class CCControlButton;
class CCLabelBMFont;
class CCNode;
class CCScale9Sprite;
class CCSprite;

// Read from "CCBPartsGvgGradeCell.ccbi".
class CCBPartsGvgGradeCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgGradeCell";
  static constexpr int kTag = 1209;
  static constexpr int kWebKindReward = 385;
  static constexpr int kRewardPopupTag = 9988;
  static constexpr int kRewardPopupSizeType = 3;
  static constexpr const char* kRewardTitle = "ヘルプ";
  static constexpr const char* kGreyImage = "ui_common_btn_nomal_desable.png";
  static constexpr const char* kRewardImage = "ui_common_btn_nomal_blue.png";
  static constexpr const char* kRewardHoverImage = "ui_common_btn_nomal_blue_hover.png";
  static constexpr float kRewardWidth = 103.0f;
  static constexpr float kRewardHeight = 33.0f;

  static CCBPartsGvgGradeCell* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsGvgGradeCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Preloads the reward button's faces and follows its highlight every frame.
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void update(float dt) override;

  // The background "event_%d_gvg_%d_class.png" of the event and grade; keeps the grade id.
  void setGrade(int eventId, int gradeId);
  void setSelectBtnType(GvgGradeRows::eSelectBtnType type);
  // The grey look of a player who may not enter; the button still reacts.
  void setGreyButton();
  void setDelegate(CCBPartsGvgGradeCellDelegate* delegate) { m_delegate = delegate; }

  void entryBtnClicked(CCObject* sender, CCControlEvent event);
  // The grade's rewards page in a web-view popup.
  void rewardBtnClicked(CCObject* sender, CCControlEvent event);
  // The address of the grade's rewards page: the page of its web kind with the grade id appended.
  std::string rewardPageUrl() const;

  int getGradeId() const { return m_gradeId; }
  CCSprite* getBackground() const { return m_background.get(); }
  CCControlButton* getSelectButton() const { return m_selectButton.get(); }
  CCLabelBMFont* getSelectLabel() const { return m_selectLabel.get(); }
  CCNode* getEnteredLabel() const { return m_enteredLabel.get(); }
  CCControlButton* getRewardButton() const { return m_rewardButton.get(); }
  CCScale9Sprite* getRewardFace() const { return m_rewardFace.get(); }

 private:
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCControlButton> m_rewardButton;
  engine::RetainPtr<CCScale9Sprite> m_rewardFace;
  engine::RetainPtr<CCLabelBMFont> m_selectLabel;
  engine::RetainPtr<CCControlButton> m_selectButton;
  engine::RetainPtr<CCNode> m_enteredLabel;
  CCBPartsGvgGradeCellDelegate* m_delegate { nullptr };
  int m_gradeId { 0 };
  bool m_rewardHighlighted { false };
};

class CCBPartsGvgGradeCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgGradeCellBuilderLoader, CCBPartsGvgGradeCell,
                                                   CCNodeLoader> {};
