// @file The story chronology (scene 17002).
#include "Classes/ccb/scene/storyChronological/CCBSceneStoryChronologicalTop.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/Work/StoryWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonText.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalCell.h"
#include "Classes/ccb/parts/storyChronological/CCBPartsStoryChronologicalPopupContainer.h"
#include "Classes/ccb/parts/storyChronological/StoryChronologicalRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/event/MEvent.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/school/MDailyNovel.h"
#include "data/work/EventDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "data/work/StoryDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Shows the chronological stories of one group at a time in a table, and opens a popup for the
// entry tapped. Entering the scene loads all groups and their entries, builds the table, then
// jumps to the entry read last; the filter picker and the jump button both switch groups through
// selectGroup. A tap branches by story type: main stories open from local data, some events first
// ask the server through NovelWork, and daily novels ask for confirmation and then start. While an
// event request or its popup is open, m_requestPending blocks further taps, and closing the popup
// clears it.
const char* const kSource = "Classes/ccb/scene/storyChronological/CCBSceneStoryChronologicalTop";
// In cocos2d a lower number receives touches earlier, so these buttons come before handlers with
// the default priority 0, such as a table beneath them.
constexpr int kButtonTouchPriority = -1;
// Height added to the table node on tall screens.
constexpr float kTallGrowth = 64;
constexpr int kMaxEventType = 10;

void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// Event types whose story must be fetched before the popup can open. eventNovelApiSend opens types
// 2 and 3 directly, and the remaining types open nothing.
bool needsEventRequest(int eventType) {
  return eventType == 4 || eventType == 5 || eventType == 7 || eventType == 9 || eventType == 10;
}

// currentEntries returns a reference, so the empty result needs an object that outlives the call;
// the function static provides it.
const std::vector<MChronologicalStory>& noEntries() {
  static const std::vector<MChronologicalStory> empty;
  return empty;
}

}  // namespace

// The table, the inner header and the running request each hold a plain pointer to this scene and
// could call it after its end. The header's delegate is cleared only while it is still this scene,
// so that a delegate set by someone else is left alone.
CCBSceneStoryChronologicalTop::~CCBSceneStoryChronologicalTop() {
  if (m_tableView) {
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
  }
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_novelWork) m_novelWork->clearCallBack();
}

CCBSceneStoryChronologicalTop* CCBSceneStoryChronologicalTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneStoryChronologicalTop>(parent, reader);
}

bool CCBSceneStoryChronologicalTop::init() { return CCLayer::init(); }

void CCBSceneStoryChronologicalTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneStoryChronologicalTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The trailing colon is part of the selector name and must match the layout's spelling.
  if (isMemberName(name, "pressedFilterButton:")) {
    return cccontrol_selector(&CCBSceneStoryChronologicalTop::pressedFilterButton);
  }
  if (isMemberName(name, "pressInPastButton:")) return cccontrol_selector(&CCBSceneStoryChronologicalTop::pressInPastButton);
  return nullptr;
}

bool CCBSceneStoryChronologicalTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTable_")) return bindMember(m_nodeTable, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
  if (isMemberName(name, "ccbNodeFilter_")) return bindMember(m_nodeFilter, node, kSource);
  if (isMemberName(name, "ccbFilterControlButton_")) return bindMember(m_filterButton, node, kSource);
  if (isMemberName(name, "ccbFilterLabel_")) return bindMember(m_filterLabel, node, kSource);
  if (isMemberName(name, "ccbInPastControlButton_")) return bindMember(m_inPastButton, node, kSource);
  if (isMemberName(name, "ccbInPastLabel_")) return bindMember(m_inPastLabel, node, kSource);
  if (isMemberName(name, "ccbNodeBelt_")) return bindMember(m_nodeBelt, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return false;
}

