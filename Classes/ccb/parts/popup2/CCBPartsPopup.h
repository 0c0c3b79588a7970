// @file The light popup that hosts the account-transfer navigation: a zooming body with a close
// button and a touch guard, without sounds, that only hides itself when it closes.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup2/PopupBodyZoom.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
class CCSprite;

// It leaves the shown-popup count and the web views alone; its guard and close button take the
// popup priority of the current depth when it enters.
class CCBPartsPopup : public CCNode,
                      public CCBSelectorResolver,
                      public CCBMemberVariableAssigner,
                      public CCBAnimationManagerDelegate {
 public:
  static constexpr int kNavigationTag = 9923;
  static constexpr float kOvershootScale = PopupBodyZoom::kOvershootScale;
  static constexpr float kShowStepTime = PopupBodyZoom::kShowStepTime;
  static constexpr float kCloseTime = PopupBodyZoom::kCloseTime;

  ~CCBPartsPopup() override;
  static CCBPartsPopup* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  // Adds the account-transfer navigation (tag 9923) to the container once; later calls do nothing.
  void setNavigationController(int popupTag);
  // Only reports that the navigation already fills the container; it places nothing.
  void setContainer(CCNode* node);
  void setTitleText(const char* text);
  void showAnimation();
  void closeAnimation();
  void endShowPopup() {}
  void endClosePopup();

  // Grey while held, white again on release; a release inside starts the close.
  void closeBtnClicked(CCObject* sender, CCControlEvent event);
  void pressedTouchGuard(CCObject* /*sender*/, CCControlEvent /*event*/) {}

  CCNode* getNavigationController() const { return m_navigationController; }
  CCSprite* getBody() const { return m_body.get(); }
  CCNode* getNodeContainer() const { return m_nodeContainer.get(); }
  CCControlButton* getCloseButton() const { return m_closeButton.get(); }
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }
  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  CCNode* m_navigationController { nullptr };  // a child of the container
  engine::RetainPtr<CCSprite> m_body;
  engine::RetainPtr<CCNode> m_nodeContainer;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCControlButton> m_closeButton;
};

class CCBPartsPopupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupBuilderLoader, CCBPartsPopup, CCNodeLoader> {};
