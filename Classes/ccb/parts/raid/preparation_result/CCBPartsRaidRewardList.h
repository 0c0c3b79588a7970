// @file The block of the raid result list that shows what the battle earned: one reward row per
// reward of the last boss fight, with its reason, in a table that does not bounce.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCTableView.h"

class CCBPartsRaidRewardList : public CCNode, public CCTableViewDataSource {
 public:
  enum kRaidRewardType : int {
    kRaidRewardTypeDiscoverer = 1,
    kRaidRewardTypeMvp = 2,
    kRaidRewardTypeLastAttack = 3,
    kRaidRewardTypeCooperation = 4,
    kRaidRewardTypeBossLevel = 5,
  };

  // One row: the reward, its reason, and the row's kind (0 single, 1 top, 2 centre, 3 bottom)
  // and height.
  struct TRewardItem {
    int count { 0 };
    int rewardId { 0 };
    int rewardType { 0 };
    int raidRewardType { 0 };
    int kind { 0 };
    float height { 0 };
  };

  static constexpr const char* kLayoutName = "CCBPartsRaidRewardList";

  static CCBPartsRaidRewardList* create();
  static CCBPartsRaidRewardList* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidRewardList* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  // Set by the rescue raid's result before initializeData.
  void setReverseMode(bool reverse) { m_reverse = reverse; }
  // Rows from the stored boss fight's rewards (at most n), then the table of the block's height,
  // which also becomes the part's height.
  void initializeData(int n);
  static float getContentHeight(int n);
  const char* getRaidRewardTypeString(kRaidRewardType type) const;

  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;

  const std::vector<TRewardItem>& getRows() const { return m_rows; }
  CCTableView* getTableView() const { return m_table.get(); }

 private:
  std::vector<TRewardItem> m_rows;
  engine::RetainPtr<CCTableView> m_table;
  bool m_reverse { false };
};

class CCBPartsRaidRewardListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidRewardListBuilderLoader, CCBPartsRaidRewardList,
                                                   CCNodeLoader> {};
