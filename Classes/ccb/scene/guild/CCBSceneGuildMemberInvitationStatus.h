// @file The guild's invitation lists (scene 12153): the players who applied and wait for
// approval, and the players the guild has invited; the master answers or withdraws here.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCTableView.h"

class CCBPartsHintMessage;
class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

// Shows one of two server lists in a single table. A tab, a page change or a closed popup leads to
// request, the answer callback stores the records and passes the counts to show, and the reloaded
// table then pulls its rows from the stored records. Approving, rejecting and cancelling run
// through confirmBtnClicked and end in a tagged popup, whose closing starts the next request.
class CCBSceneGuildMemberInvitationStatus : public CCLayer,
                                            public CCBSelectorResolver,
                                            public CCBMemberVariableAssigner,
                                            public CCBPartsInnerHeaderDelegate,
                                            public CCTableViewDataSource,
                                            public CCTableViewDelegate,
                                            public CCBPartsHintMessageDelegate,
                                            public CCBPartsPagerDelegate,
                                            public CCBPartsTwoTabsDelegate,
                                            public CCBPartsGuildMemberStatusCellDelegate,
                                            public Work::GuildWorkDelegate,
                                            public CCBPartsPopupMasterDelegate {
 public:
  // Which list shows.
  enum List { kListApplications = 0, kListInvitations = 1 };
  static constexpr const char* kApplicationsTitle = "承認待ちメンバー";
  // Serves as the second tab's title and also as the header title until the first answer arrives.
  static constexpr const char* kInvitationsTitle = "勧誘中メンバー";
  static constexpr const char* kNoGuild = "ギルド未所属です";
  static constexpr const char* kApproved = "承認しました";
  static constexpr const char* kCancelled = "勧誘を取り下げました";
  static constexpr const char* kRejected = "申請を断りました。";
  // The popup tags are the case labels of pressedPopupNeutralButton, so they must differ from one
  // another; a new popup that needs a follow-up needs both a tag and a case.
  static constexpr int kTagApproved = 1;
  static constexpr int kTagCancelled = 2;
  static constexpr int kTagRejected = 3;
  static constexpr int kTagNoGuild = 10;
  static constexpr int kTagError = 999;
  // Has no case in pressedPopupNeutralButton, so closing the help page leaves the list as it is.
  static constexpr int kTagHelp = 9988;
  static constexpr int kHelpWebKind = 341;
  static constexpr int kSceneIdGuidance = 12100;
  static constexpr int kSceneIdProfile = 1003;

  static CCBSceneGuildMemberInvitationStatus* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildMemberInvitationStatus();
  // Defined in the source file, where Work::GuildWork is a complete type, as the unique_ptr member
  // requires.
  ~CCBSceneGuildMemberInvitationStatus() override;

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
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // The action is compared with the cell's own action constants, and its meaning also depends on
  // which list is showing.
  void confirmBtnClicked(CCObject* sender, int action, int userId) override;
  void getMemberApplicationCallback(Work::ApiGuildMemberApplicationGet applications) override;
  void getGuildInviteRequestGetResponseCallback(Work::ApiGuildInviteRequestGetParam invitations) override;
  void approveMemberApplicationCallback(Work::ApiGuildMemberApplicationApprove approved) override;
  // The spelling has to match the virtual method of the base; override makes the compiler reject a
  // rename on one side.
  void rejectMemberAppllicationCallback(Work::ApiGuildMemberApplicationReject rejected) override;
  void getGuildInviteCancelRequestResponseCallback() override;
  // This override would hide the base's other overloads of the same name, hence the
  // using-declaration after it.
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // A tap on the row itself does nothing; the controls inside the cell report through
  // confirmBtnClicked.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // Gives the requested list, which may be ahead of the rows on screen until the answer arrives.
  List getList() const { return m_list; }
  GuildSearchRules::Pages getPages() const { return m_pages; }
  // Counts the pager row too, so after an answer it is one more than the number of player rows.
  int getRowCount() const { return m_rowCount; }
  // Null until onEnter has built the table.
  CCTableView* getTable() const { return m_table.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }

 private:
  // Sends the query and updates the tab; the table stays untouched until show is called by the
  // answer.
  void request(List list, int offset);
  void show(List list, int total, size_t records);
  void showMessage(const char* text, int tag);
  // Derived from m_list on each call, so that row heights and cell types cannot follow different
  // lists.
  int cellType() const;

  // Null until the first onEnter, which takes a filled pointer as the sign that setup is done.
  std::unique_ptr<Work::GuildWork> m_work;
  // Holds the database id for the membership check and then the manager's id, which goes into the
  // application requests.
  std::string m_guildId;
  List m_list { kListInvitations };
  // Replaced by list, approval and rejection answers alike; the table reads its rows from here
  // whenever a cell is needed.
  Work::ApiGuildMemberApplicationGet m_applications;
  Work::ApiGuildInviteRequestGetParam m_invitations;
  GuildSearchRules::Pages m_pages;
  // Set together with m_pages in show. At 0, before an answer, the table has no rows, not even the
  // pager.
  int m_rowCount { 0 };
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsHintMessage> m_hint;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  // The table is built on this node, and its content width becomes the row width.
  engine::RetainPtr<CCNode> m_tableNode;
};

class CCBSceneGuildMemberInvitationStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildMemberInvitationStatusBuilderLoader,
                                                   CCBSceneGuildMemberInvitationStatus, CCLayerLoader> {};
