// @file What the PvP battle buttons share: the button, its balloon and tooltip, up to five
// battle-point balls, the "on" and "off" timelines, and the battle points they store.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;

class CCBPartsPvpBattleButtonBase : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kBallCount = 5;

  ~CCBPartsPvpBattleButtonBase() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and keeps the timeline manager.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "pressedBattle:".
  void pressedBattle(CCObject* sender, CCControlEvent event);
  // Every ball hidden, then the first min(bp, 5) shown.
  void setPoint(int bp);
  // The balloon and the tooltip.
  void setBaloonVisible(bool visible);
  int getVisibleBallCount() const;

  // Writes the battle points into `remainingOffensePoint` of the stored record's `topData`.
  static void storeRemainingPoint(int bp);

  CCLabelTTF* getTooltip() const { return m_tooltip.get(); }
  CCSprite* getBaloon() const { return m_baloon.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  const std::string& getLastTimeline() const { return m_lastTimeline; }

 protected:
  virtual void onPressed() = 0;
  // "on" with enough battle points, else "off".
  void runOnOff(bool on);
  void showTooltip(const std::string& text);

  engine::RetainPtr<CCLabelTTF> m_tooltip;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_baloon;
  engine::RetainPtr<CCSprite> m_balls[kBallCount];
  engine::RetainPtr<CCSprite> m_battle;
  engine::RetainPtr<CCSprite> m_battleBack;
  engine::RetainPtr<CCSprite> m_battleLong;
  engine::RetainPtr<CCSprite> m_battleLongBack;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  std::string m_lastTimeline;
};
