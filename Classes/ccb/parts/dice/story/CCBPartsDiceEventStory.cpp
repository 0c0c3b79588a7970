// @file The dice story list's content.
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStory.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCell.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryBaloon.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryCharaList.h"
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryDelegate.h"
#include "Classes/ccb/parts/dice/story/DiceEventStoryRows.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/DicegameDataWork.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"

namespace {

// Builds the story list for one of two tabs and stacks its parts in a column. Setting the player's
// novels fixes the event id and triggers a rebuild; each rebuild drops the old children, collects
// new ones with the gap below each, and places them last. The story select record carries the tab
// and scroll position between visits: it is read on creation and updated on a tab change or when a
// novel is opened. Taps from the tabs, lists, main story cell and popup come back here as delegate
// calls.
float heightOf(const CCNode* node) { return node ? node->getContentSize().height : 0.0f; }

}  // namespace

CCBPartsDiceEventStory* CCBPartsDiceEventStory::create() {
  auto* part = new CCBPartsDiceEventStory();
  if (!part->init()) {
    delete part;
    return nullptr;
  }
  part->autorelease();
  return part;
}

bool CCBPartsDiceEventStory::init() {
  if (!CCNode::init()) return false;
  Data::EventStorySelectGameData record;
  Data::GameDataManager::sharedManager()->getEventStorySelectGameData(&record);
  m_tab = record.flag ? CCBPartsTwoTabs::kTabFirst : CCBPartsTwoTabs::kTabSecond;
  m_storedY = record.position;
  // The height stays 0 until place() has measured the parts.
  setContentSize(CCSize(kWidth, 0));
  return true;
}

void CCBPartsDiceEventStory::setIUserDicegameCharacterNovelList(const std::vector<IUserDicegameCharacterNovel>& list) {
  m_userNovels = list;
  // Set before updateView, since the banner's file name and the students' lists are both built
  // from the event id.
  m_eventId = Work::DicegameWork::getDicegameEventId();
  if (m_eventId == -1) {
    CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", kOutOfPeriodText, PopupUtil::kSmallPopup, this);
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (popup && scene) scene->addChild(popup, 0, kOutOfPeriodPopupTag);
  }
  updateView();
}

void CCBPartsDiceEventStory::updateView() {
  // The element and list vectors hold plain pointers that do not keep the nodes alive, so they are
  // emptied together with the children. Only the students' tab leaves m_oped empty; the tabs and
  // the balloon are replaced in addHead.
  removeAllChildren();
  m_elements.clear();
  m_gapsAfter.clear();
  m_charaLists.clear();
  m_oped.reset();
  if (m_tab == CCBPartsTwoTabs::kTabFirst) {
    addHead(CCBPartsDiceEventStoryBaloon::kBaloonTypeChara, "各生徒のGOOD CHOICEを集めよう！");
    addCharaLists();
  } else {
    addHead(CCBPartsDiceEventStoryBaloon::kBaloonTypeMain, "イベントストーリーを読もう！");
    addMainStory();
  }
  place();
}

// The banner, the tabs (10 points below them) and the balloon.
void CCBPartsDiceEventStory::addHead(int baloonType, const char* message) {
  char banner[96];
  std::snprintf(banner, sizeof banner, "event_%d_sugoroku_header_story.jpg", m_eventId);
  if (CCSprite* sprite = CCSprite::create(banner)) {
    // m_elements and m_gapsAfter run in parallel: every push to one needs a push to the other, or
    // place() pairs heights with the wrong gaps. A part that could not be created is left out of
    // both.
    m_elements.push_back(sprite);
    m_gapsAfter.push_back(0);
  }
  auto* tabs = dynamic_cast<CCBPartsTwoTabs*>(
      Util::loadCustomParts("CCBPartsTwoTabs", "CCBPartsTwoTabsLong", CCBPartsTwoTabsBuilderLoader::loader()));
  m_tabs.reset(tabs);
  if (tabs) {
    tabs->setButtonTitle("生徒編", "本編");
    tabs->setCurrentTab(m_tab);
    tabs->setDelegate(this);
    m_elements.push_back(tabs);
    m_gapsAfter.push_back(kGap);
  }
  CCBPartsDiceEventStoryBaloon* baloon = CCBPartsDiceEventStoryBaloon::createFromCCB();
  m_baloon.reset(baloon);
  if (baloon) {
    baloon->setData(static_cast<CCBPartsDiceEventStoryBaloon::eBaloonType>(baloonType), message);
    m_elements.push_back(baloon);
    m_gapsAfter.push_back(0);
  }
}

