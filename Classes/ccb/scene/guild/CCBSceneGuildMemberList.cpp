// @file The member list (scene 12003).
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberList.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/user/MyUserData.h"
#include "data/work/GuildDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBSceneGuildMemberList.cpp";

GuildManager* manager() { return GuildManager::sharedManager(); }

// The members answer's rows, and the applications list carried by an approval or a rejection.
template <typename Answer>
Work::ApiGuildMemberApplicationGet applicationsOf(const Answer& answer) {
  Work::ApiGuildMemberApplicationGet list;
  list.totalJoinApplicationCount = answer.totalJoinApplicationCount;
  list.userGuildJoinApplicationList = answer.userGuildJoinApplicationList;
  list.joinApplicationUserDetailList = answer.joinApplicationUserDetailList;
  return list;
}
}  // namespace

CCBSceneGuildMemberList* CCBSceneGuildMemberList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildMemberList>(parent, reader);
}

CCBSceneGuildMemberList::CCBSceneGuildMemberList() = default;

// The key visual has two back pointers to this scene, one for itself and one for its tabs, and
// both have to be cleared. It may be missing, as it is fetched from the view.
CCBSceneGuildMemberList::~CCBSceneGuildMemberList() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    head->setDelegate(nullptr);
    head->setTabDelegate(nullptr);
  }
}

void CCBSceneGuildMemberList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

// Binds the two layout nodes by name; for another target or an unknown name it returns false, so
// the caller knows that nothing was taken.
bool CCBSceneGuildMemberList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(m_scrollNode, node, kSource);
  return false;
}

void CCBSceneGuildMemberList::onEnter() {
  CCLayer::onEnter();
  // A filled m_work means an earlier onEnter has done the setup, so a re-entry keeps the rows,
  // page and tab as they are.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  GuildTableRows::lowerForTallScreen(m_scrollNode.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  // The view is attached before the request because the answer builds its rows into it.
  m_view.attach(m_scrollNode.get(), this);
  request(0);
}

// Read from the manager for each request rather than kept as a copy in the scene.
std::string CCBSceneGuildMemberList::guildId() { return manager()->getMyGuildId(); }

// The current tab picks the query: the second tab asks for applications, otherwise the members are
// fetched. Callers therefore set m_tab first.
void CCBSceneGuildMemberList::request(int offset) {
  if (!m_work) return;
  if (m_tab == CCBPartsTwoTabs::kTabSecond) {
    m_work->ApiRequestMemberAppicationGet(guildId(), offset);
    return;
  }
  m_work->ApiRequestMember(guildId(), offset);
}

// After a role change or an error the list starts again from its first page.
void CCBSceneGuildMemberList::reloadFromTop() {
  m_view.clear();
  // Pages count from 1 here while request takes a record offset from 0, so page 1 and offset 0
  // belong together.
  m_page = 1;
  if (CCBPartsPager* pager = m_view.getPager()) pager->setPage(1);
  request(0);
}

// The tab must be stored before request, which chooses the query by it. The old rows are cleared
// at once so that they do not stand under the new tab while the answer is on its way.
void CCBSceneGuildMemberList::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  m_tab = tab;
  m_page = 1;
  m_view.clear();
  request(0);
}

void CCBSceneGuildMemberList::pagerPageChanged(CCNode* /*pager*/, int page) {
  if (CCBPartsPager* pager = m_view.getPager()) pager->setPage(page);
  m_view.clear();
  // Turns the page into a record offset: page 1 gives 0, page 3 gives twice kMembersPerPage.
  request((page - 1) * GuildMemberRules::kMembersPerPage);
  // The answer callbacks pass this value to setPages, so it must name the page whose records were
  // asked for.
  m_page = page;
}

void CCBSceneGuildMemberList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildTop, false);
}

// Handed to the view's build as the step that prepares the head. The two delegates set here are
// the ones the destructor clears.
void CCBSceneGuildMemberList::makeHead(CCBPartsGuildMemberListKeyVisual* head, int badge, CCBPartsTwoTabs::ETabType tab) {
  head->setDelegate(this);
  head->setTabDelegate(this);
  head->setMemberData(badge, tab);
}

