// @file The produce play's item panel: talk without the item on the left, use the item or get
// it in the shop on the right, the great-success rate and the help button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProducePanelBtnDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControl.h"

class CCBAnimationManager;
class CCBPartsProduceItemPanelDelegate;
class CCBPartsProducePanelBtn;
class CCControlButton;
class CCLabelTTF;

class CCBPartsProduceItemPanel : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsProducePanelBtnDelegate {
 public:
  static constexpr int kHelpIndex = 3;
  enum Timeline : int { kOpenPanelNormal = 0, kOpenPanelHitention = 1 };

  static CCBPartsProduceItemPanel* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void pressedPanelBtn(CCBPartsProducePanelBtn* part, int tag) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceItemPanelDelegate* delegate) { m_delegate = delegate; }
  // The right button uses the item when enabled, else leads to the shop; it shows the count.
  void setEnableEventItem(bool enabled, int count);
  void showExpireBadge(bool shown);
  void setTouchEnable(bool enabled);
  void setItemButtonImage(const char* normal, const char* gray);
  // "%d" into the rate label.
  void setGreatSuccessRate(int rate);
  void playAnimetion(int timeline);
  void pressedHelp(CCObject* sender, CCControlEvent event);

  CCBPartsProducePanelBtn* getLeft() const { return m_left.get(); }
  CCBPartsProducePanelBtn* getRight() const { return m_right.get(); }
  CCControlButton* getHelpButton() const { return m_help.get(); }
  CCLabelTTF* getRateLabel() const { return m_rate.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCLabelTTF> m_rate;
  engine::RetainPtr<CCControlButton> m_help;
  engine::RetainPtr<CCBPartsProducePanelBtn> m_left;
  engine::RetainPtr<CCBPartsProducePanelBtn> m_right;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceItemPanelDelegate* m_delegate { nullptr };
};

class CCBPartsProduceItemPanelBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceItemPanelBuilderLoader, CCBPartsProduceItemPanel,
                                                   CCNodeLoader> {};
