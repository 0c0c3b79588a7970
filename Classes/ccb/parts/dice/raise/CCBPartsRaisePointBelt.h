// @file The raise screen's point belt: the raise points still free and the points allocated on screen.
#pragma once

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Loaded from the layout "CCBPartsRaisePointBelt" (`createFromCCB`); the screen shows one in its
// list and one pinned to its top.
class CCBPartsRaisePointBelt : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaisePointBelt";

  static CCBPartsRaisePointBelt* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaisePointBelt* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The screen's totals (not owned; they outlive the belt).
  void setTotals(const Work::RaiseAllocationTotals* totals) { m_totals = totals; }
  // Free = unspent - allocated, and the allocated total.
  void updateView();

  CCLabelTTF* getLabelRemain() const { return m_remain.get(); }
  CCLabelTTF* getLabelAllocating() const { return m_allocating.get(); }

 private:
  const Work::RaiseAllocationTotals* m_totals { nullptr };
  engine::RetainPtr<CCLabelTTF> m_remain;
  engine::RetainPtr<CCLabelTTF> m_allocating;
};

class CCBPartsRaisePointBeltBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaisePointBeltBuilderLoader, CCBPartsRaisePointBelt,
                                                   CCNodeLoader> {};
