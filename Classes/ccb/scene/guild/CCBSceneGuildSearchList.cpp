// @file The guild search list (scene 12006).
#include "Classes/ccb/scene/guild/CCBSceneGuildSearchList.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilter.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEvent.h"
#include "data/work/CommonDataWork.h"
#include "data/work/EventDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Drives one table of guilds in three modes. onEnter picks the mode from the search conditions
// held by the shared guild manager, settles the layout, creates the table and sends the first
// request. Each answer is stored in its mode's list and passes through showGuilds, which recounts
// pages and rows and reloads the table. Pager and filter write their choice back into the
// manager's conditions before asking again, because the requests read them from there. Buttons in
// a cell lead through a confirmation popup to an application request, whose answer decides which
// popup follows.
constexpr const char* kSource = "CCBSceneGuildSearchList.cpp";
// Back leads here from a condition search, and to the next id from a ranking.
constexpr int kSceneIdSearchForm = 12101;
constexpr int kSceneIdGuidance = 12100;
constexpr float kPagerCellHeight = 30;

GuildManager* manager() { return GuildManager::sharedManager(); }

// Takes the height of one strip off the table node: 400 high with a strip of 50 becomes 350. Only
// the size changes, not the position, and nothing happens if either node is null. It must run
// before the table view is created, which copies the node's size.
void lower(CCNode* table, CCNode* by) {
  if (!table || !by) return;
  const CCSize size = table->getContentSize();
  table->setContentSize(CCSize(size.width, size.height - by->getContentSize().height));
}
}  // namespace

CCBSceneGuildSearchList* CCBSceneGuildSearchList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildSearchList>(parent, reader);
}

CCBSceneGuildSearchList::CCBSceneGuildSearchList() = default;

CCBSceneGuildSearchList::~CCBSceneGuildSearchList() {
  // Cleared only while it still points here, so a delegate set by someone else is left alone.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  if (m_filter) m_filter->setDelegate(nullptr);
  // Releasing the pointer ends only this scene's hold. Another holder could keep the table alive,
  // so its way back to this object is cut first.
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void CCBSceneGuildSearchList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsCommonFilter", CCBPartsCommonFilterBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneGuildSearchList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneGuildSearchList::pressedButton);
  return nullptr;
}

bool CCBSceneGuildSearchList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbNodeNavi_")) return bindMember(m_navi, node, kSource);
  if (isMemberName(name, "ccbLabelCharaNavi_")) return bindMember(m_naviLabel, node, kSource);
  if (isMemberName(name, "ccbNodeBelt_")) return bindMember(m_belt, node, kSource);
  if (isMemberName(name, "ccbNodeTopButton_")) return bindMember(m_topButtons, node, kSource);
  if (isMemberName(name, "ccbNodeTable_")) return bindMember(m_tableNode, node, kSource);
  if (isMemberName(name, "ccbLabelEventName_")) return bindMember(m_eventName, node, kSource);
  if (isMemberName(name, "ccbPartsCommonFilter_")) return bindMember(m_filter, node, kSource);
  return false;
}

// The order matters: mode and strips first, since they shrink the table node, then the tall screen
// growth, then the table view made with the final size, and the request last.
void CCBSceneGuildSearchList::onEnter() {
  CCLayer::onEnter();
  // The work object is kept when the scene is entered again.
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
  }
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  if (m_innerHeader) m_innerHeader->setDelegate(this);
  if (m_naviLabel) {
    const char* navi = Data::CommonDataWork::getMMessageValue("guild_search_uno");
    m_naviLabel->setString(navi ? navi : "");
  }
  // A request type outside the three handled below falls back to the recommend mode with an empty
  // title, and sends no request at the end.
  const Work::eGuildRequestType kind = manager()->getSearchParams().requestType;
  const char* title = "";
  if (kind == Work::kGuildRequestRecommend) {
    if (m_belt) m_belt->setVisible(false);
    if (m_topButtons) m_topButtons->setVisible(true);
    if (m_filter) m_filter->setVisible(false);
    lower(m_tableNode.get(), m_topButtons.get());
    m_mode = kModeRecommend;
    title = "おすすめ検索";
  } else if (kind == Work::kGuildRequestSearch) {
    for (CCNode* hidden : { m_belt.get(), m_topButtons.get(), static_cast<CCNode*>(m_filter.get()) }) {
      if (hidden) hidden->setVisible(false);
    }
    m_mode = kModeSearch;
    title = "検索結果";
  } else if (kind == Work::kGuildRequestSearchRankingGet) {
    m_mode = kModeRanking;
    title = "前回の代表選抜戦順位で検索";
  } else {
    m_mode = kModeRecommend;
  }
  if (m_innerHeader) m_innerHeader->setHeaderTitle(title);
  // Runs before the table view exists, because it takes the belt's and the filter's height off the
  // node.
  if (m_mode == kModeRanking) startRanking();

  if (m_tableNode) {
    if (ScreenConst::isTallScreen()) {
      m_tableNode->setPositionY(m_tableNode->getPositionY() - ScreenConst::kTallScreenShift);
      const CCSize size = m_tableNode->getContentSize();
      m_tableNode->setContentSize(CCSize(size.width, size.height + GuildSceneLayout::kTallGrowth));
    }
    // On a second entry the earlier table is taken off its parent before the new one replaces it.
    if (m_table) m_table->removeFromParentAndCleanup(true);
    m_table.reset(CCTableView::create(this, m_tableNode->getContentSize()));
    if (m_table) {
      m_table->setDelegate(this);
      m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
      m_table->setPosition(ccp(0, 0));
      m_table->setAnchorPoint(ccp(0, 0));
      m_tableNode->addChild(m_table.get(), 1);
    }
  }
  // No rows, not even the pager's, until showGuilds counts them from an answer.
  m_cellCount = 0;
  if (kind == Work::kGuildRequestRecommend) requestRecommend();
  else if (kind == Work::kGuildRequestSearch) requestSearch();
  else if (kind == Work::kGuildRequestSearchRankingGet) requestRanking(manager()->getSearchParams().value);
}

