// @file The scroll content of an event's archive.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStory.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryBannerCell.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaAppearsCell.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaList.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryDelegate.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryList.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupEventStoryTicketUseContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventStory.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/MyUserData.h"
#include "data/work/EventDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"

namespace {

// Builds the archive of one event as a vertical stack of cells and handles the presses in it.
// setResponseData stores the server's answer and calls updateView, which drops the old cells,
// gathers the master data, lets the add methods queue cells from the top down, and has place
// position them. The selected tab and event are kept in a game-data record, so a later entry can
// return to them. A locked story goes through a popup and an item request before the delegate is
// told to read it; other presses go to the delegate directly.
constexpr int kKindPvp = 3, kKindProduce = 4, kKindRaid = 5, kKindGvg = 7, kKindDicegame = 9, kKindWish = 10;
constexpr int kItemCategories = 102;

float heightOf(CCNode* node) { return node ? node->getContentSize().height : 0; }

// The search starts at the parent, so a scroll view passed in is not its own answer. The nearest
// enclosing view wins; null means there is none.
CCScrollView* enclosingScrollView(CCNode* node) {
  for (CCNode* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
    if (auto* view = dynamic_cast<CCScrollView*>(up)) return view;
  }
  return nullptr;
}

}  // namespace

CCBPartsAllEventStory::~CCBPartsAllEventStory() = default;

CCBPartsAllEventStory* CCBPartsAllEventStory::create() {
  return engine::createAutoreleased<CCBPartsAllEventStory>([](CCBPartsAllEventStory* made) { return made->init(); });
}

bool CCBPartsAllEventStory::init() {
  if (!CCNode::init()) return false;
  m_itemWork = std::make_unique<Work::ItemWork>();
  m_itemWork->initialize(kItemCategories, true);
  return true;
}

void CCBPartsAllEventStory::onEnter() {
  CCNode::onEnter();
  // The layout's height is recorded once, by whichever of onEnter and updateView runs first,
  // because place may enlarge the node later and the original height is its lower bound.
  if (m_initialHeight < 0) m_initialHeight = getContentSize().height;
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  // Only the member is set, no cell is rebuilt. The saved tab therefore shows if setResponseData
  // comes after this; a view built earlier used the tab held at that time.
  m_tabType = record.flag ? CCBPartsTwoTabs::kTabFirst : CCBPartsTwoTabs::kTabSecond;
  m_beforePositionY = record.position;
}

void CCBPartsAllEventStory::setResponseData(const Work::APIEventStoryGetParam& answer) {
  m_answer = answer;
  updateView();
}

void CCBPartsAllEventStory::updateView() {
  if (m_initialHeight < 0) m_initialHeight = getContentSize().height;
  removeAllChildren();
  // The vector holds plain pointers to the children just removed, so it is emptied at once,
  // together with the gaps that match it by index.
  m_elements.clear();
  m_gapsBefore.clear();
  m_opedCell.reset(nullptr);
  m_storyList.reset(nullptr);
  m_tabs.reset(nullptr);
  Data::EventDataWork events;
  m_characterIds.clear();
  // Ids keep the order of the master rows, and a character listed twice for the event stays twice.
  for (const MEventCharacter& row : events.getMEventCharacterListAll()) {
    if (row.eventId == m_answer.eventId) m_characterIds.push_back(row.characterId);
  }
  m_bannerPath.clear();
  for (const MEventStory& story : events.getMEventStoryListAll()) {
    if (story.eventId != m_answer.eventId) continue;
    m_bannerPath = story.bannerImagePath;
    break;
  }
  m_periodText.clear();
  MEvent event;
  // Without a master row for the event the period stays empty.
  if (events.getMEvent(m_answer.eventId, &event)) {
    const std::string start = ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(event.startDatetime));
    const std::string end = ZelvothTime::getYearTimeFormat(ZelvothTime::getTimeFromAPIFormatJST(event.endDatetime));
    char text[256];
    // snprintf cuts the text to 255 bytes and a terminator rather than writing past the buffer.
    std::snprintf(text, sizeof(text), "開催期間 %s〜%s", start.c_str(), end.c_str());
    m_periodText = text;
  }
  // The order of the calls is the order on screen. The tabs must be queued before the lists they
  // switch, and the opening and ending cell before the main list, which is given no gap of its
  // own.
  switch (m_answer.eventType) {
    case kKindPvp:
    case kKindGvg:
      addBanner();
      addOPED();
      break;
    case kKindWish:
      addBanner();
      addCharacters(false);
      addOPED();
      break;
    case kKindRaid:
      addBanner();
      addCharacters(false);
      addOPED();
      addMainList();
      break;
    case kKindProduce:
    case kKindDicegame:
      addBanner();
      addCharacters(false);
      addTabs();
      if (m_tabType == CCBPartsTwoTabs::kTabFirst) {
        addOPED();
        addMainList();
      } else {
        addCharaLists();
      }
      break;
    default:
      // Other kinds end here with the old children already gone, so the node is left empty and
      // place is not run.
      return;
  }
  place(0);
}

