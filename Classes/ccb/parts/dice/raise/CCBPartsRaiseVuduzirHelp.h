// @file The raise screen's help banner: its button opens the raise help page.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Loaded from the layout "CCBPartsRaiseVuduzirHelp" (`createFromCCB`), whose sound-tap button
// calls "helpClicked:".
class CCBPartsRaiseVuduzirHelp : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaiseVuduzirHelp";
  static constexpr int kHelpPageKind = 391;
  static constexpr int kHelpPopupTag = 9988;
  static constexpr const char* kHelpTitle = "ヘルプ";

  static CCBPartsRaiseVuduzirHelp* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseVuduzirHelp* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override { return false; }

  // A web-view popup titled "ヘルプ" on the page of kind 391, tag 9988, over the running scene.
  void helpClicked(CCObject* sender, CCControlEvent event);
};

class CCBPartsRaiseVuduzirHelpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseVuduzirHelpBuilderLoader, CCBPartsRaiseVuduzirHelp,
                                                   CCNodeLoader> {};