// Prepares the ranking's grade filter from the latest ended event of type 7. The grade id to ask
// for is left in the manager, where onEnter reads it for the first request.
void CCBSceneGuildSearchList::startRanking() {
  if (m_belt) m_belt->setVisible(true);
  if (m_topButtons) m_topButtons->setVisible(false);
  if (m_filter) m_filter->setVisible(true);
  TGuildSearchParam conditions = manager()->getSearchParams();
  // A negative value counts as 0: -1 is stored as 0, while 5 stays 5.
  const int stored = std::max(conditions.value, 0);
  manager()->setSearchValue(stored);
  Data::EventDataWork events;
  MEvent event {};
  if (events.getMostRecentEndedEvent(kGuildBattleEventType, &event)) {
    // The filter's rows are added in this sorted order, so a chosen row is directly an index into
    // m_grades.
    m_grades = GuildSearchRules::sortGrades(events.getMEventGradeListWithEventId(event.eventId));
    if (m_grades.empty()) {
      if (m_filter) m_filter->setVisible(false);
    } else if (m_filter) {
      m_filter->setDelegate(this);
      std::vector<std::string> names;
      for (const MEventGrade& grade : m_grades) names.emplace_back(grade.name);
      const int filter = m_filter->addFilter(names);
      m_filter->setBtnTitle(filter, GuildSearchRules::gradeRow(m_grades, stored));
    }
    // The stored id is settled against the event's grades, so the request and the filter's title
    // both start from the same value and list.
    manager()->setSearchValue(GuildSearchRules::effectiveGradeId(m_grades, stored));
  }
  lower(m_tableNode.get(), m_belt.get());
  // The filter takes height only when shown; with no grades it was hidden above and the table
  // keeps that space.
  if (m_filter && m_filter->isVisible()) lower(m_tableNode.get(), m_filter.get());
}

void CCBSceneGuildSearchList::requestRecommend() {
  if (m_work) m_work->ApiRequestGuildRecommend();
}

// The offset is part of the stored conditions, so turning a page needs only a new offset before
// this call.
void CCBSceneGuildSearchList::requestSearch() {
  const TGuildSearchParam c = manager()->getSearchParams();
  if (m_work) m_work->ApiRequestGuildSearch(c.name, c.policyType, c.autoApproveFlg, c.offset, c.avgStrength);
}

// The grade is passed in, while the offset still comes from the manager.
void CCBSceneGuildSearchList::requestRanking(int gradeId) {
  if (m_work) m_work->ApiRequestGuildSearchRankingGet(manager()->getSearchParams().offset, gradeId);
}

const std::vector<Work::GuildInfo>& CCBSceneGuildSearchList::getGuilds() const { return m_lists[m_mode]; }

// Common end of the three answers. The caller must have stored the mode's list already, because
// the row count is taken from it. Recommendations count from offset 0, whatever offset the manager
// still holds from another search.
void CCBSceneGuildSearchList::showGuilds(Mode mode, int total) {
  m_mode = mode;
  m_pages = GuildSearchRules::pagesAfterAnswer(m_pages, total, mode == kModeRecommend ? 0 : manager()->getSearchParams().offset);
  m_cellCount = GuildSearchRules::cellCount(m_lists[mode].size());
  if (!m_table) return;
  // The reload comes first because the offset depends on the new content height. With a view 400
  // high and content of 1000, the minimum offset is -600, which puts the top row in view.
  m_table->reloadData();
  // Each answer is shown from its first guild.
  m_table->setContentOffset(CCPoint(0, m_table->minContainerOffset().y));
}

