// @file What the burst, outbreak and normal area panels share: the start button, the cost and experience labels, the advance gauge and the area number.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGaugeBarSprite;
class CCBPartsQuestRizerAreaInfoDelegate;
class CCControl;
class CCLabelTTF;

class CCBPartsQuestRizerAreaInfoBase : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The colour of values raised or lowered for beginners, and of the event count-downs.
  static const ccColor3B kHighlightColor;

  CCBPartsQuestRizerAreaInfoBase();
  ~CCBPartsQuestRizerAreaInfoBase() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the parts inside the panels.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The start button's release goes to onPressedLockNaviButton when locked, else to
  // onPressedAdvanceButton, with the chapter id.
  virtual void setLock(bool locked);
  // The chapter's cost, divided for beginners (then highlighted when it changed).
  void setQuepCost(int cost);
  // The chapter's experience, multiplied for beginners (then highlighted).
  void setObtainableExp(int exp);
  // Both without animation.
  void setAdvance(int max, int value);
  // "position/count" on the area number label, where the panel has one.
  void setAreaInfo(int position, int count);

  void onPressedAdvanceButton(CCObject* sender, CCControlEvent event);
  void onPressedLockNaviButton(CCObject* sender, CCControlEvent event);

  // Not retained; may be null.
  void setDelegate(CCBPartsQuestRizerAreaInfoDelegate* delegate) { m_delegate = delegate; }
  unsigned getChapterId() const { return m_chapterId; }
  CCLabelTTF* getLabelQuep() const { return m_labelQuep.get(); }
  CCLabelTTF* getLabelExp() const { return m_labelExp.get(); }
  CCLabelTTF* getLabelAreaNo() const { return m_labelAreaNo.get(); }
  CCBPartsGaugeBarSprite* getGaugeBarAdvance() const { return m_gaugeBarAdvance.get(); }
  CCControl* getButtonAdvance() const { return m_buttonAdvance.get(); }

 protected:
  // Fills what every panel shows of a chapter, in the order the panels share.
  void setChapter(unsigned chapterId, bool locked);
  void setAdvanceOf(bool bossAreaNow, int tapTotal, int tapsDone);

  CCBPartsQuestRizerAreaInfoDelegate* m_delegate { nullptr };
  unsigned m_chapterId { 0 };

 private:
  engine::RetainPtr<CCLabelTTF> m_labelQuep;
  engine::RetainPtr<CCLabelTTF> m_labelExp;
  engine::RetainPtr<CCLabelTTF> m_labelAreaNo;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gaugeBarAdvance;
  engine::RetainPtr<CCControl> m_buttonAdvance;
};
