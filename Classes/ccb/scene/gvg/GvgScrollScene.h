// @file The base of the guild battle's scrolling screens: an inner header over a vertical scroll view.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsInnerHeader;
class CCScrollView;

// Binds "ccbPartsInnerHeader_" and "ccbScrollView_"; back leads to the screen's back scene.
class GvgScrollScene : public CCNode,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBAnimationManagerDelegate,
                       public CCBPartsInnerHeaderDelegate {
 public:
  ~GvgScrollScene() override;

  bool init() override { return CCNode::init(); }
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void backButtonClicked(CCObject* sender) override;

  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }

 protected:
  // The header's delegate and title; on the first entry the header and scroll view fit the screen
  // (GvgScreenLayout::fitScrollScreen with `tallShrink`).
  void enterScrollScreen(const char* title, float tallShrink);
  // The scroll view at its top, not animated.
  void scrollToTop();
  // Where back leads.
  virtual int backScene() const = 0;

  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;

 private:
  bool m_laidOut { false };
};
