// @file The raid result's row of the player's raid points with the buttons to the appeared-boss
// list and to the raid quest (the rescue raid's scenes with the reverse flag).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidCellRaidPoint;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsRaidCellResultTwoButtons : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellResultTwoButtons";

  static CCBPartsRaidCellResultTwoButtons* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellResultTwoButtons* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the tap-sound button and the raid-point marks.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Both buttons take touches before the scroll list that holds the part.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // To 14506 with the reverse flag, else 14006.
  void pressedButtonRaidBoss(CCObject* sender, CCControlEvent event);
  // To the quest (14505 / 14005) when a raid quest is selected, else to the quest select (14504 / 14004).
  void pressedButtonQuest(CCObject* sender, CCControlEvent event);

  void setRaidPoint(int points);
  void setNewSpriteVisible(bool visible);
  // The NEW sprite takes the database image.
  void setNewSpriteImage(const char* path);
  void setLeftButtonNecessaryPointLabel(const char* text);
  void setRightButtonNecessaryPointLabel(const char* text);
  void setLeftButtonEnable(bool enabled);
  void setRightButtonEnable(bool enabled);
  void setLeftButtonVisible(bool visible);
  void setRightButtonVisible(bool visible);
  void setReverse(bool reverse) { m_reverse = reverse; }

  bool isReverse() const { return m_reverse; }
  CCControlButton* getLeftButton() const { return ccbButtonLeft_.get(); }
  CCControlButton* getRightButton() const { return ccbButtonRight_.get(); }
  CCLabelTTF* getLeftLabel() const { return ccbLabelLeft_.get(); }
  CCLabelTTF* getRightLabel() const { return ccbLabelRight_.get(); }
  CCNode* getLeftNode() const { return ccbNodeLeft_.get(); }
  CCNode* getRightNode() const { return ccbNodeRight_.get(); }
  CCSprite* getNewSprite() const { return ccbSpriteNew_.get(); }
  CCBPartsRaidCellRaidPoint* getRaidPoint() const { return ccbRaidPoint_.get(); }

 private:
  bool m_reverse { false };
  engine::RetainPtr<CCNode> ccbNodeLeft_;
  engine::RetainPtr<CCControlButton> ccbButtonLeft_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLeft_;
  engine::RetainPtr<CCNode> ccbNodeRight_;
  engine::RetainPtr<CCControlButton> ccbButtonRight_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRight_;
  engine::RetainPtr<CCSprite> ccbSpriteNew_;
  engine::RetainPtr<CCBPartsRaidCellRaidPoint> ccbRaidPoint_;
};

class CCBPartsRaidCellResultTwoButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellResultTwoButtonsBuilderLoader,
                                                   CCBPartsRaidCellResultTwoButtons, CCNodeLoader> {};
