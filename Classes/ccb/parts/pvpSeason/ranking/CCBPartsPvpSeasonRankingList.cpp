// @file The ranking panel of the season top.
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonReturnTopButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/PvpSeasonRankingRows.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/PvPDataWork.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows the season ranking as a table under three tabs and handles visits and likes from its rows.
// The first entry copies the stored lists, picks the remembered tab and schedules the table's
// first build; a tab tap slides the container out and rebuilds the table from the chosen list. The
// table asks back for its row count and cells, which are read from the list of the current tab. A
// like marks the lists, sends one request at a time and ends in a callback that may play coins and
// open a popup. The loaded flag separates the first build, with its slide-in, from later ones.
const char* const kSource = "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList";
const char* const kClose = "閉じる";
constexpr float kSlideEaseRate = 2;
constexpr int kLikePopupChildTag = 60;
const CCPoint kLikeTextPosition = { 160, 270 };

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// Gives getShownList something to refer to when there is no list, since it returns a reference and
// a local vector would be gone by then.
const std::vector<Work::SeasonPvpRankingUser>& noRows() {
  static const std::vector<Work::SeasonPvpRankingUser> empty;
  return empty;
}
}  // namespace

CCBPartsPvpSeasonRankingList* CCBPartsPvpSeasonRankingList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRankingList>(parent, reader);
}

CCBPartsPvpSeasonRankingList* CCBPartsPvpSeasonRankingList::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonRankingList*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRankingListBuilderLoader::loader()));
}

// A request may still be running when the panel goes away, so it is cut off from this object
// first. A finished one already lost its delegate in endLike.
CCBPartsPvpSeasonRankingList::~CCBPartsPvpSeasonRankingList() {
  if (m_likeWork) m_likeWork->setDelegate(nullptr);
}

// The tab bar is a custom class inside this layout, so its loader must be known before the reader
// comes to that node.
void CCBPartsPvpSeasonRankingList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    library->registerCCNodeLoader("CCBPartsThreeTabs", CCBPartsThreeTabsBuilderLoader::loader());
  }
}

bool CCBPartsPvpSeasonRankingList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThreeTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  if (isMemberName(name, "ccbTitleNode_")) return bindMember(m_titleNode, node, kSource);
  if (isMemberName(name, "ccbSeasonTitle_")) return bindMember(m_seasonTitle, node, kSource);
  if (isMemberName(name, "ccbPartsTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbPartsNoInfomation_")) return bindMember(m_noInformation, node, kSource);
  if (isMemberName(name, "ccbBtnReturnTop_")) return bindMember(m_returnTop, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsPvpSeasonRankingList::onResolveCCBCCControlSelector(CCObject* target,
                                                                                const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "returnTopBtnClicked:")) {
    return cccontrol_selector(&CCBPartsPvpSeasonRankingList::returnTopBtnClicked);
  }
  return nullptr;
}

void CCBPartsPvpSeasonRankingList::onEnter() {
  CCNode::onEnter();
  // A node can enter the scene more than once. Without this guard a tall screen would stretch the
  // container again on each entry, and the list would be loaded anew.
  if (m_entered) return;
  m_entered = true;
  if (m_tabs) {
    m_tabs->setButtonTitle("TOP50", "自分の周辺", "サークル");
    // Lower numbers are asked first in touch dispatch, so the tabs come before anything at the
    // list's own priority.
    m_tabs->setPriority(kListTouchPriority - 1);
    m_tabs->setDelegate(this);
  }
  if (m_container) {
    if (ScreenConst::isTallScreen()) {
      const CCSize size = m_container->getContentSize();
      m_container->setContentSize(CCSize(size.width, size.height + kTallScreenGrow));
    }
    // The resting position is noted before any tab slide has moved the container; tabClicked and
    // reloadChosenTab both return to it.
    m_containerX = m_container->getPositionX();
  }
  // Hidden until loadRankingList knows whether the list is empty, so the notice does not flash up
  // during the delay.
  if (m_noInformation) m_noInformation->setVisible(false);
  Data::PvpGameData record;
  if (gameData()->getPvpGameData(&record)) m_lists = record.seasonRankingData;
  MSeasonPvp season;
  // Without a season record the title keeps the layout's text and the rank-hiding flag its earlier
  // value.
  if (Data::PvPDataWork().getMSeasonPvp(Work::PvpSeasonWork::getPvpSeasonStatus().second, &season)) {
    if (m_seasonTitle) m_seasonTitle->setString(season.name);
    m_hideRank = season.hideRank;
  }
  const int tab = gameData()->m_pvpSeasonRankingTab;
  if (m_tabs) m_tabs->setCurrentTab(tab);
  setTargetList(tab);
  scheduleOnce(schedule_selector(&CCBPartsPvpSeasonRankingList::loadLater), kLoadDelay);
}

