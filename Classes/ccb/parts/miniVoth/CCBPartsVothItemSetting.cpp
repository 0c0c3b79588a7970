// @file The item setting of one deck character.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCell.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemGimmickCharacterContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "Classes/ccb/parts/miniVoth/VothItemSettingRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;
using Rules = VothItemSettingRules;

namespace {

// Edits the items of one character's deck on working copies, m_main and m_sub, while m_storedMain
// and m_storedSub hold what the deck contains. Setting the character loads both pairs; slot taps,
// the choice list and the recommendation picker then change the working pair and redraw the cells
// and the status. The difference between the pairs decides whether cancel and save can be pressed.
// A save goes out through m_work, and its callback reloads the stored pair. m_currentItem carries
// the tapped slot's item id from the tap to the change that follows.
const char* const kTimelines[] = { "Default Timeline", "In", "Out" };

// Compares the text, not the pointers; a null name matches nothing.
bool isNamed(const char* name, const char* expected) { return name && std::string(name) == expected; }

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void shiftUp(CCNode* node, float amount) {
  if (node) node->setPositionY(node->getPositionY() + amount);
}

}  // namespace

// The work reports back through a raw pointer to this part, which the destructor takes away again.
CCBPartsVothItemSetting::CCBPartsVothItemSetting() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

// Nodes are reference counted, so the tabs, buttons, cells and list can outlive this part if
// something else retains them. Clearing their delegates keeps a late event from reaching a
// destroyed object.
CCBPartsVothItemSetting::~CCBPartsVothItemSetting() {
  m_work->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  if (m_twoButtons) m_twoButtons->setDelegate(nullptr);
  if (m_mainCell) m_mainCell->setDelegate(nullptr);
  if (m_subNode) m_subNode->setDelegate(nullptr);
  // The lookup by tag still works here because the CCNode base, which holds the children, is
  // destroyed after this body.
  if (CCBPartsVothItemList* list = getItemList()) list->setDelegate(nullptr);
  // Another object may have taken over the manager's delegate since, so it is cleared only while
  // it still points here.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

CCBPartsVothItemSetting* CCBPartsVothItemSetting::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothItemSetting>(parent, reader);
}

CCBPartsVothItemSetting* CCBPartsVothItemSetting::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemSetting*>(
      Util::loadCustomParts(kLayout, CCBPartsVothItemSettingBuilderLoader::loader()));
}

void CCBPartsVothItemSetting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout nests these three custom parts, and the reader can build them only with their
  // loaders in the library.
  library->registerCCNodeLoader("CCBPartsVothCharaStatus", CCBPartsVothCharaStatusBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
}

bool CCBPartsVothItemSetting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_nodeUp, node, kLayout);
  if (isMemberName(name, "ccbPartsVothCharaStatus_")) return bindMember(m_status, node, kLayout);
  if (isMemberName(name, "ccbPartsTab_")) return bindMember(m_tabs, node, kLayout);
  if (isMemberName(name, "ccbNodeTabContainer_")) return bindMember(m_tabContainer, node, kLayout);
  if (isMemberName(name, "ccbPartsTwoButtons_")) return bindMember(m_twoButtons, node, kLayout);
  if (isMemberName(name, "ccbNodeInnerHeader_")) return bindMember(m_innerHeader, node, kLayout);
  return false;
}

// The first entry lays the panel out; both buttons wait for a change.
void CCBPartsVothItemSetting::onEnter() {
  CCNode::onEnter();
  // A node enters again each time it returns to a running scene. Without this flag the tall-screen
  // shift would add up: a node at y 100 would go to 132, then to 164.
  if (m_entered) return;
  m_entered = true;
  if (ScreenConst::isTallScreen()) {
    shiftUp(m_nodeUp.get(), kTallScreenShift);
    shiftUp(m_tabContainer.get(), kTallScreenShift);
  }
  if (m_tabs) {
    m_tabs->setButtonTitle("メイン", "サブ");
    m_tabs->setCurrentTab(m_currentTab);
    m_tabs->setDelegate(this);
  }
  if (m_twoButtons) {
    m_twoButtons->setButtonTitle("キャンセル", "保存する");
    m_twoButtons->setTouchPriority(Util::getTouchPriorityScene());
    m_twoButtons->setDelegate(this);
  }
  setButtonsEnabled(false);
  showTab();
}

