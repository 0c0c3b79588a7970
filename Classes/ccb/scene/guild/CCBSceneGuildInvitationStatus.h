// @file The player's applications and invitations (scene 12102): the guilds he applied to, and
// the invitations he received, which he withdraws, refuses or accepts here.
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
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildSearchRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

// Declares the layer behind the applications and invitations lists, which serves as data source
// and delegate for its own table and as listener for the tabs, pager, hint, cells, popups and
// guild requests. User input turns into request(), the server's answer into show(), and the table
// then reads the stored rows back through the data source methods. One set of members serves both
// lists, so only one list and one page of it is held at a time.
class CCBPartsHintMessage;
class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

// The parts and the request object are handed this object as a plain pointer, so whatever gets it
// as delegate or data source in onEnter() has to be released in the destructor too.
class CCBSceneGuildInvitationStatus : public CCLayer,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBPartsInnerHeaderDelegate,
                                      public CCTableViewDataSource,
                                      public CCTableViewDelegate,
                                      public CCBPartsHintMessageDelegate,
                                      public CCBPartsPagerDelegate,
                                      public CCBPartsTwoTabsDelegate,
                                      public CCBPartsGuildSearchListCellDelegate,
                                      public Work::GuildWorkDelegate,
                                      public CCBPartsPopupMasterDelegate {
 public:
  // kListNone is the state before the first request; asking for it sends nothing.
  enum List { kListApplications = 0, kListInvitations = 1, kListNone = 2 };
  // The applications tab carries a shorter text than the screen title; for invitations one string
  // serves as both.
  static constexpr const char* kApplicationsTab = "申請中サークル";
  static constexpr const char* kApplicationsTitle = "加入申請中サークル";
  static constexpr const char* kInvitationsTitle = "勧誘通知";
  static constexpr const char* kWithdrawn = "申請を取り下げました";
  static constexpr const char* kRefused = "申請を断りました";
  static constexpr const char* kJoined = "サークルに加入しました";
  static constexpr const char* kAccepted = "勧誘を承認しました";
  // The tag selects what closing a popup does: 1, 2, 4 and 99 reload the list, 3 has two buttons
  // that either open the guild top or reload, and 9988 does nothing. A new popup needs a tag of
  // its own and a case in the matching handler.
  static constexpr int kTagWithdrawn = 1;
  static constexpr int kTagRefused = 2;
  static constexpr int kTagJoined = 3;
  static constexpr int kTagAccepted = 4;
  static constexpr int kTagError = 99;
  static constexpr int kTagHelp = 9988;
  static constexpr int kHelpWebKind = 341;
  static constexpr int kSceneIdGuidance = 12100;

  static CCBSceneGuildInvitationStatus* create(CCNode* parent, CCBReader* reader);
  CCBSceneGuildInvitationStatus();
  // Out of line because GuildWork is incomplete here and m_work's deleter needs the full type.
  ~CCBSceneGuildInvitationStatus() override;

  // Nothing is set up here, since the layout's nodes are bound later; the work waits for
  // onEnter().
  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "pressedButton:" tagged 1: the help page.
  void pressedButton(CCObject* sender, CCControlEvent event);
  void backButtonClicked(CCObject* sender) override;
  void onHintButtonClicked() override;
  // The page is turned into an offset before the request is sent; the current page is ignored.
  void pagerPageChanged(CCNode* pager, int page) override;
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedGuildNode(const std::string& guildId) override;
  // What buttonIndex means depends on the list shown, so cells and this method have to agree on
  // the numbers for each type.
  void pressedGuildCellButton(int buttonIndex, const std::string& guildId) override;
  void getGuildApplicationResponseCallback(Work::ApiGuildSearch applications) override;
  void getGuildInviteResponseCallback(Work::ApiGuildSearch invitations) override;
  void deleteMemberApplicationCallback(IUserGuildJoinApplication application) override;
  void getGuildInviteRefuseRequestResponseCallback() override;
  void requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest application) override;
  // Declaring this override hides the base delegate's other overloads of the same name, hence the
  // using line that follows.
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // The table calls these three while it reloads, so m_guilds and m_rowCount must already describe
  // the same answer.
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // Taps on a row do nothing; the cells report their own presses through the guild node and cell
  // button callbacks.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  // Scrolling loads nothing more: pages change only through the pager in the last row.
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  List getList() const { return m_list; }
  // Refers to the live list, which the next answer replaces; do not keep references to its rows.
  const std::vector<Work::GuildInfo>& getGuilds() const { return m_guilds; }
  GuildSearchRules::Pages getPages() const { return m_pages; }
  int getRowCount() const { return m_rowCount; }
  CCTableView* getTable() const { return m_table.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }

 private:
  // request() records the list and offset and sends; show() takes the answer and is the one place
  // that fills the table.
  void request(List list, int offset);
  void show(List list, Work::ApiGuildSearch answer);
  void showMessage(const char* text, int tag);
  void openHelp();

  // Null until the first onEnter(), which also uses it to tell whether setup has run.
  std::unique_ptr<Work::GuildWork> m_work;
  List m_list { kListNone };
  // One page of guilds, replaced rather than extended by each answer.
  std::vector<Work::GuildInfo> m_guilds;
  GuildSearchRules::Pages m_pages;
  // Counts table rows including the pager, so it is not the same as m_guilds.size().
  int m_rowCount { 0 };
  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsHintMessage> m_hint;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  // Holds the table and supplies the width of its rows.
  engine::RetainPtr<CCNode> m_tableNode;
};

class CCBSceneGuildInvitationStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildInvitationStatusBuilderLoader,
                                                   CCBSceneGuildInvitationStatus, CCLayerLoader> {};