void CCBPartsPvpSeasonRankingList::loadLater(float /*dt*/) { loadRankingList(); }

// An unknown tab is reported and leaves the tab and focus row as they were. Otherwise both change
// together, so that the table opens on a row of the list it shows.
void CCBPartsPvpSeasonRankingList::setTargetList(int tab) {
  const std::vector<Work::SeasonPvpRankingUser>* rows = PvpSeasonRankingRows::listOf(m_lists, tab);
  if (!rows) {
    engine::assertFailed(engine::formatLine("unexcepted type = %d", tab));
    return;
  }
  m_tab = tab;
  m_focus = PvpSeasonRankingRows::focusIndex(*rows, tab);
}

// The reference points into the panel's own lists and must not be kept across a change to them.
const std::vector<Work::SeasonPvpRankingUser>& CCBPartsPvpSeasonRankingList::getShownList() const {
  const std::vector<Work::SeasonPvpRankingUser>* rows = PvpSeasonRankingRows::listOf(m_lists, m_tab);
  return rows ? *rows : noRows();
}

// Rebuilds the table from scratch for the current tab. The old table is removed first, so that the
// tag lookup in getTableView finds the new one. An empty list stops after showing the notice,
// without a table.
void CCBPartsPvpSeasonRankingList::loadRankingList() {
  if (!m_container) return;
  m_container->removeAllChildren();
  // Cleared before building, so scroll callbacks from the new table cannot bring the button up on
  // the strength of the old content.
  m_longContent = false;
  const bool empty = getShownList().empty();
  if (m_noInformation) m_noInformation->setVisible(empty);
  if (m_returnTop) {
    PvpSeasonReturnTopButton::rest(m_returnTop.get());
    m_returnTop->setVisible(false);
  }
  if (empty) return;
  CCTableView* table = CCTableView::create(this, m_container->getContentSize());
  if (!table) return;
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setDelegate(this);
  table->setTag(kTableTag);
  m_container->addChild(table);
  table->reloadData();
  const CCPoint top = table->minContainerOffset();
  // The lowest offset shows row 0 at the top, and each row height added moves one row further down
  // the list. If ten rows of 100 sat in a table 400 high, the lowest offset would be -600: focus 3
  // gives -300, while focus 8 would give 200 and is capped at the maximum offset, 0.
  if (m_focus > 0) {
    const float y = std::min(top.y + static_cast<float>(m_focus) * PvpSeasonRankingRows::kRowHeight,
                             table->maxContainerOffset().y);
    table->setContentOffset(CCPoint(top.x, y));
  }
  // Half of the scroll range: a lowest offset of -600 gives a threshold of -300.
  m_scrollThreshold = top.y / 2;
  // The button serves only content taller than the table.
  m_longContent = top.y < 0;
  // Set only after the reload and the focus jump, so that rows created by either still slide in.
  // It is not cleared again, so later tabs and scrolled rows appear in place. An empty first list
  // returns earlier and leaves the slide-in to the first list with rows.
  m_loaded = true;
}

CCTableView* CCBPartsPvpSeasonRankingList::getTableView() const {
  return m_container ? dynamic_cast<CCTableView*>(m_container->getChildByTag(kTableTag)) : nullptr;
}

// Null when there is no table, the row is off screen or its cell holds no row part.
CCBPartsPvpSeasonRankingCell* CCBPartsPvpSeasonRankingList::getCellAt(unsigned int idx) const {
  CCTableView* table = getTableView();
  CCTableViewCell* cell = table ? table->cellAtIndex(idx) : nullptr;
  return cell ? dynamic_cast<CCBPartsPvpSeasonRankingCell*>(cell->getChildByTag(kCellPartTag)) : nullptr;
}