void CCBPartsVothItemSetting::playAnimation(int timeline) {
  // Values outside 0 to 2 are dropped before they can index kTimelines.
  if (!m_animationManager || timeline < kTimelineDefault || timeline > kTimelineOut) return;
  // Set again before each run so that the end of "Out" reaches completedAnimationSequenceNamed,
  // which removes the part.
  m_animationManager->setDelegate(this);
  m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

void CCBPartsVothItemSetting::completedAnimationSequenceNamed(const char* name) {
  // Removal can release the last reference to this part, so no member may be touched after it.
  if (isNamed(name, kTimelines[kTimelineOut])) removeFromParent();
}

// ---- lists

void CCBPartsVothItemSetting::setVothCharaId(int minivothCharacterId) {
  m_minivothCharacterId = minivothCharacterId;
  // The lists must be loaded before the status, which is calculated from them.
  initItemList();
  refreshStatus();
}

void CCBPartsVothItemSetting::initItemList() {
  IUserMinivothDeck deck {};
  // Without a deck row nothing is loaded: the deck number and the lists keep their earlier values,
  // which are 0 and empty on a new part.
  if (!Data::MiniVothDataWork().getIUserMinivothDeckItem(Work::MyUserWork::getUserId(), m_minivothCharacterId, &deck)) {
    engine::assertFailed(
        engine::formatLine("IUserMinivothDeckが無い minivoth_character_id:%d", m_minivothCharacterId));
    return;
  }
  m_deckNo = deck.deckNo;
  restoreStoredLists();
  refreshLists();
}

// Touches only the stored pair. The save callback relies on this to refresh the deck's side of the
// comparison without losing the edited lists.
void CCBPartsVothItemSetting::loadStoredLists() {
  Data::MiniVothDataWork data;
  const int userId = Work::MyUserWork::getUserId();
  m_storedMain = data.getIUserMinivothItemListInUserDeck(userId, m_deckNo, Rules::kMainFrame);
  m_storedSub = data.getIUserMinivothItemListInUserDeck(userId, m_deckNo, Rules::kSubFrame);
}

// The edited lists go back to the deck as stored.
void CCBPartsVothItemSetting::restoreStoredLists() {
  loadStoredLists();
  m_main = m_storedMain;
  m_sub = m_storedSub;
}

bool CCBPartsVothItemSetting::isChanged() const { return Rules::isChanged(m_main, m_storedMain, m_sub, m_storedSub); }

std::vector<Data::TVothItemInfo> CCBPartsVothItemSetting::availableList() const {
  std::vector<Data::TVothItemInfo> list = MiniVothUtil::getTVothItemInfoList();
  // The edited lists are passed, not the stored ones, so the states shown in the choice list
  // follow changes that are not saved yet.
  Rules::applyDeckStatus(list, m_main, m_sub, Data::MiniVothDataWork().getIUserMinivothDeckItemListAll(), m_deckNo);
  return list;
}

// ---- tabs and slots

void CCBPartsVothItemSetting::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  // Set before showTab, which reads it. The same field later decides whether a pick or a removal
  // changes the main or the sub list.
  m_currentTab = tab;
  if (m_tabs) m_tabs->setCurrentTab(tab);
  showTab();
}

// Each tab's content is made when it is first shown and kept.
void CCBPartsVothItemSetting::showTab() {
  // Without a bound container the content hangs directly on this part.
  CCNode* holder = m_tabContainer ? m_tabContainer.get() : this;
  if (m_currentTab == kTabMain && !m_mainCell) {
    // A failed read leaves the pointer null, so the next visit to the tab tries again.
    m_mainCell.reset(CCBPartsVothItemCell::createFromCCB(kMainNodeLayout));
    if (!m_mainCell) engine::errorLine("CCBPartsVothItemSetting: the main item cell cannot be read");
    if (m_mainCell) {
      m_mainCell->setDelegate(this);
      m_mainCell->setAnchorPoint(CCPoint(0, 1));
      holder->addChild(m_mainCell.get());
      // A new cell has to be filled here because earlier refreshes skipped it while it was null,
      // for example when the character was set before the first entry.
      showMainCell();
    }
  }
  if (m_currentTab == kTabSub && !m_subNode) {
    m_subNode.reset(CCBPartsVothItemSubNode::createFromCCB());
    if (!m_subNode) engine::errorLine("CCBPartsVothItemSetting: the sub item page cannot be read");
    if (m_subNode) {
      m_subNode->setDelegate(this);
      holder->addChild(m_subNode.get());
      showSubPage();
    }
  }
  // Both lines run on every switch, so the other tab's content is hidden but keeps its state.
  show(m_mainCell.get(), m_currentTab == kTabMain);
  show(m_subNode.get(), m_currentTab == kTabSub);
}

