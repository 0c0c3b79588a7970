// @file The story select screen (scene 8500).
#include "Classes/ccb/scene/storySelect/CCBSceneStorySelect.h"

#include <cstdio>
#include <ctime>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/StoryWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/story/CCBPartsCellStorySelect.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonText.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/storySelect/StorySelectRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Runs the story select screen as one layer with five modes: main chapters, special chapters,
// quest stories, mission stories and daily stories. Entering restores the stored selection, and
// setMode then sizes the scroll view, shows the parts of that mode and has a cell method read the
// data and hand rows to placeRows. Each row's tag is its index in the vector it was built from,
// which is how a press finds its story again. A chosen story goes through a popup to moveNovel,
// which stores the selection so that the next onEnter can reopen the same list.
const char* const kSource = "Classes/ccb/scene/storySelect/CCBSceneStorySelect";
constexpr float kScreenWidth = 320;
constexpr float kNonListBelowTab = 30;
// In cocos2d-x a lower priority value is offered touches earlier, so the tabs and picker buttons
// come before nodes at priority 0.
constexpr int kTabTouchPriority = -1;

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The shift is relative to the position the layout gave the node.
void raise(CCNode* node) {
  if (node) node->setPositionY(node->getPositionY() + ScreenConst::kTallScreenShift);
}

// Zero stands for no year or month chosen and gives "-". Otherwise the format must take exactly
// one int: 2024 with "%d年" gives "2024年".
std::string yearMonthText(const char* format, int value) {
  if (value == 0) return "-";
  char text[32];
  std::snprintf(text, sizeof(text), format, value);
  return text;
}

// The local calendar date of a moment, "%d年%d月%d日".
std::string localDateText(int moment) {
  // localtime_r uses the device's time zone, so one moment can show as different dates on two
  // devices. It counts years from 1900 and months from 0, hence the additions below: tm_year 124
  // and tm_mon 0 print as 2024 and 1.
  const time_t seconds = static_cast<time_t>(moment);
  tm fields {};
  localtime_r(&seconds, &fields);
  char text[64];
  std::snprintf(text, sizeof(text), "%d年%d月%d日", fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
  return text;
}

}  // namespace

// The header and tabs may outlive this scene through other references, so they must stop pointing
// at it. The inner header is cleared only while it still names this object, which keeps a delegate
// set later by someone else.
CCBSceneStorySelect::~CCBSceneStorySelect() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_tab) m_tab->setDelegate(nullptr);
  if (m_mainTab) m_mainTab->setDelegate(nullptr);
}

CCBSceneStorySelect* CCBSceneStorySelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneStorySelect>(parent, reader);
}

bool CCBSceneStorySelect::init() { return CCLayer::init(); }

// The custom part classes named in the layout need their loaders in the library before the reader
// builds those nodes.
void CCBSceneStorySelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneStorySelect::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Only the layer itself is a valid target. Returning null tells the reader that no handler was
// found here.
SEL_CCControlHandler CCBSceneStorySelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedTypeButton:")) return cccontrol_selector(&CCBSceneStorySelect::pressedTypeButton);
  if (isMemberName(name, "pressedPicker:")) return cccontrol_selector(&CCBSceneStorySelect::pressedPicker);
  return nullptr;
}

// Binds the layout's nodes by name. The strings are lookup keys, including the spelling
// "ccbPatrs", so a change must be made in the layout as well. A node left unbound stays null,
// which is why the other methods test members before using them.
bool CCBSceneStorySelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeChapter")) return bindMember(m_nodeChapter, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbNodePicker")) return bindMember(m_nodePicker, node, kSource);
  if (isMemberName(name, "ccbNodeDailyHeader")) return bindMember(m_nodeDailyHeader, node, kSource);
  if (isMemberName(name, "ccbNodeNavi")) return bindMember(m_nodeNavi, node, kSource);
  if (isMemberName(name, "ccbNodeNonList")) return bindMember(m_nodeNonList, node, kSource);
  if (isMemberName(name, "ccbControlButtonPicker1")) return bindMember(m_buttonPicker1, node, kSource);
  if (isMemberName(name, "ccbControlButtonPicker2")) return bindMember(m_buttonPicker2, node, kSource);
  if (isMemberName(name, "ccbLabelChapter")) return bindMember(m_labelChapter, node, kSource);
  if (isMemberName(name, "ccbLabelChapterTitle")) return bindMember(m_labelChapterTitle, node, kSource);
  if (isMemberName(name, "ccbLabelDailyPicker1")) return bindMember(m_labelDailyPicker1, node, kSource);
  if (isMemberName(name, "ccbLabelDailyPicker2")) return bindMember(m_labelDailyPicker2, node, kSource);
  if (isMemberName(name, "ccbLabelNavi")) return bindMember(m_labelNavi, node, kSource);
  if (isMemberName(name, "ccbLabelNonList")) return bindMember(m_labelNonList, node, kSource);
  if (isMemberName(name, "ccbScrollView")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPatrsHeader")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPatrsFooter")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsTab")) return bindMember(m_tab, node, kSource);
  if (isMemberName(name, "ccbPartsMainTab")) return bindMember(m_mainTab, node, kSource);
  return false;
}

