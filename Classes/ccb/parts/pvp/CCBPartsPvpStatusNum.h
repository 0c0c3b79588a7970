// @file The number block of a side's status panel: the attack value (nine places, the side's
// sheet), the bonus and the penalty (eight places each, their own sheets).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;
#include "engine/scene/CCSprite.h"

class CCBPartsPvpStatusNum : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr int kAttackPlaces = 9;
  static constexpr int kBonusPlaces = 8;

  static CCBPartsPvpStatusNum* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Chooses the "Enemy" or "Player" attack digit sheet.
  void setEnemy(bool enemy) { m_enemy = enemy; }
  void setAttackPoint(long long value);
  void setBonusPoint(long long value);
  // Plays "se_2000.mp3" first.
  void setMinusPoint(long long value);
  // "se_2001.mp3", the count timeline of the change, then the bonus or the penalty digits.
  void playAnimationAndPoint(long long delta);

  // Place 0 is the ones.
  CCSprite* getAttackDigit(int place) const { return digitAt(m_attack, kAttackPlaces, place); }
  CCSprite* getBonusDigit(int place) const { return digitAt(m_plus, kBonusPlaces, place); }
  CCSprite* getMinusDigit(int place) const { return digitAt(m_minus, kBonusPlaces, place); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  static CCSprite* digitAt(const engine::RetainPtr<CCSprite>* digits, int places, int place) {
    return place >= 0 && place < places ? digits[place].get() : nullptr;
  }
  static void showDigits(engine::RetainPtr<CCSprite>* digits, int places, const char* sheet, long long value);

  bool m_enemy{ false };
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained
  engine::RetainPtr<CCSprite> m_attack[kAttackPlaces];
  engine::RetainPtr<CCSprite> m_plus[kBonusPlaces];
  engine::RetainPtr<CCSprite> m_minus[kBonusPlaces];
  engine::RetainPtr<CCSprite> m_plusSign;
  engine::RetainPtr<CCSprite> m_minusSign;
};

class CCBPartsPvpStatusNumBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpStatusNumBuilderLoader, CCBPartsPvpStatusNum,
                                                   CCNodeLoader> {};
