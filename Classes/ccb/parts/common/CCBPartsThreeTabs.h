// @file The bar of three tabs; the current tab's button is disabled.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsThreeTabsDelegate;
class CCControlButton;

// A tap reports the tab (by the button's layout tag) and leaves the look alone; the owner
// decides and calls setCurrentTab.
class CCBPartsThreeTabs : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate {
 public:
  enum ETabType { kTabFirst = 2000, kTabSecond = 2001, kTabThird = 2002 };
  static constexpr int kTabCount = 3;

  static CCBPartsThreeTabs* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsThreeTabs() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Enables every tab, then disables the one of `tab` (none for another value).
  virtual void setCurrentTab(int tab);
  // The titles of the normal state.
  virtual void setButtonTitle(const char* first, const char* second, const char* third);
  virtual void setPriority(int priority);
  void setDelegate(CCBPartsThreeTabsDelegate* delegate) { m_delegate = delegate; }

  int getCurrentTab() const { return m_currentTab; }
  CCControlButton* getTabButton(int tab) const;
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // "tabButtonClicked:": the tab sound, the sender's tag stored and reported.
  void tabButtonClicked(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_tabs[kTabCount];
  int m_currentTab { kTabFirst };
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsThreeTabsDelegate* m_delegate { nullptr };
};

class CCBPartsThreeTabsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThreeTabsBuilderLoader, CCBPartsThreeTabs, CCNodeLoader> {};