void CCBSceneStorySelect::onEnter() {
  CCLayer::onEnter();
  const bool tall = ScreenConst::isTallScreen();
  if (tall) {
    raise(m_innerHeader.get());
    raise(m_nodeChapter.get());
    raise(m_tab.get());
    raise(m_nodeDailyHeader.get());
    raise(m_mainTab.get());
  }
  if (m_innerHeader) m_innerHeader->setDelegate(this);
  if (m_mainTab) {
    m_mainTab->setButtonTitle("メインストーリー", "特級クエスト");
    m_mainTab->setDelegate(this);
  }
  if (m_scrollView) m_scrollView->setDirection(kCCScrollViewDirectionVertical);

  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Loads the selection first, because the mode, chapter type, sub tab and seek target below are
  // all taken from it.
  data->getStorySelectGameData(&m_selection);
  const int mode = field(kFieldMode);
  m_novelId = field(kFieldNovelId);
  // Only the stored copy loses its mode and novel id, and m_selection keeps both for this visit. A
  // later entry therefore reopens a list at a played story only if moveNovel has stored them
  // again.
  Data::StorySelectGameData consumed = m_selection;
  consumed.values[kFieldMode] = 0;
  consumed.values[kFieldNovelId] = 0;
  data->setStorySelectGameData(&consumed);
  // A stored type of zero or less means none was saved, so the member keeps its present value.
  if (field(kFieldChapterType) > 0) m_chapterType = field(kFieldChapterType);

  MMessage notice;
  if (m_labelNavi && Data::CommonDataWork::getMMessage("story_select_top_notice", &notice)) {
    m_labelNavi->setString(notice.message);
  }

  if (m_tab) {
    m_tab->setButtonTitle("ミッションストーリー", "クエストストーリー");
    // The sub tab field and the tab order run opposite ways: 0 is the second tab with quest
    // stories, 1 is the first tab with mission stories.
    m_tab->setCurrentTab(field(kFieldSubTab) == 0 ? CCBPartsTwoTabs::kTabSecond : CCBPartsTwoTabs::kTabFirst);
    m_tab->setDelegate(this);
    m_tab->setTouchPriority(kTabTouchPriority);
  }
  if (m_mainTab) m_mainTab->setTouchPriority(kTabTouchPriority);
  if (m_buttonPicker1) m_buttonPicker1->setTouchPriority(kTabTouchPriority);
  if (m_buttonPicker2) m_buttonPicker2->setTouchPriority(kTabTouchPriority);

  const int jump = data->getMoveStoryChapterNo();
  // Chapter 0 is a real jump target, so only a negative number means no jump. A jump overrides the
  // stored mode and opens the mission list of that chapter, and the return keeps the mode restore
  // below from replacing it.
  if (jump >= 0) {
    field(kFieldChapterIndex) = jump;
    field(kFieldSubTab) = 1;
    setMode(kModeMissionStory);
    if (m_tab) m_tab->setCurrentTab(CCBPartsTwoTabs::kTabFirst);
    return;
  }
  // The stored mode is a plain int, so it is range checked before the cast. A value outside the
  // enum's range falls back to the main chapters.
  setMode(mode >= kModeMainChapter && mode <= kModeDaily ? static_cast<eMODE>(mode) : kModeMainChapter);
}

void CCBSceneStorySelect::onExit() {
  // Reinitialises the jump number that onEnter reads, so that a jump is meant for one visit only.
  Data::GameDataManager::sharedManager()->initMoveStroyChapterNo();
  CCLayer::onExit();
}

