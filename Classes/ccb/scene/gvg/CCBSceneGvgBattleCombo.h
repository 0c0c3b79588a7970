// @file Scene 16004: the cut-ins of the attackers of the circle's combo before the attack is replayed.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsGvgBattleComboCutin;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBSceneGvgBattleCombo.ccbi". By the combo count N the manager keeps, "combo2",
// "combo3" or "combo4" runs with two to four cut-ins counting up to N, filled from the kept
// attack answer's combo list (the last cut-in from its first entry); a cut-in without an entry
// stays hidden. Skip, or 0.1 s after a timeline ends, leaves once: to the resonance scene
// (16005) when the attack had no opponent, else to the playback (16008).
class CCBSceneGvgBattleCombo : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneGvgBattleCombo";
  static constexpr int kCutins = 4;
  static constexpr int kSceneResonance = 16005;
  static constexpr int kScenePlayback = 16008;
  static constexpr const char* kSoundNext = "se_gvg_06.mp3";
  static constexpr const char* kSoundLast = "se_gvg_07.mp3";
  static constexpr float kLeaveDelay = 0.1f;

  // The cut-ins a combo count shows: how many, and which number and list entry each takes.
  static int cutinCountFor(int comboCount);
  static std::string timelineFor(int comboCount);
  static int numberFor(int comboCount, int cutin);
  static int listIndexFor(int comboCount, int cutin);

  static CCBSceneGvgBattleCombo* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playComboAnimation();
  void combo1start(CCNode* sender = nullptr);
  void combo2start(CCNode* sender = nullptr);
  void combo3start(CCNode* sender = nullptr);
  void changeNextScene();
  void skipButtonClicked(CCObject* sender, unsigned int event);

  CCBPartsGvgBattleComboCutin* getCutin(int index) const;
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }
  CCSprite* getSkipSprite() const { return m_skipSprite.get(); }
  bool isLeaving() const { return m_leaving; }
  int getComboCount() const { return m_comboCount; }

 private:
  void startCutin(int cutin);
  void leaveLater(float delta);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsGvgBattleComboCutin> m_cutins[kCutins];
  engine::RetainPtr<CCControlButton> m_skipButton;
  engine::RetainPtr<CCSprite> m_skipSprite;
  int m_comboCount { 0 };
  bool m_leaving { false };
};

class CCBSceneGvgBattleComboBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgBattleComboBuilderLoader, CCBSceneGvgBattleCombo,
                                                   CCNodeLoader> {};
