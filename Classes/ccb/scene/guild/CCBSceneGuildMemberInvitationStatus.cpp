// @file The guild's invitation lists (scene 12153).
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationStatus.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBSceneGuildMemberInvitationStatus.cpp";
using Status = CCBSceneGuildMemberInvitationStatus;
using Cell = CCBPartsGuildMemberStatusCell;

GuildManager* manager() { return GuildManager::sharedManager(); }

// The mapping has to stay the inverse of the one in tabClicked, or a click on one tab would select
// the other.
CCBPartsTwoTabs::ETabType tabOf(Status::List list) {
  return list == Status::kListApplications ? CCBPartsTwoTabs::kTabFirst : CCBPartsTwoTabs::kTabSecond;
}

// Approval and rejection answers are separate types with the same three fields. Copying them into
// the shape of the plain list answer lets m_applications hold the result of all three requests.
template <typename Answer>
Work::ApiGuildMemberApplicationGet applicationsOf(const Answer& answer) {
  Work::ApiGuildMemberApplicationGet list;
  list.totalJoinApplicationCount = answer.totalJoinApplicationCount;
  list.userGuildJoinApplicationList = answer.userGuildJoinApplicationList;
  list.joinApplicationUserDetailList = answer.joinApplicationUserDetailList;
  return list;
}
}  // namespace

Status* Status::create(CCNode* parent, CCBReader* reader) { return createPart<Status>(parent, reader); }

Status::CCBSceneGuildMemberInvitationStatus() = default;

// The parts and the table hold raw pointers back to this scene and may be retained elsewhere, so
// they are detached before it goes. The header is cleared just when it still points here, which
// leaves a delegate set by another owner in place.
Status::~CCBSceneGuildMemberInvitationStatus() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_hint) m_hint->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

// The reader can build a custom node class once its loader is registered, so the names here must
// equal the class names used in the layout. Without a reader or library nothing is registered.
void Status::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
}

// The strings must match the variable names in the layout. False tells the caller that the name,
// or the target, was not handled here.
bool Status::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsHintMessage_")) return bindMember(m_hint, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbNodeTableView_")) return bindMember(m_tableNode, node, kSource);
  return false;
}

void Status::onEnter() {
  CCLayer::onEnter();
  // m_work doubles as the mark that setup has run: onEnter can be called again for the same layer,
  // and a second pass would build another table and send another request.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kInvitationsTitle);
    m_innerHeader->setDelegate(this);
  }
  if (m_hint) {
    const char* hint = Data::CommonDataWork::getMMessageValue("guild_search_uno");
    // A missing message gives a null pointer, which is replaced by an empty text.
    m_hint->setHintMessage(hint ? hint : "");
    m_hint->setDelegate(this);
  }
  if (m_tabs) {
    m_tabs->setButtonTitle(kApplicationsTitle, kInvitationsTitle);
    m_tabs->setDelegate(this);
  }
  // The table is made before the first request because show reloads it when the answer comes. The
  // scene serves as both its data source and its delegate.
  m_table.reset(GuildTableRows::makeTable(m_tableNode.get(), this, this));
  // The id from the database decides here whether the player has a guild at all. If it is empty no
  // request is sent, and closing the popup leads to the guidance scene; otherwise the manager's id
  // replaces it for the requests.
  m_guildId = Work::GuildWork::getMyGuildIdByDb();
  if (m_guildId.empty()) {
    showMessage(kNoGuild, kTagNoGuild);
    return;
  }
  m_guildId = manager()->getApiMyGuildParam().guild.guildId;
  // The flag sits in the shared manager and is set by the list answers, so a new instance of this
  // scene opens on the list that was last received.
  request(manager()->getInvitationListFlag() ? kListApplications : kListInvitations, 0);
}

// Switches list and tab at once, before the answer is there, and leaves the offset in the manager,
// where show reads it to work out the current page.
void Status::request(List list, int offset) {
  m_list = list;
  if (m_tabs) m_tabs->setCurrentTab(tabOf(list));
  manager()->setMemberSearchOffset(offset);
  if (!m_work) return;
  if (list == kListApplications) {
    m_work->ApiRequestMemberAppicationGet(m_guildId, offset);
    return;
  }
  m_work->ApiRequestGuildInviteRequestGet(offset);
}

int Status::cellType() const { return m_list == kListApplications ? Cell::kCellTypeApprove : Cell::kCellTypeCancel; }

// The row count has to be set before reloadData, since the table calls back into this class for
// its count, sizes and cells. The total drives the pager, while the records of this page drive the
// rows.
void Status::show(List list, int total, size_t records) {
  m_list = list;
  if (m_tabs) m_tabs->setCurrentTab(tabOf(list));
  if (m_innerHeader) m_innerHeader->setHeaderTitle(list == kListApplications ? kApplicationsTitle : kInvitationsTitle);
  m_pages = GuildSearchRules::pagesAfterAnswer(m_pages, total, manager()->getMemberSearchParams().offset);
  // The count includes one extra row for the pager: when it is 11, indexes 0 to 9 are players and
  // index 10 is the pager.
  m_rowCount = GuildSearchRules::cellCount(records);
  if (!m_table) return;
  m_table->reloadData();
  // The y axis points up, so the smallest offset shows the top of the list. A 300 high view on 800
  // high content gives -500.
  m_table->setContentOffset(CCPoint(0, m_table->minContainerOffset().y));
}

