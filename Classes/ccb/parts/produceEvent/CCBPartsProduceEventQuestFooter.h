// @file The produce quest's footer: quest points and experience gauges, coins, cards, the step's
// cost and gain, and the tap button's effect with its tap-disabled cover.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCLabelTTF;
class CCSprite;

class CCBPartsProduceEventQuestFooter : public CCNode,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate {
 public:
  enum ButtonType : int { kButtonAdvance = 0, kButtonRecovery = 1 };
  static constexpr float kGaugeSeconds = 0.25f;
  static constexpr float kGaugeEaseRate = 3.0f;
  static constexpr int kGaugeActionTag = 0x7066;

  static CCBPartsProduceEventQuestFooter* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceEventQuestFooter() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setNowStatus(int questPoint, int questPointMax, int exp, int nextLevelExp, int decreaseVital, int addExp,
                    int coin, int cardCount);
  // Each gauge from its old ratio to its new one in 0.25 s; with levelUp the experience gauge
  // first runs to full, then from empty.
  void setGaugeAnimetion(int questPoint, int questPointMax, int exp, int nextLevelExp, int fromQuestPoint,
                         int fromExp, int fromNextLevelExp, bool levelUp);
  void setButtonType(int type);
  int getButtonType() const { return m_buttonType; }
  // "PushAdvance" or "PushRecovery"; at its end the tap-disabled cover shows.
  void playPushAnimation();
  // True hides the cover.
  void setButtonTouchEnable(bool enabled);
  // 0 "Default Timeline", 1 "Tap".
  void playAnimation(int index);
  // The share of a value, 0 when the whole is not positive, at most 1.
  static float ratioOf(int value, int whole);

  CCLabelTTF* getCoinLabel() const { return m_coin.get(); }
  CCLabelTTF* getCardLabel() const { return m_card.get(); }
  CCLabelTTF* getDownQuestLabel() const { return m_downQuest.get(); }
  CCLabelTTF* getUpExpLabel() const { return m_upExp.get(); }
  CCSprite* getQuestGauge() const { return m_questGauge.get(); }
  CCSprite* getExpGauge() const { return m_expGauge.get(); }
  CCSprite* getTapDisabled() const { return m_tapDisabled.get(); }
  CCNode* getButtonEffect() const { return m_buttonEffect.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCBAnimationManager* getButtonEffectAnimationManager() const;

 private:
  void runGauge(CCSprite* gauge, float from, float to, bool throughFull);
  void playButtonEffect(const char* name);

  engine::RetainPtr<CCLabelTTF> m_coin;
  engine::RetainPtr<CCLabelTTF> m_card;
  engine::RetainPtr<CCLabelTTF> m_downQuest;
  engine::RetainPtr<CCLabelTTF> m_upExp;
  engine::RetainPtr<CCSprite> m_questGauge;
  engine::RetainPtr<CCSprite> m_expGauge;
  engine::RetainPtr<CCSprite> m_tapDisabled;
  engine::RetainPtr<CCNode> m_buttonEffect;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_buttonType { kButtonAdvance };
};

class CCBPartsProduceEventQuestFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceEventQuestFooterBuilderLoader,
                                                   CCBPartsProduceEventQuestFooter, CCNodeLoader> {};
