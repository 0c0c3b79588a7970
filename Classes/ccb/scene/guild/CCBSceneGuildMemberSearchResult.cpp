// @file The member search result (scene 12151).
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearchResult.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessage.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberStatusCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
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
// Runs the stored member search, shows the answer as a table and sends invitations. The conditions
// and the offset live in the shared GuildManager, so a page change only replaces the offset and
// calls requestSearch again. An answer replaces the players, the page state and the row count
// before the table is reloaded, because the table then asks this scene for its rows. An invitation
// passes through a question popup, a request and a confirmation popup, whose closing repeats the
// search.
constexpr const char* kSource = "CCBSceneGuildMemberSearchResult.cpp";
// Used to work out the row heights. It has to name the same type that tableCellAtIndex gives its
// cells, or the heights would belong to another layout.
constexpr int kCellType = CCBPartsGuildMemberStatusCell::kCellTypeInvite;

GuildManager* manager() { return GuildManager::sharedManager(); }
}  // namespace

CCBSceneGuildMemberSearchResult* CCBSceneGuildMemberSearchResult::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildMemberSearchResult>(parent, reader);
}

// Defaulted in this file, where GuildWork is a complete type, as the unique_ptr member requires.
CCBSceneGuildMemberSearchResult::CCBSceneGuildMemberSearchResult() = default;

// The table, the request object and the parts were all given a pointer to this scene. Clearing
// these pointers first keeps any of them that lives longer, or calls back during teardown, from
// reaching a destroyed object.
CCBSceneGuildMemberSearchResult::~CCBSceneGuildMemberSearchResult() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_hint) m_hint->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void CCBSceneGuildMemberSearchResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsHintMessage", CCBPartsHintMessageBuilderLoader::loader());
}

bool CCBSceneGuildMemberSearchResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsHintMessage_")) return bindMember(m_hint, node, kSource);
  if (isMemberName(name, "ccbNodeTableView_")) return bindMember(m_tableNode, node, kSource);
  return false;
}

void CCBSceneGuildMemberSearchResult::onEnter() {
  CCLayer::onEnter();
  // m_work also marks that the setup has been done. A second entry stops here, so the nodes are
  // not shifted twice, no second table is made and the search is not sent again.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) {
    Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
    Zorvik::CCB::ContentView::raiseForTallScreen(m_hint.get());
  }
  GuildTableRows::lowerForTallScreen(m_tableNode.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  if (m_hint) {
    // The message lookup can yield null, which is replaced by an empty hint.
    const char* hint = Data::CommonDataWork::getMMessageValue("guild_search_uno");
    m_hint->setHintMessage(hint ? hint : "");
    m_hint->setDelegate(this);
  }
  // The scene acts as both data source and delegate. The table is built before the first request
  // so that the answer finds a table to reload.
  m_table.reset(GuildTableRows::makeTable(m_tableNode.get(), this, this));
  requestSearch();
}

void CCBSceneGuildMemberSearchResult::requestSearch() {
  // Reads the conditions afresh for each request, so an offset stored by pagerPageChanged takes
  // effect without being passed along.
  const TGuildMemberSearchParam c = manager()->getMemberSearchParams();
  if (m_work) m_work->ApiRequestGuildInviteSearch(c.name, c.policyType, c.experienceType, c.offset);
}

// The answer is owned by this call, so its list can be moved instead of copied.
void CCBSceneGuildMemberSearchResult::getGuildInviteSearchResponseCallback(Work::ApiGuildInviteSearchParam found) {
  m_players = std::move(found.awaitList);
  // The offset used is the one in the manager, which is the one the request was sent with unless
  // the page has changed since.
  m_pages = GuildSearchRules::pagesAfterAnswer(m_pages, found.totalCount, manager()->getMemberSearchParams().offset);
  // The count covers the pager row as well as the players. With 11 rows, indexes 0 to 9 are
  // players and index 10 is the pager.
  m_rowCount = GuildSearchRules::cellCount(m_players.size());
  if (!m_table) return;
  m_table->reloadData();
  // Scrolls to the top row. The vertical axis points up, so the top is at the smallest offset: a
  // view 400 high over content 1000 high gives 400 - 1000 = -600.
  m_table->setContentOffset(CCPoint(0, m_table->minContainerOffset().y));
}

