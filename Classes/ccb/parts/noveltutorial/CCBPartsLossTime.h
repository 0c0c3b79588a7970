// @file The first-mission guide overlay: points at the home button, the mission or the quest, and keeps its step.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsLossTimeDelegate;
class CCControlButton;
class CCSprite;

// Steps 1 to 3 play their timeline and are stored under "tutorialLossTimeProgress" so that the
// guide resumes there; step 101 (the episode arrow of the home screen) is shown but not stored.
class CCBPartsLossTime : public CCNode,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate {
 public:
  enum Step { kStepNone = 0, kStepMypage = 1, kStepMission = 2, kStepQuest = 3, kStepFinished = 100,
              kStepEpisodeArrow = 101 };
  static constexpr int kTapListenerTag = 2;
  static constexpr float kTallMypageShift = 32.0f;
  static constexpr float kTallQuestShift = 35.0f;
  static constexpr float kEpisodeArrowShift = 32.0f;

  static CCBPartsLossTime* createFromCCB();
  static CCBPartsLossTime* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsLossTime() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setProgress(int step);
  int getProgress() const { return m_step; }
  // The tap listener takes p + 2, the hidden button p + 1.
  void setTouchPriority(int priority);
  void setMypageTextSpriteVisible(bool visible);
  // Both buttons stop taking touches; only the pointing display stays.
  void showArrowOnly(int step);

  // "pressed:".
  void pressed(CCObject* sender, CCControlEvent event);

  CCControlButton* getTapListener() const { return m_tapListener.get(); }
  CCControlButton* getHiddenButton() const { return m_hiddenButton.get(); }
  CCNode* getMypageNode() const { return m_mypageNode.get(); }
  CCNode* getQuestNode() const { return m_questNode.get(); }
  CCNode* getEpisodeArrow() const { return m_episodeArrow.get(); }
  CCSprite* getMypageText() const { return m_mypageText.get(); }

  // Not owned.
  CCBPartsLossTimeDelegate* delegate { nullptr };

 private:
  void play(const char* timeline);
  static void store(int step);

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCControlButton> m_tapListener;
  engine::RetainPtr<CCControlButton> m_hiddenButton;
  engine::RetainPtr<CCNode> m_mypageNode;
  engine::RetainPtr<CCSprite> m_mypageText;
  engine::RetainPtr<CCNode> m_questNode;
  engine::RetainPtr<CCNode> m_storyTabNode;
  engine::RetainPtr<CCNode> m_episodeArrow;
  engine::RetainPtr<CCNode> m_questBelovedNode;
  engine::RetainPtr<CCNode> m_missionMask;
  engine::RetainPtr<CCNode> m_questTabNode;
  engine::RetainPtr<CCNode> m_questMissionNode;
  int m_step { kStepNone };
};

class CCBPartsLossTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsLossTimeBuilderLoader, CCBPartsLossTime, CCNodeLoader> {};
