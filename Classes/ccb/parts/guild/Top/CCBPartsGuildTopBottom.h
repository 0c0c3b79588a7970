// @file The guild top's lower pane: the member activity and the power and investment rankings under three tabs, and the button to leave the guild.
#pragma once

#include <vector>

#include "Classes/Work/GuildRankingRecords.h"
#include "Classes/Work/GuildRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGuildTopBottomDelegate;
class CCBPartsPager;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsGuildTopBottom.ccbi". The pane loads nothing itself: it asks its listener
// for the lines and rows it lacks, and for a new layout whenever its height changes. Rows hang
// down from the list node; the backgrounds and the leave button follow the list.
class CCBPartsGuildTopBottom : public CCNode,
                               public CCBMemberVariableAssigner,
                               public CCBSelectorResolver,
                               public CCBPartsPopupMasterDelegate,
                               public CCBPartsPagerDelegate,
                               public CCBPartsThreeTabsDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildTopBottom";
  static constexpr const char* kLeaveQuestion = "脱退しますか？";
  static constexpr int kPagerZOrder = 10000;
  static constexpr float kTabTitleSize = 11;
  static constexpr float kEmptyMiddleHeight = 25;

  static CCBPartsGuildTopBottom* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildTopBottom* createFromCCB();
  ~CCBPartsGuildTopBottom() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;

  // Shows the tab's list, or asks the listener for its data when there is none yet.
  void tabClicked(CCBPartsThreeTabs::ETabType tab) override;
  void pagerPageChanged(CCNode* pager, int page) override;

  // The activity lines of the answer; shown when the activity tab is current.
  void setMemberHistoryData(const std::vector<Work::GuildMemberHistory>& lines);
  // The ranking rows; shown in the current ranking tab's order when a ranking tab is current.
  void setMemberPowerRankingData(const std::vector<Work::TGuildRankingData>& rows);
  // The same rows; laid out at once when `show` is set.
  void setInvestRankingData(const std::vector<Work::TGuildRankingData>& rows, bool show);

  // "pressedButton:": asks "脱退しますか？"; "はい" tells the listener to leave.
  void pressedButton(CCObject* sender = nullptr, CCControlEvent event = 0);
  // "pressedInfoButton:": passed to the listener.
  void pressedInfoButton(CCObject* sender = nullptr, CCControlEvent event = 0);

  void setDelegate(CCBPartsGuildTopBottomDelegate* delegate) { m_delegate = delegate; }
  int getCurrentTab() const { return m_currentTab; }
  int getCurrentPage() const { return m_currentPage; }
  float getHeight() const { return m_height; }
  float getPreviousHeight() const { return m_previousHeight; }
  CCNode* getListNode() const { return m_listNode.get(); }
  CCNode* getBgMiddle() const { return m_bgMiddle.get(); }
  CCNode* getBgBottom() const { return m_bgBottom.get(); }
  CCControlButton* getLeaveButton() const { return m_buttonBottom.get(); }
  CCLabelTTF* getLeaveLabel() const { return m_labelBottom.get(); }
  CCBPartsThreeTabs* getTabs() const { return m_tab.get(); }
  // The pager of the ranking pages; null on the activity tab.
  CCBPartsPager* getPager() const { return m_pager.get(); }

 private:
  void showHistory();
  void showRanking();
  // Removes the rows, and the pager unless `keepPager`.
  void removeRows(bool keepPager);
  // Places the backgrounds and the leave button under `rowsHeight` of rows and computes the height.
  void layoutPane(float rowsHeight, bool hasRows, float pagerHeight);
  bool onRankingTab() const;

  engine::RetainPtr<CCBPartsThreeTabs> m_tab;
  engine::RetainPtr<CCNode> m_bgMiddle;
  engine::RetainPtr<CCNode> m_bgBottom;
  engine::RetainPtr<CCNode> m_pagerMember;
  engine::RetainPtr<CCControlButton> m_buttonBottom;
  engine::RetainPtr<CCLabelTTF> m_labelBottom;
  engine::RetainPtr<CCNode> m_listNode;
  engine::RetainPtr<CCNode> m_nodeInfo;
  engine::RetainPtr<CCControlButton> m_buttonInfo;
  engine::RetainPtr<CCBPartsPager> m_pager;

  std::vector<Work::GuildMemberHistory> m_history;
  std::vector<Work::TGuildRankingData> m_rows;
  int m_currentPage { 1 };
  int m_currentTab { CCBPartsThreeTabs::kTabFirst };
  float m_height { 0 };
  float m_previousHeight { 0 };
  CCBPartsGuildTopBottomDelegate* m_delegate { nullptr };
};

class CCBPartsGuildTopBottomBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildTopBottomBuilderLoader, CCBPartsGuildTopBottom,
                                                   CCNodeLoader> {};
