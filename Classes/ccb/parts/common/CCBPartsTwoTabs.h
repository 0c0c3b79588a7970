// @file The bar of two tabs; the current tab's button is disabled.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsTwoTabsDelegate;
class CCControlButton;

// A tap reports the tab (by the button's layout tag) and leaves the look alone; the owner
// decides and calls setCurrentTab. The stored current tab is applied again on entering.
class CCBPartsTwoTabs : public CCNode,
                        public CCBSelectorResolver,
                        public CCBMemberVariableAssigner,
                        public CCBAnimationManagerDelegate {
 public:
  enum ETabType { kTabFirst = 2100, kTabSecond = 2101 };

  static CCBPartsTwoTabs* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsTwoTabs() override;

  bool init() override;
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Enables both tabs, then disables the one of `tab` (none for another value); stores it.
  virtual void setCurrentTab(int tab);
  // The titles of the normal, highlighted and disabled states.
  virtual void setButtonTitle(const char* first, const char* second);
  // Both tab buttons; nothing unless both are bound.
  virtual void setTouchPriority(int priority);
  // A scale-9 sprite of the file as the tab's disabled background; the second tab is also disabled.
  virtual void setImageTwoButton(int tab, const char* fileName);
  // A scale-9 sprite of the file as the tab's background for `state`, sized to the sprite.
  virtual void setImageTwoButton(int tab, const char* fileName, CCControlState state);
  virtual void setPositionXTwoButton(int tab, float x);
  void setDelegate(CCBPartsTwoTabsDelegate* delegate) { m_delegate = delegate; }

  int getCurrentTab() const { return m_currentTab; }
  CCControlButton* getTabButton(int tab) const;
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // "tabButtonClicked:": the tab sound, the sender's tag stored and reported.
  void tabButtonClicked(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_tab01;
  engine::RetainPtr<CCControlButton> m_tab02;
  int m_currentTab { kTabFirst };
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsTwoTabsDelegate* m_delegate { nullptr };
};

class CCBPartsTwoTabsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTwoTabsBuilderLoader, CCBPartsTwoTabs, CCNodeLoader> {};