void CCBSceneStorySelect::setScrollViewSize() {
  if (!m_scrollView) return;
  const bool tall = ScreenConst::isTallScreen();
  // The layout's y is remembered once, before this method first moves the view. Later mode changes
  // then start from the original position and not from an already changed one.
  if (!m_scrollBaseKnown) {
    m_scrollBaseY = m_scrollView->getPositionY();
    m_scrollBaseKnown = true;
  }
  const CCSize view = m_scrollView->getViewSize();
  // Only the height depends on the mode and the screen, and the width stays as laid out. placeRows
  // reads this size, so it has to be set before rows are placed.
  m_scrollView->setViewSize(CCSize(view.width, StorySelectRules::viewHeight(m_mode, tall)));
  m_scrollView->setPositionY(tall ? StorySelectRules::kTallScrollBottom : m_scrollBaseY);
  m_scrollView->updateRangePoint();
}

void CCBSceneStorySelect::showOnly(eMODE mode) {
  const StorySelectRules::ModeSetting& setting = StorySelectRules::modeSetting(mode);
  showNode(m_mainTab.get(), setting.mainTab);
  showNode(m_tab.get(), setting.subTab);
  showNode(m_nodeChapter.get(), setting.subTab);
  showNode(m_nodeDailyHeader.get(), setting.dailyHeader);
  // The empty-list message is hidden on each mode change. The cell methods run after this and show
  // it again if their list is empty.
  showNode(m_nodeNonList.get(), false);
}

// Switches the screen to a mode and rebuilds its list, even if the mode is already current. The
// order matters: m_mode comes first because sizing and showNonList read it, then the view size,
// then visibility, then the rows.
void CCBSceneStorySelect::setMode(eMODE mode) {
  m_mode = mode;
  setScrollViewSize();
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(StorySelectRules::modeSetting(mode).title);
    m_innerHeader->setHiddenBackButton(false);
  }
  showOnly(mode);
  switch (mode) {
    case kModeMainChapter:
      if (m_mainTab) m_mainTab->setCurrentTab(CCBPartsTwoTabs::kTabFirst);
      setMainChapterCell();
      break;
    case kModeSubChapter:
      if (m_mainTab) m_mainTab->setCurrentTab(CCBPartsTwoTabs::kTabSecond);
      setSubChapterCell();
      break;
    case kModeQuestStory:
    case kModeMissionStory: {
      Work::QuestChapterData chapter;
      // If the chapter index no longer fits the list, the labels keep their former text and the
      // cell method below ends up with an empty list and its message.
      if (currentChapter(&chapter)) {
        if (m_labelChapter) m_labelChapter->setString(chapter.chapterHead);
        if (m_labelChapterTitle) m_labelChapterTitle->setString(chapter.chapterName);
      }
      if (mode == kModeQuestStory) {
        setMainQuestCell();
      } else {
        setMainMissionCell();
        // The novel id has served as the seek target by now. Clearing it lets the next rebuild
        // open at the top until another row is pressed.
        m_novelId = 0;
      }
      break;
    }
    case kModeDaily:
      updateDailyNovelList();
      setDailyCell();
      m_novelId = 0;
      break;
  }
}

// Reads the chapter list again for the current type and looks up the stored index. With three
// chapters, index 2 succeeds while 3 or -1 returns false and leaves *out untouched, so callers
// must check the result.
bool CCBSceneStorySelect::currentChapter(Work::QuestChapterData* out) {
  m_chapters = Work::StoryWork().getProgressQuest(m_chapterType);
  const int index = field(kFieldChapterIndex);
  if (index < 0 || static_cast<size_t>(index) >= m_chapters.size()) return false;
  *out = m_chapters[static_cast<size_t>(index)];
  return true;
}

// The tag is the index into the data vector, not the position on screen, so presses still find the
// right entry if another row could not be created. Returns null on failure, and callers skip that
// row.
CCBPartsCellStorySelect* CCBSceneStorySelect::makeRow(int index) {
  CCBPartsCellStorySelect* row = CCBPartsCellStorySelect::createFromCCB();
  if (!row) return nullptr;
  row->setTag(index);
  row->setDelegate(this);
  return row;
}

