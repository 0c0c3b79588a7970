// @file The reward catalogue of the running season: a season tab (what each rank receives when
// the season ends, after a notice row) and a crown tab (what each crown count gives), as a table
// whose rows slide in while it loads.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCBPartsPvpSeasonRewardList : public CCNode,
                                    public CCBMemberVariableAssigner,
                                    public CCBSelectorResolver,
                                    public CCTableViewDataSource,
                                    public CCTableViewDelegate,
                                    public CCBPartsTwoTabsDelegate {
 public:
  using SeasonPvpRewardInfo = PvpSeasonRewardRows::SeasonPvpRewardInfo;

  static constexpr const char* kLayout = "CCBPartsPvpSeasonRewardList";
  static constexpr int kTableTag = 1092;
  static constexpr int kCellPartTag = 1;
  static constexpr float kTallScreenGrow = 64;
  static constexpr float kLoadDelay = 0.1f;
  static constexpr float kTabSlideTime = 0.1f;

  static CCBPartsPvpSeasonRewardList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRewardList* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Registers the tab bar's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Titles the tabs, reads the running season, the player's best crown count and the season end,
  // and loads the season tab 0.1 s later.
  void onEnter() override;

  void loadSeasonPvpRankList();
  void loadCrownPvpRankList();
  // 2100 season, 2101 crown; another tab logs the assertion and changes nothing.
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // "returnTopBtnClicked:": the table scrolls to its first row in 0.3 s.
  void returnTopBtnClicked(CCObject* sender, CCControlEvent event);

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  const std::vector<SeasonPvpRewardInfo>& getInfoList() const { return m_infos; }
  const std::vector<float>& getRowHeights() const { return m_heights; }
  bool isCrownTab() const { return m_crownTab; }
  bool isTableComplete() const { return m_complete; }
  int getSeasonPvpId() const { return m_seasonPvpId; }
  int getBestCrownCount() const { return m_bestCrownCount; }
  const std::string& getNoticeDate() const { return m_noticeDate; }
  CCTableView* getTableView() const;
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCNode* getContainer() const { return m_container.get(); }
  CCNode* getReturnTopButton() const { return m_returnTop.get(); }

 private:
  void loadSeasonTab(float dt = 0);
  void loadChosenTab();
  void createTable();
  void clearTable();
  float lineHeight() const;
  float conditionTextHeight(int seasonPvpRank);
  CCNode* makeCellPart(unsigned int idx);

  engine::RetainPtr<CCLabelTTF> m_labelMajor;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCNode> m_returnTop;
  engine::RetainPtr<CCLabelTTF> m_labelConditionMajor;

  std::vector<SeasonPvpRewardInfo> m_infos;
  std::vector<float> m_heights;
  bool m_crownTab { false };
  int m_seasonPvpId { 0 };
  int m_bestCrownCount { 0 };
  std::string m_noticeDate;
  bool m_complete { false };
  bool m_entered { false };
  float m_scrollThreshold { 0 };
  float m_containerX { 0 };
};

class CCBPartsPvpSeasonRewardListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRewardListBuilderLoader,
                                                   CCBPartsPvpSeasonRewardList, CCNodeLoader> {};
