// @file The strip back to the season top, with the replay of the stored battle and the season
// battle-start button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStartDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layout node that resolves its own button selectors, binds its season battle-start
// button and listens to it. The owner sets itself as delegate to hear of a battle press; the other
// two buttons need no owner, since their handlers change the scene themselves. Loading has to come
// before playBtnAnimation, because that is when the animation manager is stored, and the button is
// bound before onEnter connects it.
class CCBAnimationManager;
class CCBPartsPvpSeasonBtnBattleStart;
class CCBPartsPvpReplayAndBattleDelegate;

class CCBPartsPvpTopAndBattle : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsPvpSeasonBtnBattleStartDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTopAndBattle";
  static constexpr int kSeasonTopScene = 6050;
  static constexpr int kPlaybackScene = 6008;
  // Marks the touch guard among the running scene's children, so this number should stay distinct
  // from the tags of that scene's other children.
  static constexpr int kTouchGuardTag = 5678;
  static constexpr const char* kTapSound = "se_1000.mp3";

  static CCBPartsPvpTopAndBattle* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpTopAndBattle* createFromCCB();

  ~CCBPartsPvpTopAndBattle() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and "CCBPartsPvpSeasonBtnBattleStart"; keeps the timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsPvpReplayAndBattleDelegate* delegate) { m_delegate = delegate; }
  // Runs the named sequence of the strip's own layout, through the manager stored by onLoadCCB.
  void playBtnAnimation(const char* name);
  void onPressedBattleStart() override;
  // "toTopBtnClicked:": the season top.
  void toTopBtnClicked(CCObject* sender, CCControlEvent event);
  // "replayBtnClicked:": the stored battle played again, further touches swallowed.
  void replayBtnClicked(CCObject* sender, CCControlEvent event);

  CCBPartsPvpSeasonBtnBattleStart* getBattleStartButton() const { return m_battleStart.get(); }

 private:
  // Retained here and filled by onAssignCCBMemberVariable, so the users of the button test it for
  // null first.
  engine::RetainPtr<CCBPartsPvpSeasonBtnBattleStart> m_battleStart;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  // Not retained; while it is null, battle presses end in this strip.
  CCBPartsPvpReplayAndBattleDelegate* m_delegate { nullptr };
};

class CCBPartsPvpTopAndBattleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpTopAndBattleBuilderLoader, CCBPartsPvpTopAndBattle,
                                                   CCNodeLoader> {};