// Without the cell the tab shows just its head. The cell reports its taps through pressedOpening
// and pressedEnding.
void CCBPartsDiceEventStory::addMainStory() {
  CCBPartsAllEventStoryOPEDCell* cell = CCBPartsAllEventStoryOPEDCell::createFromCCB();
  if (!cell) return;
  cell->setTouchEnabled(true, true);
  cell->setDelegate(this);
  m_oped.reset(cell);
  m_elements.push_back(cell);
  m_gapsAfter.push_back(kGap);
}

void CCBPartsDiceEventStory::addCharaLists() {
  for (int characterId : Data::DicegameDataWork().getNovelCharacterIdListFromEventId(static_cast<unsigned>(m_eventId))) {
    CCBPartsDiceEventStoryCharaList* list = CCBPartsDiceEventStoryCharaList::createFromCCB();
    // A list that fails to load is skipped, and the other students still appear.
    if (!list) continue;
    int reached = 0;
    // The rows combine the event's novels for this student with the player's own list; `reached`
    // is filled by the same call and handed on with the rows.
    const std::vector<TAllEventStoryCellData> rows =
        DiceEventStoryRows::characterRows(m_eventId, characterId, m_userNovels, &reached);
    list->setData(rows, reached, characterId, m_eventId);
    list->setDelegate(this);
    m_charaLists.push_back(list);
    m_elements.push_back(list);
    m_gapsAfter.push_back(kGap);
  }
}

// Top to bottom from the part's top; the part grows to fit.
void CCBPartsDiceEventStory::place() {
  float total = 0;
  // The gap after the last part counts too. Heights 100, 50, 60 and 200 with gaps 0, 10, 0 and 10
  // give a total of 430.
  for (size_t i = 0; i < m_elements.size(); ++i) total += heightOf(m_elements[i]) + m_gapsAfter[i];
  setContentSize(CCSize(kWidth, total));
  float top = total;
  for (size_t i = 0; i < m_elements.size(); ++i) {
    CCNode* element = m_elements[i];
    // Y grows upwards, so `top` drops by the height first and then serves as the part's bottom
    // edge. With the heights above, the parts land at y 330, 280, 210 and 10, and the last gap
    // brings `top` to 0.
    top -= heightOf(element);
    element->setAnchorPoint(CCPointZero);
    element->ignoreAnchorPointForPosition(false);
    element->setPosition(CCPoint(0, top));
    addChild(element);
    top -= m_gapsAfter[i];
  }
}

void CCBPartsDiceEventStory::writeSelection() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  // The record is read before it is written, so the scroll position a cell has stored in it
  // survives; only the event id and the tab change.
  data->getEventStorySelectGameData(&record);
  record.value = m_eventId;
  record.flag = m_tab == CCBPartsTwoTabs::kTabFirst;
  data->setEventStorySelectGameData(&record);
}

void CCBPartsDiceEventStory::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  if (tab != CCBPartsTwoTabs::kTabFirst && tab != CCBPartsTwoTabs::kTabSecond) return;
  m_tab = tab;
  // The tapped bar is replaced while it is still reporting: it lives until the frame's end.
  if (m_tabs) {
    m_tabs->retain();
    m_tabs->autorelease();
  }
  // Rebuilds with the new tab first, then stores it so that the next creation opens on the same
  // one.
  updateView();
  writeSelection();
}

void CCBPartsDiceEventStory::pressedNovel(int novelId) {
  // Saved before the delegate is told, because the delegate may leave the scene.
  writeSelection();
  if (m_delegate) m_delegate->pressedNovel(novelId);
}

// The stored position is dropped: the main story comes back at the top.
void CCBPartsDiceEventStory::playMain(int storyType) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::EventStorySelectGameData record;
  data->getEventStorySelectGameData(&record);
  // This happens before the novel is looked up, so the position is dropped even when there is no
  // novel to play.
  record.position = DiceEventStoryRows::kNoStoredOffset;
  data->setEventStorySelectGameData(&record);
  const int novelId = DiceEventStoryRows::mainNovelId(m_eventId, storyType);
  if (novelId <= 0) return;
  // The novel's data is set before the scene change so that the story scene finds it on entry.
  data->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), 26002, 26002);
  SceneManager::getInstance()->changeScene(DiceEventStoryRows::kStorySceneId, true);
}

void CCBPartsDiceEventStory::pressedOpening() {
  playMain(DiceEventStoryRows::kStoryTypeOpening);
  // The delegate is told even when playMain found no novel and stayed on this scene.
  if (m_delegate) m_delegate->pressedOpeningDicegame();
}

void CCBPartsDiceEventStory::pressedEnding() {
  playMain(DiceEventStoryRows::kStoryTypeEnding);
  if (m_delegate) m_delegate->pressedEndingDicegame();
}

void CCBPartsDiceEventStory::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // The tag tells the out-of-period popup from others that may report here; those are ignored.
  if (popup && popup->getTag() == kOutOfPeriodPopupTag) SceneManager::getInstance()->changeScene(kSceneIdHome, true);
}
