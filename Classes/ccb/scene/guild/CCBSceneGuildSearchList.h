// @file The guild search list (scene 12006): the recommended guilds, a condition search or the
// last guild battle's ranking, ten a page, with applying to or joining a guild.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "data/master/event/MEventGrade.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

// Declares a layer that is its own table's data source and also the delegate of the header,
// popups, pager, filter, guild cells and request work. User actions and server answers therefore
// all arrive as callbacks on one object. They meet in a small shared state: the mode, one list per
// mode, the page state and the row count. The table reads that state whenever it builds a row, so
// it must be settled before a reload.
class CCBPartsCommonFilter;
class CCBPartsInnerHeader;
class CCLabelTTF;

namespace Work {
class GuildWork;
}

class CCBSceneGuildSearchList : public CCLayer,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsInnerHeaderDelegate,
                                public CCBPartsPopupMasterDelegate,
                                public CCBPartsPagerDelegate,
                                public CCBPartsCommonFilterDelegate,
                                public CCBPartsGuildSearchListCellDelegate,
                                public CCTableViewDataSource,
                                public CCTableViewDelegate,
                                public Work::GuildWorkDelegate {
 public:
  // The values index m_lists, so they must stay 0 to 2 unless the array changes with them.
  enum Mode { kModeRecommend = 0, kModeSearch = 1, kModeRanking = 2 };
  // This tag and the next mark what a recycled row holds, so the two must differ.
  static constexpr int kCellTag = 11234;
  static constexpr int kPagerTag = 11235;
  // Popup answers are told apart only by these tags; each popup that needs its own reaction must
  // have a distinct one.
  static constexpr int kTagApplyPopup = 1;
  static constexpr int kTagJoinedPopup = 2;
  static constexpr int kTagAppliedPopup = 3;
  static constexpr int kTagHelpPopup = 9988;
  static constexpr int kHelpWebKind = 341;
  // The newest ended event of this type supplies the grades offered by the ranking's filter.
  static constexpr int kGuildBattleEventType = 7;
  static constexpr const char* kApplied = "サークルに加入申請しました";
  static constexpr const char* kJoined = "サークルに加入しました";

  static CCBSceneGuildSearchList* create(CCNode* parent, CCBReader* reader);
  // Constructor and destructor are defined in the source file, because the unique_ptr to GuildWork
  // needs the complete type there and only a forward declaration is visible here.
  CCBSceneGuildSearchList();
  ~CCBSceneGuildSearchList() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // All buttons handled here are controls, so no menu selector is resolved.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedButton(CCObject* sender, CCControlEvent event);
  void backButtonClicked(CCObject* sender) override;
  void pagerPageChanged(CCNode* pager, int page) override;
  void filterClosedCallback(int filter, int row) override;
  // A tap on the guild itself opens its top page, while a cell button starts applying or joining.
  void pressedGuildNode(const std::string& guildId) override;
  void pressedGuildCellButton(int buttonIndex, const std::string& guildId) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // Counts the pager's row along with the guilds.
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  void getGuildRecommendResponseCallback(std::vector<Work::GuildInfo> guilds) override;
  void getGuildSearchResponseCallback(Work::ApiGuildSearch found) override;
  void getGuildSearchRankingGetResponseCallback(Work::ApiGuildSearchRankingGetParam ranking) override;
  void requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest application) override;
  void guildWorkRequestErrorCallback(int status, std::string message) override;

  Mode getMode() const { return m_mode; }
  // The current mode's list, by reference; the next answer for that mode replaces its content.
  const std::vector<Work::GuildInfo>& getGuilds() const;
  GuildSearchRules::Pages getPages() const { return m_pages; }
  const std::vector<MEventGrade>& getGrades() const { return m_grades; }
  CCTableView* getTable() const { return m_table.get(); }
  CCBPartsCommonFilter* getFilter() const { return m_filter.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  void startRanking();
  void requestRecommend();
  void requestSearch();
  void requestRanking(int gradeId);
  // Expects the list of that mode to be stored beforehand; total is the number of guilds across
  // the pages, not just those in the list.
  void showGuilds(Mode mode, int total);
  void restart();

  // Created on the first entry, so the request methods check it for null.
  std::unique_ptr<Work::GuildWork> m_work;
  Mode m_mode { kModeRecommend };
  // One list per Mode value, so an answer for one mode leaves the others untouched.
  std::vector<Work::GuildInfo> m_lists[3];
  GuildSearchRules::Pages m_pages;
  // Includes the pager as last row; 0 until the first answer.
  int m_cellCount { 0 };
  // Set when the apply popup is opened and read when it is confirmed.
  std::string m_chosenGuildId;
  // Kept in the order of the filter's rows, which are used as indexes into it.
  std::vector<MEventGrade> m_grades;
  // Also a child of m_tableNode; the reference held here lets the destructor reach it to clear its
  // delegates.
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_navi, m_belt, m_topButtons, m_tableNode;
  engine::RetainPtr<CCLabelTTF> m_naviLabel, m_eventName;
  engine::RetainPtr<CCBPartsCommonFilter> m_filter;
};

class CCBSceneGuildSearchListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildSearchListBuilderLoader, CCBSceneGuildSearchList,
                                                   CCLayerLoader> {};
