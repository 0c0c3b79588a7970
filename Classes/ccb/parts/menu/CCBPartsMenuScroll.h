// @file The footer's menu popup: a scroll view holding one of the four menu containers.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsMenuContainer;
class CCBPartsScrollTemplateView;
class CCControlButton;

// Read from "CCBPartsMenuScroll" (the scroll view "ccbScrollView_" and the touch guard
// "ccbTouchGuard_"). It counts as a popup while it lives (the popup depth) and while it is on
// the screen (the shown-popup count, which hides the platform web views).
class CCBPartsMenuScroll : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  enum ContainerType : int { kFriend = 1, kStudent = 2, kStory = 3, kEtc = 4 };
  static constexpr const char* kLayout = "CCBPartsMenuScroll";
  static constexpr int kNoPopupPriority = -129;
  static constexpr int kTallScreenShift = 32;
  static constexpr float kViewWidth = 320;
  static constexpr float kViewHeightMargin = 88;

  CCBPartsMenuScroll();
  ~CCBPartsMenuScroll() override;

  static CCBPartsMenuScroll* create(CCNode* parent, CCBReader* reader);
  // The part with its container of `type`, not yet added anywhere; null (logged) when the layout
  // cannot be read.
  static CCBPartsMenuScroll* createFromCCB(int type);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void onExit() override;

  // Types outside 1-4 make no container.
  void setContainer(int type);
  // The scroll view takes `priority`, the container `priority` + 1, the touch guard `priority` + 2.
  void setTouchPriority(int priority);
  // The Student menu's campaign image.
  void setCampainImage(const std::string& name);

  int getContainerType() const { return m_containerType; }
  int getTouchPriority() const { return m_touchPriority; }
  CCBPartsScrollTemplateView* getScrollView() const { return ccbScrollView_.get(); }
  CCControlButton* getTouchGuard() const { return ccbTouchGuard_.get(); }
  CCBPartsMenuContainer* getContainer() const;

 private:
  int m_containerType { 0 };
  int m_touchPriority { 0 };
  engine::RetainPtr<CCBPartsScrollTemplateView> ccbScrollView_;
  engine::RetainPtr<CCControlButton> ccbTouchGuard_;
};

class CCBPartsMenuScrollBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsMenuScrollBuilderLoader, CCBPartsMenuScroll, CCNodeLoader> {};
