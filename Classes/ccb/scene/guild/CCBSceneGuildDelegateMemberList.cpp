// @file The master hand-over (scene 12007).
#include "Classes/ccb/scene/guild/CCBSceneGuildDelegateMemberList.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows the own guild's members page by page so that the master can hand the guild to one of them.
// Entering or turning a page requests members, and the answer is stored in the scene and turned
// into cells that point into the stored lists. A cell reports the chosen user through
// ownerDelegate, which sends the hand-over request. Success and failure share one popup, and its
// tag decides whether closing it leads to the guild top.
constexpr const char* kSource = "CCBSceneGuildDelegateMemberList.cpp";

GuildManager* manager() { return GuildManager::sharedManager(); }
}  // namespace

CCBSceneGuildDelegateMemberList* CCBSceneGuildDelegateMemberList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildDelegateMemberList>(parent, reader);
}

CCBSceneGuildDelegateMemberList::CCBSceneGuildDelegateMemberList() = default;

// The header may be kept alive elsewhere and is let go only if it still points to this scene. The
// work object is told to forget the scene before it is destroyed.
CCBSceneGuildDelegateMemberList::~CCBSceneGuildDelegateMemberList() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
}

void CCBSceneGuildDelegateMemberList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

bool CCBSceneGuildDelegateMemberList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollNode_")) return bindMember(m_scrollNode, node, kSource);
  if (isMemberName(name, "ccbPartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  return false;
}

void CCBSceneGuildDelegateMemberList::onEnter() {
  CCLayer::onEnter();
  // The work object doubles as the mark that setup is done: entering again neither moves the nodes
  // for tall screens a second time nor requests the first page again.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  GuildTableRows::lowerForTallScreen(m_scrollNode.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  // The view is attached before the request goes out, so the answer has a place to put its rows.
  m_view.attach(m_scrollNode.get(), this);
  m_work->ApiRequestMember(manager()->getMyGuildId(), 0);
}

void CCBSceneGuildDelegateMemberList::pagerPageChanged(CCNode* /*pager*/, int page) {
  if (CCBPartsPager* pager = m_view.getPager()) pager->setPage(page);
  m_view.clear();
  // Pages count from 1 and the request takes the number of members to skip: page 1 skips none,
  // page 3 skips two pages' worth. The old rows were cleared above, before a new answer replaces
  // the lists their cells point into.
  if (m_work) m_work->ApiRequestMember(manager()->getMyGuildId(), (page - 1) * GuildMemberRules::kMembersPerPage);
  // Kept for the callback, which needs it to set the pager along with the total.
  m_page = page;
}

void CCBSceneGuildDelegateMemberList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdSetting, false);
}

void CCBSceneGuildDelegateMemberList::getMembersCallback(Work::ApiGuildMemberGet members) {
  m_total = members.memberCount;
  // Copied into the scene because the parameter ends with this call while the cells keep pointers
  // to its entries. The lists must not be changed while those cells are in use.
  m_members = members;
  // Member i and detail i describe the same person, and both lists are indexed below, so the row
  // count must not exceed the shorter one: 10 members with 9 details allow at most 9 rows.
  const size_t rows = GuildMemberRules::pairedRows(m_members.guildMemberList.size(), m_members.guildMemberUserDetailList.size());
  m_view.build(
      rows,
      [this](size_t i) {
        CCBPartsGuildMemberListCell* cell = CCBPartsGuildMemberListCell::createFromCCB();
        // Returns the null cell itself rather than nullptr, so both returns have the same type and
        // the lambda's return type can be deduced.
        if (!cell) return cell;
        cell->setDataDelegate(&m_members.guildMemberList[i], &m_members.guildMemberUserDetailList[i]);
        cell->setDelegate(this);
        return cell;
      },
      [](CCBPartsGuildMemberListKeyVisual* head) { head->setDelegateData(0); });
  m_view.setPages(m_total, m_page);
  // Looked up after the build, which supplies the head view; it may be missing, and then only its
  // texts are skipped.
  if (CCBPartsGuildMemberListKeyVisual* head = m_view.getKeyVisual()) {
    head->setNaviText(CCBPartsTwoTabs::kTabFirst);
    head->setMemberCount(members.memberCount);
  }
}

// Called by a cell with its member's user id. The outcome arrives in
// getGuildDelegateResponseCallback or in the error callback.
void CCBSceneGuildDelegateMemberList::ownerDelegate(int userId) {
  if (m_work) m_work->ApiRequestGuildDelegate(manager()->getMyGuildId(), userId);
}

void CCBSceneGuildDelegateMemberList::getGuildDelegateResponseCallback(Work::GuildInfo /*guild*/) {
  showMessage(kHandedOver, kTagDone);
}

void CCBSceneGuildDelegateMemberList::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  // Tag 0 matches neither of the done tags, so closing the message leaves the player on the list
  // to try again.
  showMessage(message.c_str(), 0);
}

// This scene is set as the popup's delegate, so each message closed ends up in
// pressedPopupNeutralButton with the tag given here.
void CCBSceneGuildDelegateMemberList::showMessage(const char* text, int tag) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

void CCBSceneGuildDelegateMemberList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // After a hand-over the player is taken to the guild top instead of staying on this list.
  if (popup->getTag() == kTagDone || popup->getTag() == kTagDoneToo) manager()->changeSceneGuildTop("");
}
