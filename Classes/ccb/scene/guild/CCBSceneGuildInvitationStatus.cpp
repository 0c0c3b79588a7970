// @file The player's applications and invitations (scene 12102).
#include "Classes/ccb/scene/guild/CCBSceneGuildInvitationStatus.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/ccb/scene/guild/GuildTableRows.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one of two server lists, the player's applications or the invitations he received, as a
// paged table under two tabs. Entering the scene builds the table and sends the first request,
// chosen by the request type held in the guild manager; each list answer then passes through
// show(), which replaces rows, pages, title and tab together. m_list decides what a cell's button
// index means and which list is asked for again. Row actions never edit the rows locally: they end
// in a popup, and closing it reloads the list from offset 0 unless the player moves on to the
// guild he joined.
constexpr const char* kSource = "CCBSceneGuildInvitationStatus.cpp";
using Status = CCBSceneGuildInvitationStatus;
using Cell = CCBPartsGuildSearchListCell;
// These indexes are reported by the cells and count only within their own list: 0 acts on an
// application, 1 and 2 on an invitation.
constexpr int kButtonWithdraw = 0;
constexpr int kButtonRefuse = 1;
constexpr int kButtonAccept = 2;

GuildManager* manager() { return GuildManager::sharedManager(); }
}  // namespace

Status* Status::create(CCNode* parent, CCBReader* reader) { return createPart<Status>(parent, reader); }

Status::CCBSceneGuildInvitationStatus() = default;

Status::~CCBSceneGuildInvitationStatus() {
  // The parts hold plain pointers back to this screen and may outlive it, so each is cut loose
  // here. The header is cleared only while it still points to this screen, so that a listener set
  // by someone else stays in place.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_hint) m_hint->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void Status::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The custom part classes must be known to the library before the reader meets their names in
  // the layout.
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
}

SEL_CCControlHandler Status::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&Status::pressedButton);
}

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
  // m_work doubles as the mark that setup has run. A layer can enter more than once, and without
  // this return the nodes would be shifted again and the table built twice.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  GuildTableRows::lowerForTallScreen(m_tableNode.get());
  if (m_innerHeader) m_innerHeader->setDelegate(this);
  if (m_tabs) {
    m_tabs->setButtonTitle(kApplicationsTab, kInvitationsTitle);
    m_tabs->setDelegate(this);
  }
  if (m_hint) {
    const char* hint = Data::CommonDataWork::getMMessageValue("guild_search_uno");
    m_hint->setHintMessage(hint ? hint : "");
    m_hint->setDelegate(this);
  }
  // The node has already been moved for tall screens at this point. Until the first answer
  // m_rowCount is 0, so the table starts empty.
  m_table.reset(GuildTableRows::makeTable(m_tableNode.get(), this, this));
  switch (manager()->getSearchParams().requestType) {
    case Work::kGuildRequestInvite: request(kListInvitations, 0); return;
    case Work::kGuildRequestApplicationGet: request(kListApplications, 0); return;
    // With any other request type nothing is sent: m_list stays kListNone and the table stays
    // empty until a tab is pressed.
    default: return;
  }
}

void Status::request(List list, int offset) {
  m_list = list;
  // The offset is stored before sending because show() reads it back from the manager to work out
  // the current page when the answer arrives.
  manager()->setSearchOffset(offset);
  if (!m_work) return;
  if (list == kListInvitations) {
    m_work->ApiRequestGuildInvite(offset);
  } else if (list == kListApplications) {
    m_work->ApiRequestGuildAppicationGet(offset);
  }
}

void Status::show(List list, Work::ApiGuildSearch answer) {
  m_list = list;
  const bool invitations = list == kListInvitations;
  manager()->setGuildRequestType(invitations ? Work::kGuildRequestInvite : Work::kGuildRequestApplicationGet);
  if (m_tabs) m_tabs->setCurrentTab(invitations ? CCBPartsTwoTabs::kTabSecond : CCBPartsTwoTabs::kTabFirst);
  if (m_innerHeader) m_innerHeader->setHeaderTitle(invitations ? kInvitationsTitle : kApplicationsTitle);
  m_guilds = std::move(answer.guildInfoList);
  // The new page state is built from the previous one, the total count and the offset stored by
  // request().
  m_pages = GuildSearchRules::pagesAfterAnswer(m_pages, answer.totalGuildCount, manager()->getSearchParams().offset);
  // Must be set before reloadData(), which asks this screen for the number and height of rows. The
  // count includes the pager row at the end.
  m_rowCount = GuildSearchRules::cellCount(m_guilds.size());
  if (!m_table) return;
  m_table->reloadData();
  // Content is measured from the bottom, so the lowest offset shows the top of the list: a view
  // 300 high over 900 of content gives 300 - 900 = -600, which lines up both upper edges.
  m_table->setContentOffset(CCPoint(0, m_table->minContainerOffset().y));
}

void Status::getGuildApplicationResponseCallback(Work::ApiGuildSearch applications) {
  show(kListApplications, std::move(applications));
}

void Status::getGuildInviteResponseCallback(Work::ApiGuildSearch invitations) {
  show(kListInvitations, std::move(invitations));
}

unsigned int Status::numberOfCellsInTableView(CCTableView* /*table*/) { return static_cast<unsigned int>(m_rowCount); }

