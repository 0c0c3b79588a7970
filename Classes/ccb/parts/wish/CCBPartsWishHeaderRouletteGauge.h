// @file The header's roulette badge: a gauge bar that fills towards the next stored spin, the
// number of stored spins, and a grey badge while none is stored.
#pragma once

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "Classes/ccb/parts/wish/WishRouletteGaugeLegs.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsWishHeaderRouletteGaugeDelegate;
class CCLabelTTF;
class CCSprite;

// Timelines "Default Timeline", "gaugeUpEffects", "gaugeMaxEffects". The gauge maximum and the
// stock maximum come from the configuration keys, 100 each while a key is absent.
class CCBPartsWishHeaderRouletteGauge : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate,
                                        public CCBPartsGaugeBarSpriteDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeaderRouletteGauge";
  static constexpr const char* kMaxGaugeKey = "WISH_ROULETTE_MAX_GAUGE";
  static constexpr const char* kMaxStockKey = "WISH_MAX_STORED_ROULATTE";
  static constexpr const char* kBadgeOn = "ui_wish_event_badge_roulette.png";
  static constexpr const char* kBadgeOff = "ui_wish_event_badge_roulette_grey.png";
  static constexpr const char* kAnimName[] = { "Default Timeline", "gaugeUpEffects", "gaugeMaxEffects" };

  static CCBPartsWishHeaderRouletteGauge* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishHeaderRouletteGauge() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  void setRouletteInfo(Work::RouletteInfo info, bool animate);
  // Hides the how-to node unless the screen is taller than 1.7 times its width.
  void hideBadgeForNon4Inch();
  void setDelegate(CCBPartsWishHeaderRouletteGaugeDelegate* delegate) { m_delegate = delegate; }
  virtual void pressedRoulette(CCObject* sender, CCControlEvent event);
  void endHpAnimation() override;

  const WishRouletteGaugeLegs& getLegs() const { return m_legs; }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }
  CCLabelTTF* getStockLabel() const { return m_stockLabel.get(); }
  CCSprite* getBackground() const { return m_background.get(); }
  CCSprite* getZeroMark() const { return m_zeroMark.get(); }
  CCNode* getHowTo() const { return m_howTo.get(); }

 private:
  void updateTargetInfo();
  void runLeg(const WishRouletteGaugeLegs::Leg& leg);
  void endLeg();
  void afterFullPause(float dt);
  void restartGauge(float dt);
  void showSpinGained();
  void setGaugeColor(bool on);
  void showStock(int stock);

  engine::RetainPtr<CCLabelTTF> m_stockLabel;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCSprite> m_zeroMark;
  engine::RetainPtr<CCNode> m_howTo;
  CCBPartsWishHeaderRouletteGaugeDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  WishRouletteGaugeLegs m_legs;
  bool m_pausing { false };
};

class CCBPartsWishHeaderRouletteGaugeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderRouletteGaugeBuilderLoader,
                                                   CCBPartsWishHeaderRouletteGauge, CCNodeLoader> {};
