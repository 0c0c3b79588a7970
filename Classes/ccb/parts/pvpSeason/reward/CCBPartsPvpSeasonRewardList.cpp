// @file The reward catalogue of the running season.
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/ccb/parts/pvpSeason/PvpSeasonReturnTopButton.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardCell.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardNoticeCell.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "data/work/PvPDataWork.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Builds a two-tab table of rewards, one tab for season ranks and one for crown counts. onEnter
// reads the season data once and schedules the first load; a tab tap slides the container out and
// then loads the chosen list. Each load clears the old table, fills the row records and their
// heights, and only then creates the table, whose callbacks read those two vectors. The crown flag
// tells the callbacks how rows map to records, and the complete flag separates the first fill from
// later scrolling.
const char* const kSource = "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList";
constexpr const char* kSeasonTabTitle = "シーズン報酬";
constexpr const char* kCrownTabTitle = "クラウン報酬";
}  // namespace

CCBPartsPvpSeasonRewardList* CCBPartsPvpSeasonRewardList::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonRewardList>(parent, reader);
}

CCBPartsPvpSeasonRewardList* CCBPartsPvpSeasonRewardList::createFromCCB() {
  return dynamic_cast<CCBPartsPvpSeasonRewardList*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonRewardListBuilderLoader::loader()));
}

void CCBPartsPvpSeasonRewardList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The layout's tab bar is looked up under this name, so the loader has to be registered with
    // the same spelling.
    library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  }
}

bool CCBPartsPvpSeasonRewardList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMajor_")) return bindMember(m_labelMajor, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  if (isMemberName(name, "ccbBtnReturnTop_")) return bindMember(m_returnTop, node, kSource);
  if (isMemberName(name, "ccbLabelConditionMajor_")) return bindMember(m_labelConditionMajor, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsPvpSeasonRewardList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "returnTopBtnClicked:")) {
    return cccontrol_selector(&CCBPartsPvpSeasonRewardList::returnTopBtnClicked);
  }
  return nullptr;
}

void CCBPartsPvpSeasonRewardList::onEnter() {
  CCNode::onEnter();
  // onEnter runs again each time the node comes back on stage. A second pass would grow the
  // container again on a tall screen and schedule another load.
  if (m_entered) return;
  m_entered = true;
  if (m_tabs) {
    m_tabs->setButtonTitle(kSeasonTabTitle, kCrownTabTitle);
    m_tabs->setDelegate(this);
    m_tabs->setCurrentTab(CCBPartsTwoTabs::kTabFirst);
  }
  if (m_container) {
    if (ScreenConst::isTallScreen()) {
      const CCSize size = m_container->getContentSize();
      m_container->setContentSize(CCSize(size.width, size.height + kTallScreenGrow));
    }
    // The resting place that each tab slide starts from and returns to.
    m_containerX = m_container->getPositionX();
  }
  m_seasonPvpId = Work::PvpSeasonWork::getPvpSeasonStatus().second;
  Data::PvPDataWork data;
  IUserSeasonPvpRank rank {};
  // Without a rank record for this season the best count is 0.
  m_bestCrownCount =
      data.getIUserSeasonPvpRank(Work::MyUserWork::getUserId(), m_seasonPvpId, &rank) ? rank.maxRatingCount : 0;
  MSeasonPvp season;
  m_noticeDate = data.getMSeasonPvp(m_seasonPvpId, &season) ? PvpSeasonRewardRows::noticeDate(season.endDatetime) : "";
  // The season id, best count and notice date are set by now, which the delayed load and its rows
  // depend on.
  scheduleOnce(schedule_selector(&CCBPartsPvpSeasonRewardList::loadSeasonTab), kLoadDelay);
}

void CCBPartsPvpSeasonRewardList::loadSeasonTab(float /*dt*/) { loadSeasonPvpRankList(); }

float CCBPartsPvpSeasonRewardList::lineHeight() const {
  return m_labelMajor ? m_labelMajor->getContentSize().height : 0;
}