void CCBPartsAllEventStory::addBanner() {
  CCBPartsAllEventStoryBannerCell* banner = CCBPartsAllEventStoryBannerCell::createFromCCB();
  if (!banner) return;
  banner->setBannerSprite(m_bannerPath.c_str());
  banner->setLabel(m_periodText.c_str());
  m_bannerCell.reset(banner);
  // Each element needs exactly one gap pushed with it, since place reads both vectors with the
  // same index. A cell that could not be made returns before either push, which keeps them in
  // step.
  m_elements.push_back(banner);
  m_gapsBefore.push_back(0);
}

void CCBPartsAllEventStory::addCharacters(bool evenWhenEmpty) {
  CCBPartsAllEventStoryCharaAppearsCell* cell = CCBPartsAllEventStoryCharaAppearsCell::createFromCCB();
  if (!cell) return;
  cell->setData(m_characterIds);
  // Made but not added when the event has no characters.
  if (m_characterIds.empty() && !evenWhenEmpty) return;
  m_elements.push_back(cell);
  m_gapsBefore.push_back(kGap);
}

void CCBPartsAllEventStory::addOPED() {
  CCBPartsAllEventStoryOPEDCell* cell = CCBPartsAllEventStoryOPEDCell::createFromCCB();
  if (!cell) return;
  cell->setDelegate(this);
  m_opedCell.reset(cell);
  m_elements.push_back(cell);
  m_gapsBefore.push_back(kGap);
}

void CCBPartsAllEventStory::addTabs() {
  auto* tabs = dynamic_cast<CCBPartsTwoTabs*>(
      Util::loadCustomParts("CCBPartsTwoTabs", "CCBPartsTwoTabsLong", CCBPartsTwoTabsBuilderLoader::loader()));
  if (!tabs) return;
  tabs->setButtonTitle("本編", "生徒編");
  tabs->setCurrentTab(m_tabType);
  // The delegate is set after the current tab, so choosing the tab here cannot lead back into
  // tabClicked and start another updateView in the middle of this one.
  tabs->setDelegate(this);
  m_tabs.reset(tabs);
  m_elements.push_back(tabs);
  m_gapsBefore.push_back(kGap);
}

void CCBPartsAllEventStory::addMainList() {
  CCBPartsAllEventStoryList* list = CCBPartsAllEventStoryList::createFromCCB();
  if (!list) return;
  list->setDelegate(this);
  list->setData(AllEventStoryRows::mainRows(m_answer));
  m_storyList.reset(list);
  m_elements.push_back(list);
  // The story list lies directly under the opening and ending cell.
  m_gapsBefore.push_back(0);
}