void CCBSceneGuildSearchList::getGuildRecommendResponseCallback(std::vector<Work::GuildInfo> guilds) {
  // The argument is emptied by the move, so the total below is taken from the stored list.
  m_lists[kModeRecommend] = std::move(guilds);
  showGuilds(kModeRecommend, static_cast<int>(m_lists[kModeRecommend].size()));
}

void CCBSceneGuildSearchList::getGuildSearchResponseCallback(Work::ApiGuildSearch found) {
  // Only the list is moved out; the total beside it can still be read.
  m_lists[kModeSearch] = std::move(found.guildInfoList);
  showGuilds(kModeSearch, found.totalGuildCount);
}

void CCBSceneGuildSearchList::getGuildSearchRankingGetResponseCallback(Work::ApiGuildSearchRankingGetParam ranking) {
  m_lists[kModeRanking] = std::move(ranking.fetchGuildList);
  showGuilds(kModeRanking, ranking.totalGuildCount);
}

unsigned int CCBSceneGuildSearchList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_cellCount);
}

CCSize CCBSceneGuildSearchList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  const float width = m_tableNode ? m_tableNode->getContentSize().width : 320;
  return CCSize(width, GuildSearchRules::cellHeight(static_cast<int>(idx), m_cellCount));
}

// The last row holds the pager and the others a guild each: with m_cellCount at 11, index 10 is
// the pager. Rows are recycled, so either kind may arrive with the other's content.
CCTableViewCell* CCBSceneGuildSearchList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table ? table->dequeueCell() : nullptr;
  if (!row) row = CCTableViewCell::create();
  const int index = static_cast<int>(idx);
  if (index == m_cellCount - 1) {
    // A recycled row may carry a guild cell or an old pager; it is emptied and given a new pager
    // with the current page state.
    row->removeAllChildrenWithCleanup(true);
    auto* pager = dynamic_cast<CCBPartsPager*>(Util::loadCustomParts("CCBPartsPager", CCBPartsPagerBuilderLoader::loader()));
    if (!pager) return row;
    pager->setPosition(ccp(0, 0));
    pager->setDelegate(this);
    pager->setMaxPage(m_pages.count);
    pager->setPage(m_pages.current);
    pager->setTag(kPagerTag);
    row->addChild(pager);
    return row;
  }
  // A row that last held the pager is emptied. Otherwise the guild cell under kCellTag is reused,
  // which saves building it from its layout again.
  if (row->getChildByTag(kPagerTag)) row->removeAllChildrenWithCleanup(true);
  auto* cell = dynamic_cast<CCBPartsGuildSearchListCell*>(row->getChildByTag(kCellTag));
  if (!cell) {
    cell = CCBPartsGuildSearchListCell::createFromCCB();
    if (!cell) return row;
    cell->setAnchorPoint(ccp(0, 0));
    cell->setTag(kCellTag);
    row->addChild(cell);
  }
  cell->setDelegate(this);
  const std::vector<Work::GuildInfo>& guilds = getGuilds();
  // The row count is kept apart from the list, so the index is checked before use.
  if (static_cast<size_t>(index) >= guilds.size()) return row;
  const Work::GuildInfo& guild = guilds[static_cast<size_t>(index)];
  // Only the ranking shows a place, worked out from the current page and the row; the other modes
  // pass -1.
  const bool ranking = m_mode == kModeRanking;
  cell->setDataGuild(ranking ? CCBPartsGuildSearchListCell::kTypeRanking : CCBPartsGuildSearchListCell::kTypeSearch, guild,
                     ranking ? GuildSearchRules::rankOf(m_pages.current, index) : -1, guild.guild.avgStrength);
  // The player's own guild gets no buttons. The visibility is set either way, since a recycled
  // cell may have hidden them for another guild.
  if (CCNode* buttons = cell->getNode("ccbNodeButton_")) {
    buttons->setVisible(manager()->getMyGuildId() != guild.guild.guildId);
  }
  return row;
}

void CCBSceneGuildSearchList::pagerPageChanged(CCNode* /*pager*/, int page) {
  // Choosing the page already shown sends no second request.
  if (page == m_pages.current) return;
  m_pages.current = page;
  // The offset must be stored before the request methods read it; showGuilds uses it again to
  // recount the pages when the answer comes. In the recommend mode nothing is requested.
  manager()->setSearchOffset(GuildSearchRules::offsetOfPage(page));
  if (m_mode == kModeSearch) requestSearch();
  else if (m_mode == kModeRanking) requestRanking(manager()->getSearchParams().value);
}