void CCBPartsVothItemSetting::showMainCell() {
  if (!m_mainCell) return;
  // An empty id with status 1 shows a free slot, status 2 a filled one. Only the first entry of
  // the main list is shown.
  if (m_main.empty()) {
    m_mainCell->setVothItem(std::string(), true, true);
    m_mainCell->setStatus(1);
    return;
  }
  m_mainCell->setVothItem(m_main.front().userMinivothItemId, true, true);
  m_mainCell->setStatus(2);
}

void CCBPartsVothItemSetting::showSubPage() {
  if (m_subNode) m_subNode->setItemList(m_sub, m_main);
}

void CCBPartsVothItemSetting::refreshLists() {
  showMainCell();
  showSubPage();
}

// Shows a preview: the three points are recalculated from the edited lists and put into a local
// record, so an unsaved change is visible in the status without altering any list.
void CCBPartsVothItemSetting::refreshStatus() {
  if (!m_status) return;
  Data::TVothCharaInfo info;
  if (!MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), m_minivothCharacterId, &info)) {
    engine::assertFailed(
        engine::formatLine("minivothCharacterIdが不正 minivothCharacterId:%d", m_minivothCharacterId));
    return;
  }
  Data::MiniVothDataWork data;
  // Turns owned rows into their master rows. One without a master is logged and skipped, so three
  // rows with one unknown still give two to the calculation.
  const auto masters = [&data](const Items& owned) {
    std::vector<MMinivothItem> rows;
    for (const IUserMinivothItem& row : owned) {
      MMinivothItem item {};
      if (!data.getMMinivothItem(row.minivothItemId, &item)) {
        engine::assertFailed(engine::formatLine("minivothItemIdが不正 minivothItemId:%d", row.minivothItemId));
        continue;
      }
      rows.push_back(item);
    }
    return rows;
  };
  const Data::TVothParameter param = MiniVothSkillItemCalculator().calc(masters(m_main), masters(m_sub), info);
  info.iUserMinivothCharacter.lovePoint = param.love;
  info.iUserMinivothCharacter.trustPoint = param.trust;
  info.iUserMinivothCharacter.friendshipPoint = param.friendship;
  m_status->setCharacterInfo(&info, -1);
}

void CCBPartsVothItemSetting::updateButtons() { setButtonsEnabled(isChanged()); }

// Cancel and save are switched together, since without a change there is nothing to undo or to
// send.
void CCBPartsVothItemSetting::setButtonsEnabled(bool enabled) {
  if (!m_twoButtons) return;
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, enabled);
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kRightButton, enabled);
}

void CCBPartsVothItemSetting::pressedVothItemThumb(CCBPartsVothItemThumb* thumb) {
  if (!thumb || m_itemListOpen) return;
  // Remembered for the popup handlers and the choice list. An empty id means a free slot, which
  // skips the popup and later makes chooseSub append instead of replace.
  m_currentItem = thumb->getUserMinivothItemId();
  if (m_currentItem.empty()) return openItemList();
  openSlotPopup();
}

// "閉じる", the mini-action characters (a picture button), "外す" and "変更する" over the item.
void CCBPartsVothItemSetting::openSlotPopup() {
  using Type = PopupMasterTypes::PopupButtonType;
  CCBPartsPopupMaster* popup = PopupUtil::quadrupleButtonPopup("閉じる", "", "外す", "変更する", "",
                                                               PopupUtil::kSmallPopup, this);
  if (!popup) return;
  IUserMinivothItem owned {};
  Data::MiniVothDataWork().getIUserMinivothItem(m_currentItem.c_str(), &owned);
  CCBPartsPopupButton* picture = popup->getButton(Type::kPos1);
  if (picture) picture->setTextureButton(kCharactersPicture);
  // The popup's own enable switch leaves this button out: it is switched off directly.
  if (Data::MiniVothDataWork().getCharacterIdListByItemId(owned.minivothItemId).empty()) {
    popup->setButtonColorDisable(Type::kPos1);
    if (picture) picture->setButtonEnable(false);
  } else {
    popup->setButtonColorBlue(Type::kPos1);
  }
  popup->setButtonColorBlue(Type::kPos2);
  popup->setButtonColorBlue(Type::kPos3);
  if (auto* cell = CCBPartsVothItemCell::createFromCCB(CCBPartsVothItemCell::kContainerLayout)) {
    cell->setVothItem(m_currentItem, true, false);
    popup->setContainer(cell);
  }
  MiniVothPopup::show(popup, kPopupSlot);
}