void CCBSceneStoryChronologicalTop::onEnter() {
  CCLayer::onEnter();
  Work::StoryWork stories;
  m_groups = stories.getChronologicalStoryGroupListAll();
  if (!m_groups.empty()) {
    // The first group is the default; pressInPastButton below replaces it when the last read entry
    // belongs to a listed group.
    m_currentGroupId = m_groups.front().chronologicalGroupId;
    if (m_filterLabel) m_filterLabel->setString(m_groups.front().name);
  }
  m_entries.clear();
  for (const MChronologicalStoryGroup& group : m_groups) {
    // Entries are cached by group id, so changing the group later only selects another vector and
    // needs no new lookup.
    m_entries[group.chronologicalGroupId] = stories.getChronologicalStoryListWithGroupId(group.chronologicalGroupId);
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle("本編ストーリー");
    m_innerHeader->setDelegate(this);
  }
  // On tall screens the header, touch guard, filter and belt move one way, and the table and
  // picker nodes the opposite way. This has to happen before the table is created, because the
  // table takes its view size from m_nodeTable's content size.
  if (ScreenConst::isTallScreen()) {
    for (CCNode* node : { static_cast<CCNode*>(m_innerHeader.get()), static_cast<CCNode*>(m_touchGuard.get()),
                          m_nodeFilter.get(), m_nodeBelt.get() }) {
      moveY(node, ScreenConst::kTallScreenShift);
    }
    if (m_nodeTable) {
      const CCSize size = m_nodeTable->getContentSize();
      m_nodeTable->setContentSize(CCSize(size.width, size.height + kTallGrowth));
      moveY(m_nodeTable.get(), -ScreenConst::kTallScreenShift);
    }
    moveY(m_pickerNode.get(), -ScreenConst::kTallScreenShift);
  }
  for (CCControlButton* button : { m_touchGuard.get(), m_filterButton.get(), m_inPastButton.get() }) {
    if (button) button->setTouchPriority(kButtonTouchPriority);
  }
  // The table is made once and retained; a later onEnter keeps the existing one.
  if (m_nodeTable && !m_tableView) {
    CCTableView* table = CCTableView::create(this, m_nodeTable->getContentSize());
    table->setDirection(kCCScrollViewDirectionVertical);
    // Puts index 0 at the top, so the entries read downwards in list order.
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->setDelegate(this);
    table->setAnchorPoint(CCPoint(0, 0));
    table->setPosition(CCPoint(0, 0));
    m_nodeTable->addChild(table);
    m_tableView.reset(table);
    reloadTable();
  }
  // Calls the button's handler directly to start at the last read entry. It ignores both
  // arguments, so a null sender is fine. It needs m_groups, m_entries and the table, hence its
  // place after them.
  pressInPastButton(nullptr, CCControlEventTouchUpInside);
  // On return from the novel scene, the popup of the story just read opens again, so the player
  // continues where they left off.
  if (SceneManager::getInstance()->getPreviousSceneId() == kSceneIdNovel) {
    openPopupFromId(Work::StoryWork().getLastReadingChronologicalId());
  }
}

const std::vector<MChronologicalStory>& CCBSceneStoryChronologicalTop::currentEntries() const {
  // Uses find rather than the index operator, which would insert an empty group and can't be used
  // in a const method.
  auto found = m_entries.find(m_currentGroupId);
  return found == m_entries.end() ? noEntries() : found->second;
}

void CCBSceneStoryChronologicalTop::reloadTable() {
  if (!m_tableView) return;
  ++m_reloadCount;
  m_tableView->reloadData();
}

CCSize CCBSceneStoryChronologicalTop::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kCellWidth, kCellHeight);
}

CCTableViewCell* CCBSceneStoryChronologicalTop::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (cell) {
    // Unlike a row that is refilled, the old part is removed and a new one built below. Removing
    // it first also leaves a reused cell blank if the index is out of range or the part can't be
    // loaded.
    cell->removeChildByTag(kCellTag, true);
  } else {
    cell = CCTableViewCell::create();
  }
  const std::vector<MChronologicalStory>& entries = currentEntries();
  if (idx >= entries.size()) return cell;
  CCBPartsStoryChronologicalCell* part = CCBPartsStoryChronologicalCell::createFromCCB();
  if (!part) return cell;
  // The second argument marks the last read entry. It is fixed when the cell is built, so a change
  // of m_lastReadId shows only after a reload.
  part->setDataInfo(entries[idx], entries[idx].chronologicalId == m_lastReadId);
  part->setTag(kCellTag);
  cell->addChild(part);
  return cell;
}

unsigned int CCBSceneStoryChronologicalTop::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(currentEntries().size());
}

void CCBSceneStoryChronologicalTop::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  // Blocks a second tap between sending an event request and closing the popup that shows its
  // answer.
  if (m_requestPending || !cell) return;
  const std::vector<MChronologicalStory>& entries = currentEntries();
  if (cell->getIdx() >= entries.size()) return;
  const MChronologicalStory entry = entries[cell->getIdx()];
  // The meaning of entry.value depends on the story type: a chapter id for 1, an event id for 2, a
  // date for 3. Other types do nothing.
  switch (entry.storyType) {
    case 1: mainStoryNovelPopup(entry); break;
    case 2: eventNovelApiSend(entry); break;
    case 3: dailyNovelVaidationPopup(entry); break;
    default: break;
  }
}

