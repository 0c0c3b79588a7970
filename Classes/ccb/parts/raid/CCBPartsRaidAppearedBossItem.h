// @file One row of the appeared-boss list: the boss's picture, finder, name, level, HP and a
// live countdown to its escape, with the button that launches an attack on it.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/TRaidBossItem.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGaugeBarSprite;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsRaidAppearedBossItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidAppearedBossItem";
  static constexpr const char* kReverseLayoutName = "CCBPartsRaidReverseAppearedBossItem";

  static CCBPartsRaidAppearedBossItem* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidAppearedBossItem* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  // Registers the gauge's and the tap-sound button's loaders.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The gauge shows the maximum and the remaining HP (the damage done with the reverse flag).
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the row and starts the once-a-second countdown.
  void setBossItem(TRaidBossItem item, bool firstHelpText);
  // 0 found boss, 1 relief request, 2 new relief request; any other value changes nothing.
  void setButtonType(int type);
  // The countdown to the escape on the game clock; it stops at 0.
  void updateRestTime(float dt);
  // Stores the boss battle and changes to the preparation (14002, 14502 with the reverse flag).
  void launchBtnClicked(CCObject* sender, CCControlEvent event);
  void setReverse(bool reverse) { m_reverse = reverse; }

  bool isReverse() const { return m_reverse; }
  int getRaidBattleId() const { return m_raidBattleId; }
  CCLabelTTF* getRestTimeLabel() const { return ccbLabelRestTime_.get(); }
  CCLabelTTF* getFinderLabel() const { return ccbLabelUserNameDiscovered_.get(); }
  CCLabelTTF* getBossNameLabel() const { return ccbLabelBossName_.get(); }
  CCLabelTTF* getLevelLabel() const { return ccbLabelLevel_.get(); }
  CCLabelTTF* getHpLabel() const { return ccbLabelBossHp_.get(); }
  CCLabelTTF* getLaunchLabel() const { return ccbLabelLaunch_.get(); }
  CCLabelTTF* getPointOfNeededLabel() const { return ccbLabelPointOfNeeded_.get(); }
  CCSprite* getNewSprite() const { return ccbSpriteNew_.get(); }
  CCControlButton* getLaunchButton() const { return ccbButtonLaunch_.get(); }
  CCBPartsGaugeBarSprite* getHpGauge() const { return ccbPartsGaugeHp_.get(); }
  CCNode* getBossNode() const { return ccbNodeBossNode_.get(); }

 private:
  double secondsLeft() const;

  bool m_reverse { false };
  int m_raidBattleId { 0 };
  int m_maxHp { 0 };
  int m_remainHp { 0 };
  char m_escapeDatetime[256] {};
  engine::RetainPtr<CCNode> ccbNodeBossNode_;
  engine::RetainPtr<CCLabelTTF> ccbLabelUserNameDiscovered_;
  engine::RetainPtr<CCLabelTTF> ccbLabelBossName_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRestTime_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLevel_;
  engine::RetainPtr<CCLabelTTF> ccbLabelBossHp_;
  engine::RetainPtr<CCBPartsGaugeBarSprite> ccbPartsGaugeHp_;
  engine::RetainPtr<CCControlButton> ccbButtonLaunch_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLaunch_;
  engine::RetainPtr<CCLabelTTF> ccbLabelPointOfNeeded_;
  engine::RetainPtr<CCSprite> ccbSpriteNew_;
};

class CCBPartsRaidAppearedBossItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidAppearedBossItemBuilderLoader,
                                                   CCBPartsRaidAppearedBossItem, CCNodeLoader> {};
