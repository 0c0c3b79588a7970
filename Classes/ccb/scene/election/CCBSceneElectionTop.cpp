// @file The election top (25000).
#include "Classes/ccb/scene/election/CCBSceneElectionTop.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/election/CCBPartsElectionBannerList.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureCheckContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureResultContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabDetail.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabRanking.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabVote.h"
#include "Classes/ccb/parts/election/ElectionListRules.h"
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "Classes/ccb/parts/election/ElectionRankingTab.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/election/MElectionDailyRankingPrefigure.h"
#include "data/master/event/MEvent.h"
#include "data/work/ElectionDataWork.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
namespace rules = ElectionScreenRules;

namespace {

// Builds the election top once, as a stack inside the scroll view: podium, banners, tab bar, then
// the open tab's content. A tab, page or sort change picks the content, setContent swaps it in and
// layoutContent then restacks everything. m_election is a working copy of the shared hand-over
// record; what must survive leaving the scene is written back by reading the record, changing some
// fields and storing it. The daily prediction is a chain of popups told apart by their tags, and
// its request is answered through the work's delegate.
const char* const kSource = "Classes/ccb/scene/election/CCBSceneElectionTop";
constexpr PopupUtil::PopUpSize kPopupSize = PopupUtil::kLargeHeaderPopup;
constexpr const char* kClose = "閉じる";
constexpr const char* kTabTitles[] = { "ランキング", "生徒一覧", "投票履歴" };

// Falls back to 0 when no election event is public, and todaysRows passes that 0 on as the event
// id.
int publicElectionEventId() {
  MEvent event;
  if (!Data::EventDataWork().getPublicMEvent(Work::ElectionWork::kEventTypeElection, &event)) return 0;
  return event.eventId;
}

// Reads the end time as Japan time and compares it with the shared clock on each call, so a tab
// opened after the deadline sees the new state without another fetch.
bool votingEnded(const Data::ElectionGameData& election) {
  const long end = ZelvothTime::getTimeFromAPIFormatJST(election.top.votingEndDatetime.c_str());
  return ZelvothTime::sharedTime()->beyondTime(end);
}

CCNode* loadLayout(const char* name) {
  return Util::loadCustomParts("CCBPartsBasicAnim", name, CCBPartsBasicAnimBuilderLoader::loader());
}

// Height as drawn: a 100-point node at scale 0.5 takes 50 points in the stack. A null node counts
// as 0, which lets layoutContent sum up parts that did not load.
float heightOf(CCNode* node) { return node ? node->getContentSize().height * node->getScaleY() : 0.0f; }

}  // namespace

CCBSceneElectionTop::CCBSceneElectionTop() : m_work(new Work::ElectionWork()) { m_work->setDelegate(this); }

// The retained parts can outlive the scene, and they hold a pointer to it or a lambda that
// captured it. Cutting these links keeps a late callback from reaching a destroyed object.
CCBSceneElectionTop::~CCBSceneElectionTop() {
  m_work->setDelegate(nullptr);
  if (m_podium) m_podium->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  if (m_ranking) m_ranking->setDelegate(nullptr);
  if (m_voteList) m_voteList->setDelegate(nullptr);
  if (m_history) m_history->onReload = nullptr;
  if (m_bannerList) m_bannerList->onDailyBanner = nullptr;
}

