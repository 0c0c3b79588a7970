// @file What the PvP event's link buttons share: one control selector that reports one
// operation to the page's delegate, ignored without a delegate or while the page is dragged.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/event/CCBPartsEventDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsEventLinkButton : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  using Report = void (CCBPartsEventDelegate::*)();

  ~CCBPartsEventLinkButton() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  void setDelegate(CCBPartsEventDelegate* delegate) { m_delegate = delegate; }
  // The button's selector: the report, unless ignored.
  void pressed(CCObject* sender, CCControlEvent event);

 protected:
  CCBPartsEventLinkButton(const char* selectorName, Report report) : m_selectorName(selectorName), m_report(report) {}

 private:
  const char* m_selectorName;
  Report m_report;
  CCBPartsEventDelegate* m_delegate { nullptr };  // not owned
};
