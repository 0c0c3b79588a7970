// @file The list of owned mini characters a deck slot is filled from.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"

#include <vector>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListContainer.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/common/ScopedVothSort.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lets the player pick an owned character for the deck being edited and sends the changed decks as
// a request. A tap in the grid reaches singleTap, which opens a confirmation; its positive button
// starts the request through m_work, and the answer arrives in callbackApiDeckCharaEdit, which
// informs the listener. Sorting takes another path, from the button to the picker to pickerClose
// and on to the grid. The chosen character, deck number and previous character wait in members
// between these steps, so each step relies on the one before it.
const char* const kSource = "CCBPartsVothCharaList";

// One holder is shared by all lists. Being a function-local static, it is built on first use,
// whatever the initialization order of other globals.
CCBPartsVothCharaList::PickerHolder& pickerHolder() {
  static CCBPartsVothCharaList::PickerHolder holder;
  return holder;
}

}  // namespace

void CCBPartsVothCharaList::setPickerHolder(PickerHolder holder) { pickerHolder() = std::move(holder); }

CCBPartsVothCharaList::CCBPartsVothCharaList() : m_work(std::make_unique<Work::MiniVothWork>()) {
  m_work->setDelegate(this);
}

CCBPartsVothCharaList::~CCBPartsVothCharaList() {
  // The work object, the animation manager and the grid keep plain pointers to this list, so each
  // link is cut here.
  m_work->setDelegate(nullptr);
  // The manager's delegate is cleared only while it is still this list, which leaves a delegate
  // set later by someone else in place.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (m_container) m_container->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothCharaList* CCBPartsVothCharaList::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaList>(parent, reader);
}

CCBPartsVothCharaList* CCBPartsVothCharaList::createFromCCB() {
  return dynamic_cast<CCBPartsVothCharaList*>(Util::loadCustomParts(kLayout, CCBPartsVothCharaListBuilderLoader::loader()));
}

void CCBPartsVothCharaList::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  // Lets the reader build the grid node nested in this layout from its class name.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsVothCharaListContainer",
                                                         CCBPartsVothCharaListContainerBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothCharaList::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaList::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsVothCharaList::pressed);
  return nullptr;
}

bool CCBPartsVothCharaList::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSortLabel_")) return bindMember(m_sortLabel, node, kSource);
  if (isMemberName(name, "ccbCountLabel_")) return bindMember(m_countLabel, node, kSource);
  if (isMemberName(name, "ccbPartsVothCharaListContainer_")) return bindMember(m_container, node, kSource);
  return false;
}

void CCBPartsVothCharaList::onEnter() {
  CCNode::onEnter();
  Data::MiniVothDataWork room;
  const int owned = static_cast<int>(room.getIUserMinivothCharacterListAll().size());
  const int all = static_cast<int>(room.getMMinivothCharacterListAll().size());
  if (m_countLabel) m_countLabel->setString(VothCharaParamRules::countText(owned, all).c_str());
  if (m_container) m_container->setDelegate(this);
  if (m_animationManager) m_animationManager->setDelegate(this);
}

void CCBPartsVothCharaList::completedAnimationSequenceNamed(const char* name) {
  // A null name becomes an empty string and is still reported. The copy also keeps the comparison
  // below independent of the caller's buffer once the listener has run.
  const std::string timeline = name ? name : "";
  if (m_delegate) m_delegate->endCharaAnim(timeline.c_str());
  // Removal comes last because it can release the final reference to this list; no member may be
  // touched after it.
  if (timeline == "out") removeFromParent();
}

void CCBPartsVothCharaList::playOutAnime() {
  // Never reset, so singleTap ignores taps from here on, while the closing timeline plays.
  m_outStarted = true;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("out");
}

void CCBPartsVothCharaList::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  if (node->getTag() == kTagSort) {
    openSortPicker();
    return;
  }
  if (node->getTag() == kTagDisplay && m_container) m_container->displayTypeIncrement();
}