void CCBPartsAllEventStory::addCharaLists() {
  bool first = true;
  for (const AllEventStoryRows::CharaList& chara : AllEventStoryRows::charaLists(m_answer)) {
    CCBPartsAllEventStoryCharaList* list = CCBPartsAllEventStoryCharaList::createFromCCB();
    if (!list) continue;
    list->setCharaDelegate(this);
    list->setCharaName(chara.name.c_str());
    list->setData(chara.rows);
    m_elements.push_back(list);
    // The flag drops only after a list was really made, so if the first creation fails, the next
    // list takes the wider gap under the tabs.
    m_gapsBefore.push_back(first ? kFirstCharaListGap : kGap);
    first = false;
  }
}

void CCBPartsAllEventStory::place(float /*firstGapAfterTabs*/) {
  float total = 0;
  for (size_t i = 0; i < m_elements.size(); ++i) total += m_gapsBefore[i] + heightOf(m_elements[i]);
  const CCSize size = getContentSize();
  // Positions count down from the larger of the two heights, so a short stack still starts at the
  // top. With an initial height of 800, a banner of 200 and a cell of 150 with gap 10, the total
  // is 360, the banner goes to y 600 and the cell to 440. A total of 1200 grows the node to 1200
  // and puts the banner at 1000.
  const float height = total > m_initialHeight ? total : m_initialHeight;
  if (total > m_initialHeight) setContentSize(CCSize(size.width, height));
  float top = height;
  for (size_t i = 0; i < m_elements.size(); ++i) {
    CCNode* element = m_elements[i];
    top -= m_gapsBefore[i] + heightOf(element);
    // With the anchor at the lower left corner and not ignored, the position is the element's
    // bottom edge, which is what top holds after the subtraction. Another anchor would shift the
    // cell by part of its own size.
    element->setAnchorPoint(CCPoint(0, 0));
    element->ignoreAnchorPointForPosition(false);
    element->setPosition(CCPoint(0, top));
    addChild(element);
  }
}

void CCBPartsAllEventStory::writeSelection() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  // The record is loaded before it is changed, so the scroll position, which is not set here,
  // survives the write.
  data->getEventStorySelectGameData(&record);
  record.value = m_answer.eventId;
  record.flag = m_tabType == CCBPartsTwoTabs::kTabFirst;
  data->setEventStorySelectGameData(&record);
}

void CCBPartsAllEventStory::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  if (tab != CCBPartsTwoTabs::kTabFirst && tab != CCBPartsTwoTabs::kTabSecond) return;
  m_tabType = tab;
  writeSelection();
  // The choice is saved for each kind of event, but only these two have content that depends on
  // the tab.
  if (m_answer.eventType != kKindProduce && m_answer.eventType != kKindDicegame) return;
  updateView();
  if (CCScrollView* view = enclosingScrollView(this)) {
    // The size must be set before the offset is asked for, because the minimum offset is the
    // view's height less the content's: 600 and 1000 give -400, which shows the top of the
    // content.
    view->setContentSize(getContentSize());
    view->setContentOffset(view->minContainerOffset(), false);
  }
}

void CCBPartsAllEventStory::pressedNovel(int novelId) {
  // Saved before the delegate acts, and also when there is no delegate, so onEnter can restore
  // this tab.
  writeSelection();
  if (m_delegate) m_delegate->pressedNovel(novelId);
}

void CCBPartsAllEventStory::pressedOpening() {
  if (!m_delegate) return;
  // Each kind has its own delegate method and an unlisted kind is ignored. A new kind needs a case
  // here, in pressedEnding and in updateView.
  switch (m_answer.eventType) {
    case kKindPvp: m_delegate->pressedOpeningPvp(); break;
    case kKindProduce: m_delegate->pressedOpeningProduce(); break;
    case kKindRaid: m_delegate->pressedOpeningRaid(); break;
    case kKindGvg: m_delegate->pressedOpeningGvG(); break;
    case kKindDicegame: m_delegate->pressedOpeningDicegame(); break;
    case kKindWish: m_delegate->pressedOpeningWish(); break;
    default: break;
  }
}

