// @file The long-login info scene.
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStampInfo.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/StampWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeItem.h"
#include "Classes/ccb/parts/common/CCBPartsCommonNoticeTitle.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampCell.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampNext.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampPickup.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginInfoStack.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;
using Entry = LongLoginInfoStack::Entry;

namespace {

// Builds a scrolling page from the player's long-login record: a header view on top and, below it,
// the body of the chosen tab. Entering the scene reads the record once and builds the header and
// the feature body; the full reward list is built only when its tab is first shown.
// setScrollContent does the switching: for a missing list it shows the loading indicator and
// schedules buildListView, which calls it again when done. The current tab must be stored before
// that call, because the delayed build reads it. The ready flag holds back further tab taps while
// a switch is under way.
const char* const kSource = "jni/../../Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStampInfo";
constexpr float kTallRatio = 1.7f;
constexpr float kTallShift = 32.0f;
constexpr const char* kPeriodPrefix = "開催期間　";

void moveY(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPosition().y + by);
}

// A plain node of the scroll view's width that a stack fills.
CCNode* plainView(float width) {
  CCNode* view = CCNode::create();
  // The height starts at 0; setScrollContent works from the view's height, so a view has to be
  // stacked before it is shown.
  view->setContentSize(CCSize(width, 0));
  return view;
}

CCNode* noticeTitle(const char* text) {
  auto* title = dynamic_cast<CCBPartsCommonNoticeTitle*>(
      Util::loadCustomParts("CCBPartsCommonNoticeTitle", CCBPartsCommonNoticeTitleBuilderLoader::loader()));
  if (title && title->getTitleLabel()) title->getTitleLabel()->setString(text);
  return title;
}

// The first detail value of that information type for the player's day, or empty.
std::string detailValue(const IUserStampcard& record, int informationType) {
  // Looked up by the player's current day, so the same kind of text can differ from one day to the
  // next.
  const std::vector<std::string> values = Work::StampWork::getStampDetailValueList(
      CCBSceneLongLoginStampInfo::kStampcardType, record.dayCount, informationType);
  return values.empty() ? std::string() : values.front();
}

// The notice under a list; null when the text is empty.
CCNode* notice(const IUserStampcard& record) {
  const std::string text = detailValue(record, CCBSceneLongLoginStampInfo::kInfoNotice);
  if (text.empty()) return nullptr;
  auto* item = dynamic_cast<CCBPartsCommonNoticeItem*>(
      Util::loadCustomParts("CCBPartsCommonNoticeItem", CCBPartsCommonNoticeItemBuilderLoader::loader()));
  if (item) item->setContent(Util::replaceNewLine(text).c_str());
  return item;
}

CCNode* rewardCell(int type, const std::vector<MStampcardRewardDetail>& details = {}, bool received = false) {
  // Top and bottom cells use the defaults: no details and not received.
  CCBPartsLongLoginStampCell* cell = CCBPartsLongLoginStampCell::createFromCCB();
  if (cell) cell->setContent(details, type, received);
  return cell;
}

// A top cell, one body cell per day and a bottom cell, then a gap of 10; nothing without days.
void addRewardCells(std::vector<Entry>& entries, const IUserStampcard& record, const std::vector<MStampcardReward>& days) {
  if (days.empty()) return;
  entries.push_back(Entry::child(rewardCell(CCBPartsLongLoginStampCell::kTop)));
  for (const MStampcardReward& day : days) {
    const std::vector<MStampcardRewardDetail> details =
        Work::StampWork::getStampcardRewardDetailList(record.stampcardId, day.dayCount);
    // A day counts as received once the player has reached it: with a record at day 12, days 1 to
    // 12 are marked and day 13 is not.
    entries.push_back(
        Entry::child(rewardCell(CCBPartsLongLoginStampCell::kBody, details, day.dayCount <= record.dayCount)));
  }
  entries.push_back(Entry::child(rewardCell(CCBPartsLongLoginStampCell::kBottom)));
  entries.push_back(Entry::space(10));
}

}  // namespace

CCBSceneLongLoginStampInfo* CCBSceneLongLoginStampInfo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneLongLoginStampInfo>(parent, reader);
}

CCBSceneLongLoginStampInfo* CCBSceneLongLoginStampInfo::createFromCCB() {
  return dynamic_cast<CCBSceneLongLoginStampInfo*>(
      Util::loadCustomParts(kLayout, CCBSceneLongLoginStampInfoBuilderLoader::loader()));
}

void CCBSceneLongLoginStampInfo::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout can hold these button classes only if their loaders are registered under the same
  // names.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonCommon", CCBPartsButtonCommonBuilderLoader::loader());
}

bool CCBSceneLongLoginStampInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names that belong to another target are declined, and a member the layout does not name stays
  // null.
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbDecideButton")) return bindMember(m_decideButton, node, kSource);
  if (isMemberName(name, "ccbHeader")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbHeaderTitle")) return bindMember(m_headerTitle, node, kSource);
  if (isMemberName(name, "ccbFooter")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbBackground")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneLongLoginStampInfo::onEnter() {
  CCNode::onEnter();
  const CCSize win = CCDirector::sharedDirector()->getWinSize();
  if (win.width > 0 && win.height / win.width > kTallRatio) {
    // On a tall window the header goes up by 32 and the footer down by 32, which opens 64 more
    // between them.
    moveY(m_header.get(), kTallShift);
    moveY(m_background.get(), kTallShift);
    moveY(m_scrollView.get(), kTallShift);
    moveY(m_footer.get(), -kTallShift);
    if (m_scrollView) {
      const CCSize view = m_scrollView->getViewSize();
      // The scroll area takes up that room, so a view height of 700 becomes 764; the width is
      // unchanged.
      m_scrollView->setViewSize(CCSize(view.width, view.height + 2 * kTallShift));
    }
  }
  // Set before the record is checked, so the button still leads home when there is no record and
  // the page stays empty.
  if (m_decideButton) m_decideButton->setDelegate(this);
  if (m_headerTitle) m_headerTitle->setString(kTitle);
  m_hasRecord = Work::StampWork::getUserStampcard(&m_record, kStampcardType);
  // The builders below use the scroll view and the record without checking them again, so both
  // must exist from here on.
  if (!m_hasRecord || !m_scrollView) return;
  buildHeaderView();
  buildFeatureView();
  m_scrollView->addChild(m_headerView.get());
  m_scrollView->addChild(m_featureView.get());
  // Comes last, since it measures the header and the body and places one above the other.
  setScrollContent(m_currentTab);
}

void CCBSceneLongLoginStampInfo::buildHeaderView() {
  m_headerView = engine::RetainPtr<CCNode>(plainView(m_scrollView->getViewSize().width));
  std::vector<Entry> entries;
  // Goes through the day's banner values until one gives a texture; later values are not tried, so
  // at most one banner is shown.
  for (const std::string& image : Work::StampWork::getStampDetailValueList(kStampcardType, m_record.dayCount, kInfoBanner)) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
    if (!texture) continue;
    CCSprite* banner = CCSprite::createWithTexture(texture);
    // Makes the banner's position mean its lower-left corner instead of its centre.
    banner->setAnchorPoint(CCPoint(0, 0));
    entries.push_back(Entry::child(banner));
    break;
  }
  const std::string period = kPeriodPrefix + Work::StampWork::getStartEndShortLabel(m_record.stampcardId);
  entries.push_back(Entry::child(noticeTitle(period.c_str())));
  entries.push_back(Entry::space(10));
  MStampcardReward next;
  // Looks for the day after the current one, day 13 for a record at day 12. After the last day
  // there is no such row, and the panel is left out together with its gap.
  if (Work::StampWork::getStampcardReward(&next, m_record.stampcardId, m_record.dayCount + 1)) {
    CCBPartsLongLoginStampNext* panel = CCBPartsLongLoginStampNext::createFromCCB();
    if (panel) panel->setContent(next);
    entries.push_back(Entry::child(panel));
    entries.push_back(Entry::space(10));
  }
  // The tabs are loaded once and kept as a member, because tabClicked has to change their
  // highlighted side later.
  if (!m_tabs) {
    m_tabs = engine::RetainPtr<CCBPartsTwoTabs>(dynamic_cast<CCBPartsTwoTabs*>(
        Util::loadCustomParts("CCBPartsTwoTabs", "CCBPartsTwoTabsLong", CCBPartsTwoTabsBuilderLoader::loader())));
    if (m_tabs) {
      m_tabs->setButtonTitle(kFeatureTab, kListTab);
      m_tabs->setDelegate(this);
      // Makes the highlighted tab agree with the body that setScrollContent is about to show.
      m_tabs->setCurrentTab(m_currentTab);
    }
  }
  // Added last, so the tabs close the header and stand directly above the body.
  entries.push_back(Entry::child(m_tabs.get()));
  LongLoginInfoStack::stack(m_headerView.get(), entries);
}

