// @file The guild top's lower pane.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottom.h"

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/guild/GuildListLayout.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopBottomDelegate.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows either the member activity or one page of a ranking, and tells its holder when the layout
// has changed. A tab or page change records the old height, lets the holder save its scroll
// offset, rebuilds the rows, recomputes the height and then asks for repositioning. If the data is
// missing, the pane only requests it, and the data setters draw it later. Both ranking tabs share
// one set of rows and one page number; the current tab decides the order and the value shown.
constexpr const char* kSource = "CCBPartsGuildTopBottom.cpp";
// Added below every row, the last one included; the pager's placement takes that final gap back
// out.
constexpr float kRowGap = 5;
constexpr float kHistoryTop = 5;
constexpr float kRankingTop = 15;
constexpr float kPagerGap = 15;
constexpr float kMiddleTrim = 30;
constexpr float kLeaveAboveBottom = 38;
constexpr float kAboveList = 35;
constexpr float kBelowPane = 34;
// In tab order: first, second, third. onEnter passes them by index.
constexpr const char* kTabTitles[] = { "部員の動き", "戦闘力ランキング", "投資ランキング" };

using GuildListLayout::heightOf;
}  // namespace

CCBPartsGuildTopBottom* CCBPartsGuildTopBottom::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildTopBottom>(parent, reader);
}

CCBPartsGuildTopBottom* CCBPartsGuildTopBottom::createFromCCB() {
  return dynamic_cast<CCBPartsGuildTopBottom*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildTopBottomBuilderLoader::loader()));
}

CCBPartsGuildTopBottom::~CCBPartsGuildTopBottom() {
  // The tabs and the pager hold this pane as their listener. If something else still retains them,
  // they would otherwise call into a destroyed object.
  if (m_tab) m_tab->setDelegate(nullptr);
  if (m_pager) m_pager->setDelegate(nullptr);
}

void CCBPartsGuildTopBottom::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Both nested parts need their class names registered for the reader to build them with the
  // right type.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThreeTabs", CCBPartsThreeTabsBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPager", CCBPartsPagerBuilderLoader::loader());
}

bool CCBPartsGuildTopBottom::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTab_")) return bindMember(m_tab, node, kSource);
  if (isMemberName(name, "ccbBgMiddle_")) return bindMember(m_bgMiddle, node, kSource);
  if (isMemberName(name, "ccbBgBottom_")) return bindMember(m_bgBottom, node, kSource);
  // The layout's own pager node is kept apart from m_pager: onEnter hides it, and the ranking uses
  // the pager obtained in showRanking.
  if (isMemberName(name, "ccbPager_")) return bindMember(m_pagerMember, node, kSource);
  if (isMemberName(name, "ccbButtonBottom_")) return bindMember(m_buttonBottom, node, kSource);
  if (isMemberName(name, "ccbLabelBottom_")) return bindMember(m_labelBottom, node, kSource);
  if (isMemberName(name, "ccbListNode_")) return bindMember(m_listNode, node, kSource);
  if (isMemberName(name, "ccbNodeInfo_")) return bindMember(m_nodeInfo, node, kSource);
  if (isMemberName(name, "ccbButtonInfo_")) return bindMember(m_buttonInfo, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildTopBottom::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildTopBottom::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsGuildTopBottom::pressedButton);
  if (isMemberName(name, "pressedInfoButton:")) return cccontrol_selector(&CCBPartsGuildTopBottom::pressedInfoButton);
  return nullptr;
}

void CCBPartsGuildTopBottom::onEnter() {
  CCNode::onEnter();
  if (m_pagerMember) m_pagerMember->setVisible(false);
  if (m_nodeInfo) m_nodeInfo->setVisible(false);
  // The guild's master is not offered the way to leave, so the button and its separate label are
  // both hidden.
  if (GuildManager::sharedManager()->isMaster()) {
    if (m_buttonBottom) m_buttonBottom->setVisible(false);
    if (m_labelBottom) m_labelBottom->setVisible(false);
  }
  if (!m_tab) return;
  m_tab->setDelegate(this);
  m_tab->setButtonTitle(kTabTitles[0], kTabTitles[1], kTabTitles[2]);
  for (int tab = CCBPartsThreeTabs::kTabFirst; tab <= CCBPartsThreeTabs::kTabThird; ++tab) {
    if (CCControlButton* button = m_tab->getTabButton(tab)) button->setTitleTTFSizeForState(kTabTitleSize, CCControlStateNormal);
  }
  // Uses the remembered tab, so entering again keeps the player's choice.
  m_tab->setCurrentTab(m_currentTab);
}