void CCBPartsAllEventStory::pressedEnding() {
  if (!m_delegate) return;
  switch (m_answer.eventType) {
    case kKindPvp: m_delegate->pressedEndingPvp(); break;
    case kKindProduce: m_delegate->pressedEndingProduce(); break;
    case kKindRaid: m_delegate->pressedEndingRaid(); break;
    case kKindGvg: m_delegate->pressedEndingGvG(); break;
    case kKindDicegame: m_delegate->pressedEndingDicegame(); break;
    case kKindWish: m_delegate->pressedEndingWish(); break;
    default: break;
  }
}

void CCBPartsAllEventStory::pressedRelease(int novelId) {
  writeSelection();
  MConsumeItem ticket;
  // The ticket's master row supplies the image for the popup; without it no popup opens.
  if (!m_itemWork || !m_itemWork->getMConsumeItem(&ticket, kTicketItemId)) return;
  IUserConsumeItem held;
  // A missing user record counts as no tickets, which leads to the shop popup.
  m_ticketCount = m_itemWork->getIUserConsumeItem(&held, static_cast<unsigned>(Data::MyUserData::getMyUserId()),
                                                  kTicketItemId)
                      ? held.count
                      : 0;
  CCBPartsPopupMaster* popup = nullptr;
  if (m_ticketCount <= 0) {
    popup = PopupUtil::doubleButtonPopup("メダル交換所へ", "閉じる", kNeedTicketText, PopupUtil::kSmallPopup, this);
    // Both popups report to this object, so the tag is what tells pressedPopupPositiveButton which
    // one was answered.
    if (popup) popup->setTag(kPopupTagShop);
  } else {
    popup = PopupUtil::doubleButtonPopup("使用する", "閉じる", "", PopupUtil::kSmallPopup, this);
    using Zorvik::CCB::Parts::Popup::CCBPartsPopupEventStoryTicketUseContainer;
    if (popup) {
      // If the panel cannot be made, the popup still opens without it and its button still uses
      // the ticket.
      if (CCBPartsPopupEventStoryTicketUseContainer* panel = CCBPartsPopupEventStoryTicketUseContainer::createFromCCB()) {
        panel->setImageSprite(ticket.imagePath);
        panel->setHaveCount(m_ticketCount);
        panel->setNecessaryCount(1);
        popup->setContainer(panel);
      }
      popup->setTag(kPopupTagUse);
      // Kept until the answer arrives, since ApiConnectResponse has no argument to name the novel.
      // The shop popup leaves it unchanged.
      m_pendingNovelId = novelId;
    }
  }
  // The popup goes on the running scene, not on this node, so it does not scroll with the content
  // or vanish when updateView removes the children.
  if (popup && CCDirector::sharedDirector()->getRunningScene()) CCDirector::sharedDirector()->getRunningScene()->addChild(popup);
}

void CCBPartsAllEventStory::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kPopupTagUse && m_itemWork) {
    // The item and amount are set before the request, whose own arguments name only the event and
    // the novel.
    m_itemWork->setUsedItemId(kTicketItemId, 1);
    m_itemWork->ApiRequestItemUseNovel(static_cast<unsigned>(m_answer.eventId), static_cast<unsigned>(m_pendingNovelId),
                                       this);
    return;
  }
  if (popup->getTag() == kPopupTagShop) {
    // The shop tab is stored before the scene changes, so it is in place when the shop starts.
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopTab);
    SceneManager::getInstance()->changeScene(kSceneIdShop, true);
  }
}

void CCBPartsAllEventStory::ApiConnectResponse() {
  // Reached after the ticket request succeeds; the delegate opens the novel remembered in
  // pressedRelease.
  if (m_delegate) m_delegate->readNovel(m_pendingNovelId);
}
