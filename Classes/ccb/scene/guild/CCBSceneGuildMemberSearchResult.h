// @file The member search result (scene 12151): the waiting players matching the stored
// conditions, ten to a page, each with the invite button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCTableView.h"

// Declares the result scene, which serves as data source and delegate of its table and as delegate
// of the pager, the player cells, the popups and the guild requests. It holds one page of players
// at a time, along with the page state and a row count that includes the pager row. The search
// conditions are not kept here but are read from the shared manager for each request.
class CCBPartsHintMessage;
class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

class CCBSceneGuildMemberSearchResult : public CCLayer,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsInnerHeaderDelegate,
                                        public CCTableViewDataSource,
                                        public CCTableViewDelegate,
                                        public CCBPartsHintMessageDelegate,
                                        public CCBPartsPagerDelegate,
                                        public CCBPartsGuildMemberStatusCellDelegate,
                                        public Work::GuildWorkDelegate,
                                        public CCBPartsPopupMasterDelegate {
 public:
  // The texts mean: search results, do you want to invite, and invited.
  static constexpr const char* kTitle = "検索結果";
  static constexpr const char* kAsk = "勧誘しますか？";
  static constexpr const char* kInvited = "勧誘しました";
  // endRemovePopupAnimation chooses the next step by these tags. They must differ from each other,
  // from kTagHelp and from the 0 given to error popups, or closing one popup would trigger
  // another's step.
  static constexpr int kTagAsk = 1;
  static constexpr int kTagInvited = 2;
  static constexpr int kTagHelp = 9988;
  static constexpr int kHelpWebKind = 341;
  static constexpr int kSceneIdSearch = 12150;
  static constexpr int kSceneIdProfile = 1003;

  static CCBSceneGuildMemberSearchResult* create(CCNode* parent, CCBReader* reader);
  // Both are defined in the .cpp because GuildWork is only forward-declared here and the
  // unique_ptr needs the full type to delete it.
  CCBSceneGuildMemberSearchResult();
  ~CCBSceneGuildMemberSearchResult() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  void onHintButtonClicked() override;
  void pagerPageChanged(CCNode* pager, int page) override;
  // The action tells the thumbnail apart from the invite button, and the user id identifies the
  // player, so the scene need not look up the row.
  void confirmBtnClicked(CCObject* sender, int action, int userId) override;
  void getGuildInviteSearchResponseCallback(Work::ApiGuildInviteSearchParam found) override;
  void getGuildInviteRequestResponseCallback() override;
  // The using declaration after this line keeps any other overloads of the base visible, which
  // this declaration would otherwise hide.
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // Returns the stored count and not the number of players, since the pager takes a row as well.
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // Touching a row or scrolling has no effect of its own; the cell's buttons and the pager report
  // through confirmBtnClicked and pagerPageChanged.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // The reference stays bound to the member, but its contents are replaced by the next answer, so
  // pointers to single players must not be kept across requests.
  const std::vector<Work::GuildInviteAwait>& getPlayers() const { return m_players; }
  GuildSearchRules::Pages getPages() const { return m_pages; }
  int getRowCount() const { return m_rowCount; }
  CCTableView* getTable() const { return m_table.get(); }

 private:
  // Takes no arguments: the manager must already hold the conditions and the wanted offset.
  void requestSearch();

  // Empty until the first onEnter, which uses that state to tell whether setup is still to be
  // done.
  std::unique_ptr<Work::GuildWork> m_work;
  // Holds just the players of the last answer, so a table index is an index within the page and
  // not within all results.
  std::vector<Work::GuildInviteAwait> m_players;
  GuildSearchRules::Pages m_pages;
  // Must be renewed together with m_players. It is 0 until the first answer, which gives an empty
  // table.
  int m_rowCount { 0 };
  // Set when the question popup is opened and read when that popup closes with the positive
  // button.
  int m_invitedUserId { 0 };
  // Retained because the destructor still has to detach the scene from the table.
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsHintMessage> m_hint;
  // The container for the table, whose width also sets the width of the rows.
  engine::RetainPtr<CCNode> m_tableNode;
};

class CCBSceneGuildMemberSearchResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildMemberSearchResultBuilderLoader,
                                                   CCBSceneGuildMemberSearchResult, CCLayerLoader> {};
