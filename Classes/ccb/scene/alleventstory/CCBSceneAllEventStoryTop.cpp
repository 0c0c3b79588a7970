// @file The event-story archive's top (scene 17000).
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStoryTop.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ScopedEventStorySort.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTop.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Builds the archive's list in stages and remembers the player's choices. onEnter loads the events
// and characters, restores the saved sort, filter and page, then runs the filter, the sort and
// updateView in that order. The filter rebuilds the working list from the full one, the sort
// orders it in place, and updateView hands the list and the page to the list part. A picker or the
// pager later changes one of the three choices, saves them together and refreshes the view.
const char* const kSource = "Classes/ccb/scene/alleventstory/CCBSceneAllEventStoryTop";
constexpr float kTallGrowth = 64;

}  // namespace

// The header and the list part may outlive the scene through other references, so neither may keep
// pointing at it. The header is let go only if this scene is still its delegate, which leaves a
// later registration alone.
CCBSceneAllEventStoryTop::~CCBSceneAllEventStoryTop() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_top) m_top->setDelegate(nullptr);
}

CCBSceneAllEventStoryTop* CCBSceneAllEventStoryTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneAllEventStoryTop>(parent, reader);
}

bool CCBSceneAllEventStoryTop::init() { return CCLayer::init(); }

// The reader finds the loader of a custom class by its name in this library, so the names must be
// registered before the reader reaches those nodes. Without a reader or a library nothing is
// registered.
void CCBSceneAllEventStoryTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The trailing colon is part of the selector's name in the layout. A name not listed here gives
// null and leaves that control without a handler.
SEL_CCControlHandler CCBSceneAllEventStoryTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedEventSort:")) return cccontrol_selector(&CCBSceneAllEventStoryTop::pressedEventSort);
  if (isMemberName(name, "pressedCharaSort:")) return cccontrol_selector(&CCBSceneAllEventStoryTop::pressedCharaSort);
  return nullptr;
}

// Only names addressed to this layer are taken. False for an unknown name tells the reader that
// nothing was bound.
bool CCBSceneAllEventStoryTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbButtonEventSort_")) return bindMember(m_sortButton, node, kSource);
  if (isMemberName(name, "ccbButtonCharaSort_")) return bindMember(m_charaButton, node, kSource);
  if (isMemberName(name, "ccbLabelEventSort_")) return bindMember(m_sortLabel, node, kSource);
  if (isMemberName(name, "ccbLabelCharaSort_")) return bindMember(m_charaLabel, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return false;
}

void CCBSceneAllEventStoryTop::onEnter() {
  CCLayer::onEnter();
  Data::EventDataWork events;
  m_all = events.getDisplayedMEventStoryList();
  m_characters = events.getMEventCharacterListAll();
  // Built once and then kept, so a filter index goes on meaning the same entry when the layer is
  // entered again.
  if (m_filters.empty()) m_filters = AllEventStoryRules::buildFilterEntries(m_characters);
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle("イベントストーリー");
    m_innerHeader->setDelegate(this);
  }
  if (m_scrollView) {
    if (ScreenConst::isTallScreen()) {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
      m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
    }
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    // The list part is made on the first entry only. Its content size is read after loading,
    // because the scroll range has to match the loaded layout.
    if (!m_top) {
      m_top.reset(CCBPartsAllEventStoryTop::createFromCCB());
      if (m_top) {
        m_top->setDelegate(this);
        m_scrollView->setContainer(m_top.get());
        m_scrollView->setContentSize(m_top->getContentSize());
      }
    }
  }
  for (CCControlButton* button : { m_sortButton.get(), m_charaButton.get() }) {
    if (button) button->setTouchPriority(-1);
  }
  Data::EventStoryTopData record;
  Data::GameDataManager::sharedManager()->getEventStoryTopData(&record);
  // The saved values are positional: 0 is the sort, 1 the filter index, 2 the page. writeTopRecord
  // fills them in the same order, and the two must change together.
  m_sortType = record.values[0];
  m_charaFilterIndex = record.values[1];
  m_page = record.values[2];
  // The filter goes first because it replaces m_list with a fresh selection; a sort done before it
  // would be lost. updateView comes last, as the page count depends on the filtered list.
  setCharaChangeFilter(m_charaFilterIndex);
  setSortType(m_sortType);
  updateView();
}

