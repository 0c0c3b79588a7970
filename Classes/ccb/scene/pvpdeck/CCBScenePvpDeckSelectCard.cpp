// @file The back group card picker (2201).
#include "Classes/ccb/scene/pvpdeck/CCBScenePvpDeckSelectCard.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CardWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/scene/pvpdeck/PvpDeckCardSelectMode.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Runs the back group card picker: it loads the edited deck, shows the player's cards in a
// container and turns taps into changes on the local copy m_deck. The container reports each
// change through the onUpdateLocalCard methods, which edit m_deck and end in afterChange, so table
// and labels follow the same deck. Filter and sort choices come back through one shared list
// picker and are stored for later visits. Nothing reaches the local deck tables until the right
// button is pressed; the answer to that request then either leaves for the deck form or puts the
// table rows back.
constexpr const char* kSource = "CCBScenePvpDeckSelectCard.cpp";
constexpr int kNextStatus = 8;

// Gives 0 when the game-data manager has no edited deck. Real deck numbers start at 1, so 0 can't
// be mistaken for one.
int editedDeckNo() {
  Data::DeckGameData edited;
  return Data::GameDataManager::sharedManager()->getDeckGameData(&edited) ? edited.deckId : 0;
}

void changeScene(int id) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(id, true);
}

}  // namespace

CCBScenePvpDeckSelectCard* CCBScenePvpDeckSelectCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpDeckSelectCard>(parent, reader);
}

// m_deck is declared before m_deckNo and so is initialized first. That is why the number is read
// again for each member: using m_deckNo to load the deck would read it before it has a value.
CCBScenePvpDeckSelectCard::CCBScenePvpDeckSelectCard()
    : m_deck(Work::PvpDeckWork::getDeckFromNumber(editedDeckNo())), m_deckNo(editedDeckNo()) {}

// The container and the button pair are reference counted and may outlive the scene. Clearing
// their delegates keeps a late callback from reaching a destroyed object.
CCBScenePvpDeckSelectCard::~CCBScenePvpDeckSelectCard() {
  if (m_container) m_container->setDelegate(nullptr);
  if (m_twoButtons) m_twoButtons->setDelegate(nullptr);
}

// The layout names custom part classes, and the reader can only build those whose loaders are in
// its library. A part added to the layout needs its loader registered here too.
void CCBScenePvpDeckSelectCard::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsContainerPvpDeckCardSelect",
                                CCBPartsContainerPvpDeckCardSelectBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

// The strings must match the layout's member names letter for letter, odd spellings included. A
// name not listed here, or one meant for another target, goes on to the base class.
bool CCBScenePvpDeckSelectCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbPartsTwoButtons_")) return bindMember(m_twoButtons, node, kSource);
    if (isMemberName(name, "ccbPartsContainerPvpDeckCardSelect_")) return bindMember(m_container, node, kSource);
    if (isMemberName(name, "ccbDisplayLabel_")) return bindMember(m_displayLabel, node, kSource);
    if (isMemberName(name, "ccbSortLabel_")) return bindMember(m_sortLabel, node, kSource);
    if (isMemberName(name, "ccbLabelSelectedCount_")) return bindMember(m_selectedCount, node, kSource);
    if (isMemberName(name, "ccbLabelPartyPoint_")) return bindMember(m_partyPoint, node, kSource);
    if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
    if (isMemberName(name, "ccbButtonInnerHaeader_")) return bindMember(m_headerTab, node, kSource);
    if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
    if (isMemberName(name, "ccbSortButton_")) return bindMember(m_sortButton, node, kSource);
    if (isMemberName(name, "ccbDisplayButton_")) return bindMember(m_displayButton, node, kSource);
    if (isMemberName(name, "ccbButtonChangeInfo_")) return bindMember(m_changeInfoButton, node, kSource);
    if (isMemberName(name, "ccbSpriteCardCount_")) return bindMember(m_cardCountSprite, node, kSource);
    if (isMemberName(name, "ccbSpriteInfo_")) return bindMember(m_infoSprite, node, kSource);
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

// Ties the layout's control names to handlers. The trailing colon is part of the name, and an
// unlisted name resolves to null.
SEL_CCControlHandler CCBScenePvpDeckSelectCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "frontBackChangeBtnClicked:")) return cccontrol_selector(&CCBScenePvpDeckSelectCard::frontBackChangeBtnClicked);
  if (isMemberName(name, "pressedDisplay:")) return cccontrol_selector(&CCBScenePvpDeckSelectCard::pressedDisplay);
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBScenePvpDeckSelectCard::pressedSort);
  if (isMemberName(name, "pressedInfoSwitch:")) return cccontrol_selector(&CCBScenePvpDeckSelectCard::pressedInfoSwitch);
  return nullptr;
}

