// @file The member list (scene 12003): the guild's members ten to a page and, for the master, the
// applicants tab; the master and the sub-master change roles, expel, approve and reject here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GuildWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCellDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisualDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainerDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/scene/guild/GuildMemberListView.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a scene that is its own delegate for the header, tabs, pager, rows, role selection and
// popups, and for the guild requests. Player input and server answers therefore both arrive at
// this one object. It keeps the current tab, page and total beside the last received member and
// applicant records. The private helpers divide the work into requesting, showing and reporting by
// popup.
class CCBPartsInnerHeader;

namespace Work {
class GuildWork;
}

class CCBSceneGuildMemberList : public CCLayer,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBPartsTwoTabsDelegate,
                                public CCBPartsPagerDelegate,
                                public Work::GuildWorkDelegate,
                                public CCBPartsInnerHeaderDelegate,
                                public CCBPartsGuildMemberListCellDelegate,
                                public CCBPartsPopupMasterDelegate,
                                public CCBPartsGuildMemberListKeyVisualDelegate,
                                public CCBPartsGuildRoleSelectContainerDelegate {
 public:
  // The texts shown to the player mean, in order: member list, choose a role, the role was
  // changed, the member was removed, the application was approved, the application was rejected.
  static constexpr const char* kTitle = "メンバー一覧";
  static constexpr const char* kRoleTitle = "役職選択";
  static constexpr const char* kRoleChanged = "役職を変更しました!";
  static constexpr const char* kRemoved = "除名しました。";
  static constexpr const char* kApproved = "加入申請を承認しました。";
  static constexpr const char* kRejected = "加入申請を拒否しました。";
  // A popup callback such as pressedPopupNeutralButton receives only the popup, so its tag is what
  // can tell one message from another. The values have to stay distinct.
  static constexpr int kTagRolePopup = 10;
  static constexpr int kTagRoleChanged = 12;
  static constexpr int kTagError = 101;
  static constexpr int kTagHelp = 9988;
  static constexpr int kHelpWebKind = 370;
  static constexpr int kHelpSizeType = 2;
  static constexpr int kSceneIdGuildTop = 12000;

  static CCBSceneGuildMemberList* create(CCNode* parent, CCBReader* reader);
  // The constructor and destructor are only declared here because m_work points to GuildWork,
  // which this header merely forward-declares. Destroying the unique_ptr needs the full type, so
  // an inline or implicit destructor would not compile for files that include only this header.
  CCBSceneGuildMemberList();
  ~CCBSceneGuildMemberList() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Both resolvers return nullptr: the scene offers no selector of its own to the layout, and
  // actions reach it through the delegate methods below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pagerPageChanged(CCNode* pager, int page) override;
  void backButtonClicked(CCObject* sender) override;

  // The answer records arrive by value, so a callback owns its copy and may move from it or keep
  // it after the request has ended.
  void getMembersCallback(Work::ApiGuildMemberGet members) override;
  void getMemberDeleteCallback(Work::ApiGuildMemberGet members) override;
  void getMemberApplicationCallback(Work::ApiGuildMemberApplicationGet applications) override;
  void approveMemberApplicationCallback(Work::ApiGuildMemberApplicationApprove approved) override;
  // The unusual spelling has to match the base class exactly, since override makes the compiler
  // reject any other name.
  void rejectMemberAppllicationCallback(Work::ApiGuildMemberApplicationReject rejected) override;
  void getGuildAppointmentResponseCallback(Work::ApiGuildAppointmentParam appointment) override;
  // Declaring this name hides any base overloads with other parameters; the using declaration that
  // follows makes them visible again.
  void guildWorkRequestErrorCallback(int status, std::string message) override;
  using Work::GuildWorkDelegate::guildWorkRequestErrorCallback;

  // The rows' confirmed actions.
  void removeMember(int userId) override;
  void reject(int userId) override;
  void approve(int userId) override;
  // Both arguments are pointers to constant records owned elsewhere. Anything needed after the
  // call has to be copied.
  void role(const Work::UserDetail* detail, const IGuildMember* member) override;

  void pressedRoleListButton() override;
  void pressedRoleCellSelect(int roleId) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  CCBPartsTwoTabs::ETabType getCurrentTab() const { return m_tab; }
  int getCurrentPage() const { return m_page; }
  int getTotalCount() const { return m_total; }
  // Returns a reference into the scene, which must not be used after the scene is destroyed.
  const GuildMemberListView& getView() const { return m_view; }
  // The raw pointer passes no ownership, and it is null while no header is bound.
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }

 private:
  // Takes an offset, whereas pagerPageChanged receives a page number, so a page has to be
  // converted before it is passed here.
  void request(int offset);
  void reloadFromTop();
  void showMembers(const Work::ApiGuildMemberGet& members);
  void showApplications(const Work::ApiGuildMemberApplicationGet& applications);
  void makeHead(CCBPartsGuildMemberListKeyVisual* head, int badge, CCBPartsTwoTabs::ETabType tab);
  void showMessage(const char* text, int tag);
  std::string guildId();

  // Sole owner of the request object, which ends with the scene.
  std::unique_ptr<Work::GuildWork> m_work;
  CCBPartsTwoTabs::ETabType m_tab { CCBPartsTwoTabs::kTabFirst };
  int m_page { 0 };
  int m_total { 0 };
  Work::ApiGuildMemberGet m_members;
  Work::ApiGuildMemberApplicationGet m_applications;
  std::vector<Work::GuildRole> m_roles;
  // Held by value although role() is handed a pointer, so the stored user stays valid even if the
  // row's record is replaced by a later answer.
  Work::UserDetail m_selectedUser;
  GuildMemberListView m_view;
  // These counted references keep their nodes alive while the scene uses them, even if a node is
  // taken out of its parent. They start empty, so a use needs a null check.
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCNode> m_scrollNode;
  engine::RetainPtr<CCBPartsPopupMaster> m_rolePopup;
};

// The class passes itself as the first template argument, so the shared base can supply the loader
// for this scene type without code here.
class CCBSceneGuildMemberListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGuildMemberListBuilderLoader, CCBSceneGuildMemberList,
                                                   CCLayerLoader> {};
