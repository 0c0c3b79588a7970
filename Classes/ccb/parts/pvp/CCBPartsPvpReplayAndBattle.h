// @file The result list's row of the replay, shop and battle buttons, over a table of win
// rewards that nothing fills yet.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStartDelegate.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

// Declares the button row that CCBPartsPvpResultContainer::getBtnNode puts into the result list
// when the battle was not a season one. The layout reader hands over child nodes and control
// selectors by name, so presses reach the handlers here without further wiring by the owner. The
// owner sets itself as the delegate right after createFromCCB. The row is also a table data
// source, with one fixed row height.
class CCControlButton;
class CCBPartsPvpBtnBattleStart;
class CCBPartsPvpReplayAndBattleDelegate;

// Each base is one role: a node in the tree, a target for the layout's selectors and member names,
// a listener of the nested battle button, and a data source. CCNode comes first as the node base;
// the others are plain interfaces.
class CCBPartsPvpReplayAndBattle : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBPartsPvpBtnBattleStartDelegate,
                                   public CCTableViewDataSource {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpReplayAndBattle";
  static constexpr int kPlaybackScene = 6008;
  static constexpr int kShopScene = 10110;
  static constexpr int kShopType = 4;
  static constexpr float kRowHeight = 60;

  static CCBPartsPvpReplayAndBattle* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpReplayAndBattle* createFromCCB();

  ~CCBPartsPvpReplayAndBattle() override;
  // Adds nothing to the node's own init, because the children come from the layout and not from
  // code.
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The row offers no handler for menu items; its buttons are controls and go through
  // onResolveCCBCCControlSelector.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // A raw pointer is kept, so the delegate has to outlive the row or be cleared. The result
  // container satisfies this by owning the table in which the row sits.
  void setDelegate(CCBPartsPvpReplayAndBattleDelegate* delegate) { m_delegate = delegate; }
  // "replayBtnClicked:": the battle again from the stored record.
  void replayBtnClicked(CCObject* sender, CCControlEvent event);
  // "toShopBtnClicked:": the shop list, which comes back to PvP.
  void toShopBtnClicked(CCObject* sender, CCControlEvent event);
  void onPressedBattleStart() override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;

 private:
  // Retained, so the pointer stays valid even if the node is taken out of the tree.
  engine::RetainPtr<CCBPartsPvpBtnBattleStart> m_battleStart;
  engine::RetainPtr<CCControlButton> m_nextReward;
  std::vector<MPvpWinReward> m_winRewards;
  CCBPartsPvpReplayAndBattleDelegate* m_delegate { nullptr };  // not owned
};

class CCBPartsPvpReplayAndBattleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpReplayAndBattleBuilderLoader, CCBPartsPvpReplayAndBattle,
                                                   CCNodeLoader> {};