void CCBSceneGuildSearchList::filterClosedCallback(int /*filter*/, int row) {
  // Covers a filter closed with no valid row, such as -1, or a row past the grades.
  if (row < 0 || static_cast<size_t>(row) >= m_grades.size()) return;
  const int gradeId = m_grades[static_cast<size_t>(row)].gradeId;
  manager()->setSearchValue(gradeId);
  requestRanking(gradeId);
}

void CCBSceneGuildSearchList::pressedGuildNode(const std::string& guildId) { manager()->changeSceneGuildTop(guildId); }

// Only button 0 acts. The guild's flag decides the wording: 1 means joining at once, anything
// else, or a guild not found in the list, means applying.
void CCBSceneGuildSearchList::pressedGuildCellButton(int buttonIndex, const std::string& guildId) {
  if (buttonIndex != 0) return;
  const std::vector<Work::GuildInfo>& guilds = getGuilds();
  const auto found = std::find_if(guilds.begin(), guilds.end(),
                                  [&](const Work::GuildInfo& g) { return guildId == g.guild.guildId; });
  const bool joinsAtOnce = found != guilds.end() && found->guild.autoApproveFlg == 1;
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup(joinsAtOnce ? "加入する" : "申請する", "閉じる", joinsAtOnce ? "加入しますか？" : "加入申請しますか？",
                                   PopupUtil::kSmallPopup, this);
  // The popup hands back only itself when answered, so the chosen guild is remembered here for the
  // request.
  m_chosenGuildId = guildId;
  GuildSceneLayout::showPopup(popup, kTagApplyPopup);
}

// One answer covers two outcomes. With isJoinApplication set, the application is only filed and a
// notice is shown; otherwise the player has joined, so the local data is updated before the popup
// offers the way to the guild.
void CCBSceneGuildSearchList::requestMemberAppllicationCallback(Work::ApiGuildMemberApplicationRequest application) {
  if (application.isJoinApplication) {
    GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", kApplied, PopupUtil::kSmallPopup, this),
                                kTagAppliedPopup);
    return;
  }
  // The manager keeps its own rule for an application answer; the local row carries the guild
  // joined, and the next top-page request brings it in.
  manager()->setApiMyGuildParam(application);
  Work::GuildWork::updateMyGuildDataDb(application.guild);
  GuildSceneLayout::showPopup(PopupUtil::doubleButtonPopup("サークルへ", "閉じる", kJoined, PopupUtil::kSmallPopup, this),
                              kTagJoinedPopup);
}

// The popups share these handlers and are told apart by tag. Confirming the apply popup sends the
// request; confirming the joined popup opens the own guild's top.
void CCBSceneGuildSearchList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kTagApplyPopup && m_work) m_work->ApiRequestMemberAppicationRequest(m_chosenGuildId);
  if (popup->getTag() == kTagJoinedPopup) manager()->changeSceneGuildTop("");
}

// Staying here after joining asks for the list again, as does closing the notice of a filed
// application.
void CCBSceneGuildSearchList::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagJoinedPopup) restart();
}

void CCBSceneGuildSearchList::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagAppliedPopup) restart();
}

// Asks again from the first page. The page and the manager's offset are reset together so that
// they agree; a ranking keeps its chosen grade.
void CCBSceneGuildSearchList::restart() {
  if (m_mode == kModeRecommend) {
    requestRecommend();
    return;
  }
  m_pages.current = 0;
  manager()->setSearchOffset(0);
  if (m_mode == kModeSearch) requestSearch();
  else requestRanking(manager()->getSearchParams().value);
}

// The sender's tag selects the action: 1 opens the help page, 2 fetches new recommendations and is
// ignored in the other modes.
void CCBSceneGuildSearchList::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == 1) {
    const char* url = Network::ApiInformation::sharedApiInformation()->getWebViewApiUrl(kHelpWebKind, 0);
    GuildSceneLayout::showPopup(PopupUtil::webviewPopup("ヘルプ", url, nullptr, this), kTagHelpPopup);
    return;
  }
  if (node->getTag() == 2 && m_mode == kModeRecommend) requestRecommend();
}

// A search or ranking returns to its own fixed scene; recommendations return to whichever scene
// came before.
void CCBSceneGuildSearchList::backButtonClicked(CCObject* /*sender*/) {
  SceneManager* scenes = SceneManager::getInstance();
  if (m_mode == kModeSearch) scenes->changeScene(kSceneIdSearchForm, true);
  else if (m_mode == kModeRanking) scenes->changeScene(kSceneIdGuidance, true);
  else scenes->changeScene(scenes->getPreviousSceneId(), true);
}

// No delegate is passed, so closing this popup triggers nothing here, and the list stays as it
// was.
void CCBSceneGuildSearchList::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, nullptr), 0);
}
