// @file The PvP top's strip of the reward list, the shop and the battle-start button. Its
// buttons do nothing while the page is being dragged.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStartDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a strip that is at once a layout node, the resolver of its own selectors and member
// names, and the listener of its battle-start button. The owner creates it with createFromCCB,
// sets itself as delegate and sends new battle points to updateBtnPoint; a battle press comes back
// through onPressedBattleStart to that delegate. The loader class at the end is what createFromCCB
// hands to the layout loading.
class CCBPartsPvpBtnBattleStart;
class CCBPartsPvpRewardAndBattleDelegate;

class CCBPartsPvpRewardAndBattle : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBPartsPvpBtnBattleStartDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpRewardAndBattle";
  static constexpr int kRewardListScene = 6003;
  static constexpr int kShopScene = 10110;

  static CCBPartsPvpRewardAndBattle* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpRewardAndBattle* createFromCCB();

  ~CCBPartsPvpRewardAndBattle() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and "CCBPartsPvpBtnBattleStart".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsPvpRewardAndBattleDelegate* delegate) { m_delegate = delegate; }
  // Static because the drag state belongs to the running page and not to one strip; the press
  // handlers ask it before acting.
  static bool isScrolled();
  // Passes the points straight to the bound button and keeps no copy, so a call made before the
  // button is bound has no effect.
  void updateBtnPoint(int bp);
  void onPressedBattleStart() override;
  // "pressedReward:": the reward list.
  void pressedReward(CCObject* sender, CCControlEvent event);
  // "toShopBtnClicked:": the shop list, the PvP record kept for the way back.
  void toShopBtnClicked(CCObject* sender, CCControlEvent event);

  CCBPartsPvpBtnBattleStart* getBattleStartButton() const { return m_battleStart.get(); }

 private:
  engine::RetainPtr<CCBPartsPvpBtnBattleStart> m_battleStart;
  // A plain pointer, not retained: the owner has to stay alive as long as presses can arrive, or
  // set it back to null.
  CCBPartsPvpRewardAndBattleDelegate* m_delegate { nullptr };
};

class CCBPartsPvpRewardAndBattleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpRewardAndBattleBuilderLoader, CCBPartsPvpRewardAndBattle,
                                                   CCNodeLoader> {};
