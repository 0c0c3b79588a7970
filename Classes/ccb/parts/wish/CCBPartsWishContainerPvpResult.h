// @file The rival battle details: a table of the rival's total record, a spacer and the PvP battle
// log in its wish form, whose row follows the log's tab and page.
#pragma once

#include "Classes/core/GameDataRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCTableView.h"

// Read from the PvP hand-over record on entering, which the result screen filled from the wish one.
class CCBPartsWishContainerPvpResult : public CCNode,
                                       public CCBMemberVariableAssigner,
                                       public CCTableViewDataSource,
                                       public CCBPartsPvpResultListContainerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishContainerPvpResult";
  static constexpr const char* kListLayout = "CCBPartsWishPvpResultListContainer";
  static constexpr int kTablePriority = -100000;
  static constexpr int kFirstTab = 2100;

  static CCBPartsWishContainerPvpResult* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishContainerPvpResult() override;
  bool init() override { return CCNode::init(); }
  // Registers the total-record text.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) override {
    return false;
  }

  // The battle log changed tab or page: its row takes the new height, the visible part stays.
  void reloadNodeList(int tab, int page, float height) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;

  CCTableView* getTableView() const { return m_table.get(); }
  float getSkillNodeHeight() const { return m_skillNodeHeight; }
  int getTab() const { return m_tab; }
  int getPagingIndex() const { return m_pagingIndex; }
  // The part shown in row `idx`, when that row is on screen.
  CCNode* getRowPart(unsigned int idx) const;

 private:
  CCNode* createRowPart(unsigned int idx);

  engine::RetainPtr<CCTableView> m_table;
  int m_pagingIndex { 0 };
  int m_tab { kFirstTab };
  int m_rows { 3 };
  float m_skillNodeHeight { 0 };
  float m_otherTabHeight { 0 };
  Data::PvpGameData m_record;
  bool m_entered { false };
};

class CCBPartsWishContainerPvpResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishContainerPvpResultBuilderLoader,
                                                   CCBPartsWishContainerPvpResult, CCNodeLoader> {};