// Stacks the rows from top to bottom in a new container and scrolls to the row at position seek,
// or to the top if seek is negative or out of range. Unlike a tag, seek counts rows actually
// created.
void CCBSceneStorySelect::placeRows(const std::vector<CCBPartsCellStorySelect*>& rows, float margin, int seek) {
  if (!m_scrollView) return;
  std::vector<float> heights;
  for (CCBPartsCellStorySelect* row : rows) heights.push_back(row->getContentSize().height);
  // The total height must be known before any row is placed, because y grows upwards and row tops
  // are measured from the container's upper end.
  const float height = StorySelectRules::containerHeight(heights, margin);
  const CCSize view = m_scrollView->getViewSize();
  CCNode* container = CCNode::create();
  container->setContentSize(CCSize(view.width, height));
  for (size_t i = 0; i < rows.size(); ++i) {
    CCBPartsCellStorySelect* row = rows[i];
    row->setAnchorPoint(CCPoint(0, 0));
    const float top = StorySelectRules::rowTop(heights, height, i);
    // With the anchor at the lower left, y is the row's top minus its height. A row 300 wide gets
    // x = (320 - 300) / 2 = 10, and one whose top is at 500 with height 80 gets y = 420.
    row->setPosition(CCPoint((kScreenWidth - row->getContentSize().width) / 2, top - heights[i]));
    container->addChild(row);
  }
  m_container.reset(container);
  m_scrollView->setContainer(container);
  m_scrollView->setContentSize(container->getContentSize());
  // A list that fits the view has touch switched off and stays at the top, so seek counts only for
  // longer lists. pressedCellButton depends on this switch too.
  const bool scrolls = height > view.height;
  m_scrollView->setTouchEnabled(scrolls);
  // Offsets are measured from the container's bottom, so showing the top of a list 500 high in a
  // view 300 high takes an offset of 300 - 500 = -200.
  float offset = StorySelectRules::topOffset(view.height, height);
  if (scrolls && seek >= 0 && static_cast<size_t>(seek) < rows.size()) {
    offset = StorySelectRules::offsetBringingToTop(StorySelectRules::rowTop(heights, height, static_cast<size_t>(seek)),
                                                   view.height, height);
  }
  m_scrollView->setContentOffset(CCPoint(0, offset), false);
}

// Searches the container built by the latest placeRows by tag, so index is a data index. Returns
// null before the first list or if no such row exists.
CCBPartsCellStorySelect* CCBSceneStorySelect::getRow(int index) const {
  if (!m_container) return nullptr;
  return dynamic_cast<CCBPartsCellStorySelect*>(m_container->getChildByTag(index));
}

void CCBSceneStorySelect::showNonList(const char* text) {
  // The message hangs below the tab strip belonging to the mode. A strip at y 400 puts it at 400 -
  // 30 = 370.
  CCNode* tab = (m_mode == kModeMainChapter || m_mode == kModeSubChapter) ? m_mainTab.get() : m_tab.get();
  if (m_nodeNonList) {
    m_nodeNonList->setVisible(true);
    if (tab) m_nodeNonList->setPositionY(tab->getPositionY() - kNonListBelowTab);
  }
  if (m_labelNonList) m_labelNonList->setString(text);
}

void CCBSceneStorySelect::setMainChapterCell() {
  // Seeks the chapter opened last, so that coming back from a story list shows it again.
  setChapterCell(kModeMainChapter, kChapterTypeMain, field(kFieldChapterIndex));
}

void CCBSceneStorySelect::setSubChapterCell() { setChapterCell(kModeSubChapter, kChapterTypeSpecial, -1); }

void CCBSceneStorySelect::setChapterCell(eMODE mode, int chapterType, int seek) {
  // The type is kept because currentChapter later reads the list by it, and a pressed row's index
  // is only meaningful within the list of the same type.
  m_chapterType = chapterType;
  m_chapters = Work::StoryWork().getProgressQuest(m_chapterType);
  std::vector<CCBPartsCellStorySelect*> rows;
  for (size_t i = 0; i < m_chapters.size(); ++i) {
    CCBPartsCellStorySelect* row = makeRow(static_cast<int>(i));
    if (!row) continue;
    row->setTypeChapter(m_chapters[i].chapterHead, m_chapters[i].chapterName);
    rows.push_back(row);
  }
  placeRows(rows, StorySelectRules::modeSetting(mode).margin, seek);
  if (m_chapters.empty()) showNonList(kNoChapterText);
}

