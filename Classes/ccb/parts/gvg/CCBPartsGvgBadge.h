// @file The guild-battle badge that other screens show: the time to the battle, or the time left in
// the match, counted each frame, and a button to the guild-battle event top.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCLabelTTF;

// Read from "CCBPartsGvgBadge.ccbi": the label "ccbLabelTime_" and a button calling "pressedBadge:".
// The battle time and the match flag come from the game-data manager's home values.
class CCBPartsGvgBadge : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBadge";
  static constexpr int kSceneEventTop = 16000;

  static CCBPartsGvgBadge* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsGvgBadge* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The target time from the server's time text (Japan time); the label is written at once.
  void setTimeLabel(const char* apiTime);
  void playInOutAnimation(bool in);
  void pressedBadge(CCObject* sender, CCControlEvent event);

  bool isCounting() const { return m_counting; }
  CCLabelTTF* getTimeLabel() const { return m_label.get(); }

 private:
  long secondsLeft() const;
  void showTime(long seconds);

  engine::RetainPtr<CCLabelTTF> m_label;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  long m_targetTime { 0 };
  long m_shownSeconds { -1 };
  bool m_counting { false };
  bool m_matchStarted { false };
  bool m_updating { false };
};

class CCBPartsGvgBadgeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBadgeBuilderLoader, CCBPartsGvgBadge, CCNodeLoader> {};