// The second and third tabs both count as rankings, which is why they can share m_rows.
bool CCBPartsGuildTopBottom::onRankingTab() const { return m_currentTab != CCBPartsThreeTabs::kTabFirst; }

void CCBPartsGuildTopBottom::tabClicked(CCBPartsThreeTabs::ETabType tab) {
  // Must precede any layout, because layoutPane overwrites m_height and the holder can read both
  // heights.
  m_previousHeight = m_height;
  m_currentTab = tab;
  if (m_tab) m_tab->setCurrentTab(tab);
  // The holder has to save its offset while the old list is still in place.
  if (m_delegate) m_delegate->setCurrentScrollPosition();
  if (!onRankingTab()) {
    if (m_history.empty()) {
      // Nothing has been laid out yet, so this returns without resetNodePosition and the previous
      // list stays until data arrives. The setters lay the pane out but do not notify the holder,
      // so whoever supplies the data must reposition the page. An empty answer leaves the list
      // empty, and the next click asks again.
      if (m_delegate) m_delegate->requestMembersHistory();
      return;
    }
    showHistory();
  } else {
    if (m_rows.empty()) {
      if (m_delegate) m_delegate->requestPowerRankingData();
      return;
    }
    showRanking();
  }
  if (m_delegate) m_delegate->resetNodePosition();
}

void CCBPartsGuildTopBottom::pagerPageChanged(CCNode* /*pager*/, int page) {
  m_previousHeight = m_height;
  if (m_delegate) m_delegate->setCurrentScrollPosition();
  // showRanking reads this field and clamps it to the existing pages.
  m_currentPage = page;
  showRanking();
  if (m_delegate) m_delegate->resetNodePosition();
}

void CCBPartsGuildTopBottom::setMemberHistoryData(const std::vector<Work::GuildMemberHistory>& lines) {
  m_history = lines;
  // An answer that arrives after the player has moved to a ranking tab is stored but not drawn;
  // the next click on the activity tab finds it.
  if (!onRankingTab()) showHistory();
}

void CCBPartsGuildTopBottom::setMemberPowerRankingData(const std::vector<Work::TGuildRankingData>& rows) {
  m_rows = rows;
  if (onRankingTab()) showRanking();
}

void CCBPartsGuildTopBottom::setInvestRankingData(const std::vector<Work::TGuildRankingData>& rows, bool show) {
  m_rows = rows;
  // Here the caller decides, not the current tab, so `show` belongs with a ranking tab being
  // current.
  if (show) showRanking();
}

void CCBPartsGuildTopBottom::removeRows(bool keepPager) {
  // The pager is spared here because it is kept or dropped separately on the next line.
  GuildListLayout::removeChildrenExcept(m_listNode.get(), m_pager.get());
  if (!keepPager) GuildListLayout::dropPager(m_pager);
}

void CCBPartsGuildTopBottom::showHistory() {
  removeRows(false);
  float rowsHeight = 0;
  float y = -kHistoryTop;
  for (const Work::GuildMemberHistory& line : m_history) {
    CCBPartsGuildTopCell* cell = CCBPartsGuildTopCell::createFromCCB();
    // A cell that cannot be built takes up no space.
    if (!cell || !m_listNode) continue;
    cell->setData(line.history, line.historyDatetime);
    cell->setPosition(ccp(0, y));
    m_listNode->addChild(cell);
    const float h = cell->getCellHeight();
    // Rows hang downwards, so y falls while the total grows. Two rows of height 40 sit at -5 and
    // -50 and give a total of 90.
    y -= h + kRowGap;
    rowsHeight += h + kRowGap;
  }
  layoutPane(rowsHeight, !m_history.empty(), 0);
}