// Passing this as the popup's delegate brings its closing back to endRemovePopupAnimation, where
// the tag tells this popup from the daily confirmation. It is added to the running scene, not to
// this layer, so it lies outside the layer's own children.
void CCBSceneStoryChronologicalTop::openChronologyPopup(const char* title, CCNode* content) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", title, "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  if (content) popup->setContainer(content);
  popup->setTag(kPopupTagChronology);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

void CCBSceneStoryChronologicalTop::mainStoryNovelPopup(const MChronologicalStory& entry) {
  std::string title = "メインストーリー";
  MQuestChapter chapter;
  if (Data::QuestDataWork().getMQuestChapter(std::atoi(entry.value), &chapter)) {
    const std::string full = chapter.chapterTitle;
    const size_t space = full.find("　");
    if (space != std::string::npos) title = "メインストーリー " + full.substr(0, space);
  }
  CCBPartsStoryChronologicalPopupContainer* content = CCBPartsStoryChronologicalPopupContainer::create();
  content->setDataInfoFromMainStory(entry);
  openChronologyPopup(title.c_str(), content);
}

void CCBSceneStoryChronologicalTop::eventNovelApiSend(const MChronologicalStory& entry) {
  MEvent event;
  // Text that is not a number becomes 0 here, and the entry is then dropped unless an event with
  // that id exists.
  const int eventId = std::atoi(entry.value);
  if (!Data::EventDataWork().getMEvent(eventId, &event) || event.eventType > kMaxEventType) return;
  // For example, type 7 sends a request and opens its popup on the answer, type 3 opens its popup
  // at once, and type 6 falls through both branches and shows nothing.
  if (needsEventRequest(event.eventType)) {
    m_requestPending = true;
    // Remembered because the callback receives only the answer, while the popup content also needs
    // the chronological id of the tapped entry.
    m_requestChronologicalId = entry.chronologicalId;
    // The earlier request is detached before its work object is replaced, so a late answer to it
    // does not reach this scene.
    if (m_novelWork) m_novelWork->clearCallBack();
    m_novelWork = std::make_unique<Work::NovelWork>();
    // The callback is set before the request goes out, so the answer has a receiver from the
    // start.
    m_novelWork->setCallback(this, Work::novelwork_eventstory_selector(&CCBSceneStoryChronologicalTop::novelWorkCallbackEventStory));
    m_novelWork->ApiRequestEventStoryGet(eventId, true);
    return;
  }
  if (event.eventType == 2 || event.eventType == 3) {
    CCBPartsStoryChronologicalPopupContainer* content = CCBPartsStoryChronologicalPopupContainer::create();
    content->setDataInfoFromMainStory(entry);
    openChronologyPopup("イベントストーリー", content);
  }
}

void CCBSceneStoryChronologicalTop::novelWorkCallbackEventStory(Work::APIEventStoryGetParam answer) {
  eventNovelPopup(answer);
}

void CCBSceneStoryChronologicalTop::eventNovelPopup(const Work::APIEventStoryGetParam& answer) {
  CCBPartsStoryChronologicalPopupContainer* content = CCBPartsStoryChronologicalPopupContainer::create();
  content->setDataInfoFromEventStory(answer, m_requestChronologicalId);
  openChronologyPopup("イベントストーリー", content);
}

void CCBSceneStoryChronologicalTop::dailyNovelVaidationPopup(const MChronologicalStory& entry) {
  char targetDate[300];
  // Appends midnight to the stored date, so "2020-04-01" is looked up as "2020-04-01T00:00:00".
  // snprintf cuts an overlong value at 299 characters instead of writing past the buffer.
  std::snprintf(targetDate, sizeof(targetDate), "%sT00:00:00", entry.value);
  MDailyNovel daily;
  if (!Data::SchoolDataWork().getMDailyNovel(&daily, targetDate)) return;
  // The ids wait here while the question is open, because the popup reports back only itself and
  // the button pressed.
  m_pendingDailyNovelId = daily.novelId;
  m_pendingDailyChronologicalId = entry.chronologicalId;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "いいえ", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setContainerString(kPlayText);
  popup->setTag(kPopupTagDaily);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

void CCBSceneStoryChronologicalTop::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                           PopupMasterTypes::PopupButtonType type) {
  // Only the positive button of the daily question starts a novel; closing the chronology popup
  // just resets the state. The start must come before the ids are set to 0 below.
  if (popup && popup->getTag() == kPopupTagDaily && type == PopupMasterTypes::kPositive) {
    dailyNovelStart(m_pendingDailyNovelId, m_pendingDailyChronologicalId);
  }
  m_requestPending = false;
  m_pendingDailyNovelId = 0;
  m_pendingDailyChronologicalId = 0;
}

