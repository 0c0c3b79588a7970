// @file The button at the foot of a PvP list that leads back to the PvP top: its title, and its
// press to the delegate.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layout-built button with one title label and one press. The layout reader supplies
// the label and asks for the press handler through the two resolver interfaces; the owner then
// sets the title and the delegate. Until a delegate is set, presses have no effect.
class CCLabelTTF;
class CCBPartsPvpBtnGoToTopDelegate;

class CCBPartsPvpBtnGoToTop : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBtnGoToTop";

  static CCBPartsPvpBtnGoToTop* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpBtnGoToTop* createFromCCB();

  // Defined in the .cpp, where CCLabelTTF is a complete type; here it is only forward-declared,
  // though m_title holds one.
  ~CCBPartsPvpBtnGoToTop() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setTitle(const std::string& title);
  void setDelegate(CCBPartsPvpBtnGoToTopDelegate* delegate) { m_delegate = delegate; }
  // "pressedGoToTop:".
  void pressedGoToTop(CCObject* sender, CCControlEvent event);
  // Null until the layout has bound the label.
  CCLabelTTF* getTitleLabel() const { return m_title.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_title;
  // Whoever sets it must clear it with setDelegate(nullptr) if the delegate dies before the
  // button.
  CCBPartsPvpBtnGoToTopDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsPvpBtnGoToTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBtnGoToTopBuilderLoader, CCBPartsPvpBtnGoToTop,
                                                   CCNodeLoader> {};