unsigned int CCBPartsPvpSeasonRankingList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(getShownList().size());
}

CCSize CCBPartsPvpSeasonRankingList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(PvpSeasonRankingRows::kRowWidth, PvpSeasonRankingRows::kRowHeight);
}

// The index must lie within the shown list; tableCellAtIndex checks that before calling.
void CCBPartsPvpSeasonRankingList::fillCell(CCBPartsPvpSeasonRankingCell* cell, int idx) const {
  const Work::SeasonPvpRankingUser& row = getShownList()[static_cast<size_t>(idx)];
  const Work::RankingUser& user = row.rankingUser;
  cell->setDelegate(const_cast<CCBPartsPvpSeasonRankingList*>(this));
  cell->setIndex(idx);
  cell->setUserId(user.userId);
  // With ranks hidden for the season the row gets the substitute from shownRanking instead of the
  // real rank.
  cell->setRanking(PvpSeasonRankingRows::shownRanking(user.rank, m_hideRank));
  cell->setRankId(row.seasonPvpRankId);
  cell->setThumbnail(user.partnerAttributeType, user.partnerRarityType, user.partnerLimitBreakCount,
                     user.partnerIconImagePath);
  cell->setName(user.name);
  cell->setLevel(user.level);
  // Must come before setEnableLikeBtn below, which ignores the call while the row counts as the
  // player's own.
  cell->setOwnFlag(user.ownFlg);
  cell->setCrown(user.pointSum);
  cell->setEnableLikeBtn(!row.todayLikeFlg);
}

CCTableViewCell* CCBPartsPvpSeasonRankingList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  // A reused table cell already carries its row part under this tag, so the layout is loaded only
  // for new cells. If that load fails, the cell goes back empty and the next use tries again.
  auto* part = dynamic_cast<CCBPartsPvpSeasonRankingCell*>(cell->getChildByTag(kCellPartTag));
  if (!part) {
    part = CCBPartsPvpSeasonRankingCell::createFromCCB();
    if (!part) return cell;
    part->setTag(kCellPartTag);
    cell->addChild(part);
  }
  // tabClicked switches the list while the old table is still sliding out, so that table may ask
  // for an index the new list does not have.
  if (idx >= getShownList().size()) return cell;
  fillCell(part, static_cast<int>(idx));
  // A reused part may have been recycled in the middle of its slide-in; stopping the action and
  // resetting x keeps it from drifting off its place.
  part->stopAllActions();
  part->setPositionX(0);
  if (!m_loaded) {
    // Starts one screen width to the right, and the move by minus that width ends exactly at 0.
    part->setPositionX(ScreenConst::kDesignWidth);
    const float duration = PvpSeasonRankingRows::slideInDuration(static_cast<int>(idx), m_focus);
    part->runAction(CCEaseInOut::create(
        CCMoveBy::create(duration, CCPoint(-ScreenConst::kDesignWidth, 0)), kSlideEaseRate));
  }
  return cell;
}

void CCBPartsPvpSeasonRankingList::tabClicked(CCBPartsThreeTabs::ETabType tab) {
  if (!PvpSeasonRankingRows::isKnownTab(tab)) {
    engine::assertFailed(engine::formatLine("unexcepted type = %d", static_cast<int>(tab)));
    return;
  }
  if (m_tabs) m_tabs->setCurrentTab(tab);
  gameData()->m_pvpSeasonRankingTab = tab;
  m_tab = tab;
  if (!m_container) return reloadChosenTab();
  // A second tap during a slide cancels the first slide together with its pending reload, and
  // starts again from the resting position so that the offsets do not add up.
  m_container->stopAllActions();
  m_container->setPositionX(m_containerX);
  m_container->runAction(CCSequence::createWithTwoActions(
      CCMoveBy::create(kTabSlideTime, CCPoint(ScreenConst::kDesignWidth, 0)),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonRankingList::reloadChosenTab))));
}

void CCBPartsPvpSeasonRankingList::reloadChosenTab() {
  // The slide ended one screen width to the right; the container jumps back before the new table
  // is built in it.
  if (m_container) m_container->setPositionX(m_containerX);
  setTargetList(m_tab);
  loadRankingList();
}