bool CCBSceneElectionTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node)) return true;
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneElectionTop::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // Only the first entry builds; entering again would shift the header twice and add second copies
  // of the parts.
  if (m_built) return;
  m_built = true;
  const bool tall = ScreenConst::isTallScreen();
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setHiddenBackButton(true);
    // cocos2d serves lower priority numbers first, so one above the popups' number lets an open
    // popup take a touch before the back button does.
    header->setBackButtonTouchPriority(Util::getPopupToucnPriority() + 1);
    if (tall) header->setPositionY(header->getPositionY() - ScreenConst::kTallScreenShift);
  }
  if (m_scrollView && tall) {
    m_scrollView->setPositionY(m_scrollView->getPositionY() + ScreenConst::kTallScreenShift);
    const CCSize view = m_scrollView->getViewSize();
    m_scrollView->setViewSize(CCSize(view.width, view.height + 2 * ScreenConst::kTallScreenShift));
  }
  Data::GameDataManager::sharedManager()->getElectionGameData(&m_election);
  // Without a scroll view the parts go straight into the scene, and the steps that deal with
  // offsets are skipped.
  CCNode* container = m_scrollView ? m_scrollView->getContainer() : this;

  m_podium.reset(CCBPartsElectionPodium::createFromCCB());
  if (m_podium) {
    m_podium->setDelegate(this);
    container->addChild(m_podium.get());
    m_podium->setViewType(static_cast<CCBPartsElectionPodium::eViewType>(
        rules::topPodiumViewType(m_election.top.rankingHideFlg, m_election.top.calcFlg)));
  }
  m_bannerList.reset(CCBPartsElectionBannerList::create());
  m_bannerList->onDailyBanner = [this] { pressedDailyBanner(); };
  container->addChild(m_bannerList.get());
  m_tabs.reset(dynamic_cast<CCBPartsThreeTabs*>(
      Util::loadCustomParts("CCBPartsThreeTabs", CCBPartsThreeTabsBuilderLoader::loader())));
  if (m_tabs) {
    m_tabs->setButtonTitle(kTabTitles[0], kTabTitles[1], kTabTitles[2]);
    m_tabs->setDelegate(this);
    container->addChild(m_tabs.get());
  }
  // Runs after the podium, banners and tabs exist, because it stacks them by their heights. The
  // scroll offset is set only afterwards, since its valid range depends on the content size
  // computed in here.
  showTab(rules::openingTab(m_election.top.rankingHideFlg, m_election.tab));
  if (m_scrollView) {
    // The saved offset when it lies in the view's range, else the top of the screen.
    const float saved = m_election.scrollOffsetY;
    // The lower bound is the view height minus the content height: a 400-point view over 1000
    // points of content gives -600, the offset that shows the top.
    const float top = m_scrollView->minContainerOffset().y;
    const bool restores = rules::restoresOffset(saved, top, m_scrollView->maxContainerOffset().y);
    m_scrollView->setContentOffset(CCPoint(0, restores ? saved : top));
  }
  showPrefigureResults();
}

void CCBSceneElectionTop::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  if (!m_podium) return;
  // Logged only now: the scene raises itself on tall screens after its layout has entered.
  CCNode* first = m_podium->getPlate(0);
  const CCPoint plate = first ? first->convertToWorldSpace(CCPointZero) : CCPointZero;
  CCLog("CCBSceneElectionTop: the election top opens on tab %d, the first plate at (%.0f, %.0f)", m_tab, plate.x,
        plate.y);
}

bool CCBSceneElectionTop::isEnableTap() const {
  if (m_curtainRunning) return false;
  // Both conditions are needed: a cocos2d scroll view counts as dragging from touch-down, so
  // testing that alone would refuse plain taps too.
  return !(m_scrollView && m_scrollView->isDragging() && m_scrollView->isTouchMoved());
}

void CCBSceneElectionTop::backButtonClicked(CCObject* /*sender*/) {
  if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(kSceneId, true);
}

// ---- tabs ----

void CCBSceneElectionTop::tabClicked(CCBPartsThreeTabs::ETabType tab) {
  if (!isEnableTap()) return;
  showTab(tab);
}

