// @file The ranking panel of the season top: three tabs (the top 50, the rows around the player,
// the player's circle) over a table of ranking rows, with likes and mini-room visits.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/GreetingWork.h"
#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCBPartsPvpSeasonRankingCell;

class CCBPartsPvpSeasonRankingList : public CCNode,
                                     public CCBMemberVariableAssigner,
                                     public CCBSelectorResolver,
                                     public CCTableViewDataSource,
                                     public CCTableViewDelegate,
                                     public CCBPartsThreeTabsDelegate,
                                     public CCBPartsPvpSeasonRankingCellDelegate,
                                     public Work::GreetingWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonRankingList";
  static constexpr int kTableTag = 1092;
  static constexpr int kCellPartTag = 450;
  static constexpr int kRoomSceneId = 30000;
  static constexpr int kListTouchPriority = 0;
  static constexpr float kTallScreenGrow = 64;
  static constexpr float kLoadDelay = 0.1f;
  static constexpr float kTabSlideTime = 0.1f;
  static constexpr const char* kLikePopupHideKey = "LikePopupHideFlg";
  static constexpr const char* kLikeTextImage = "ui_greeting_popup_text_001.png";

  static CCBPartsPvpSeasonRankingList* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonRankingList* createFromCCB();
  ~CCBPartsPvpSeasonRankingList() override;

  bool init() override { return CCNode::init(); }
  // Registers the tab bar's loader.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Titles the tabs, copies the three lists from the PvP hand-over record, reads the season's
  // name and hide-rank border, selects the remembered tab and loads it 0.1 s later.
  void onEnter() override;

  // 2000 top, 2001 near, 2002 circle; another value logs the assertion and changes nothing.
  void setTargetList(int tab);
  // Builds the table of the chosen list, or shows the empty notice.
  void loadRankingList();
  // The tab is selected and remembered; the container slides out and the list is reloaded.
  void tabClicked(CCBPartsThreeTabs::ETabType tab) override;
  // "returnTopBtnClicked:": the table scrolls to its first row in 0.3 s.
  void returnTopBtnClicked(CCObject* sender, CCControlEvent event);

  void onClickGoMinivothBtn(int userId) override;
  void onClickLikeBtn(int index, CCBPartsPvpSeasonRankingCell* cell) override;
  void callbackLikeSend(const Work::LikeSend& answer) override;
  void callbackLikeSendError(int code, const std::string& message) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  int getTab() const { return m_tab; }
  int getFocusIndex() const { return m_focus; }
  int getHideRank() const { return m_hideRank; }
  bool isLoaded() const { return m_loaded; }
  const Work::ApiPvpSeasonRankingParam& getLists() const { return m_lists; }
  const std::vector<Work::SeasonPvpRankingUser>& getShownList() const;
  CCTableView* getTableView() const;
  CCBPartsPvpSeasonRankingCell* getCellAt(unsigned int idx) const;
  CCBPartsThreeTabs* getTabs() const { return m_tabs.get(); }
  CCNode* getContainer() const { return m_container.get(); }
  CCNode* getNoInformation() const { return m_noInformation.get(); }
  CCNode* getReturnTopButton() const { return m_returnTop.get(); }
  CCLabelTTF* getSeasonTitle() const { return m_seasonTitle.get(); }

 private:
  void loadLater(float dt = 0);
  void reloadChosenTab();
  void fillCell(CCBPartsPvpSeasonRankingCell* cell, int idx) const;
  void showLikePopup(const Work::LikeSend& answer);
  void endLike();

  engine::RetainPtr<CCBPartsThreeTabs> m_tabs;
  engine::RetainPtr<CCNode> m_container;
  engine::RetainPtr<CCNode> m_titleNode;
  engine::RetainPtr<CCLabelTTF> m_seasonTitle;
  engine::RetainPtr<CCNode> m_touchGuard;
  engine::RetainPtr<CCNode> m_noInformation;
  engine::RetainPtr<CCNode> m_returnTop;

  Work::ApiPvpSeasonRankingParam m_lists;
  int m_tab { 2000 };
  int m_focus { 0 };
  int m_hideRank { 0 };
  int m_likeIndex { -1 };
  bool m_dragging { false };
  bool m_loaded { false };
  bool m_entered { false };
  bool m_longContent { false };
  float m_scrollThreshold { 0 };
  float m_containerX { 0 };
  std::unique_ptr<Work::GreetingWork> m_likeWork;
  // The answer is told from inside the work object, so the finished work is kept until the next
  // like or the list's end rather than deleted under its own call.
  std::unique_ptr<Work::GreetingWork> m_finishedLikeWork;
};

class CCBPartsPvpSeasonRankingListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonRankingListBuilderLoader,
                                                   CCBPartsPvpSeasonRankingList, CCNodeLoader> {};
