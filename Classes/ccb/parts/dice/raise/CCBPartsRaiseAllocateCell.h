// @file One raise type's row of the raise screen: the step reached, the step pending, the points the next step needs, and plus and minus.
#pragma once

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonSoundTap;
class CCBPartsRaiseAllocateCellDelegate;
class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsRaiseAllocateCell" (`createFromCCB`). It shows a
// RaiseAllocateCellState against the screen's totals (not owned): numbers for offense and
// defense, the steps' texts for the skills.
class CCBPartsRaiseAllocateCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eViewType { kViewTypeNumber = 1, kViewTypeString = 2 };
  static constexpr const char* kLayoutName = "CCBPartsRaiseAllocateCell";
  static constexpr const char* kTypeImageFormat = "ui_sugoroku_event_ikusei_bg_text_%03d.png";

  static CCBPartsRaiseAllocateCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseAllocateCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not retained; nothing is told without one.
  void setDelegate(CCBPartsRaiseAllocateCellDelegate* delegate) { m_delegate = delegate; }
  void setViewType(eViewType type) { m_viewType = type; }
  // The type's image and the cell's state; `totals` belongs to the screen and outlives the cell.
  void setState(const Work::RaiseAllocateCellState& state, Work::RaiseAllocationTotals* totals);
  void updateView();
  void autoAllocate();
  void lock();
  int getRaiseTypePoint() const { return m_state.getRaiseTypePoint(); }
  int getRaisePoint() const { return m_state.getRaisePoint(); }
  const Work::RaiseAllocateCellState& state() const { return m_state; }

  void pressedPlus(CCObject* sender, CCControlEvent event);
  void pressedMinus(CCObject* sender, CCControlEvent event);

  CCBPartsButtonSoundTap* getPlusButton() const { return m_plus.get(); }
  CCBPartsButtonSoundTap* getMinusButton() const { return m_minus.get(); }
  CCLabelTTF* getLabelRaisePoint() const { return m_raisePoint.get(); }
  CCLabelTTF* getLabelNumberBefore() const { return m_numberBefore.get(); }
  CCLabelTTF* getLabelNumberAfter() const { return m_numberAfter.get(); }
  CCNode* getNodeValueChanged() const { return m_valueChanged.get(); }
  CCSprite* getShortageBadge() const { return m_shortageBadge.get(); }

 private:
  void show();

  Work::RaiseAllocateCellState m_state;
  Work::RaiseAllocationTotals* m_totals { nullptr };
  eViewType m_viewType { kViewTypeNumber };
  CCBPartsRaiseAllocateCellDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_typeSprite;
  engine::RetainPtr<CCNode> m_numberView;
  engine::RetainPtr<CCLabelTTF> m_numberBefore;
  engine::RetainPtr<CCNode> m_valueChanged;
  engine::RetainPtr<CCLabelTTF> m_numberAfter;
  engine::RetainPtr<CCNode> m_stringView;
  engine::RetainPtr<CCLabelTTF> m_skill;
  engine::RetainPtr<CCLabelTTF> m_skillChanged;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_minus;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_plus;
  engine::RetainPtr<CCLabelTTF> m_raisePoint;
  engine::RetainPtr<CCSprite> m_shortageBadge;
};

class CCBPartsRaiseAllocateCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseAllocateCellBuilderLoader, CCBPartsRaiseAllocateCell,
                                                   CCNodeLoader> {};