// Stores the tab, chooses its content, restacks and then scrolls back to where the tab bar was.
// The order of the choice matters: the calc notice wins over every tab when its rule holds, then
// come the student list and the vote history, and any other number falls through to the ranking,
// which rankingHideFlg replaces with the calc view.
void CCBSceneElectionTop::showTab(int tab) {
  // The bar's height on screen is its container position plus the scroll offset: at 700 with
  // offset -500 it stands at 200. If the new stack puts it at 900, the offset set at the end is
  // 200 - 900 = -700 and the bar does not move.
  const float tabsOnScreen = m_tabs && m_scrollView ? m_tabs->getPositionY() + m_scrollView->getContentOffset().y : 0;
  m_tab = tab;
  // The record is read afresh so that only the tab changes in it; storing m_election instead would
  // write back an older copy of the other fields.
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  stored.tab = tab;
  Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
  m_election.tab = tab;
  if (m_tabs) m_tabs->setCurrentTab(tab);
  m_notice.reset(nullptr);
  const auto& top = m_election.top;
  const bool firstDay = Work::ElectionWork::isCalcFirstDay();
  if (rules::showsCalcNotice(top.calcFlg, tab, firstDay)) {
    // Loaded anew at each opening, unlike the ranking, the student list and the history, which are
    // created once and reused.
    m_calcView.reset(loadLayout("CCBPartsElectionTabCalcView"));
    setContent(m_calcView.get());
  } else if (tab == rules::kTabVote) {
    loadTabVote();
  } else if (tab == rules::kTabDetail) {
    if (!m_history) {
      m_history.reset(CCBPartsElectionTabDetail::create());
      m_history->onReload = [this] { reloadTabDetail(); };
    }
    // The argument is true only when all three are off: the calc flag, a passed voting end and the
    // result state. It is worked out again at each opening.
    m_history->createList(!top.calcFlg && !votingEnded(m_election) && !ElectionCommon::isResult());
    setContent(m_history.get());
  } else if (top.rankingHideFlg) {
    m_calcView.reset(loadLayout("CCBPartsElectionTabCalcView"));
    if (m_calcView && !top.calcFlg) {
      if (CCBPartsTwoTabs* sub = ElectionRankingTab::createRankingTab()) {
        // y counts from the bottom of the calc view, so the sub-tabs are placed from its top: a
        // 300-point view gives 300 - 66 = 234.
        sub->setPositionY(heightOf(m_calcView.get()) - kCalcTabsTop);
        m_calcView->addChild(sub);
      }
    }
    setContent(m_calcView.get());
  } else {
    if (!m_ranking) {
      m_ranking.reset(CCBPartsElectionTabRanking::create());
      m_ranking->setDelegate(this);
    }
    // The part is kept but its list is asked for again at each opening; isDailyTab, noted by
    // rankingTabClicked, carries over the sub-tab last chosen.
    m_ranking->createlCellEctionList(rules::showsDaily(firstDay, votingEnded(m_election)), m_election.isDailyTab);
    setContent(m_ranking.get());
  }
  if (tab == rules::kTabRanking && rules::showsRankingNotice(ElectionCommon::isResult(), top.calcFlg)) {
    m_notice.reset(CCLabelTTF::create(rules::rankingNotice(m_election.isDailyTab), "Helvetica-Bold", 12,
                                      CCSize(320, kNoticeHeight), kCCTextAlignmentCenter));
  }
  // Must follow both setContent and the creation of the notice, as the stack is measured from the
  // nodes held at this moment.
  layoutContent();
  // The tab bar stays where it was on screen.
  if (m_tabs && m_scrollView && tabsOnScreen != 0) {
    m_scrollView->setContentOffset(CCPoint(0, tabsOnScreen - m_tabs->getPositionY()));
  }
}

// Puts one node into the slot below the tabs. Passing the current node again neither removes it
// nor adds it twice, and null just empties the slot. m_content's own reference matters here:
// showTab may already have overwritten m_calcView, and this one keeps the old view alive until it
// has left its parent.
void CCBSceneElectionTop::setContent(CCNode* content) {
  CCNode* container = m_scrollView ? m_scrollView->getContainer() : this;
  if (m_content && m_content.get() != content) m_content->removeFromParent();
  m_content.reset(content);
  if (content && !content->getParent()) container->addChild(content);
}

