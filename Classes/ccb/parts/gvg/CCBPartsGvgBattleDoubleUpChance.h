// @file The double-up chance of the guild battle: two face-down cards carrying the multiplier the
// server applied, the rate challenged, the result number and the next rate.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleDoubleUpCardDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGvgBattleDoubleUpCard;
class CCBPartsGvgBattleDoubleUpChanceDelegate;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsGvgBattleDoubleUpChance.ccbi". Both cards carry the same multiplier, so the
// choice of card never changes the outcome; the cards take one tap between them.
class CCBPartsGvgBattleDoubleUpChance : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate,
                                        public CCBPartsGvgBattleDoubleUpCardDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleDoubleUpChance";
  static constexpr float kPairShift = 6.0f;
  static constexpr float kTripleShift = 12.0f;

  static CCBPartsGvgBattleDoubleUpChance* create(CCNode* parent, CCBReader* reader);

  ~CCBPartsGvgBattleDoubleUpChance() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void initialize();
  void setChallengeRate(int rate);
  void setNextRate(int rate);
  void setResultRate(int multiplier);
  void setResultNumber(int number);
  void doubleChanceOutSkipClicked(CCObject* sender, CCControlEvent event);
  // Not retained.
  void setDelegate(CCBPartsGvgBattleDoubleUpChanceDelegate* delegate) { m_delegate = delegate; }

  // CCBPartsGvgBattleDoubleUpCardDelegate
  void reverseCard() override;
  void endReverseCard() override;

  CCBPartsGvgBattleDoubleUpCard* getCard(bool right) const { return right ? m_right.get() : m_left.get(); }
  // Index 0 the hundreds, 2 the ones.
  CCSprite* getResultDigit(int index) const { return index >= 0 && index < 3 ? m_result[index].get() : nullptr; }
  CCSprite* getChallengeDigit(int index) const { return index >= 0 && index < 2 ? m_challenge[index].get() : nullptr; }
  CCSprite* getNextDigit(int index) const { return index >= 0 && index < 2 ? m_next[index].get() : nullptr; }
  CCSprite* getQuestionMark() const { return m_questionMark.get(); }
  int getResultNumber() const { return m_resultNumber; }

 private:
  // Tens and ones of a rate on a pair of sprites; without tens the ones move left.
  void setRate(engine::RetainPtr<CCSprite> (&pair)[2], float onesX, int rate);
  static void showDigit(CCSprite* sprite, int digit);
  void captureLayout();

  engine::RetainPtr<CCBPartsGvgBattleDoubleUpCard> m_left;
  engine::RetainPtr<CCBPartsGvgBattleDoubleUpCard> m_right;
  engine::RetainPtr<CCSprite> m_challenge[2];
  engine::RetainPtr<CCSprite> m_result[3];
  engine::RetainPtr<CCSprite> m_next[2];
  engine::RetainPtr<CCSprite> m_questionMark;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCControlButton> m_outSkip;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsGvgBattleDoubleUpChanceDelegate* m_delegate { nullptr };
  int m_resultNumber { 1 };
  bool m_layoutCaptured { false };
  // The layout x of the ones of each rate and of each result digit; moves are made from there.
  float m_challengeOnesX { 0 };
  float m_nextOnesX { 0 };
  float m_resultX[3] { 0, 0, 0 };
};

class CCBPartsGvgBattleDoubleUpChanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleDoubleUpChanceBuilderLoader,
                                                   CCBPartsGvgBattleDoubleUpChance, CCNodeLoader> {};
