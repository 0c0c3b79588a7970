// @file The unopened gifts of the gift box under three tabs.
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopup.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GiftWork.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopupDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerBuilderLoader;

namespace {

// Adds three tabs and a sort order for the students tab to the gift list. A tab tap or a picked
// order requests a first page from offset 0, and the base class takes the answer and calls
// applyAnswer here. m_currentTab is the tab asked for and m_shownTab the one whose rows are on
// screen; while they differ, a reload does not keep the scroll position. The picked order is kept
// in the user defaults.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopup";
const char* const kNoStudents = "受け取り可能な生徒がいません。";
const char* const kNoItems = "受け取り可能なアイテムがありません。";
constexpr float kPickerRowWidth = 48;
constexpr float kPickerRowHeight = 20;

// Position is the sort order minus 1, and the picker reports the same positions. Entries must keep
// their places, or orders already stored would change meaning, and their number must match
// kSortOrderCount, which bounds the lookup.
const char* const kSortOrders[] = {
  "新しく出会った順", "古く出会った順", "レアリティ高い順", "レアリティ低い順", "SSRのみ", "SRのみ", "Rのみ", "Nのみ",
};

}  // namespace

CCBPartsContainerGiftTabPopup* CCBPartsContainerGiftTabPopup::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerGiftTabPopup>(parent, reader);
}

CCBPartsContainerGiftTabPopup* CCBPartsContainerGiftTabPopup::createFromCCB() {
  return dynamic_cast<CCBPartsContainerGiftTabPopup*>(
      Util::loadCustomParts(kLayout, CCBPartsContainerGiftTabPopupBuilderLoader::loader()));
}

CCBPartsContainerGiftTabPopup::~CCBPartsContainerGiftTabPopup() {
  // The tabs may be retained elsewhere and must not call a destroyed delegate.
  if (m_threeTabs) m_threeTabs->setDelegate(nullptr);
}

const char* CCBPartsContainerGiftTabPopup::sortOrderText(int order) {
  // Order 1 gives the first text and 8 the last; 0 and 9 give "".
  if (order < 1 || order > kSortOrderCount) return "";
  return kSortOrders[order - 1];
}

int CCBPartsContainerGiftTabPopup::storedSortOrder() {
  const int stored = CCUserDefault::sharedUserDefault()->getIntegerForKey(kSortKey, 0);
  // A value out of range, such as 9, also falls back to 1, so the result is valid for
  // sortOrderText.
  return stored >= 1 && stored <= kSortOrderCount ? stored : 1;
}

SEL_CCControlHandler CCBPartsContainerGiftTabPopup::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (Zorvik::CCB::Parts::isMemberName(name, "pressedSort:")) {
    return cccontrol_selector(&CCBPartsContainerGiftTabPopup::pressedSort);
  }
  return nullptr;
}

bool CCBPartsContainerGiftTabPopup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  using Zorvik::CCB::Parts::bindMember;
  using Zorvik::CCB::Parts::isMemberName;
  if (isMemberName(name, "ccbPartsThreeTabs_")) return bindMember(m_threeTabs, node, kSource);
  if (isMemberName(name, "ccbSortButton_")) return bindMember(m_sortButton, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_scrollPickerNode, node, kSource);
  // The scroll node and the no-row label are bound by the base class, so names not matched here
  // must be passed on.
  return CCBPartsContainerGiftPopup::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsContainerGiftTabPopup::onEnter() {
  const int foreground = Util::getPopupForegroundToucnPriority();
  if (m_threeTabs) {
    m_threeTabs->setPriority(foreground);
    m_threeTabs->setButtonTitle("全て", "生徒", "その他");
    m_threeTabs->setCurrentTab(m_currentTab);
    // Attached last, so on the first entry nothing done to the tabs above can reach tabClicked.
    m_threeTabs->setDelegate(this);
  }
  m_shownTab = m_currentTab;
  if (m_sortButton) {
    m_sortButton->setTouchPriority(foreground);
    // Hidden on every entry; applyAnswer shows it once a students page has arrived.
    m_sortButton->setVisible(false);
  }
  CCBPartsContainerGiftPopup::onEnter();
  // A stored order names the button; without one the layout's title stays.
  const int stored = CCUserDefault::sharedUserDefault()->getIntegerForKey(kSortKey, 0);
  m_sortOrder = storedSortOrder();
  // The checks differ on purpose of range: a stored 12 is not 0, so the title is set, but to the
  // text of order 1.
  if (stored != 0) setSortTitle(sortOrderText(m_sortOrder));
}

