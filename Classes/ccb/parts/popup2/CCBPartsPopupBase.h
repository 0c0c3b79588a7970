// @file The light popup: a node read from its own layout with a close button, a touch guard and
// a zooming body; it takes the touch priority of the popup depth current when it enters.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup2/PopupBodyZoom.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupBaseDelegate.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupBaseTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCControlButton;
class CCLabelTTF;
class CCSprite;

// It does not take a popup depth step: it counts as a shown popup while on screen (hiding the
// platform web views) and its guard and close button listen at the current popup priority.
class CCBPartsPopupBase : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  using eButtonType = PopupBaseTypes::eButtonType;
  static constexpr float kOvershootScale = PopupBodyZoom::kOvershootScale;
  static constexpr float kShowStepTime = PopupBodyZoom::kShowStepTime;
  static constexpr float kCloseTime = PopupBodyZoom::kCloseTime;


  ~CCBPartsPopupBase() override;
  static CCBPartsPopupBase* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void onEnter() override;
  void onExit() override;

  // The guard only swallows touches.
  virtual void pressedTouchGuard(CCObject* sender);
  // The close button: type 0, then the closing zoom.
  virtual void closeBtnClicked(CCObject* sender);

  void setTitleText(const char* text);
  void showAnimation();
  void closeAnimation();
  void endShowPopup() {}
  // Hidden; the delegate removes it, or it removes itself without one.
  void endClosePopup();

  void setDelegate(CCBPartsPopupBaseDelegate* delegate) { m_delegate = delegate; }
  CCBPartsPopupBaseDelegate* getDelegate() const { return m_delegate; }
  void setButtonType(eButtonType type) { m_buttonType = type; }
  eButtonType getButtonType() const { return m_buttonType; }

  CCControlButton* getCloseButton() const { return m_closeButton.get(); }
  CCLabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
  CCSprite* getBody() const { return m_body.get(); }
  CCNode* getNodeContainer() const { return m_nodeContainer.get(); }
  CCControlButton* getTouchGuard() const { return m_touchGuard.get(); }

 protected:
  // The layout's selectors, sent on to the virtual operations.
  void closeSelector(CCObject* sender, CCControlEvent event);
  void touchGuardSelector(CCObject* sender, CCControlEvent event);
  virtual const char* source() const;

 private:
  engine::RetainPtr<CCControlButton> m_closeButton;
  engine::RetainPtr<CCLabelTTF> m_titleLabel;
  engine::RetainPtr<CCSprite> m_body;
  engine::RetainPtr<CCNode> m_nodeContainer;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  CCBPartsPopupBaseDelegate* m_delegate { nullptr };
  eButtonType m_buttonType { PopupBaseTypes::kButtonClose };
};

class CCBPartsPopupBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupBaseBuilderLoader, CCBPartsPopupBase, CCNodeLoader> {};