void CCBSceneStorySelect::setMainQuestCell() {
  Work::QuestChapterData chapter;
  // Cleared before the lookup, so a failed chapter leaves an empty list and not the stories of the
  // previous one.
  m_questStories.clear();
  if (currentChapter(&chapter)) m_questStories = Work::StoryWork().getProgressQuestStory(chapter.chapterId);
  std::vector<CCBPartsCellStorySelect*> rows;
  for (size_t i = 0; i < m_questStories.size(); ++i) {
    CCBPartsCellStorySelect* row = makeRow(static_cast<int>(i));
    if (!row) continue;
    row->setTypeQuest(m_questStories[i].storyLabel);
    rows.push_back(row);
  }
  placeRows(rows, StorySelectRules::modeSetting(kModeQuestStory).margin, -1);
  if (m_questStories.empty()) showNonList(kNoChapterText);
}

void CCBSceneStorySelect::setMainMissionCell() {
  Work::QuestChapterData chapter;
  m_missionStories.clear();
  if (currentChapter(&chapter)) m_missionStories = Work::StoryWork().getProgressMissionStory(chapter.chapterId);
  std::vector<CCBPartsCellStorySelect*> rows;
  int seek = -1;
  for (size_t i = 0; i < m_missionStories.size(); ++i) {
    const Work::MissionStoryData& mission = m_missionStories[i];
    CCBPartsCellStorySelect* row = makeRow(static_cast<int>(i));
    if (!row) continue;
    row->setTypeMission(mission.missionName, mission.afterNovelOpen);
    // The first mission with the played story on either side wins. The test against 0 keeps
    // missing ids from matching when there is nothing to seek.
    if (seek < 0 && m_novelId != 0 && (mission.beforeNovelId == m_novelId || mission.afterNovelId == m_novelId)) {
      // Taken from the rows made so far and not from i. If the row for mission 0 failed and
      // mission 1 matches, seek is 0, its real place in the list.
      seek = static_cast<int>(rows.size());
    }
    rows.push_back(row);
  }
  placeRows(rows, StorySelectRules::modeSetting(kModeMissionStory).margin, seek);
  if (m_missionStories.empty()) showNonList(kNoMissionText);
}

// Fills the daily lists in order of dependence: years, then the months of the chosen year, then
// the stories of that month. A choice of 0 is replaced by the first value offered, while an
// existing choice is kept. setDailyCell must run afterwards to show the result.
void CCBSceneStorySelect::updateDailyNovelList() {
  Work::StoryWork stories;
  m_years = stories.getDailyStoryCountYearList();
  // With no published daily story the year and month stay 0 and no list is read.
  if (field(kFieldYear) == 0 && !m_years.empty()) field(kFieldYear) = m_years.front();
  m_months = field(kFieldYear) != 0 ? stories.getDailyStoryCountMonthList(field(kFieldYear)) : std::vector<int>();
  if (field(kFieldMonth) == 0 && !m_months.empty()) field(kFieldMonth) = m_months.front();
  m_dailyStories.clear();
  if (field(kFieldYear) != 0 && field(kFieldMonth) != 0) {
    m_dailyStories = stories.getDailyStoryList(field(kFieldYear), field(kFieldMonth));
  }
  setDailyPickerLabel();
}

void CCBSceneStorySelect::setDailyPickerLabel() {
  if (m_labelDailyPicker1) m_labelDailyPicker1->setString(yearMonthText("%d年", field(kFieldYear)).c_str());
  if (m_labelDailyPicker2) m_labelDailyPicker2->setString(yearMonthText("%d月", field(kFieldMonth)).c_str());
}

void CCBSceneStorySelect::setDailyCell() {
  std::vector<CCBPartsCellStorySelect*> rows;
  int seek = -1;
  for (size_t i = 0; i < m_dailyStories.size(); ++i) {
    const Work::DailyStoryData& story = m_dailyStories[i];
    CCBPartsCellStorySelect* row = makeRow(static_cast<int>(i));
    if (!row) continue;
    row->setTypeDaily(localDateText(story.targetTime).c_str(), story.title);
    // As with missions, the position among created rows is used and the first match is kept.
    if (seek < 0 && m_novelId != 0 && story.novelId == m_novelId) seek = static_cast<int>(rows.size());
    rows.push_back(row);
  }
  placeRows(rows, StorySelectRules::modeSetting(kModeDaily).margin, seek);
}