void CCBScenePvpDeckSelectCard::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // The stored choice is read on each entry, so the picker opens with the filter, sort and status
  // last saved.
  const PvpDeckCardSelectMode mode = PvpDeckCardSelectMode::load();
  m_filter = mode.filter;
  m_sort = mode.sort;
  if (m_container) {
    // The card list is handed over before createTable, which builds the table from the deck,
    // filter, sort and status given to it.
    m_container->setEditDeckCardList(Work::PvpDeckWork::getEditDeckCardList(&m_deck, false, true));
    m_container->setDelegate(this);
    m_container->createTable(&m_deck, m_filter, m_sort, mode.status);
  }
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setHeaderTitle(kTitle);
    header->setDelegate(this);
  }
  if (m_twoButtons) {
    m_twoButtons->setButtonTitle("選択解除", "決定");
    m_twoButtons->setDelegate(this);
  }
  setHeaderTabFrames();
  refreshLabels();
}

// Sets the tab's picture from code. The frame must already be in the sprite frame cache; if it
// isn't, the error is logged and the tab keeps the look it had.
void CCBScenePvpDeckSelectCard::setHeaderTabFrames() {
  if (!m_headerTab) return;
  CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kHeaderTabFrame);
  if (!frame) {
    CCLogError("%s: the header tab frame %s is not loaded", kSource, kHeaderTabFrame);
    return;
  }
  // Normal and highlighted share one frame, so the tab doesn't change its picture while pressed.
  m_headerTab->setBackgroundSpriteFrameForState(frame, CCControlStateNormal);
  m_headerTab->setBackgroundSpriteFrameForState(frame, CCControlStateHighlighted);
}

// Rewrites the labels from m_deck, m_filter and m_sort, so it has to run after any of them
// changes. Each label is optional.
void CCBScenePvpDeckSelectCard::refreshLabels() {
  if (m_selectedCount) m_selectedCount->setString(std::to_string(m_deck.backCards.size()).c_str());
  // Shows used cost against the limit: a cost of 85 with a limit of 120 reads "85/120".
  if (m_partyPoint) m_partyPoint->setString((std::to_string(m_deck.cost) + "/" + std::to_string(m_deck.costLimit)).c_str());
  if (m_sortLabel) m_sortLabel->setString(PvpDeckFormRules::sortName(m_sort));
  if (m_displayLabel) {
    for (int i = 0; i < Work::CardWork::getCommonSkillFilterCount(); ++i) {
      const Work::CardWork::SkillFilterInfo info = Work::CardWork::getCommonSkillFilterInfo(i);
      // The filter value is a displayType, not a list position, so the name is found by searching.
      // If no entry matches, the label keeps its earlier text.
      if (info.displayType == m_filter) m_displayLabel->setString(info.name ? info.name : "");
    }
  }
  // Clearing the selection is offered only while the back group holds at least one card.
  if (m_twoButtons) m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, !m_deck.backCards.empty());
}

// Leaves without saving: changes made to m_deck since the scene was built are dropped with it.
void CCBScenePvpDeckSelectCard::backButtonClicked(CCObject* /*sender*/) { changeScene(kDeckFormScene); }

void CCBScenePvpDeckSelectCard::frontBackChangeBtnClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  changeScene(kFrontPickerScene);
}

// Opens the list that both filter and sort use. The picker reports only a value and an index, so
// m_pickerMode has to remember which list is open.
void CCBScenePvpDeckSelectCard::openPicker(PickerMode mode, CCArray* texts, int index) {
  if (!m_pickerNode) return;
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(texts, 48, 20);
  picker->setContentIndexOffset(index);
  picker->delegate = this;
  // Set only once the picker exists. If the node is absent or creation fails, the mode stays as it
  // was.
  m_pickerMode = mode;
  m_pickerNode->addChild(picker);
}

// Lists the filters in the order of their info index, which pickerClose relies on to turn the
// chosen row back into a displayType. For example, if row 3 holds displayType 7 and m_filter is 7,
// the list opens at row 3, and closing on that row gives 7 again. With no match it opens at row 0.
void CCBScenePvpDeckSelectCard::pressedDisplay(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCArray* texts = CCArray::create();
  int current = 0;
  for (int i = 0; i < Work::CardWork::getCommonSkillFilterCount(); ++i) {
    const Work::CardWork::SkillFilterInfo info = Work::CardWork::getCommonSkillFilterInfo(i);
    texts->addObject(CCString::create(info.name ? info.name : ""));
    if (info.displayType == m_filter) current = i;
  }
  openPicker(kPickerFilter, texts, current);
}

