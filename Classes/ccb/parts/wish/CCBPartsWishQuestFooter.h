// @file The wish quest's footer: the quest-point and experience gauges, the button to the owned
// materials and the help button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsButtonSoundTap;
class CCBPartsGaugeBarSprite;
class CCBPartsWishQuestFooterDelegate;

class CCBPartsWishQuestFooter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestFooter";
  static constexpr const char* kHelpTitle = "ヘルプ";
  static constexpr int kHelpPage = 396;
  enum eAnimType { kDefault = 0, kIn = 1, kOut = 2 };

  static CCBPartsWishQuestFooter* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The player's quest points and experience, at once.
  void initGauge();
  // A `max` above 0 becomes the gauge's maximum first; the value moves over 0.5 s when animated.
  void updateQuepGauge(int value, bool animate, int max);
  void updateExpGauge(int value, bool animate, int max);
  void playAnimation(eAnimType type);
  void setFooterTouchPriority(int priority);
  void pressedButton(CCObject* sender, CCControlEvent event);
  void helpClicked(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsWishQuestFooterDelegate* delegate) { m_delegate = delegate; }
  int getQuep() const { return m_quep; }
  int getExp() const { return m_exp; }
  CCBPartsGaugeBarSprite* getQuepGauge() const { return m_quepGauge.get(); }
  CCBPartsGaugeBarSprite* getExpGauge() const { return m_expGauge.get(); }
  CCBPartsButtonSoundTap* getMaterialButton() const { return m_materialButton.get(); }

 private:
  static void updateGauge(CCBPartsGaugeBarSprite* gauge, int value, bool animate, int max);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_quepGauge;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_expGauge;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_materialButton;
  CCBPartsWishQuestFooterDelegate* m_delegate { nullptr };  // not retained
  int m_quep { 0 };
  int m_exp { 0 };
};

class CCBPartsWishQuestFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestFooterBuilderLoader, CCBPartsWishQuestFooter,
                                                   CCNodeLoader> {};
