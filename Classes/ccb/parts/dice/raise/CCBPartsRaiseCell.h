// @file One cell of the raise screen's parameter block: one allocation row (offense, defense) or two (a skill's range over its power), and its lock until a raise level.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsRaiseAllocateCell;
class CCBPartsRaiseCellDelegate;
class CCLabelTTF;

// Loaded from the layout "CCBPartsRaiseCell" (`createFromCCB`), whose rows are the layout
// "CCBPartsRaiseAllocateCell". A single view shows its row as numbers, a double view its two
// rows as texts.
class CCBPartsRaiseCell : public CCNode, public CCBMemberVariableAssigner, public CCBPartsRaiseAllocateCellDelegate {
 public:
  enum eCellType { kCellTypeSingle = 1, kCellTypeDoubleTop = 2, kCellTypeDoubleBottom = 3 };
  static constexpr const char* kLayoutName = "CCBPartsRaiseCell";
  static constexpr const char* kLockFormat = "育成Lv%dで解放";

  static CCBPartsRaiseCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not retained; nothing is told without one.
  void setDelegate(CCBPartsRaiseCellDelegate* delegate) { m_delegate = delegate; }
  // The single view with its one row.
  void setSingle();
  // The double view with its two rows.
  void setDouble();
  // The row of a kind: the single row, or the top or bottom one of the double view.
  CCBPartsRaiseAllocateCell* cellOf(eCellType type) const;
  void updateView();
  // Locks every row, shows the lock and "育成Lv%dで解放" with the level.
  void setLock(bool locked, int level);
  static std::string lockText(int level);
  bool isDouble() const { return m_double; }

  CCNode* getLockNode() const { return m_lock.get(); }
  CCLabelTTF* getLockLabel() const { return m_lockLabel.get(); }

  // CCBPartsRaiseAllocateCellDelegate: passed on unchanged.
  void pressedButton(bool plus, int raiseType) override;

 private:
  void takeRows();

  CCBPartsRaiseCellDelegate* m_delegate { nullptr };
  bool m_double { false };
  engine::RetainPtr<CCNode> m_singleView;
  engine::RetainPtr<CCBPartsRaiseAllocateCell> m_single;
  engine::RetainPtr<CCNode> m_doubleView;
  engine::RetainPtr<CCBPartsRaiseAllocateCell> m_top;
  engine::RetainPtr<CCBPartsRaiseAllocateCell> m_bottom;
  engine::RetainPtr<CCNode> m_lock;
  engine::RetainPtr<CCLabelTTF> m_lockLabel;
};

class CCBPartsRaiseCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseCellBuilderLoader, CCBPartsRaiseCell, CCNodeLoader> {};