// Uses the condition label as a ruler: the rank's comment is put in and the resulting height read
// back. The text stays in the label until the next measurement replaces it.
float CCBPartsPvpSeasonRewardList::conditionTextHeight(int seasonPvpRank) {
  if (!m_labelConditionMajor) return 0;
  MSeasonPvpRank row;
  const bool found = Data::PvPDataWork().getMSeasonPvpRank(seasonPvpRank, &row);
  m_labelConditionMajor->setString(found ? row.comment : "");
  return m_labelConditionMajor->getContentSize().height;
}

// Resets everything a load fills in. The complete flag drops as well, so the next table's first
// rows slide in and the return button rests while loading.
void CCBPartsPvpSeasonRewardList::clearTable() {
  m_infos.clear();
  m_heights.clear();
  m_complete = false;
  if (m_container) m_container->removeAllChildren();
}

void CCBPartsPvpSeasonRewardList::loadSeasonPvpRankList() {
  clearTable();
  m_crownTab = false;
  // The notice takes row 0 and has no record, so heights run one ahead of records: 5 ranks give 6
  // heights, and m_heights[1] belongs to m_infos[0].
  m_heights.push_back(PvpSeasonRewardRows::kNoticeRowHeight);
  Data::PvPDataWork data;
  m_infos = PvpSeasonRewardRows::seasonRows(data.getMSeasonPvpRankListAll(),
                                            data.getMSeasonPvpRankingRewardListAllWithSeasonId(m_seasonPvpId),
                                            m_seasonPvpId);
  const float line = lineHeight();
  // Taken by reference, since the measured text height is written back into the record.
  for (SeasonPvpRewardInfo& info : m_infos) {
    info.textHeight = conditionTextHeight(info.rankId);
    m_heights.push_back(PvpSeasonRewardRows::rowHeight(info.rewardList.size(), line, info.textHeight));
  }
  createTable();
}

void CCBPartsPvpSeasonRewardList::loadCrownPvpRankList() {
  clearTable();
  m_crownTab = true;
  // There is no notice on this tab, so row and record share the same index.
  m_infos = PvpSeasonRewardRows::crownRows(
      Data::PvPDataWork().getMSeasonPvpRatingRewardListAllWithSeasonPvpId(m_seasonPvpId), m_seasonPvpId);
  const float line = lineHeight();
  for (const SeasonPvpRewardInfo& info : m_infos) {
    // Crown rows carry no condition text, hence the 0.
    m_heights.push_back(PvpSeasonRewardRows::rowHeight(info.rewardList.size(), line, 0));
  }
  createTable();
}

// Needs the heights to be complete, because the table asks for row count and sizes from here on.
// The tag is what getTableView later finds the table by.
void CCBPartsPvpSeasonRewardList::createTable() {
  if (!m_container) return;
  CCTableView* table = CCTableView::create(this, m_container->getContentSize());
  if (!table) return;
  table->setVerticalFillOrder(kCCTableViewFillTopDown);
  table->setDelegate(this);
  table->setTag(kTableTag);
  m_container->addChild(table);
  table->reloadData();
  // The lowest offset is the view height less the content height, so 1200 of rows in a view of 400
  // give -800 and a threshold of -400, half way down the list.
  m_scrollThreshold = table->minContainerOffset().y / 2;
  // Set after reloadData, so rows built during the reload slide in while those that scrolling
  // brings up later stand in place at once.
  m_complete = true;
}

CCTableView* CCBPartsPvpSeasonRewardList::getTableView() const {
  // Null before the first load and between clearing and creating a table.
  return m_container ? dynamic_cast<CCTableView*>(m_container->getChildByTag(kTableTag)) : nullptr;
}

unsigned int CCBPartsPvpSeasonRewardList::numberOfCellsInTableView(CCTableView* /*table*/) {
  // Counted from the heights and not the records, so that the notice row is included.
  return static_cast<unsigned int>(m_heights.size());
}

CCSize CCBPartsPvpSeasonRewardList::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int idx) {
  const float height = idx < m_heights.size() ? m_heights[idx] : PvpSeasonRewardRows::kBaseRowHeight;
  return CCSize(PvpSeasonRewardRows::kBaseRowWidth, height);
}

