// @file The tables of one casino game in four slots.
#pragma once

#include <vector>

#include "Classes/ccb/parts/casino/CCBPartsCasinoBetCell.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a layout node that offers a casino game's tables as bet cells, together with the
// interface through which a chosen table is announced. The node is itself the delegate type of its
// cells, so a cell's touch arrives here with the cell pointer, while the outer interface deals in
// table ids alone. Slots and cells are held by retaining pointers; the delegate and the animation
// manager are plain pointers that this class does not keep alive.
class CCBAnimationManager;
class CCBReader;

class CCBPartsCasinoBetNodeDelegate {
 public:
  virtual ~CCBPartsCasinoBetNodeDelegate() = default;
  // Pure virtual, so an implementer has to supply it; it gets the table id and no cell, which
  // keeps it independent of the cell class.
  virtual void pressedBetNode(int casinoGameTableId) = 0;
};

// Read from "CCBPartsCasinoBetNode" with the slots "ccbBetNode_", "ccbBetNode2_", "ccbBetNode3_",
// "ccbBetNode4_" and the timeline "in". One bet cell per table goes into the slots in order; a
// game of more than four tables shows its first four.
class CCBPartsCasinoBetNode : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsCasinoBetCellDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCasinoBetNode";
  // Sizes m_slots and bounds getSlot, so valid slot indexes run from 0 to 3.
  static constexpr int kSlotCount = 4;

  static CCBPartsCasinoBetNode* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoBetNode* createFromCCB();
  ~CCBPartsCasinoBetNode() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void pressedBetCell(int casinoGameTableId, CCBPartsCasinoBetCell* cell) override;

  void setCasinoGameId(int casinoGameId, int gameType);
  void playAnime();

  // The pointer is not retained: pass nullptr before the delegate is destroyed if this node may
  // outlive it.
  void setDelegate(CCBPartsCasinoBetNodeDelegate* delegate) { m_delegate = delegate; }
  const std::vector<engine::RetainPtr<CCBPartsCasinoBetCell>>& getCells() const { return m_cells; }
  // Gives null for an index outside the range, such as -1 or 4, and for a slot that holds no node,
  // so callers must check the result.
  CCNode* getSlot(int index) const { return index >= 0 && index < kSlotCount ? m_slots[index].get() : nullptr; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsCasinoBetNodeDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_slots[kSlotCount];
  std::vector<engine::RetainPtr<CCBPartsCasinoBetCell>> m_cells;
};

class CCBPartsCasinoBetNodeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoBetNodeBuilderLoader, CCBPartsCasinoBetNode,
                                                   CCNodeLoader> {};