// For sorts the row number is itself the sort value, so m_sort serves directly as the opening
// position.
void CCBScenePvpDeckSelectCard::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCArray* texts = CCArray::create();
  for (int i = 0; i < PvpDeckFormRules::kSortCount; ++i) texts->addObject(CCString::create(PvpDeckFormRules::sortName(i)));
  openPicker(kPickerSort, texts, m_sort);
}

void CCBScenePvpDeckSelectCard::pressedInfoSwitch(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_container) m_container->changeStatusType(kNextStatus);
}

// Applies the chosen row to the list named by m_pickerMode, then resets the mode. With no mode
// set, only the labels are refreshed.
void CCBScenePvpDeckSelectCard::pickerClose(CCString* /*value*/, int index) {
  if (m_pickerMode == kPickerFilter) {
    // An index outside the filter list falls back to showing all cards, whereas an index outside
    // the sort list leaves the current sort alone.
    const bool known = index >= 0 && index < Work::CardWork::getCommonSkillFilterCount();
    m_filter = known ? Work::CardWork::getCommonSkillFilterInfo(index).displayType : Work::CardWork::kSkillFilterAll;
    PvpDeckCardSelectMode::storeFilter(m_filter);
    if (m_container) m_container->changeCardDisplay(m_filter);
  } else if (m_pickerMode == kPickerSort && index >= 0 && index < PvpDeckFormRules::kSortCount) {
    m_sort = index;
    PvpDeckCardSelectMode::storeSort(m_sort);
    if (m_container) {
      // The thumbnails switch to the status belonging to the new sort. storeSort derives the
      // status it records from the same function, so screen and record agree.
      m_container->changeStatusType(PvpDeckFormRules::statusTypeForSort(m_sort));
      m_container->changeCardSort(m_sort);
    }
  }
  m_pickerMode = kPickerNone;
  refreshLabels();
}

// Common end of every selection change. It must run after m_deck has been edited, since the count,
// cost and left button are read from it.
void CCBScenePvpDeckSelectCard::afterChange() {
  if (m_container) m_container->updateEditDeckCardList();
  refreshLabels();
}

void CCBScenePvpDeckSelectCard::onUpdateLocalCardClear() {
  Work::PvpDeckWork::clearBackMember(&m_deck);
  afterChange();
}

// The card is taken out of m_deck only; the local deck table still holds the old deck until the
// player confirms.
void CCBScenePvpDeckSelectCard::onUpdateLocalCardDeckClear(const IUserCard& card) {
  Work::PvpDeckWork::removeBackCard(&m_deck, &card);
  afterChange();
}

void CCBScenePvpDeckSelectCard::onUpdateLocalCardDeckAdd(const IUserCard& card) {
  Work::PvpDeckWork::setCard(&m_deck, 0, 0, &card, false);
  afterChange();
}

void CCBScenePvpDeckSelectCard::buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) {
  if (type == CCBPartsTwoButtons::kLeftButton) {
    // m_deck isn't emptied here. That is the work of onUpdateLocalCardClear, the container's
    // callback for a cleared selection.
    if (m_container) m_container->clearAllSelection();
    return;
  }
  if (type != CCBPartsTwoButtons::kRightButton) return;
  // A deck without a front card stops here with a popup, before the local rows are touched, so
  // there is nothing to undo.
  if (m_deck.frontCards.empty()) {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    CCNode* popup = PopupUtil::singleButtonPopup("閉じる", kNoFrontText, PopupUtil::kSmallPopup, nullptr);
    if (scene && popup) scene->addChild(popup);
    return;
  }
  // The local table takes the deck before it is sent; a failed save puts the rows back.
  m_rows = Work::PvpDeckLocalRows::take();
  // updateDeck gets a copy through a mutable pointer, so whatever it writes there leaves m_deck,
  // and with it the selection on screen, unchanged.
  Work::PvpDeck saved = m_deck;
  Work::PvpDeckWork::updateDeck(&saved, true);
  m_work.ApiRequest(this);
}

// Records the saved deck's number as the edited deck before leaving. editedDeckNo reads that same
// record, so reopening this picker returns to the same deck.
void CCBScenePvpDeckSelectCard::onApiCallback() {
  Data::DeckGameData edited;
  edited.deckId = m_deckNo;
  Data::GameDataManager::sharedManager()->setDeckGameData(&edited);
  changeScene(kDeckFormScene);
}

// The scene stays open after a refused save: the local table gets its old rows back, while m_deck
// keeps the player's selection. A failed connection is handled the same way.
void CCBScenePvpDeckSelectCard::onErrorApiCallback(CCDictionary* /*answer*/) { m_rows.restore(); }

void CCBScenePvpDeckSelectCard::onApiConnectFailed() { m_rows.restore(); }
