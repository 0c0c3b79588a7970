// @file The title bar with the back button that content views carry at their top.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCControlButton;
class CCLabelBMFont;

// Loaded from the layout "CCBPartsInnerHeader". A back press plays the tap sound and goes to the
// delegate, or, without one, back to the scene that was left last.
class CCBPartsInnerHeader : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  // Where the title sits when the back button is hidden and when it is shown.
  static constexpr float kTitleXWithoutBack = 5.0f;
  static constexpr float kTitleXWithBack = 30.0f;
  static constexpr float kTitleY = 16.3f;

  static CCBPartsInnerHeader* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsInnerHeader() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  virtual void setHeaderTitle(const char* text);

  void setDelegate(CCBPartsInnerHeaderDelegate* delegate) { m_delegate = delegate; }
  CCBPartsInnerHeaderDelegate* getDelegate() const { return m_delegate; }
  // Shows or hides (and enables or disables) the back button; the title moves beside it.
  void setHiddenBackButton(bool hidden);
  void setBackButtonEnable(bool enable);
  // The tap guard first, then the back button.
  void setBackButtonTouchPriority(int priority);

  // The layout's "backButtonClicked:".
  void backButtonClicked(CCObject* sender, CCControlEvent event);

  CCLabelBMFont* getLabelHeader() const { return ccbLabelHeader_.get(); }
  CCControlButton* getBackButton() const { return ccbBackButton_.get(); }
  CCControlButton* getInnerTapGuard() const { return ccbInnerTapGuard_.get(); }

 private:
  engine::RetainPtr<CCLabelBMFont> ccbLabelHeader_;
  engine::RetainPtr<CCControlButton> ccbBackButton_;
  engine::RetainPtr<CCControlButton> ccbInnerTapGuard_;
  CCBPartsInnerHeaderDelegate* m_delegate { nullptr };
  // Not retained: the reader's manager lives as long as the layout's root.
  CCBAnimationManager* m_animationManager { nullptr };
};

class CCBPartsInnerHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsInnerHeaderBuilderLoader, CCBPartsInnerHeader, CCNodeLoader> {};