// Saves all three choices at once from the members, so the members must be up to date before the
// call.
void CCBSceneAllEventStoryTop::writeTopRecord() {
  Data::EventStoryTopData record;
  record.values = { m_sortType, m_charaFilterIndex, m_page };
  Data::GameDataManager::sharedManager()->setEventStoryTopData(&record);
}

// An index outside the entries falls back to 0: with four entries, both -1 and 4 select entry 0. A
// saved index can therefore outlive a change in the number of entries. Entry 0 itself must exist,
// as its name is read for the label.
void CCBSceneAllEventStoryTop::setCharaChangeFilter(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_filters.size()) index = 0;
  m_charaFilterIndex = index;
  if (m_charaLabel) {
    m_charaLabel->setString(AllEventStoryRules::filterButtonName(m_filters[static_cast<size_t>(index)].name).c_str());
  }
  // The tag carries the current choice to pressedCharaSort, which opens the picker on that row.
  if (m_charaButton) m_charaButton->setTag(index);
  // Selects from m_all and not from the current m_list, so going from one character to another can
  // bring events back. The result is not sorted yet; callers follow with setSortType.
  m_list = AllEventStoryRules::filterByCharacter(m_all, m_characters, m_filters, index);
}

// Sorts m_list in place, then records the choice only for the two known types. The check has to
// stand before kSortNames is indexed, since that array has just two names.
void CCBSceneAllEventStoryTop::setSortType(int type) {
  Work::ScopedEventStorySort::doSort(m_list, type);
  if (type != Work::ScopedEventStorySort::kSortNewest && type != Work::ScopedEventStorySort::kSortOldest) return;
  m_sortType = type;
  if (m_sortLabel) m_sortLabel->setString(kSortNames[type]);
  if (m_sortButton) m_sortButton->setTag(type);
}

// A filter can leave fewer pages than the page in use: on page 3 with only 2 pages left, the page
// goes through clampPage and the correction is saved. An empty list with a page count of 0 takes
// the same path, since even page 1 is then above the count.
void CCBSceneAllEventStoryTop::updateView() {
  const int pages = AllEventStoryRules::pageCount(m_list.size());
  if (m_page > pages || m_page < 1) {
    m_page = AllEventStoryRules::clampPage(m_page, pages);
    writeTopRecord();
  }
  if (!m_top) return;
  m_top->setPagerParam(m_page, pages);
  m_top->setData(m_list, m_page);
}

// The page is taken as given; updateView corrects one that is out of range and saves it again.
void CCBSceneAllEventStoryTop::pressedPager(int page) {
  m_page = page;
  writeTopRecord();
  updateView();
}

// The rows are added in the order of kSortNames, so the row that pickerClose receives is itself
// the sort type. The array and its strings are autoreleased, and the picker lives on as a child of
// m_pickerNode.
void CCBSceneAllEventStoryTop::pressedEventSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_pickerNode) return;
  CCArray* names = CCArray::create();
  for (const char* name : kSortNames) names->addObject(CCString::create(name));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(names, 48, 20);
  picker->setContentIndexOffset(m_sortButton ? m_sortButton->getTag() : m_sortType);
  picker->delegate = this;
  // Both pickers close through the same callback, and this is how pickerClose tells which choice
  // the row belongs to.
  m_picker = kPickerSort;
  m_pickerNode->addChild(picker);
}

// The rows follow m_filters one to one, so the chosen row can go straight to setCharaChangeFilter
// as an index.
void CCBSceneAllEventStoryTop::pressedCharaSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_pickerNode) return;
  CCArray* names = CCArray::create();
  for (const AllEventStoryRules::CharaFilterEntry& entry : m_filters) names->addObject(CCString::create(entry.name));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(names, 48, 20);
  picker->setContentIndexOffset(m_charaButton ? m_charaButton->getTag() : m_charaFilterIndex);
  picker->delegate = this;
  m_picker = kPickerChara;
  m_pickerNode->addChild(picker);
}

// A new character rebuilds the list, so the sort in use has to be applied again; a new sort only
// reorders the list at hand. The page is kept in both cases unless updateView finds it out of
// range.
void CCBSceneAllEventStoryTop::pickerClose(CCString* /*value*/, int index) {
  if (m_picker == kPickerChara) {
    setCharaChangeFilter(index);
    setSortType(m_sortType);
  } else if (m_picker == kPickerSort) {
    setSortType(index);
  }
  // Cleared after use, so a further close with no picker opened in between changes neither choice.
  m_picker = kPickerNone;
  writeTopRecord();
  updateView();
}

void CCBSceneAllEventStoryTop::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdStoryTop, true);
}
