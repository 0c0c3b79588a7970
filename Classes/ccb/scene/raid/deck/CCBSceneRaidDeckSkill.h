// @file The raid party's skill list (14009): one row per front card of the saved party that has a battle skill, in slot order.
#pragma once

#include <vector>

#include "Classes/Work/RaidDeckRecords.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCTableView.h"

// Lays out the interface of a scene that serves as data source and delegate of its own table. The
// entries, the table and the container belong together: the container sizes and holds the table,
// and the table's rows come from the entries. A subclass can list another party by overriding
// partyAttribute(), which is asked on each entry.
class CCBSceneRaidDeckSkill : public CCBSceneLayoutOnly,
                              public CCBSelectorResolver,
                              public CCBAnimationManagerDelegate,
                              public CCTableViewDataSource,
                              public CCTableViewDelegate {
 public:
  static constexpr const char* kTitle = "スキル一覧";
  static constexpr float kRowWidth = 285, kRowHeight = 107;
  // Marks the row part inside a table cell, so that a reused cell can hand its row back through
  // getChildByTag.
  static constexpr int kCellTag = 304;
  // Extra container height on tall screens, added once before the table takes its size.
  static constexpr float kTallGrowth = 64;

  static CCBSceneRaidDeckSkill* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidDeckSkill() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void backButtonClicked(CCObject* sender) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // Rows do not react to touches; the list is for reading only.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  const std::vector<Work::RaidCardSkill>& getEntries() const { return m_entries; }
  CCTableView* getTableView() const { return m_table.get(); }
  CCNode* getContainer() const { return m_container.get(); }

 protected:
  // The party whose skills are listed: 0, the plain raid's.
  virtual int partyAttribute() const { return 0; }

 private:
  // Row index equals vector index, so any change here needs a reloadData before the table asks for
  // cells again.
  std::vector<Work::RaidCardSkill> m_entries;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCTableView> m_table;
  // Set at the end of the first placement on every screen type, so the tall-screen shift is never
  // added twice.
  bool m_placed { false };
};

class CCBSceneRaidDeckSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidDeckSkillBuilderLoader, CCBSceneRaidDeckSkill, CCLayerLoader> {};
