// @file The story menu's content: auto-play, the log and skip.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsNovelMenuContainerDelegate;
class CCControlButton;

// Read from "CCBPartsNovelMenuContainer.ccbi": the buttons "ccbAutoButton", "ccbLogButton" and
// "ccbSkipButton" with the selectors "pressedAutoButton:", "pressedLogButton:" and
// "pressedSkipButton:". Skip can be withheld: its button is then hidden and disabled and its
// selector does nothing.
class CCBPartsNovelMenuContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsNovelMenuContainer";

  static CCBPartsNovelMenuContainer* create(CCNode* parent, CCBReader* reader);
  // Null (logged) when the layout cannot be read.
  static CCBPartsNovelMenuContainer* createFromCCB(CCBPartsNovelMenuContainerDelegate* delegate, bool skipAllowed);

  bool init() override;
  // Its buttons take touches above the popup that holds it.
  void onEnter() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsNovelMenuContainerDelegate* delegate) { m_delegate = delegate; }
  void setSkipAllowed(bool allowed);
  bool isSkipAllowed() const { return m_skipAllowed; }

  void pressedAutoButton(CCObject* sender, unsigned int event);
  void pressedLogButton(CCObject* sender, unsigned int event);
  void pressedSkipButton(CCObject* sender, unsigned int event);

  CCControlButton* getAutoButton() const { return m_autoButton.get(); }
  CCControlButton* getLogButton() const { return m_logButton.get(); }
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_autoButton;
  engine::RetainPtr<CCControlButton> m_logButton;
  engine::RetainPtr<CCControlButton> m_skipButton;
  CCBPartsNovelMenuContainerDelegate* m_delegate { nullptr };  // the owner, not owned
  bool m_skipAllowed { true };
};

class CCBPartsNovelMenuContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelMenuContainerBuilderLoader,
                                                   CCBPartsNovelMenuContainer, CCNodeLoader> {};