// Sums the heights first and then places from the top down, because y grows upward and the last
// node must end at 0. With a podium of 300, banners of 60, tabs of 40 and content of 500, the
// total is 905 with the 5-point gap: the podium goes to 605, the banners to 540, the tabs to 500
// and the content to 0.
void CCBSceneElectionTop::layoutContent() {
  CCNode* container = m_scrollView ? m_scrollView->getContainer() : this;
  if (m_notice && !m_notice->getParent()) container->addChild(m_notice.get());
  const float contentHeight = heightOf(m_content.get());
  // The notice takes a fixed band, not its measured height. The sum and the placing below must use
  // the same value, or the content would not end at 0.
  const float noticeHeight = m_notice ? kNoticeHeight : 0.0f;
  const float total = heightOf(m_podium.get()) + kBannerGap + heightOf(m_bannerList.get()) + heightOf(m_tabs.get()) +
                      noticeHeight + contentHeight;
  float y = total;
  const auto place = [&y](CCNode* node, float gap) {
    if (!node) return;
    // The position set is the node's bottom edge, so the gap and the node's own height are taken
    // off before placing it.
    y -= gap + heightOf(node);
    node->setPosition(CCPoint(0, y));
  };
  place(m_podium.get(), 0);
  place(m_bannerList.get(), kBannerGap);
  place(m_tabs.get(), 0);
  if (m_notice) {
    y -= noticeHeight;
    // A label is placed by its centre: 160 is the middle of the 320-point width, and a band from
    // 470 to 500 puts it at 485.
    m_notice->setPosition(CCPoint(160, y + noticeHeight / 2));
  }
  place(m_content.get(), 0);
  if (m_scrollView) m_scrollView->setContentSize(CCSize(320, total));
}

void CCBSceneElectionTop::reloadTabDetail() {
  // showTab decides from the flags in m_election, not from the record, so the copy is renewed
  // before the tab is opened again.
  Data::GameDataManager::sharedManager()->getElectionGameData(&m_election);
  showTab(rules::kTabDetail);
}

void CCBSceneElectionTop::changeTabRankingSize(const CCSize& /*size*/) {
  // While another tab is open the ranking's height does not count in the stack; it is measured
  // when its tab opens again.
  if (m_content.get() == m_ranking.get()) layoutContent();
}

void CCBSceneElectionTop::rankingTabClicked(int tab) {
  // Noted in the working copy only; saveHandOver later carries it into the shared record.
  m_election.isDailyTab = tab == ElectionRankingTab::kTabDaily;
  if (m_notice) m_notice->setString(rules::rankingNotice(m_election.isDailyTab));
}

// ---- the student list ----

void CCBSceneElectionTop::loadTabVote() {
  if (!m_voteList) {
    m_voteList.reset(CCBPartsElectionTabVote::create());
    m_voteList->setDelegate(this);
  }
  // Page and sort are taken from m_election, so callers set them beforehand. They also call
  // layoutContent afterwards, because the list's height can change with what it shows.
  m_voteList->loadTabVote(m_election.cellCharacters, m_election.page, m_election.sortType, m_election.top.hideVotesFlg,
                          ElectionCommon::isResult());
  setContent(m_voteList.get());
}

void CCBSceneElectionTop::scrollTabsToTop() {
  if (!m_scrollView) return;
  // Finds the offset that brings the tab bar's top to the view's upper edge. With a 400-point
  // view, a podium of 300, banners of 60, the gap of 5 and 905 points of content it is -140: the
  // bar's top at 540 then appears at 400.
  const float offset = m_scrollView->getViewSize().height + heightOf(m_podium.get()) + heightOf(m_bannerList.get()) +
                       kBannerGap - m_scrollView->getContentSize().height;
  // Short content cannot scroll that far: with 505 points in all the sum gives 260, and the limit
  // of 0 is used instead.
  m_scrollView->setContentOffset(CCPoint(0, std::min(offset, m_scrollView->maxContainerOffset().y)));
}