void CCBPartsVothItemSetting::pressedPopupPos1Button(CCBPartsPopupMaster* popup) {
  // This part is the delegate of more than one popup, so the slot handlers act only on the popup
  // tagged kPopupSlot.
  if (!popup || popup->getTag() != kPopupSlot) return;
  IUserMinivothItem owned {};
  Data::MiniVothDataWork().getIUserMinivothItem(m_currentItem.c_str(), &owned);
  MiniVothPopup::show(CCBPartsVothItemGimmickCharacterContainer::createPopup(owned.minivothItemId, nullptr),
                      kPopupCharacters);
}

void CCBPartsVothItemSetting::pressedPopupPos2Button(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupSlot) removeCurrentItem();
}

void CCBPartsVothItemSetting::pressedPopupPos3Button(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupSlot) openItemList();
}

// Changes the working copy only; the deck keeps the item until the save. The main list is emptied
// as a whole, the sub list loses the entry with the tapped id.
void CCBPartsVothItemSetting::removeCurrentItem() {
  if (m_currentTab == kTabMain) {
    m_main.clear();
  } else {
    m_sub = Rules::without(m_sub, m_currentItem.c_str());
  }
  updateButtons();
  refreshLists();
  refreshStatus();
}

// ---- the choice list

CCBPartsVothItemList* CCBPartsVothItemSetting::getItemList() const {
  // The list is not kept in a member; its tag is the only link. The result is null while no list
  // is open.
  return dynamic_cast<CCBPartsVothItemList*>(getChildByTag(kItemListTag));
}

void CCBPartsVothItemSetting::openItemList() {
  if (m_itemListOpen) return;
  const std::vector<Data::TVothItemInfo> available = availableList();
  if (available.empty()) {
    // No delegate is passed, so closing this popup does not reach pressedPopupNeutralButton, which
    // goes on only for kPopupSaved.
    MiniVothPopup::show(PopupUtil::singleButtonPopup("閉じる", kNoItemsText, PopupUtil::kSmallPopup, nullptr),
                        kPopupNoItems);
    return;
  }
  CCBPartsVothItemList* list = CCBPartsVothItemList::createFromCCB();
  if (!list) return engine::errorLine("CCBPartsVothItemSetting: the item list cannot be read");
  list->setDelegate(this);
  list->setListType(CCBPartsVothItemList::kListChoice);
  // The items are set before addChild, so the list already has its content when it enters the
  // scene.
  list->setVothItemInfoList(available);
  addChild(list, 1, kItemListTag);
  m_itemListOpen = true;
  // Neither cancel nor save may run while a choice is open. closeItemList sets the buttons again
  // from the changed test.
  setButtonsEnabled(false);
}

void CCBPartsVothItemSetting::closeItemList() {
  if (CCBPartsVothItemList* list = getItemList()) {
    // Cleared before the removal so that the departing list can no longer report a choice here.
    list->setDelegate(nullptr);
    list->removeFromParent();
  }
  m_itemListOpen = false;
  updateButtons();
}

// The open choice list shows the available items again, staying on its page.
void CCBPartsVothItemSetting::reloadItemList() {
  if (CCBPartsVothItemList* list = getItemList()) {
    list->setVothItemInfoList(availableList());
    list->initItemList(false);
  }
}

void CCBPartsVothItemSetting::choicedItem(const std::string& userMinivothItemId) {
  IUserMinivothItem row {};
  if (userMinivothItemId.empty()) {
    // The list took an item off its deck: it shows the new deck states on its page.
    reloadItemList();
  } else if (!Data::MiniVothDataWork().getIUserMinivothItem(userMinivothItemId.c_str(), &row)) {
    // A bad id is logged and leaves both lists as they were; the status and the delegate call
    // below still follow.
    engine::assertFailed(engine::formatLine("vothUserItemIdが不正 minivothItemId = %s", userMinivothItemId.c_str()));
  } else if (m_currentTab == kTabMain) {
    chooseMain(row);
  } else {
    chooseSub(row);
  }
  refreshStatus();
  // False and 0 mark an edit that is not saved. After a save, reportCostume makes the same call
  // with true and the drawn costume.
  if (m_delegate) m_delegate->itemSelected(m_deckNo, false, 0);
}

void CCBPartsVothItemSetting::chooseMain(const IUserMinivothItem& row) {
  // Replaces the whole list, so a choice leaves exactly one main item. It has to precede
  // closeItemList, whose button test compares this list.
  m_main = { row };
  refreshLists();
  closeItemList();
}

// An empty slot appends; a filled one is changed. Adding keeps the list open up to ten items.
void CCBPartsVothItemSetting::chooseSub(const IUserMinivothItem& row) {
  const bool change = !m_currentItem.empty();
  if (change) {
    m_sub = Rules::replaced(m_sub, m_currentItem.c_str(), row);
  } else {
    m_sub.push_back(row);
  }
  refreshLists();
  // The size is tested after the append: going from four to five items keeps the list open, and
  // reaching kSubSlots closes it. While it stays open m_currentItem is still empty, so the next
  // pick appends too.
  if (change || static_cast<int>(m_sub.size()) >= Rules::kSubSlots) return closeItemList();
  reloadItemList();
}

