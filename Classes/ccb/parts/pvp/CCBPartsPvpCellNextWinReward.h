// @file A win-reward row of the rematch row's list: the reward's count.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/pvp/MPvpWinReward.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a list row that keeps a reward record beside the label showing its count. A row is
// built through its loader, which lets the layout bind the label, and is then filled through
// setItemInfo.
class CCLabelTTF;

class CCBPartsPvpCellNextWinReward : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpCellNextWinReward";
  static constexpr int kTag = 6655;

  static CCBPartsPvpCellNextWinReward* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpCellNextWinReward* createFromCCB();

  ~CCBPartsPvpCellNextWinReward() override;
  bool init() override { return CCNode::init(); }
  // Empty on purpose: this row registers no loaders for nested parts.
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "× %d" with the row's count.
  void setItemInfo(const MPvpWinReward& row);
  const MPvpWinReward& getItemInfo() const { return m_row; }
  // Null until the layout has bound the label.
  CCLabelTTF* getCountLabel() const { return m_count.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_count;
  // The row's own copy, which setItemInfo replaces whole.
  MPvpWinReward m_row;
};

class CCBPartsPvpCellNextWinRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCellNextWinRewardBuilderLoader,
                                                   CCBPartsPvpCellNextWinReward, CCNodeLoader> {};