void CCBSceneElectionTop::pressedSortButton() {
  if (!isEnableTap()) return;
  CCArray* texts = CCArray::create();
  // Labels are added in the order of the sort numbers, so pickerClose can turn the picked index
  // straight back into a sort type.
  for (int sort = 0; sort < ElectionListRules::kSortCount; ++sort) {
    texts->addObject(CCString::create(ElectionListRules::sortLabel(sort)));
  }
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(texts, 48, 20);
  picker->setContentIndexOffset(m_election.sortType);
  picker->delegate = this;
  if (CCScene* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(picker);
}

void CCBSceneElectionTop::pickerClose(CCString* /*value*/, int index) {
  // Drops an index outside the sort list before the cast, leaving the sort, the page and the list
  // as they were.
  if (index < 0 || index >= ElectionListRules::kSortCount) return;
  m_election.sortType = static_cast<ElectionCommon::eCharaSort>(index);
  // A page number means nothing under another order, so the list restarts at page 1.
  m_election.page = 1;
  saveHandOver();
  loadTabVote();
  layoutContent();
  scrollTabsToTop();
}

void CCBSceneElectionTop::pagerClicked(int page) {
  m_election.page = page;
  saveHandOver();
  loadTabVote();
  layoutContent();
  scrollTabsToTop();
}

// Merges the screen's state into a fresh copy of the record, so the fields it does not name keep
// their stored values. The next build of this scene takes its tab, sub-tab, page, sort and offset
// from there.
void CCBSceneElectionTop::saveHandOver() {
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  stored.sortType = m_election.sortType;
  stored.page = m_election.page;
  stored.tab = m_tab;
  stored.isDailyTab = m_election.isDailyTab;
  if (m_scrollView) stored.scrollOffsetY = m_scrollView->getContentOffset().y;
  Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
}

// ---- opening a student ----

void CCBSceneElectionTop::openStudent(const Work::CharacterRanking& row) {
  if (!isEnableTap()) return;
  saveHandOver();
  // Read after saveHandOver, which stores a copy of its own; a copy taken earlier would undo the
  // page and offset just saved.
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  stored.selectedCharacter = row;
  // Marks the way in from a list, for which the voting page plays no curtain.
  stored.podiumViewType = 0;
  Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
  if (SceneManager* manager = SceneManager::getInstance()) manager->changeScene(kSceneIdDetail, true);
}

void CCBSceneElectionTop::pressedTabRankingHeart(const Work::CharacterRanking& row) { openStudent(row); }
void CCBSceneElectionTop::pressedTabVoteHeart(const Work::CharacterRanking& row) { openStudent(row); }

void CCBSceneElectionTop::pressedPodiumHeart(int viewType, int characterId) {
  CCLog("CCBSceneElectionTop: podium view %d, student %d", viewType, characterId);
  if (!isEnableTap() || !m_podium) return;
  // In the single view the heart acts in place and nothing is stored; of the other views only the
  // ranking view goes on.
  if (viewType == CCBPartsElectionPodium::kViewOne) {
    m_podium->actionElectionDetailHeart();
    return;
  }
  if (viewType != CCBPartsElectionPodium::kViewRanking) return;
  // Unlike openStudent, this stores the ranking tab whichever tab is open, and kNoScrollOffset in
  // place of the current offset. The record is complete before actionElectionTopHeart takes the
  // press over.
  Data::ElectionGameData stored;
  Data::GameDataManager::sharedManager()->getElectionGameData(&stored);
  stored.tab = rules::kTabRanking;
  stored.podiumViewType = CCBPartsElectionPodium::kViewRanking;
  stored.scrollOffsetY = rules::kNoScrollOffset;
  Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
  m_podium->actionElectionTopHeart(characterId);
}

void CCBSceneElectionTop::curtainAnimationStart() {
  // Every tap of the screen waits until the page changes.
  m_curtainRunning = true;
  // isEnableTap only guards the presses handled in this class, so scrolling has to be switched off
  // separately.
  if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

// ---- the daily prediction ----

std::vector<Work::DailyRankingPrefigure> CCBSceneElectionTop::todaysRows() const {
  // One entry for each ranking place the master data lists for the current day, with only the
  // place filled in. An empty result means there is nothing to predict today, and both popups that
  // lead to the form depend on that.
  std::vector<Work::DailyRankingPrefigure> rows;
  for (const MElectionDailyRankingPrefigure& row :
       Data::ElectionDataWork().getMElectionDailyRankingPrefigureList(publicElectionEventId(), m_election.top.dateCount)) {
    Work::DailyRankingPrefigure empty;
    empty.prefigureRanking = row.prefigureRanking;
    rows.push_back(empty);
  }
  return rows;
}

bool CCBSceneElectionTop::hasTodaysPrediction() const {
  const auto& made = m_election.top.dailyRankingPrefigureList;
  // One row with today's day count is enough for the banner to show the prediction made instead of
  // the form.
  return std::any_of(made.begin(), made.end(), [this](const Work::DailyRankingPrefigure& row) {
    return row.dateCount == m_election.top.dateCount;
  });
}

// Without a popup or a running scene nothing is shown and the content is not attached. The tag
// decides what endRemovePopupAnimation does next, and 0 leads to no further step.
void CCBSceneElectionTop::openPopup(CCBPartsPopupMaster* popup, CCNode* content, int tag) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  if (content) popup->setContainer(content);
  popup->setTag(tag);
  running->addChild(popup);
}

void CCBSceneElectionTop::pressedDailyBanner() {
  if (!isEnableTap()) return;
  if (!hasTodaysPrediction()) {
    createDailyPrefigurePopup();
    return;
  }
  std::vector<Work::DailyRankingPrefigure> today;
  for (const auto& row : m_election.top.dailyRankingPrefigureList) {
    if (row.dateCount == m_election.top.dateCount) today.push_back(row);
  }
  CCBPartsElectionDailyPrefigureCheckContainer* check = CCBPartsElectionDailyPrefigureCheckContainer::createFromCCB();
  // Mode 1 goes with the view of a prediction already made; the same container gets 0 when the
  // player still has to confirm.
  if (check) check->setData(1, &today);
  openPopup(PopupUtil::singleButtonTitlePopup(kClose, kConfirmTitle, "", kPopupSize, this), check, 0);
}

void CCBSceneElectionTop::createDailyPrefigurePopup() {
  const std::vector<Work::DailyRankingPrefigure> rows = todaysRows();
  // With no places to predict no popup opens, so a press on the banner has no visible effect that
  // day.
  if (rows.empty()) return;
  CCBPartsElectionDailyPrefigureContainer* content = CCBPartsElectionDailyPrefigureContainer::createFromCCB();
  if (!content) return;
  std::vector<int> candidates;
  // The candidates are the characters of the student list, in the same order.
  for (const auto& cell : m_election.cellCharacters) candidates.push_back(cell.characterId);
  content->setData(&rows);
  content->setCharacterList(&candidates);
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonTitlePopup("予想する", "キャンセル", "", kPopupSize, kPrefigureTitle, this);
  if (!popup) return;
  content->setPopup(popup);
  // The choices are read only after the popup has closed, so the content needs a reference of its
  // own to last until then.
  m_prefigureContent.reset(content);
  openPopup(popup, content, kTagPrefigure);
}

void CCBSceneElectionTop::showPrefigureResults() {
  const auto& results = m_election.top.prefigureResultList;
  if (results.empty()) return;
  // With places to predict today, the popup gets a second button and a tag that leads on to the
  // form; otherwise it has one button and tag 0, and closing it ends there.
  const bool left = !todaysRows().empty();
  const int mode = ElectionPrefigureRules::resultMode(results, left);
  CCBPartsElectionDailyPrefigureResultContainer* content = CCBPartsElectionDailyPrefigureResultContainer::createFromCCB();
  if (content) content->setData(mode, &results);
  CCBPartsPopupMaster* popup =
      left ? PopupUtil::doubleButtonTitlePopup("本日分を予想する", kClose, "", kPopupSize, kPrefigureTitle, this)
           : PopupUtil::singleButtonTitlePopup(kClose, kPrefigureTitle, "", kPopupSize, this);
  openPopup(popup, content, left ? kTagPrefigureResult : 0);
}

// Moves the prediction on when a popup closes: from the form (10) to the confirmation (11) and
// then the request, or from the results (12) to the form. A button other than the positive one
// ends the chain, and for the form it also releases the held content.
void CCBSceneElectionTop::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup || type != PopupMasterTypes::kPositive) {
    if (popup && popup->getTag() == kTagPrefigure) m_prefigureContent.reset(nullptr);
    return;
  }
  switch (popup->getTag()) {
    case kTagPrefigure: {
      // The list must be copied out before the content is released on the next line. If no content
      // is held, the earlier predictions stay.
      m_predictions = m_prefigureContent ? m_prefigureContent->getPrefigureList() : m_predictions;
      m_prefigureContent.reset(nullptr);
      CCBPartsElectionDailyPrefigureCheckContainer* check =
          CCBPartsElectionDailyPrefigureCheckContainer::createFromCCB();
      if (check) check->setData(0, &m_predictions);
      openPopup(PopupUtil::doubleButtonTitlePopup("はい", "キャンセル", "", kPopupSize, kConfirmTitle, this), check,
                kTagPrefigureCheck);
      break;
    }
    case kTagPrefigureCheck:
      // The rows made by todaysRows carry no day count from the master data, so each is stamped
      // here before it is sent.
      for (auto& prediction : m_predictions) prediction.dateCount = m_election.top.dateCount;
      m_work->ApiRequestElectionDailyRankingPrefigure(m_predictions);
      break;
    case kTagPrefigureResult: createDailyPrefigurePopup(); break;
    default: break;
  }
}

