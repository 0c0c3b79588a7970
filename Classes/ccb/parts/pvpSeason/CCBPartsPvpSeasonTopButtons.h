// @file The season top's buttons: help, ranking, rewards, shop and the season battle-start
// button. None fires while the page is being dragged.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStartDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the button group that sits between the season top view and its nested battle-start
// button. It is the delegate of that button and in turn reports to a delegate of its own, so a
// battle-start press travels through both links. The view should call setDelegate before presses
// are expected, and may push new points down with updateBtnPoint once the layout is loaded.
class CCBPartsPvpSeasonBtnBattleStart;
class CCBPartsPvpSeasonTopButtonsDelegate;

class CCBPartsPvpSeasonTopButtons : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsPvpSeasonBtnBattleStartDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopButtons";
  static constexpr int kShopScene = 10110;
  static constexpr int kSeasonShopType = 4;

  static CCBPartsPvpSeasonTopButtons* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopButtons* createFromCCB();

  // Defined in the .cpp, where the battle-start button is a complete type; here it is only forward
  // declared, and destroying m_battleStart may need the full class.
  ~CCBPartsPvpSeasonTopButtons() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and "CCBPartsPvpSeasonBtnBattleStart".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsPvpSeasonTopButtonsDelegate* delegate) { m_delegate = delegate; }
  void updateBtnPoint(int points);
  // Called by the battle-start button, not by the layout, which is why it has no selector name.
  void onPressedBattleStart() override;
  // "pressedHelp:", "pressedRanking:", "pressedReward:", "toShopBtnClicked:".
  void pressedHelp(CCObject* sender, CCControlEvent event);
  void pressedRanking(CCObject* sender, CCControlEvent event);
  void pressedReward(CCObject* sender, CCControlEvent event);
  void toShopBtnClicked(CCObject* sender, CCControlEvent event);

  // Null until the layout has bound the button.
  CCBPartsPvpSeasonBtnBattleStart* getBattleStartButton() const { return m_battleStart.get(); }

 private:
  engine::RetainPtr<CCBPartsPvpSeasonBtnBattleStart> m_battleStart;
  // A plain pointer that this class neither owns nor clears: the delegate must outlive this part
  // or be reset with setDelegate(nullptr).
  CCBPartsPvpSeasonTopButtonsDelegate* m_delegate { nullptr };
};

class CCBPartsPvpSeasonTopButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopButtonsBuilderLoader,
                                                   CCBPartsPvpSeasonTopButtons, CCNodeLoader> {};
