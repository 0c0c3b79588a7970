// @file The quest gauge: an empty shell whose layout button does nothing.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

// Read from the layout "CCBPartsGaugeQuest"; it has no members.
class CCBPartsGaugeQuest : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsGaugeQuest* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void btnClicked(CCObject* sender, CCControlEvent event);
};

class CCBPartsGaugeQuestBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGaugeQuestBuilderLoader, CCBPartsGaugeQuest, CCNodeLoader> {};