void CCBPartsPvpSeasonRankingList::onClickGoMinivothBtn(int userId) {
  // A tap that belongs to a scroll must not leave the scene.
  if (m_dragging) return;
  Data::GameDataManager* data = gameData();
  data->m_minivothVisitUserId = userId;
  // A chosen player's room, not a random one.
  data->m_minivothVisitFlag = false;
  SceneManager::getInstance()->changeScene(kRoomSceneId, false);
}

void CCBPartsPvpSeasonRankingList::onClickLikeBtn(int index, CCBPartsPvpSeasonRankingCell* cell) {
  // One request at a time: further likes are ignored until endLike has released the current one.
  if (m_dragging || m_likeWork) return;
  const std::vector<Work::SeasonPvpRankingUser>& rows = getShownList();
  // The index was stored when the row was filled, and the list may have changed since.
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
  const int userId = rows[static_cast<size_t>(index)].rankingUser.userId;
  m_likeIndex = index;
  // The lists are marked as well as the button, because rows are refilled from the lists when they
  // scroll back in or the tab changes.
  PvpSeasonRankingRows::markLiked(m_lists, userId);
  if (cell) cell->setEnableLikeBtn(false);
  m_finishedLikeWork.reset();
  m_likeWork = std::make_unique<Work::GreetingWork>();
  m_likeWork->setDelegate(this);
  m_likeWork->ApiRequestLikeSend(userId);
}

void CCBPartsPvpSeasonRankingList::callbackLikeSend(const Work::LikeSend& answer) {
  // Comes first, so that each way out of this callback leaves the panel ready for the next like.
  endLike();
  if (!answer.rewardGetFlg) return;
  CCTableView* table = getTableView();
  if (table && m_likeIndex >= 0) {
    // cellAtIndex answers only rows on screen.
    if (CCBPartsPvpSeasonRankingCell* cell = getCellAt(static_cast<unsigned int>(m_likeIndex))) {
      cell->showGetCoinAnimation(answer.getCount);
    }
  }
  // A missing key reads as false, so the popup appears until the setting is stored.
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kLikePopupHideKey, false)) return;
  showLikePopup(answer);
}

void CCBPartsPvpSeasonRankingList::callbackLikeSendError(int /*code*/, const std::string& /*message*/) { endLike(); }

// Panel and text image are optional: if either cannot be created, the popup opens without it.
void CCBPartsPvpSeasonRankingList::showLikePopup(const Work::LikeSend& answer) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup2, nullptr);
  if (!popup) return;
  if (CCBPartsContainerLike* panel = CCBPartsContainerLike::createFromCCB()) {
    panel->setLikeSend(answer);
    popup->setContainer(panel);
  }
  if (CCSprite* text = CCSprite::create(kLikeTextImage)) {
    text->setPosition(kLikeTextPosition);
    // The text goes into the tagged child if the popup has one, otherwise straight onto the popup.
    CCNode* holder = popup->getChildByTag(kLikePopupChildTag);
    (holder ? holder : popup)->addChild(text);
  }
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

// The work object may be the caller of the callback that leads here, so destroying it now would
// pull it away under its own running method. It is parked instead and freed at the next like or
// with the panel.
void CCBPartsPvpSeasonRankingList::endLike() {
  if (!m_likeWork) return;
  m_likeWork->setDelegate(nullptr);
  m_finishedLikeWork = std::move(m_likeWork);
}

void CCBPartsPvpSeasonRankingList::returnTopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  PvpSeasonReturnTopButton::scrollToTop(getTableView());
}

void CCBPartsPvpSeasonRankingList::scrollViewDidScroll(CCScrollView* view) {
  if (!view) return;
  // Updated ahead of the early return, because the row buttons rely on it even when there is no
  // return button.
  m_dragging = view->isDragging();
  if (!m_returnTop || !m_loaded) return;
  // Short content never shows the button.
  const bool shown = m_longContent &&
                     PvpSeasonReturnTopButton::follow(m_returnTop.get(), view->getContentOffset().y, m_scrollThreshold);
  m_returnTop->setVisible(shown);
}