// ---- recommendations

void CCBPartsVothItemSetting::pressedDeckMenu() {
  CCArray* titles = CCArray::create();
  // The titles keep the order of the recommendation rows, because pickerClose uses the returned
  // index to find the row again.
  for (const Rules::Recommendation& row : Rules::recommendations()) titles->addObject(CCString::create(row.title));
  VothRoomHooks::openPicker(titles, m_recommendation, this);
}

void CCBPartsVothItemSetting::pickerClose(CCString* /*value*/, int index) {
  const std::vector<Rules::Recommendation>& rows = Rules::recommendations();
  // An index outside the rows, such as -1, changes nothing and keeps the last remembered row.
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  m_recommendation = index;
  applyRecommendation(index);
}

// The sub list becomes the first ten free items in the row's order.
void CCBPartsVothItemSetting::applyRecommendation(int row) {
  // Expects a valid row; pickerClose has checked the range.
  const Rules::Recommendation& chosen = Rules::recommendations()[static_cast<size_t>(row)];
  // Sort type 0 fills nothing: the lists and the label stay, though pickerClose has already
  // remembered the row.
  if (chosen.sortType == 0) return;
  if (m_subNode && m_subNode->getAutoDeckLabel()) m_subNode->getAutoDeckLabel()->setString(chosen.title);
  // Must come before availableList, which marks items by the edited lists. Otherwise the items now
  // in the sub slots would still count as used and could not be picked again. The main item stays
  // and remains marked.
  m_sub.clear();
  std::vector<Data::TVothItemInfo> sorted = availableList();
  ScopedVothSort::sortTVothItemInfo(sorted, static_cast<ScopedVothSort::eVothItemSortType>(chosen.sortType));
  m_sub = Rules::recommendationFill(sorted);
  refreshLists();
  refreshStatus();
  updateButtons();
}

// ---- buttons and the save

void CCBPartsVothItemSetting::buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) {
  if (type == CCBPartsTwoButtons::kLeftButton) {
    // Drops the edits by reading the deck again. Both pairs are then equal, so the buttons can go
    // off without a test.
    restoreStoredLists();
    refreshLists();
    setButtonsEnabled(false);
    refreshStatus();
    return;
  }
  if (type != CCBPartsTwoButtons::kRightButton) return;
  // The callback reloads the stored lists before it looks for new costumes, so the old ones are
  // copied now. If the deck held A and the save adds B, the reloaded lists already contain B; only
  // these copies still show it as new.
  m_savedFromMain = m_storedMain;
  m_savedFromSub = m_storedSub;
  m_work->ApiRequestDeckItemEdit(m_deckNo, Rules::deckItems(m_main, m_sub));
}

// The stored deck is now the server's answer.
void CCBPartsVothItemSetting::callbackApiDeckItemEdit(int /*deckNo*/) {
  MiniVothPopup::show(PopupUtil::singleButtonPopup("閉じる", kSavedText, PopupUtil::kSmallPopup, this), kPopupSaved);
  // Has to run before updateButtons: the comparison is now against the saved deck, so matching
  // lists turn both buttons off.
  loadStoredLists();
  updateButtons();
  reportCostume();
}

// One of the costumes worn now that neither stored list held, each with the same chance.
void CCBPartsVothItemSetting::reportCostume() {
  const std::vector<int> costumes =
      Rules::newCostumes(m_main, m_sub, m_savedFromMain, m_savedFromSub, &MiniVothUtil::isCosutume);
  // With no new costume the draw is skipped and 0 is reported.
  const int drawn = costumes.empty() ? 0 : MiniVothUtil::lotteryRandByProbability(Rules::costumeWeights(costumes));
  if (m_delegate) m_delegate->itemSelected(m_deckNo, true, drawn);
}

void CCBPartsVothItemSetting::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() != kPopupSaved) {
    engine::assertFailed("pressedPopupNeutralButton");
    return;
  }
  if (m_delegate) m_delegate->itemEditDonePopupClosed();
}

// The server refused: its message is shown and the edited lists stay.
void CCBPartsVothItemSetting::callbackApiError(int /*code*/, std::string message) {
  // The loading indicator is taken down before the message is shown. The stored lists are not
  // touched here, so the edits still count as a change and the save can be pressed again.
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicatorForced();
  MiniVothPopup::showClosing(message.c_str());
}