void CCBSceneStorySelect::pressedPicker(CCObject* sender, CCControlEvent /*event*/) {
  CCNode* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == kPickerYear) setDailyPicker(kPickerYear);
  if (node->getTag() == kPickerMonth) setDailyPicker(kPickerMonth);
}

void CCBSceneStorySelect::setDailyPicker(ePICKER_TYPE type) {
  // The picker hands back an index, so it has to list exactly the vector that pickerClose will
  // look into, in the same order.
  const std::vector<int>& values = type == kPickerYear ? m_years : m_months;
  // Nothing to choose from without a published daily story.
  if (values.empty() || !m_nodePicker) return;
  // Remembered because pickerClose is not told whether a year or a month was picked.
  m_pickerType = type;
  const int current = field(type == kPickerYear ? kFieldYear : kFieldMonth);
  CCArray* texts = CCArray::create();
  int focus = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    texts->addObject(CCString::createWithFormat(type == kPickerYear ? "%d年" : "%d月", values[i]));
    // Opens the picker on the current value: months {12, 11, 9} with 11 chosen give focus 1. A
    // value not in the list leaves focus at 0.
    if (values[i] == current) focus = static_cast<int>(i);
  }
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(texts, 48, 20);
  picker->setContentIndexOffset(focus);
  picker->delegate = this;
  m_nodePicker->addChild(picker);
}

void CCBSceneStorySelect::pickerClose(CCString* /*value*/, int index) {
  const std::vector<int>& values = m_pickerType == kPickerYear ? m_years : m_months;
  // An index outside the list, as from an empty picker, changes nothing.
  if (index < 0 || static_cast<size_t>(index) >= values.size()) return;
  const int chosen = values[static_cast<size_t>(index)];
  if (m_pickerType == kPickerYear) {
    // Picking the value already shown returns early and spares the reread and the rebuilt rows.
    if (chosen == field(kFieldYear)) return;
    field(kFieldYear) = chosen;
    Work::StoryWork stories;
    // The old month is kept if the new year has stories in it. Otherwise the first month listed
    // for that year is taken: going from December 2023 to a year without December stories selects
    // that year's first entry.
    if (stories.getDailyStoryList(chosen, field(kFieldMonth)).empty()) {
      const std::vector<int> months = stories.getDailyStoryCountMonthList(chosen);
      if (!months.empty()) field(kFieldMonth) = months.front();
    }
  } else {
    if (chosen == field(kFieldMonth)) return;
    field(kFieldMonth) = chosen;
  }
  updateDailyNovelList();
  setDailyCell();
}

// Handles a press on a row according to the mode: a chapter row opens its story list, while a
// story row records its novel id and asks before playing. The tag is checked against the current
// vector before it is used as an index.
void CCBSceneStorySelect::pressedCellButton(CCBPartsCellStorySelect* cell) {
  if (!cell) return;
  if (m_scrollView) {
    // A touch that moved the list is a scroll and must not count as a press. The check on where
    // the touch began applies only while the list takes touches, since placeRows disables them for
    // short lists.
    if (m_scrollView->isMoved()) return;
    if (m_scrollView->isTouchEnabled() && !m_scrollView->isBeganInside()) return;
  }
  const int tag = cell->getTag();
  if (tag < 0) return;
  const size_t index = static_cast<size_t>(tag);
  switch (m_mode) {
    case kModeMainChapter:
    case kModeSubChapter:
      field(kFieldChapterIndex) = tag;
      // The sub tab chosen last decides which of the two story lists a chapter opens.
      setMode(field(kFieldSubTab) == 1 ? kModeMissionStory : kModeQuestStory);
      return;
    case kModeQuestStory:
      if (index >= m_questStories.size()) return;
      field(kFieldStoryIndex) = tag;
      m_novelId = m_questStories[index].novelId;
      break;
    case kModeMissionStory:
      if (index >= m_missionStories.size()) return;
      field(kFieldStoryIndex) = tag;
      // A mission row offers two stories, before and after the mission. The cell tells which one
      // was pressed.
      m_novelId = cell->isAfter() ? m_missionStories[index].afterNovelId : m_missionStories[index].beforeNovelId;
      break;
    case kModeDaily:
      if (index >= m_dailyStories.size()) return;
      m_novelId = m_dailyStories[index].novelId;
      break;
  }
  openPlayPopup();
}

