// @file The raise screen's parameter block: the raise card's cells from offense to the support skills, automatic allocation, reset, decision and the way to the board.
#pragma once

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/Work/DicegameWork/RaiseParameterPlan.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCellDelegate.h"
#include "data/user/IUserRaiseCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsButtonSoundTap;
class CCBPartsRaiseAllocateCell;
class CCBPartsRaiseCell;
class CCBPartsRaiseParametersDelegate;
class CCScale9Sprite;

// Loaded from the layout "CCBPartsRaiseParameters" (`createFromCCB`), whose six cells are the
// layout "CCBPartsRaiseCell". The cells shown, their places and locks follow
// `Work::RaiseParameterPlan`; the others are hidden.
class CCBPartsRaiseParameters : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner,
                                public CCBPartsRaiseCellDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaiseParameters";
  static constexpr int kSceneIdDicegame = 26003;
  enum eCell { kCellOffense, kCellDefense, kCellSkill1, kCellSkill2, kCellSupportSkill1, kCellSupportSkill2, kCellCount };

  static CCBPartsRaiseParameters* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseParameters* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not retained; without one the block updates itself.
  void setDelegate(CCBPartsRaiseParametersDelegate* delegate) { m_delegate = delegate; }
  // The selected card at the player's raise level; `totals` belongs to the screen and outlives the block.
  void setDiceGameData(const IUserRaiseCard& card, int raiseLevel, Work::RaiseAllocationTotals* totals);
  // Every cell, then reset and decision (while points are allocated) and the map button (in the event's period).
  void updateView();
  // Nothing allocated: every cell back at the card's points.
  void reset();
  // The selected card with every type's points on screen (0 for types it lacks).
  IUserRaiseCard getUserRaiseCard() const;
  Work::ApiRequestDicegameRaiseCardEnhance getEnhanceRequest() const;
  // The card has steps of the type.
  bool isExist(int raiseType) const;
  // The allocation row of a raise type, or null when its cell is not shown.
  CCBPartsRaiseAllocateCell* rowOf(int raiseType) const;
  const Work::RaiseParameterPlan& plan() const { return m_plan; }

  void pressedAuto(CCObject* sender, CCControlEvent event);
  void pressedReset(CCObject* sender, CCControlEvent event);
  void pressedDecision(CCObject* sender, CCControlEvent event);
  void pressedMap(CCObject* sender, CCControlEvent event);

  // CCBPartsRaiseCellDelegate
  void pressedButton(bool plus, int raiseType) override;

  CCBPartsRaiseCell* getCell(eCell cell) const { return cell < kCellCount ? m_cells[cell].get() : nullptr; }
  CCScale9Sprite* getBackground() const { return m_background.get(); }
  CCNode* getButtonRow() const { return m_buttons.get(); }
  CCBPartsButtonSoundTap* getResetButton() const { return m_reset.get(); }
  CCBPartsButtonSoundTap* getDecisionButton() const { return m_decision.get(); }
  CCBPartsButtonSoundTap* getMapButton() const { return m_map.get(); }

 private:
  void takeCells();
  void changed();

  CCBPartsRaiseParametersDelegate* m_delegate { nullptr };
  IUserRaiseCard m_card {};
  int m_raiseLevel { 0 };
  Work::RaiseAllocationTotals* m_totals { nullptr };
  Work::RaiseParameterPlan m_plan;
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCBPartsRaiseCell> m_cells[kCellCount];
  engine::RetainPtr<CCNode> m_buttons;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_reset;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_decision;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_map;
};

class CCBPartsRaiseParametersBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseParametersBuilderLoader, CCBPartsRaiseParameters,
                                                   CCNodeLoader> {};