void CCBSceneStoryChronologicalTop::dailyNovelStart(int novelId, int chronologicalId) {
  // Stored before the scene change, so that on return this entry is the one marked and scrolled
  // to.
  Work::StoryWork().setLastReadingChronologicalId(chronologicalId);
  Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId), kSceneId, kSceneId);
  SceneManager::getInstance()->changeScene(kSceneIdNovel, true);
}

void CCBSceneStoryChronologicalTop::pressedFilterButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_pickerNode || m_groups.empty()) return;
  CCArray* names = CCArray::create();
  int current = 0;
  for (size_t i = 0; i < m_groups.size(); ++i) {
    names->addObject(CCString::create(m_groups[i].name));
    // The names are added in the order of m_groups, so a picker index is also an index into
    // m_groups; pickerClose relies on this.
    if (m_groups[i].chronologicalGroupId == m_currentGroupId) current = static_cast<int>(i);
  }
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(names, 48, 20);
  // The choice comes back through pickerClose, which is called on this delegate.
  picker->delegate = this;
  picker->setContentIndexOffset(current);
  m_pickerNode->addChild(picker);
}

void CCBSceneStoryChronologicalTop::pickerClose(CCString* /*value*/, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_groups.size()) return;
  const int groupId = m_groups[static_cast<size_t>(index)].chronologicalGroupId;
  // Choosing the group already shown changes nothing, so the table is not reloaded and keeps its
  // scroll position.
  if (groupId == m_currentGroupId) return;
  selectGroup(groupId);
}

void CCBSceneStoryChronologicalTop::selectGroup(int groupId) {
  // Set before the reload, because the table's callbacks read their entries through
  // currentEntries, which looks up this id.
  m_currentGroupId = groupId;
  for (const MChronologicalStoryGroup& group : m_groups) {
    if (group.chronologicalGroupId == groupId && m_filterLabel) m_filterLabel->setString(group.name);
  }
  reloadTable();
}

void CCBSceneStoryChronologicalTop::pressInPastButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Work::StoryWork stories;
  // Read before selectGroup reloads the table, so that the rebuilt cells mark the right entry.
  m_lastReadId = stories.getLastReadingChronologicalId();
  bool matched = false;
  for (const MChronologicalStory& entry : stories.getChronologicalStoryListAll()) {
    if (entry.chronologicalId != m_lastReadId) continue;
    for (const MChronologicalStoryGroup& group : m_groups) {
      // The entry's group must be among the listed ones; otherwise matched stays false and the
      // present group and scroll position are kept.
      if (group.chronologicalGroupId != entry.chronologicalGroupId) continue;
      selectGroup(group.chronologicalGroupId);
      matched = true;
    }
    break;
  }
  if (!matched || !m_tableView) return;
  const std::vector<MChronologicalStory>& entries = currentEntries();
  // Worked out after selectGroup, since the entry count and the rows before the last read entry
  // must be those of its own group. The view height is passed as well, so the offset can be fitted
  // to the visible area.
  const StoryChronologicalRules::JumpOffset jump = StoryChronologicalRules::jumpOffset(
      entries.size(), StoryChronologicalRules::rowsBefore(entries, m_lastReadId), m_tableView->getViewSize().height);
  // When no scrolling is called for, the offset left by the reload stays. The jump is made without
  // animation.
  if (jump.scrolls) m_tableView->setContentOffset(CCPoint(0, jump.y), false);
}

void CCBSceneStoryChronologicalTop::openPopupFromId(int chronologicalId) {
  // An id of 0 or below stands for no entry, so no popup opens.
  if (chronologicalId <= 0) return;
  MChronologicalStory entry;
  if (!Data::StoryDataWork().getMChronologicalStory(chronologicalId, &entry)) return;
  // Daily stories, type 3, are left out: coming back from a daily novel marks its entry but does
  // not ask to play it again.
  if (entry.storyType == 1) mainStoryNovelPopup(entry);
  if (entry.storyType == 2) eventNovelApiSend(entry);
}

void CCBSceneStoryChronologicalTop::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdStoryTop, true);
}