void CCBPartsContainerGiftTabPopup::setSortTitle(const char* title) {
  if (!m_sortButton) return;
  // Each state has its own title, so setting just the normal one would leave the old text on a
  // pressed or disabled button.
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled,
                                CCControlStateSelected }) {
    m_sortButton->setTitleForState(title, state);
  }
}

void CCBPartsContainerGiftTabPopup::tabClicked(CCBPartsThreeTabs::ETabType tab) {
  if (m_pickerOpen) return;
  // Set before requestPage, which chooses the request by it. m_shownTab keeps the old tab until
  // the answer is applied.
  m_currentTab = tab;
  // A first page replaces the list, also after a "more" request that got no answer.
  m_giftWork->setApiResultContinueFlg(false);
  requestPage(0);
  SceneManager::getInstance()->showLoadingIndicator(true, false);
}

void CCBPartsContainerGiftTabPopup::requestPage(unsigned offset) {
  // The sort order goes only with the students request; a tab value other than students or other
  // fetches all gifts.
  if (m_currentTab == kTabStudents) {
    m_giftWork->ApiRequestUnreceivedCard(offset, m_sortOrder, this);
  } else if (m_currentTab == kTabOther) {
    m_giftWork->ApiRequestUnreceivedOther(offset, this);
  } else {
    m_giftWork->ApiRequestUnreceivedAll(offset, this);
  }
}

const char* CCBPartsContainerGiftTabPopup::noRowText() const {
  return m_currentTab == kTabStudents ? kNoStudents : kNoItems;
}

void CCBPartsContainerGiftTabPopup::applyAnswer() {
  using Generator = Network::ApiRequestGenerator;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  if (m_currentTab == kTabStudents) {
    manager->setGiftListGameData({ Generator::kGiftTabCard, m_sortOrder });
    sizeTable(kStudentsTableHeight);
  } else {
    manager->setGiftListGameData({ m_currentTab == kTabOther ? Generator::kGiftTabExceptCard : Generator::kGiftTabAll, 0 });
    sizeTable(kOtherTableHeight);
  }
  if (m_sortButton) m_sortButton->setVisible(m_currentTab == kTabStudents);
  // Must run before m_shownTab is updated: keepsPosition compares the two tabs, and equal values
  // would open a new tab at the old tab's scroll position.
  reloadTable();
  if (m_threeTabs) m_threeTabs->setCurrentTab(m_currentTab);
  m_shownTab = m_currentTab;
  // The owner is told only if it implements the delegate; another kind of popup is skipped.
  if (auto* presents = dynamic_cast<CCBPartsContainerGiftTabPopupDelegate*>(getOwnerPopup())) {
    presents->changeContainerTab(m_currentTab, m_giftWork->isPossibleReceiveAny());
  }
}

void CCBPartsContainerGiftTabPopup::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_scrollPickerNode) return;
  CCArray* texts = CCArray::create();
  for (const char* text : kSortOrders) texts->addObject(CCString::create(text));
  auto* picker = dynamic_cast<CCBPartsScrollPicker*>(
      Util::loadCustomParts("CCBPartsScrollPicker", "CCBPartsScrollPickerPopup",
                            CCBPartsScrollPickerBuilderLoader::loader()));
  if (!picker) return;
  picker->createList(texts, kPickerRowWidth, kPickerRowHeight);
  picker->delegate = this;
  // The picker counts from 0, so order 3 preselects index 2.
  picker->setContentIndexOffset(m_sortOrder - 1);
  m_scrollPickerNode->addChild(picker);
  // Set only once the picker is on screen. Setting it before the load check would leave the tabs
  // blocked after a failed load, with no picker to close.
  m_pickerOpen = true;
}

void CCBPartsContainerGiftTabPopup::pickerClose(CCString* value, int index) {
  if (value) setSortTitle(value->getCString());
  // The reverse of the step in pressedSort: index 2 is stored as order 3.
  m_sortOrder = index + 1;
  // Saved before the answer arrives, so the choice is kept even if the request fails.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(kSortKey, m_sortOrder);
  // A new order makes the rows already loaded useless, so the answer must replace the list from
  // offset 0.
  m_giftWork->setApiResultContinueFlg(false);
  m_giftWork->ApiRequestUnreceivedCard(0, m_sortOrder, this);
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  m_pickerOpen = false;
}

// Title, order and list stay unchanged; clearing the flag lets tab taps through again.
void CCBPartsContainerGiftTabPopup::pickerPressedCancel(CCObject* /*picker*/) { m_pickerOpen = false; }
