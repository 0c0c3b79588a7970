// @file The status strip of the raid quest screen: quest-point and experience gauges, three counts and five raid-point icons.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsGaugeBarSprite;
class CCLabelTTF;
class CCSprite;

// A step moves the gauges from the values before it to those after it over kTweenSeconds. With
// a level up the experience gauge first fills to full; on the frame after that tween ends both
// gauges restart from 0 (experience to its new value, quest points to full) and all five
// raid-point icons show.
class CCBPartsQuestUserParameter : public CCNode, public CCBMemberVariableAssigner, public CCBPartsGaugeBarSpriteDelegate {
 public:
  static constexpr int kRaidPointIcons = 5;
  static constexpr float kTweenSeconds = 0.25f;
  static constexpr float kLevelUpDelay = 0.0001f;

  static CCBPartsQuestUserParameter* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsQuestUserParameter"; null when it cannot be read.
  static CCBPartsQuestUserParameter* createFromCCB();

  ~CCBPartsQuestUserParameter() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Stores the targets and shows everything at once.
  void setNowStatus(int vital, int maxVital, int exp, int nextLevelExp, int raidPoints, int bondPoints, int coin,
                    int cardCount);
  // The three counts only.
  void setNowStatus(int bondPoints, int coin, int cardCount);
  void setCoin(int coin);
  // Sets the gauges to the values before at once and tweens them to the targets.
  void setGaugeAnimetion(int vital, int maxVital, int exp, int nextLevelExp, int raidPoints, int fromVital,
                         int fromMaxVital, int fromExp, int fromNextLevelExp, int fromRaidPoints, bool levelUp);
  // The experience gauge's tween has ended.
  void endHpAnimation() override;
  void levelupAnimation(float dt = 0);

  CCBPartsGaugeBarSprite* getQuestGauge() const { return m_questGauge.get(); }
  CCBPartsGaugeBarSprite* getExpGauge() const { return m_expGauge.get(); }
  CCLabelTTF* getBondLabel() const { return m_labelKizuna.get(); }
  CCLabelTTF* getCoinLabel() const { return m_labelCoin.get(); }
  CCLabelTTF* getCardLabel() const { return m_labelCard.get(); }
  CCSprite* getRaidPointIcon(int index) const;
  bool isLevelUpPending() const { return m_levelUp; }

 private:
  static void setGauge(CCBPartsGaugeBarSprite* gauge, int value, int max);
  static void setLabel(CCLabelTTF* label, int value);
  void showRaidPoints(int raidPoints);
  void storeTargets(int vital, int maxVital, int exp, int nextLevelExp, int raidPoints);

  engine::RetainPtr<CCBPartsGaugeBarSprite> m_questGauge;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_expGauge;
  engine::RetainPtr<CCLabelTTF> m_labelKizuna;
  engine::RetainPtr<CCLabelTTF> m_labelCoin;
  engine::RetainPtr<CCLabelTTF> m_labelCard;
  std::array<engine::RetainPtr<CCSprite>, kRaidPointIcons> m_raidPointIcons;
  int m_vital { 0 };
  int m_maxVital { 100 };
  int m_exp { 0 };
  int m_nextLevelExp { 100 };
  int m_raidPoints { 0 };
  bool m_levelUp { false };
};

class CCBPartsQuestUserParameterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestUserParameterBuilderLoader, CCBPartsQuestUserParameter,
                                                   CCNodeLoader> {};
