// @file The area change button with a count-down: a tap and the end of the time go to its delegate.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTimeDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsQuestItemBoostTime;
class CCBPartsQuestRizerAreaChangeOutbreakDelegate;

// The shape the outbreak button shares; no screen creates this one itself.
class CCBPartsQuestRizerAreaChangeBase : public CCNode,
                                         public CCBSelectorResolver,
                                         public CCBMemberVariableAssigner,
                                         public CCBPartsQuestItemBoostTimeDelegate {
 public:
  static constexpr float kFontSize = 10;

  static CCBPartsQuestRizerAreaChangeBase* create(CCNode* parent, CCBReader* reader);
  static CCBPartsQuestRizerAreaChangeBase* createFromCCB();
  ~CCBPartsQuestRizerAreaChangeBase() override;

  bool init() override { return CCNode::init(); }
  // Registers the loaders of the label and the tap button inside the layout.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The label counts down to `endTime` in its clock form.
  void setLimitTime(long endTime);
  void pressedChangeOutbreak(CCObject* sender, CCControlEvent event);
  void endQuestItemTime() override;
  // Not retained.
  void setDelegate(CCBPartsQuestRizerAreaChangeOutbreakDelegate* delegate) { m_delegate = delegate; }
  CCBPartsQuestItemBoostTime* getBoostTime() const { return m_boostTime.get(); }

 private:
  engine::RetainPtr<CCBPartsQuestItemBoostTime> m_boostTime;
  CCBPartsQuestRizerAreaChangeOutbreakDelegate* m_delegate { nullptr };
};

class CCBPartsQuestRizerAreaChangeBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaChangeBaseBuilderLoader,
                                                   CCBPartsQuestRizerAreaChangeBase, CCNodeLoader> {};
