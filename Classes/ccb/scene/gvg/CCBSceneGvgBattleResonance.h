// @file Scene 16005: a resonance attack on the enemy circle's crystal: both cards, the resonance text and the points gained.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;
class CCControlButton;
class CCSprite;

// Read from "CCBSceneGvgBattleResonance.ccbi". The cards and points come from the attack answer
// the manager keeps. The end of "start" runs "default" on the resonance text's own manager; the
// end of "damage", or skip, changes directly to the battle screen (16001), once.
class CCBSceneGvgBattleResonance : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneGvgBattleResonance";
  static constexpr int kDigits = 4;
  static constexpr int kSceneGvgBattle = 16001;
  static constexpr const char* kSound = "jg_gvg_01.mp3";

  static CCBSceneGvgBattleResonance* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Below 1 hides the four digits; otherwise the digits up to the number's highest show.
  void showGainPoint(int points);
  void skipButtonClicked(CCObject* sender, unsigned int event);

  CCSprite* getDigit(int index) const;
  CCSprite* getPlayerCard() const { return m_playerCard.get(); }
  CCSprite* getEnemyCard() const { return m_enemyCard.get(); }
  CCNode* getResonanceText() const { return m_resonanceText.get(); }
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }
  CCSprite* getSkipSprite() const { return m_skipSprite.get(); }
  bool isLeaving() const { return m_leaving; }

 private:
  void leave();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCNode> m_resonanceText;
  engine::RetainPtr<CCSprite> m_digits[kDigits];
  engine::RetainPtr<CCSprite> m_playerCard;
  engine::RetainPtr<CCSprite> m_enemyCard;
  engine::RetainPtr<CCControlButton> m_skipButton;
  engine::RetainPtr<CCSprite> m_skipSprite;
  bool m_leaving { false };
};

class CCBSceneGvgBattleResonanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGvgBattleResonanceBuilderLoader, CCBSceneGvgBattleResonance,
                                                   CCNodeLoader> {};
