// @file What the story parts of the main-mission panel share: a layout part with its buttons resolved by name, loaded from the layout named after its class.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;

class CCBPartsQuestRizerStoryPart : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsQuestRizerStoryPart() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override {
    return false;
  }

 protected:
  // Sets a label's text; nothing for a null label.
  static void setLabel(CCLabelTTF* label, const char* text);
};