void CCBPartsVothCharaList::openSortPicker() {
  // The running scene serves only while no holder function is set. A function that returns null
  // means no picker opens.
  CCNode* holder = pickerHolder() ? pickerHolder()() : RunningScene::scene();
  if (!holder) return;
  CCArray* titles = CCArray::create();
  // Sort types start at 1 while picker rows start at 0, so row 0 holds type 1 and row 12 holds
  // type 13.
  for (int type = 1; type <= kSortCount; ++type) {
    titles->addObject(CCString::create(
        ScopedVothSort::getTileTextCharaSort(static_cast<ScopedVothSort::eVothCharaSortType>(type))));
  }
  Scroll::CCBPartsScrollPicker* picker = Scroll::CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(titles, kPickerRowHeight, kPickerFontSize);
  // Passes on the row chosen last time, 0 at first.
  picker->setContentIndexOffset(m_sortIndex);
  picker->delegate = this;
  holder->addChild(picker);
}

void CCBPartsVothCharaList::pickerClose(CCString* value, int index) {
  if (m_sortLabel && value) m_sortLabel->setString(value->getCString());
  m_sortIndex = index;
  if (!m_container) return;
  // Turns the row back into a sort type: row 4 gives type 5. This must match the order in which
  // openSortPicker adds the titles.
  m_container->changeCharacterSort(index + 1);
  // The minimum offset shows the top of the table, so the new order is seen from its first row.
  if (CCTableView* table = m_container->getTable()) table->setContentOffset(table->minContainerOffset(), true);
}

void CCBPartsVothCharaList::singleTap(int minivothCharacterId) {
  if (m_outStarted) return;
  // Stored before the popup opens, because the positive button's callback passes only the popup
  // and not the character.
  m_chosenCharacterId = minivothCharacterId;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("選択する", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  auto* status = dynamic_cast<CCBPartsVothCharaStatus*>(
      Util::loadCustomParts("CCBPartsVothCharaStatus", kConfirmLayout, CCBPartsVothCharaStatusBuilderLoader::loader()));
  // If the status layout cannot be loaded, the confirmation is still shown, just without the
  // character's details.
  if (status) {
    status->setCharacterInfo(minivothCharacterId, VothCharaParamRules::kNotInDeck);
    popup->setContainer(status);
  }
  MiniVothPopup::show(popup, kPopupConfirm);
}

void CCBPartsVothCharaList::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupConfirm) requestUpdateDeck();
}

void CCBPartsVothCharaList::requestUpdateDeck() {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  // The deck number is read at the moment of confirming and kept in a member, since the success
  // callback receives no arguments.
  m_deckNo = record.editDeckNo;
  // The previous character's id is handed over by address for withCharacter to fill in;
  // callbackApiDeckCharaEdit later uses it to tell a replacement from an addition.
  m_work->ApiRequestDeckCharaEdit(VothDeckRows::withCharacter(MiniVothUtil::getIUserMinivothDeckList(), m_deckNo,
                                                              m_chosenCharacterId, &m_previousCharacterId));
}

void CCBPartsVothCharaList::callbackApiDeckCharaEdit() {
  const int deckNo = m_deckNo;
  if (m_delegate) {
    // With deck 3, a previous id of 1204 leads to changeDeckNo(3), while 0, meaning nobody was
    // there, leads to addDeckNo(3).
    if (m_previousCharacterId != 0) {
      m_delegate->changeDeckNo(deckNo);
    } else {
      m_delegate->addDeckNo(deckNo);
    }
  }
  // The pending values are cleared before the last notice, so a listener that starts another edit
  // from it does not have its values wiped afterwards. The listener is tested again because the
  // earlier call may have unset it.
  m_previousCharacterId = 0;
  m_chosenCharacterId = 0;
  m_deckNo = 0;
  if (m_delegate) m_delegate->endDeckSaveSuccessCharaList();
}

// The listener is not told of a failure. The chosen character and deck number stay set until the
// next tap and the next confirmation overwrite them.
void CCBPartsVothCharaList::callbackApiError(int /*code*/, std::string message) {
  MiniVothPopup::showClosing(message.c_str());
}