// The answer is copied into m_members first because the cells receive pointers into its vectors.
// Replacing m_members makes the pointers of earlier cells stale, so the rows are rebuilt in the
// same call.
void CCBSceneGuildMemberList::showMembers(const Work::ApiGuildMemberGet& members) {
  m_members = members;
  // The player's own row may carry a new role: the buttons below already follow it.
  const int me = Data::MyUserData::getMyUserId();
  // If the player's own row is not on this page the stored role stays unchanged. The search stops
  // at the first match.
  for (const IGuildMember& member : members.guildMemberList) {
    if (member.userId == me) {
      manager()->setGuildMyRoleId(member.guildRoleId);
      break;
    }
  }
  // A cell takes entry i from both lists, so the count must not exceed the shorter one: with 10
  // members and 9 details, just 0 to 8 are valid in both.
  const size_t rows = GuildMemberRules::pairedRows(m_members.guildMemberList.size(), m_members.guildMemberUserDetailList.size());
  m_view.build(
      rows,
      [this](size_t i) {
        CCBPartsGuildMemberListCell* cell = CCBPartsGuildMemberListCell::createFromCCB();
        if (!cell) return cell;
        // Points into m_members, not into the parameter, which lives no longer than the callback
        // that received it.
        cell->setDataMember(&m_members.guildMemberList[i], &m_members.guildMemberUserDetailList[i]);
        cell->setDelegate(this);
        return cell;
      },
      [this](CCBPartsGuildMemberListKeyVisual* head) { makeHead(head, 0, CCBPartsTwoTabs::kTabFirst); });
  // The head is fetched after build and may be null. The role node is shown for members and hidden
  // again by showApplications.
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    if (CCNode* help = head->getNode("ccbNodeRole_")) help->setVisible(true);
  }
}

// Follows the same pattern as showMembers: store the copy, then build cells on it. The head also
// gets the total of waiting applications as its badge, where the member list passes 0.
void CCBSceneGuildMemberList::showApplications(const Work::ApiGuildMemberApplicationGet& applications) {
  m_applications = applications;
  const size_t rows = GuildMemberRules::pairedRows(m_applications.userGuildJoinApplicationList.size(),
                                                   m_applications.joinApplicationUserDetailList.size());
  m_view.build(
      rows,
      [this](size_t i) {
        CCBPartsGuildMemberListCell* cell = CCBPartsGuildMemberListCell::createFromCCB();
        if (!cell) return cell;
        // The cell gets the address of the whole stored answer and its row number, so
        // m_applications must stay in place as long as the cell uses it.
        cell->setDataApplication(&m_applications, static_cast<int>(i));
        cell->setDelegate(this);
        return cell;
      },
      [this](CCBPartsGuildMemberListKeyVisual* head) {
        makeHead(head, m_applications.totalJoinApplicationCount, CCBPartsTwoTabs::kTabSecond);
      });
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    if (CCNode* help = head->getNode("ccbNodeRole_")) help->setVisible(false);
  }
}

// Keeps the role list as well, since role needs it later to work out which roles to offer. The
// rows are built before the page and head texts are set, because build is the step that sets up
// the head.
void CCBSceneGuildMemberList::getMembersCallback(Work::ApiGuildMemberGet members) {
  m_total = members.memberCount;
  m_roles = members.guildRoleInfoList;
  showMembers(members);
  m_view.setPages(m_total, m_page);
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    head->setNaviText(CCBPartsTwoTabs::kTabFirst);
    head->setMemberCount(members.memberCount);
  }
}

// The total covers the whole list and not just this page, which is why it goes to setPages
// together with m_page.
void CCBSceneGuildMemberList::getMemberApplicationCallback(Work::ApiGuildMemberApplicationGet applications) {
  m_total = applications.totalJoinApplicationCount;
  showApplications(applications);
  m_view.setPages(m_total, m_page);
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) head->setNaviText(CCBPartsTwoTabs::kTabSecond);
}

// A removal is answered with a member list of the same type, so the rows are rebuilt from it
// without another request. Tag 0 means that closing the popup triggers nothing.
void CCBSceneGuildMemberList::getMemberDeleteCallback(Work::ApiGuildMemberGet members) {
  showMembers(members);
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    head->setNaviText(CCBPartsTwoTabs::kTabFirst);
    head->setMemberCount(members.memberCount);
  }
  showMessage(kRemoved, 0);
}

void CCBSceneGuildMemberList::approveMemberApplicationCallback(Work::ApiGuildMemberApplicationApprove approved) {
  showApplications(applicationsOf(approved));
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    head->setNaviText(CCBPartsTwoTabs::kTabFirst);
    // The approval is used here for its applications list and brings no member total along, so the
    // shown count is raised by the one player who just joined.
    head->changeMemberCount(1);
  }
  showMessage(kApproved, 0);
}