void CCBSceneLongLoginStampInfo::buildFeatureView() {
  m_featureView = engine::RetainPtr<CCNode>(plainView(m_scrollView->getViewSize().width));
  std::vector<Entry> entries { Entry::space(5), Entry::child(noticeTitle(kFeatureTab)), Entry::space(5) };
  // An empty or non-numeric value turns into 0, which means no pickup card: neither the panel nor
  // its gap is added.
  const int cardId = std::atoi(detailValue(m_record, kInfoPickupCard).c_str());
  if (cardId != 0) {
    CCBPartsLongLoginStampPickup* pickup = CCBPartsLongLoginStampPickup::createFromCCB();
    if (pickup) pickup->setContent(cardId, std::atoi(detailValue(m_record, kInfoPickupStep).c_str()));
    entries.push_back(Entry::child(pickup));
    entries.push_back(Entry::space(10));
  }
  // Only the featured days go here; the second tab lists all of the card's reward days.
  addRewardCells(entries, m_record, Work::StampWork::getStampcardRewardFeatureTypeList(m_record.stampcardId));
  entries.push_back(Entry::child(notice(m_record)));
  entries.push_back(Entry::space(10));
  LongLoginInfoStack::stack(m_featureView.get(), entries);
}

void CCBSceneLongLoginStampInfo::buildListView(float /*delta*/) {
  // Runs once, from the schedule set by setScrollContent. Filling this member is what stops the
  // call at the end from scheduling another build.
  m_listView = engine::RetainPtr<CCNode>(plainView(m_scrollView->getViewSize().width));
  std::vector<Entry> entries { Entry::space(5) };
  addRewardCells(entries, m_record, Work::StampWork::getStampcardRewardList(m_record.stampcardId));
  entries.push_back(Entry::child(notice(m_record)));
  entries.push_back(Entry::space(10));
  LongLoginInfoStack::stack(m_listView.get(), entries);
  // Kept hidden until setScrollContent has given it a place.
  m_listView->setVisible(false);
  m_scrollView->addChild(m_listView.get());
  // Ends the indicator that setScrollContent put up before the delay.
  SceneManager::getInstance()->hideLoadingIndicator();
  // Takes the stored tab and, now that the list exists, goes through to the layout and sets the
  // ready flag.
  setScrollContent(m_currentTab);
}

CCNode* CCBSceneLongLoginStampInfo::tabView(int tab) const {
  // Any tab other than the second shows the feature body.
  return tab == CCBPartsTwoTabs::kTabSecond ? m_listView.get() : m_featureView.get();
}

void CCBSceneLongLoginStampInfo::setScrollContent(int tab) {
  if (!m_scrollView || !m_headerView) return;
  if (tab == CCBPartsTwoTabs::kTabSecond && !m_listView) {
    SceneManager::getInstance()->showLoadingIndicator(true, false);
    // The build is put off so that the indicator can be drawn before the work starts. The return
    // leaves the ready flag as it is, so after a tap the tabs stay closed until the list is in
    // place.
    scheduleOnce(schedule_selector(&CCBSceneLongLoginStampInfo::buildListView), kListDelay);
    return;
  }
  // Both bodies are hidden first, as they share the same place in the scroll view.
  if (m_featureView) m_featureView->setVisible(false);
  if (m_listView) m_listView->setVisible(false);
  if (CCNode* view = tabView(tab)) {
    view->setVisible(true);
    const float viewHeight = view->getContentSize().height;
    const float total = m_headerView->getContentSize().height + viewHeight;
    m_scrollView->setContentSize(CCSize(m_scrollView->getViewSize().width, total));
    // Puts the top of the content at the top of the view: with a header of 300, a body of 900 and
    // a view of 700, the total is 1200 and the offset 700 - 1200 = -500.
    m_scrollView->setContentOffset(CCPoint(0, m_scrollView->getViewSize().height - total), false);
    view->setPosition(0, 0);
    // The body starts at the bottom and the header sits on its upper edge, at 900 in that example,
    // so it moves with each body's height.
    m_headerView->setPosition(0, viewHeight);
  }
  m_ready = true;
}

void CCBSceneLongLoginStampInfo::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  if (!m_ready) return;
  m_ready = false;
  // A tap on the open tab changes nothing, so the flag is given back at once and the scroll
  // position is kept.
  if (tab == m_currentTab) {
    m_ready = true;
    return;
  }
  if (m_tabs) m_tabs->setCurrentTab(tab);
  // Stored before the content is switched, because a delayed list build asks for this tab and not
  // for the argument.
  m_currentTab = tab;
  setScrollContent(tab);
}

void CCBSceneLongLoginStampInfo::pressedCommonButton(CCObject* /*sender*/, unsigned int /*controlEvent*/) {
  // Leaves at any time, even while the list is waiting to be built.
  SceneManager::getInstance()->changeScene(kSceneHome, true);
}