// The records are stored before show runs because the table reads them during the reload. After
// the move the counts must come from m_applications, not from the parameter.
void Status::getMemberApplicationCallback(Work::ApiGuildMemberApplicationGet applications) {
  manager()->setInvitationListFlag(true);
  m_applications = std::move(applications);
  show(kListApplications, m_applications.totalJoinApplicationCount,
       GuildMemberRules::pairedRows(m_applications.userGuildJoinApplicationList.size(),
                                    m_applications.joinApplicationUserDetailList.size()));
}

void Status::getGuildInviteRequestGetResponseCallback(Work::ApiGuildInviteRequestGetParam invitations) {
  manager()->setInvitationListFlag(false);
  m_invitations = std::move(invitations);
  show(kListInvitations, m_invitations.totalCount, m_invitations.guildInviteList.size());
}

unsigned int Status::numberOfCellsInTableView(CCTableView* /*table*/) { return static_cast<unsigned int>(m_rowCount); }

// The row count goes along with the index so that the last row, the pager, can get a height of its
// own. Without the layout node the width falls back to 320.
CCSize Status::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  const float width = m_tableNode ? m_tableNode->getContentSize().width : 320;
  return CCSize(width, GuildMemberRules::statusRowHeight(cellType(), static_cast<int>(idx), m_rowCount));
}

CCTableViewCell* Status::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  if (static_cast<int>(idx) == m_rowCount - 1) {
    GuildTableRows::fillPagerRow(row, this, m_pages);
    return row;
  }
  // A dequeued row may have served as the pager before, so that content is cleared before a player
  // cell is placed in it.
  GuildTableRows::clearPagerRow(row);
  Cell* cell = GuildTableRows::statusCellOf(row, this);
  if (!cell) return row;
  const size_t index = idx;
  cell->setCellType(static_cast<Cell::eCellType>(cellType()));
  if (m_list == kListApplications) {
    // The list can be shorter than m_rowCount, as an approval replaces it without a reload. The
    // row is then returned unfilled, because the table still needs a cell object.
    if (index >= m_applications.joinApplicationUserDetailList.size()) return row;
    const Work::UserDetail& detail = m_applications.joinApplicationUserDetailList[index];
    GuildTableRows::fillPlayer(cell, detail, detail.userId);
  } else {
    if (index >= m_invitations.guildInviteList.size()) return row;
    const Work::GuildInvite& invite = m_invitations.guildInviteList[index];
    GuildTableRows::fillPlayer(cell, invite.userDetail, invite.userDetail.userId);
  }
  // Answering and withdrawing are for the guild master; other members see the rows without the
  // button.
  cell->setButtonVisible(manager()->isMaster());
  return row;
}

void Status::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  request(tab == CCBPartsTwoTabs::kTabFirst ? kListApplications : kListInvitations, 0);
}

void Status::pagerPageChanged(CCNode* /*pager*/, int page) {
  // m_pages changes when an answer reaches show, so the comparison is with the page last received.
  if (page == m_pages.current) return;
  request(m_list, GuildSearchRules::offsetOfPage(page));
}

// The thumb is handled first since it works on both lists and needs no request object. On the
// invitations list the remaining actions cancel the invitation; on the applications list whatever
// is not a rejection approves.
void Status::confirmBtnClicked(CCObject* /*sender*/, int action, int userId) {
  if (action == Cell::kActionThumb) {
    // changeScene takes no user id, so the id is stored in the shared data before the switch.
    Data::GameDataManager::sharedManager()->setMyDataUserId(userId);
    SceneManager::getInstance()->changeScene(kSceneIdProfile, false);
    return;
  }
  if (!m_work) return;
  if (m_list == kListInvitations) {
    m_work->ApiRequestGuildInviteCancelRequest(userId);
    return;
  }
  if (action == Cell::kActionReject) {
    m_work->ApiRequestMemberAppicationReject(m_guildId, userId);
    return;
  }
  m_work->ApiRequestMemberAppicationApprove(m_guildId, userId);
}

// The new list is kept but the table is not reloaded yet; closing the popup requests the
// applications again from offset 0.
void Status::approveMemberApplicationCallback(Work::ApiGuildMemberApplicationApprove approved) {
  m_applications = applicationsOf(approved);
  showMessage(kApproved, kTagApproved);
}

void Status::rejectMemberAppllicationCallback(Work::ApiGuildMemberApplicationReject rejected) {
  m_applications = applicationsOf(rejected);
  showMessage(kRejected, kTagRejected);
}

void Status::getGuildInviteCancelRequestResponseCallback() { showMessage(kCancelled, kTagCancelled); }

void Status::guildWorkRequestErrorCallback(int /*status*/, std::string message) { showMessage(message.c_str(), kTagError); }

void Status::showMessage(const char* text, int tag) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

// The tag given to showMessage selects what follows once the player closes the popup. Tags without
// a case, such as the help popup's, just close.
void Status::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kTagNoGuild: SceneManager::getInstance()->changeScene(kSceneIdGuidance, false); return;
    case kTagApproved:
    case kTagRejected: request(kListApplications, 0); return;
    case kTagCancelled: request(kListInvitations, 0); return;
    // Uses the manager's flag instead of m_list, which request has already changed. If the player
    // goes from invitations to applications and that request fails, m_list says applications but
    // the flag is still false, so the invitations are loaded again.
    case kTagError: request(manager()->getInvitationListFlag() ? kListApplications : kListInvitations, 0); return;
    default: return;
  }
}

void Status::onHintButtonClicked() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  GuildSceneLayout::showPopup(PopupUtil::webviewPopupWithSizeType("ヘルプ", url, 1, nullptr, this), kTagHelp);
}

void Status::backButtonClicked(CCObject* /*sender*/) { SceneManager::getInstance()->changeScene(kSceneIdGuidance, false); }