// Rebuilds from the list inside the answer, as an approval does, but leaves the member count alone
// because nobody joined.
void CCBSceneGuildMemberList::rejectMemberAppllicationCallback(Work::ApiGuildMemberApplicationReject rejected) {
  showApplications(applicationsOf(rejected));
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) head->setNaviText(CCBPartsTwoTabs::kTabFirst);
  showMessage(kRejected, 0);
}

// The answer's content is not used: closing the popup reloads from the first page, and that brings
// the new roles.
void CCBSceneGuildMemberList::getGuildAppointmentResponseCallback(Work::ApiGuildAppointmentParam /*appointment*/) {
  showMessage(kRoleChanged, kTagRoleChanged);
}

void CCBSceneGuildMemberList::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  showMessage(message.c_str(), kTagError);
}

void CCBSceneGuildMemberList::showMessage(const char* text, int tag) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

// Just a role change and an error lead to a reload. After a removal, approval or rejection the
// rows were already rebuilt from the answer, so closing those popups needs no request.
void CCBSceneGuildMemberList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kTagRoleChanged || popup->getTag() == kTagError) reloadFromTop();
}

// Sends the request and leaves the rows alone; they change when getMemberDeleteCallback receives
// the new list.
void CCBSceneGuildMemberList::removeMember(int userId) {
  if (m_work) m_work->ApiRequestMemberDelete(guildId(), userId);
}

void CCBSceneGuildMemberList::reject(int userId) {
  if (m_work) m_work->ApiRequestMemberAppicationReject(guildId(), userId);
}

void CCBSceneGuildMemberList::approve(int userId) {
  if (m_work) m_work->ApiRequestMemberAppicationApprove(guildId(), userId);
}

// The first half of a role change: it opens the popup, and pressedRoleCellSelect finishes the job.
// Without both records nothing opens.
void CCBSceneGuildMemberList::role(const Work::UserDetail* detail, const IGuildMember* member) {
  if (!detail || !member) return;
  // Copied by value because the pointers belong to the list data, which may be replaced before the
  // player picks a role.
  m_selectedUser = *detail;
  const std::vector<MGuildRole> table = Data::GuildDataWork().getMGuildRoleListAll();
  const std::string current = GuildMemberRules::currentRoleTitle(*member, table);
  // Built from the roles of the last member answer, the target's present role type and the master
  // table, so a member list must have arrived before there is something to offer.
  const std::vector<Work::GuildRole> offered = GuildMemberRules::offeredRoles(
      m_roles, Work::GuildWork::getGuildRoleType(member->guildRoleId), member->guildId, table);
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("キャンセル", kRoleTitle, "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  // If the container cannot be created the popup still appears, with its title and cancel button
  // but no roles.
  if (CCBPartsGuildRoleSelectContainer* body = CCBPartsGuildRoleSelectContainer::createFromCCB()) {
    body->setDelegate(this);
    body->setData(detail->name, current, offered);
    popup->setContainer(body);
  }
  // The popup is kept so that choosing a role, which happens in the container and not on the
  // popup's own button, can close it.
  m_rolePopup.reset(GuildSceneLayout::showPopup(popup, kTagRolePopup));
}

void CCBSceneGuildMemberList::pressedRoleCellSelect(int roleId) {
  if (m_rolePopup) {
    // The popup may already have left the screen, so it is removed just when it still has a
    // parent; the reference is dropped in both cases.
    if (m_rolePopup->getParent()) m_rolePopup->removePopup(PopupMasterTypes::kNone);
    m_rolePopup.reset();
  }
  // Combines the chosen role with the user remembered by role. Success comes back in
  // getGuildAppointmentResponseCallback, a failure in guildWorkRequestErrorCallback, and both end
  // in a reload once their popup is closed.
  if (m_work) m_work->ApiRequestGuildAppointment(guildId(), m_selectedUser.userId, roleId);
}

void CCBSceneGuildMemberList::pressedRoleListButton() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  // The help tag is not among those that pressedPopupNeutralButton reacts to, so the list keeps
  // its page after the help closes.
  GuildSceneLayout::showPopup(PopupUtil::webviewPopupWithSizeType("ヘルプ", url, kHelpSizeType, nullptr, this), kTagHelp);
}