CCSize Status::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // 320 is the fallback width when the layout gave no table node.
  const float width = m_tableNode ? m_tableNode->getContentSize().width : 320;
  return CCSize(width, GuildSearchRules::cellHeight(static_cast<int>(idx), m_rowCount));
}

CCTableViewCell* Status::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // Rows are recycled, so a row that comes back may have served as a guild row or as the pager;
  // both paths below have to allow for either.
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  // The last row is the pager: with m_rowCount at 11, index 10 takes this branch and indexes 0 to
  // 9 go on to the guild cells.
  if (static_cast<int>(idx) == m_rowCount - 1) {
    GuildTableRows::fillPagerRow(row, this, m_pages);
    return row;
  }
  GuildTableRows::clearPagerRow(row);
  if (idx >= m_guilds.size()) return row;
  // A recycled row may already carry a guild cell under this tag; finding it avoids loading the
  // cell's layout again.
  auto* cell = dynamic_cast<Cell*>(row->getChildByTag(GuildTableRows::kCellTag));
  if (!cell) {
    cell = Cell::createFromCCB();
    if (!cell) return row;
    cell->setAnchorPoint(CCPoint(0, 0));
    cell->setTag(GuildTableRows::kCellTag);
    row->addChild(cell);
  }
  // Set on every pass, not just for new cells, because a recycled cell still carries its previous
  // guild and perhaps the other list's type.
  cell->setDelegate(this);
  cell->setDataGuild(m_list == kListInvitations ? Cell::kTypeInvitation : Cell::kTypeApplication, m_guilds[idx], -1, 0);
  return row;
}

void Status::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  // Only the request starts here; the title and rows change when the answer reaches show(). A tab
  // always opens at its first page.
  request(tab == CCBPartsTwoTabs::kTabFirst ? kListApplications : kListInvitations, 0);
}

void Status::pagerPageChanged(CCNode* /*pager*/, int page) {
  // Choosing the page already shown sends nothing.
  if (page == m_pages.current) return;
  request(m_list, GuildSearchRules::offsetOfPage(page));
}

void Status::pressedGuildNode(const std::string& guildId) { manager()->changeSceneGuildTop(guildId); }

void Status::pressedGuildCellButton(int buttonIndex, const std::string& guildId) {
  if (!m_work) return;
  // The early return keeps the lists apart: on an application, indexes 1 and 2 do nothing, and on
  // an invitation index 0 does nothing.
  if (m_list == kListApplications) {
    if (buttonIndex == kButtonWithdraw) m_work->ApiRequestMemberAppicationDelete(guildId);
    return;
  }
  if (buttonIndex == kButtonRefuse) m_work->ApiRequestGuildInviteRefuseRequest(guildId);
  if (buttonIndex == kButtonAccept) m_work->ApiRequestMemberAppicationRequest(guildId);
}

void Status::deleteMemberApplicationCallback(IUserGuildJoinApplication /*application*/) {
  showMessage(kWithdrawn, kTagWithdrawn);
}

void Status::getGuildInviteRefuseRequestResponseCallback() { showMessage(kRefused, kTagRefused); }

void Status::requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest application) {
  // Two outcomes share this callback. When the flag is set, the player gets a notice and the
  // stored guild data is left alone; otherwise he has joined, and the guild is stored below.
  if (application.isJoinApplication) {
    showMessage(kAccepted, kTagAccepted);
    return;
  }
  GuildSceneLayout::showPopup(PopupUtil::doubleButtonPopup("サークルへ", "閉じる", kJoined, PopupUtil::kSmallPopup, this),
                              kTagJoined);
  // The manager takes only an answer holding the application; the joined guild's row is kept
  // here, and the guild top asks the server for the rest.
  manager()->setApiMyGuildParam(application);
  Work::GuildWork::updateMyGuildDataDb(application.guild);
}

// The status code is not used; the player sees the server's message, and closing it asks for the
// list again.
void Status::guildWorkRequestErrorCallback(int /*status*/, std::string message) { showMessage(message.c_str(), kTagError); }

void Status::showMessage(const char* text, int tag) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

void Status::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagJoined) manager()->changeSceneGuildTop("");
}

void Status::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  // The player joined but stays on this screen, so the list is fetched again to reflect the change
  // on the server.
  if (popup && popup->getTag() == kTagJoined) request(m_list, 0);
}

// Single-button popups end here. The result and error tags reload the current list from its first
// page, while the help page's tag falls to the default and leaves the list as it is.
void Status::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kTagWithdrawn:
    case kTagRefused:
    case kTagAccepted:
    case kTagError: request(m_list, 0); return;
    default: return;
  }
}

void Status::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  // A sender that is not a node, or has another tag, is ignored.
  if (node && node->getTag() == 1) openHelp();
}

void Status::onHintButtonClicked() { openHelp(); }

void Status::openHelp() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  GuildSceneLayout::showPopup(PopupUtil::webviewPopupWithSizeType("ヘルプ", url, 1, nullptr, this), kTagHelp);
}

// Back leads to a fixed scene, whichever scene the player came from.
void Status::backButtonClicked(CCObject* /*sender*/) { SceneManager::getInstance()->changeScene(kSceneIdGuidance, false); }
