// @file The button that switches back from the outbreak chapter to the normal chapters.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsQuestRizerAreaChangeNormalDelegate;
class CCLabelTTF;

class CCBPartsQuestRizerAreaChangeNormal : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsQuestRizerAreaChangeNormal* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerAreaChangeNormal* createFromCCB();
  ~CCBPartsQuestRizerAreaChangeNormal() override;

  bool init() override { return CCNode::init(); }
  // Registers the loader of the tap button inside the layout.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void pressedChangeNormal(CCObject* sender, CCControlEvent event);
  // Not retained.
  void setDelegate(CCBPartsQuestRizerAreaChangeNormalDelegate* delegate) { m_delegate = delegate; }

 private:
  // Kept from the layout; nothing writes it.
  engine::RetainPtr<CCLabelTTF> m_restTimeLabel;
  CCBPartsQuestRizerAreaChangeNormalDelegate* m_delegate { nullptr };
};

class CCBPartsQuestRizerAreaChangeNormalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaChangeNormalBuilderLoader,
                                                   CCBPartsQuestRizerAreaChangeNormal, CCNodeLoader> {};