void CCBSceneStorySelect::openPlayPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "いいえ", kPlayText, PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // If the text part cannot be loaded, the popup is still shown without this container.
  if (CCBPartsContainerCommonText* text = dynamic_cast<CCBPartsContainerCommonText*>(
          Util::loadCustomParts("CCBPartsContainerCommonText", CCBPartsContainerCommonTextBuilderLoader::loader()))) {
    text->setData(kPlayText);
    popup->setContainer(text);
  }
  // The tag is what pressedPopupPositiveButton compares, so without it the confirmation would
  // start nothing.
  popup->setTag(kPopupTagPlay);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

void CCBSceneStorySelect::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupTagPlay) moveNovel();
}

// Stores the place on this screen before leaving it. onEnter reads mode, chapter type and novel id
// back and uses them to reopen the list and scroll to the story.
void CCBSceneStorySelect::moveNovel() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  field(kFieldMode) = m_mode;
  field(kFieldChapterType) = m_chapterType;
  field(kFieldNovelId) = m_novelId;
  data->setStorySelectGameData(&m_selection);
  data->setNovelGameDataWithNovelId(static_cast<unsigned>(m_novelId), kSceneId, kSceneId);
  // Only stories inside a chapter get auto play data. It locates the story by chapter type,
  // chapter index and story index, with the sub tab telling quest (0) from mission (1).
  if (m_mode == kModeQuestStory || m_mode == kModeMissionStory) {
    Data::NovelAutoPlayGameData autoPlay;
    autoPlay.value = field(kFieldSubTab);
    autoPlay.novelId = m_novelId;
    autoPlay.values = { m_chapterType, field(kFieldChapterIndex), field(kFieldStoryIndex) };
    autoPlay.counts = { 0, 1 };
    autoPlay.list.clear();
    data->setNovelAutoPlayGameData(autoPlay);
  }
  SceneManager::getInstance()->changeScene(kSceneIdNovel, true);
}

// Both tab strips report here without saying which one was pressed, so the mode decides: in the
// chapter modes it is the main strip, otherwise the sub strip. For the sub strip the field is
// updated too, because opening a chapter later relies on it.
void CCBSceneStorySelect::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  if (m_mode == kModeMainChapter || m_mode == kModeSubChapter) {
    if (tab == CCBPartsTwoTabs::kTabFirst) setMode(kModeMainChapter);
    if (tab == CCBPartsTwoTabs::kTabSecond) setMode(kModeSubChapter);
    return;
  }
  if (tab == CCBPartsTwoTabs::kTabFirst) {
    field(kFieldSubTab) = 1;
    if (m_tab) m_tab->setCurrentTab(CCBPartsTwoTabs::kTabFirst);
    setMode(kModeMissionStory);
  } else if (tab == CCBPartsTwoTabs::kTabSecond) {
    field(kFieldSubTab) = 0;
    if (m_tab) m_tab->setCurrentTab(CCBPartsTwoTabs::kTabSecond);
    setMode(kModeQuestStory);
  }
}

void CCBSceneStorySelect::pressedTypeButton(CCObject* sender, CCControlEvent event) {
  // A control can report several phases of one touch. Acting only on a release inside the button
  // gives one switch per press.
  if (event != CCControlEventTouchUpInside) return;
  CCNode* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  const int tag = node->getTag();
  switch (tag) {
    case 0: setMode(kModeMainChapter); break;
    case 1: SceneManager::getInstance()->changeScene(kSceneIdAllEventStoryTop, true); break;
    case 2: setMode(kModeDaily); break;
    case 3: SceneManager::getInstance()->changeScene(kSceneIdAlbum, true); break;
    default: return;
  }
  field(kFieldMode) = tag;
}

void CCBSceneStorySelect::backButtonClicked(CCObject* /*sender*/) {
  // A story list goes back to the main chapters within this scene. From the other modes the button
  // leaves for the story top scene.
  if (m_mode == kModeQuestStory || m_mode == kModeMissionStory) {
    setMode(kModeMainChapter);
    return;
  }
  SceneManager::getInstance()->changeScene(kSceneIdStoryTop, true);
}