void CCBSceneElectionTop::callbackApiElectionDailyRankingPrefigure(Work::ApiElectionDailyRankingPrefigure answer) {
  // Replaces today's rows instead of adding to them, and leaves other days alone: with today 3 and
  // rows for days 2, 3 and 3, only the row of day 2 stays before the answer's rows for day 3 are
  // appended. hasTodaysPrediction then finds them, and the banner leads to the check popup.
  auto& made = m_election.top.dailyRankingPrefigureList;
  const int today = m_election.top.dateCount;
  made.erase(std::remove_if(made.begin(), made.end(),
                            [today](const Work::DailyRankingPrefigure& row) { return row.dateCount == today; }),
             made.end());
  for (const auto& row : answer.dailyRankingPrefigureList) {
    if (row.dateCount == today) made.push_back(row);
  }
  CCLabelTTF* text = CCLabelTTF::create(kDoneText, "Helvetica-Bold", 14, CCSize(270, 188), kCCTextAlignmentCenter);
  CCNode* panel = CCNode::create();
  panel->setContentSize(CCSize(270, 188));
  // The label is placed by its centre, so it sits at half of the panel's 270 by 188 points.
  text->setPosition(CCPoint(135, 94));
  panel->addChild(text);
  openPopup(PopupUtil::singleButtonTitlePopup(kClose, kConfirmTitle, "", kPopupSize, this), panel, 0);
}

// A refused prediction is told with the server's words; nothing is stored.
void CCBSceneElectionTop::callbackApiElectionError(int /*resultCode*/, std::string message) {
  // Tag 0 keeps the closing of this message from starting another step.
  openPopup(PopupUtil::singleButtonPopup(kClose, message.c_str(), kPopupSize, this), nullptr, 0);
}