void CCBPartsGuildTopBottom::showRanking() {
  // The pager stays: a page change arrives from inside its own button.
  removeRows(true);
  const bool byInvestment = m_currentTab == CCBPartsThreeTabs::kTabThird;
  // Sorting yields a separate list and m_rows keeps the order received, so one answer serves both
  // ranking tabs.
  const std::vector<Work::TGuildRankingData> sorted = GuildTopRules::sortRanking(m_rows, byInvestment);
  const int pages = GuildTopRules::listPageCount(sorted.size());
  // The order of the two clamps matters: with 0 pages the first gives 0 and the second lifts it to
  // 1. The page also carries over between ranking tabs, so it may exceed the new count after fresh
  // data.
  if (m_currentPage > pages) m_currentPage = pages;
  if (m_currentPage < 1) m_currentPage = 1;
  const auto range = GuildTopRules::pageRange(sorted.size(), m_currentPage);
  float rowsHeight = 0;
  float y = -kRankingTop;
  for (size_t i = range.first; i < range.second; ++i) {
    // The index runs over the whole sorted list, not the page, so ranks continue across pages:
    // index 10 is rank 11. Equal values still get consecutive ranks.
    CCBPartsGuildPowerCell* cell = CCBPartsGuildPowerCell::createFromCCB(sorted[i], static_cast<int>(i) + 1, byInvestment);
    if (!cell || !m_listNode) continue;
    cell->setPosition(ccp(0, y));
    m_listNode->addChild(cell);
    const float h = cell->getCellHeight();
    y -= h + kRowGap;
    rowsHeight += h + kRowGap;
  }
  CCBPartsPager* pager = GuildListLayout::pagerIn(m_pager, m_listNode.get(), kPagerZOrder, -1, this);
  float pagerHeight = 0;
  if (pager) {
    pager->setMaxPage(pages);
    pager->setPage(m_currentPage);
    pagerHeight = heightOf(pager);
    // y already lies one gap below the last row. With two rows of 50 it goes -15, -70, -125, so
    // the last bottom edge is -120; a pager 30 high then lands at -165.
    const float lastBottom = y + kRowGap;
    // Moves left by half the pager's width to centre it on the leave button's x: a button at 160
    // and a width of 200 give 60.
    const float x = m_buttonBottom ? m_buttonBottom->getPositionX() - pager->getContentSize().width / 2 : 0;
    pager->setPosition(ccp(x, lastBottom - kPagerGap - pagerHeight));
  }
  layoutPane(rowsHeight, range.second > range.first, pagerHeight);
}

void CCBPartsGuildTopBottom::layoutPane(float rowsHeight, bool hasRows, float pagerHeight) {
  // Two rows of 50 arrive as 110 and give a middle of 80; an empty list gets the fixed height
  // instead.
  const float middleHeight = hasRows ? rowsHeight - kMiddleTrim : kEmptyMiddleHeight;
  GuildListLayout::stackUnder(m_bgMiddle.get(), middleHeight, m_bgBottom.get());
  // Read only after stackUnder, which is given the bottom background to place.
  const float bottomY = m_bgBottom ? m_bgBottom->getPositionY() : 0;
  if (m_buttonBottom) {
    // A pager pushes the button down by its own height: at 30 high, the button sits 8 above the
    // bottom background's y instead of 38.
    m_buttonBottom->setPositionY(bottomY + kLeaveAboveBottom - pagerHeight);
    // The label is a node of its own, so it has to be moved along with the button.
    if (m_labelBottom) m_labelBottom->setPosition(m_buttonBottom->getPosition());
  }
  // With tabs of 40, a middle of 80, a bottom of 50 and a pager of 30, the height is 40 + 35 + 80
  // + 50 + 30 + 34 = 269.
  m_height = heightOf(m_tab.get()) + kAboveList + middleHeight + heightOf(m_bgBottom.get()) + pagerHeight + kBelowPane;
}

void CCBPartsGuildTopBottom::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "キャンセル", kLeaveQuestion, PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(this));
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // The popup joins the running scene, not the pane, so it is independent of the pane's scrolling
  // and layout. Nothing is left until the positive answer comes back through the method below.
  if (popup && scene) scene->addChild(popup);
}

void CCBPartsGuildTopBottom::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  if (m_delegate) m_delegate->quitGuild();
}

void CCBPartsGuildTopBottom::pressedInfoButton(CCObject* sender, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedInfoButton(sender);
}