unsigned int CCBSceneGuildMemberSearchResult::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rowCount);
}

CCSize CCBSceneGuildMemberSearchResult::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  // Without a table node the width falls back to 320, so a size can still be returned.
  const float width = m_tableNode ? m_tableNode->getContentSize().width : 320;
  return CCSize(width, GuildMemberRules::statusRowHeight(kCellType, static_cast<int>(idx), m_rowCount));
}

// Rows that scroll out of view are reused, and a new one is created only when none is waiting. A
// reused row may have been the pager or another player, so its old content has to be cleared or
// overwritten.
CCTableViewCell* CCBSceneGuildMemberSearchResult::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  const size_t index = idx;
  // The last row is the pager. The comparison is made on signed numbers: with m_rowCount 0 the
  // right side is -1, which index 0 does not match.
  if (static_cast<int>(idx) == m_rowCount - 1) {
    GuildTableRows::fillPagerRow(row, this, m_pages);
    return row;
  }
  GuildTableRows::clearPagerRow(row);
  // Keeps an index beyond the players from reading past the vector; such a row stays without a
  // player.
  if (index >= m_players.size()) return row;
  CCBPartsGuildMemberStatusCell* cell = GuildTableRows::statusCellOf(row, this);
  if (!cell) return row;
  const Work::GuildInviteAwait& player = m_players[index];
  cell->setCellType(CCBPartsGuildMemberStatusCell::kCellTypeInvite);
  GuildTableRows::fillPlayer(cell, player.userDetail, player.userId);
  cell->setLikeDirectionString(GuildFormRules::policyName(player.policyType).c_str());
  cell->setExpString(GuildMemberRules::experienceName(player.experienceType).c_str());
  return row;
}

void CCBSceneGuildMemberSearchResult::pagerPageChanged(CCNode* /*pager*/, int page) {
  // Choosing the page already shown sends no request.
  if (page == m_pages.current) return;
  m_pages.current = page;
  // The offset must be stored before requestSearch, which takes it from the manager.
  manager()->setMemberSearchOffset(GuildSearchRules::offsetOfPage(page));
  requestSearch();
}

// Only the thumbnail action opens the profile; every other action value is treated as a wish to
// invite.
void CCBSceneGuildMemberSearchResult::confirmBtnClicked(CCObject* /*sender*/, int action, int userId) {
  if (action == CCBPartsGuildMemberStatusCell::kActionThumb) {
    // changeScene is given just the scene id here, so the user to show is left in the shared data
    // manager beforehand.
    Data::GameDataManager::sharedManager()->setMyDataUserId(userId);
    SceneManager::getInstance()->changeScene(kSceneIdProfile, false);
    return;
  }
  // The popup callback carries no user id, so the id is remembered until the question is answered.
  m_invitedUserId = userId;
  GuildSceneLayout::showPopup(PopupUtil::doubleButtonPopup("勧誘する", "閉じる", kAsk, PopupUtil::kSmallPopup, this),
                              kTagAsk);
}

// The tag tells which popup has closed. Declining the question matches neither test and ends
// without a request, and so does closing the help popup.
void CCBSceneGuildMemberSearchResult::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                              PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  if (popup->getTag() == kTagAsk && type == PopupMasterTypes::kPositive) {
    if (m_work) m_work->ApiRequestGuildInviteRequest(m_invitedUserId);
    return;
  }
  // Any button will do here. The same conditions and offset are sent again, so the current page is
  // read anew after the invitation.
  if (popup->getTag() == kTagInvited) requestSearch();
}

void CCBSceneGuildMemberSearchResult::getGuildInviteRequestResponseCallback() {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", kInvited, PopupUtil::kSmallPopup, this), kTagInvited);
}

void CCBSceneGuildMemberSearchResult::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  // With no delegate and tag 0, closing an error message starts no further step.
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr), 0);
}

void CCBSceneGuildMemberSearchResult::onHintButtonClicked() {
  const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
  GuildSceneLayout::showPopup(PopupUtil::webviewPopupWithSizeType("ヘルプ", url, 1, nullptr, this), kTagHelp);
}

void CCBSceneGuildMemberSearchResult::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdSearch, false);
}