// Makes the content for one row: the notice for row 0 of the season tab, else a reward cell. Null
// for a row beyond the records or a layout that could not be loaded; tableCellAtIndex handles
// that.
CCNode* CCBPartsPvpSeasonRewardList::makeCellPart(unsigned int idx) {
  if (!m_crownTab && idx == 0) {
    CCBPartsPvpSeasonRewardNoticeCell* notice = CCBPartsPvpSeasonRewardNoticeCell::createFromCCB();
    if (notice) notice->setNoticeText(m_noticeDate.c_str());
    return notice;
  }
  // On the season tab row 3 shows record 2. Row 0 has returned above, so the unsigned subtraction
  // cannot wrap.
  const unsigned int infoIndex = m_crownTab ? idx : idx - 1;
  if (infoIndex >= m_infos.size()) return nullptr;
  const SeasonPvpRewardInfo& info = m_infos[infoIndex];
  CCBPartsPvpSeasonRewardCell* cell = CCBPartsPvpSeasonRewardCell::createFromCCB();
  if (!cell) return nullptr;
  // The order matters: the flag decides what setRankId builds, setRewardList uses the flag and the
  // id, and the best count needs the badge in place.
  cell->setIsCrownReward(m_crownTab);
  cell->setRankId(info.rankId);
  cell->setRewardList(info.rewardList);
  if (m_crownTab) cell->setPvpMaxRatingCount(m_bestCrownCount);
  return cell;
}

CCTableViewCell* CCBPartsPvpSeasonRewardList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  // A reused cell still holds the part of its former row, so it is emptied and given a fresh one.
  cell->removeAllChildren();
  CCNode* part = makeCellPart(idx);
  if (part) {
    part->setTag(kCellPartTag);
    cell->addChild(part);
  }
  // A row without content is reported, yet the bare cell is still returned so that the table gets
  // a cell and not null.
  if (cell->getChildrenCount() == 0) {
    engine::assertFailed(engine::formatLine("pCell->getChildrenCount() = %u", cell->getChildrenCount()));
    return cell;
  }
  if (!m_complete && part) {
    // Starts one design width to the right and moves back by the same amount, ending at x 0. The
    // duration depends on the row index.
    part->setPositionX(ScreenConst::kDesignWidth);
    part->runAction(CCEaseSineOut::create(
        CCMoveBy::create(PvpSeasonRewardRows::slideInDuration(static_cast<int>(idx)), CCPoint(-ScreenConst::kDesignWidth, 0))));
  }
  return cell;
}

void CCBPartsPvpSeasonRewardList::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  if (tab != CCBPartsTwoTabs::kTabFirst && tab != CCBPartsTwoTabs::kTabSecond) {
    engine::assertFailed(engine::formatLine("unexcepted type = %d", static_cast<int>(tab)));
    return;
  }
  if (m_tabs) m_tabs->setCurrentTab(tab);
  // Set before the slide begins, since loadChosenTab reads it when the slide ends.
  m_crownTab = tab == CCBPartsTwoTabs::kTabSecond;
  if (!m_container) return loadChosenTab();
  // Stops a slide still under way together with the load waiting at its end. The move is relative,
  // so the position is reset too; otherwise quick taps would push the container further out each
  // time.
  m_container->stopAllActions();
  m_container->setPositionX(m_containerX);
  m_container->runAction(CCSequence::createWithTwoActions(
      CCMoveBy::create(kTabSlideTime, CCPoint(ScreenConst::kDesignWidth, 0)),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsPvpSeasonRewardList::loadChosenTab))));
}

void CCBPartsPvpSeasonRewardList::loadChosenTab() {
  // The slide left the container one design width to the right, so it goes back to its resting
  // place before the new rows are built.
  if (m_container) m_container->setPositionX(m_containerX);
  if (m_crownTab) {
    loadCrownPvpRankList();
  } else {
    loadSeasonPvpRankList();
  }
}

void CCBPartsPvpSeasonRewardList::returnTopBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  PvpSeasonReturnTopButton::scrollToTop(getTableView());
}

void CCBPartsPvpSeasonRewardList::scrollViewDidScroll(CCScrollView* view) {
  if (!view) return;
  // The threshold still belongs to the previous table until createTable has finished, so the
  // button is not made to follow the offset yet.
  if (!m_complete) return PvpSeasonReturnTopButton::restWhileLoading(m_returnTop.get());
  PvpSeasonReturnTopButton::follow(m_returnTop.get(), view->getContentOffset().y, m_scrollThreshold);
}
