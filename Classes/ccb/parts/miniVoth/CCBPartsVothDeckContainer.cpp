// @file The room deck's content.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckContainer.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsPopupContainerConfirmLeader.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaParamCell.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/VothCommunicationRules.h"
#include "Classes/ccb/parts/miniVoth/VothDeckRows.h"
#include "Classes/ccb/parts/miniVoth/VothDeckTabRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothPopup.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothComConfirmContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds two stacks of deck cells, shows one of them per tab, and turns taps on the cells into
// popups and requests. A tap stores its deck or character number in m_deckNo or
// m_minivothCharacterId, the popup's tag selects the request when the positive button is pressed,
// and the callback reads the stored numbers again and refreshes the cells. m_frameType decides
// which stack is refreshed and where an empty deck is looked for. The hand-over record carries the
// chosen tab and the deck being edited to other users of the game data.
const char* const kSource = "CCBPartsVothDeckContainer";

// Returns a copy of the record. Callers change one field and pass the whole copy to storeHandOver,
// which keeps the other fields as they were read.
Data::MinivothGameData handOver() {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  return record;
}

void storeHandOver(const Data::MinivothGameData& record) {
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
}

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsVothDeckContainer::CCBPartsVothDeckContainer() : m_work(std::make_unique<Work::MiniVothWork>()) {}

// The tabs are reference counted and may outlive this node, so their pointer back to it is
// cleared, as is the one in the work object.
CCBPartsVothDeckContainer::~CCBPartsVothDeckContainer() {
  m_work->setDelegate(nullptr);
  if (m_tabs) m_tabs->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothDeckContainer* CCBPartsVothDeckContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothDeckContainer>(parent, reader);
}

CCBPartsVothDeckContainer* CCBPartsVothDeckContainer::createFromCCB() {
  return dynamic_cast<CCBPartsVothDeckContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothDeckContainerBuilderLoader::loader()));
}

void CCBPartsVothDeckContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothDeckContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothDeckContainer::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothDeckContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCellAddNode_")) return bindMember(m_cellNode, node, kSource);
  if (isMemberName(name, "ccbCellAddNodeGrowth_")) return bindMember(m_cellNodeGrowth, node, kSource);
  if (isMemberName(name, "ccbLabelGrowthNotice_")) return bindMember(m_growthNotice, node, kSource);
  if (isMemberName(name, "ccbEtcNode_")) return bindMember(m_etcNode, node, kSource);
  if (isMemberName(name, "ccbAllParamLabel_")) return bindMember(m_all, node, kSource);
  if (isMemberName(name, "ccbLovePointLabel_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbTrustPointLabel_")) return bindMember(m_trust, node, kSource);
  if (isMemberName(name, "ccbFriendShipPointLabel_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbLabelDeckHint_")) return bindMember(m_hint, node, kSource);
  return false;
}

// Looks a label up by its layout member name. The result is null both for an unknown name and for
// a label the layout did not bind.
CCLabelTTF* CCBPartsVothDeckContainer::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbAllParamLabel_", m_all.get() },         { "ccbLovePointLabel_", m_love.get() },
    { "ccbTrustPointLabel_", m_trust.get() },     { "ccbFriendShipPointLabel_", m_friendship.get() },
    { "ccbLabelDeckHint_", m_hint.get() },        { "ccbLabelGrowthNotice_", m_growthNotice.get() },
  };
  for (const auto& label : labels) {
    if (isMemberName(member, label.first)) return label.second;
  }
  return nullptr;
}

void CCBPartsVothDeckContainer::onEnter() {
  CCNode::onEnter();
  // A node can enter the scene repeatedly, and building again would add a second set of cells
  // under the same tags.
  if (m_built) return;
  m_built = true;
  build();
}

// Lays out the formation tab first, even when the growth tab will be opened. showTab works out the
// new scroll offset from the current content height and offset, so both must be valid before it is
// called.
void CCBPartsVothDeckContainer::build() {
  m_work->setDelegate(this);
  if (m_tabs) {
    m_tabs->setDelegate(this);
    m_tabs->setButtonTitle(VothDeckTabRules::kFormationTitle, VothDeckTabRules::kGrowthTitle);
  }
  buildStack(m_cellNode.get(), VothDeckTabRules::kFormationCells, &m_formationHeight);
  buildStack(m_cellNodeGrowth.get(), VothDeckTabRules::kGrowthCells, &m_growthHeight);
  if (m_cellNodeGrowth) m_cellNodeGrowth->setVisible(false);
  if (m_growthNotice) m_growthNotice->setVisible(false);
  const VothDeckTabRules::TabView view =
      VothDeckTabRules::tabView(VothDeckTabRules::kFormationTab, m_formationHeight, m_growthHeight);
  setContentSize(CCSize(getContentSize().width, view.contentHeight));
  if (m_etcNode) m_etcNode->setPositionY(view.etcY);
  if (CCScrollView* view = scrollView()) {
    view->updateInset();
    view->setContentOffset(view->minContainerOffset(), false);
  }
  if (handOver().deckFrameType == VothDeckRows::kGrowthFrameType) {
    // showTab, reached through tabClicked, fills the growth cells and stores the tab again, so
    // this path returns without the formation steps below.
    setParameterLabel();
    tabClicked(CCBPartsTwoTabs::kTabSecond);
    return;
  }
  if (m_tabs) m_tabs->setCurrentTab(CCBPartsTwoTabs::kTabFirst);
  if (m_hint) m_hint->setString(view.hint);
  updateContainer();
}

// Creates up to `cells` cells with tags from 1 and stacks them. A cell that cannot be read is
// skipped: its tag stays unused, but the others close the gap. If the second of three fails, tags
// 1 and 3 take positions 0 and 1 and the height covers two cells. A missing stack, or one without
// cells, leaves the height at 0.
void CCBPartsVothDeckContainer::buildStack(CCNode* stack, int cells, float* height) {
  *height = 0;
  if (!stack) return;
  std::vector<CCBPartsVothCharaParamCell*> made;
  for (int tag = 1; tag <= cells; ++tag) {
    CCBPartsVothCharaParamCell* cell = CCBPartsVothCharaParamCell::createFromCCB();
    if (!cell) continue;
    cell->setNoCharacter();
    cell->setDelegate(this);
    cell->setTag(tag);
    stack->addChild(cell);
    made.push_back(cell);
  }
  if (made.empty()) return;
  const float cellHeight = made.front()->getContentSize().height;
  *height = VothDeckTabRules::stackHeight(static_cast<int>(made.size()), cellHeight);
  // Positions need the total height, which is known only after the loop above has counted the
  // cells that were really made.
  for (size_t i = 0; i < made.size(); ++i) {
    made[i]->setPositionY(VothDeckTabRules::cellY(static_cast<int>(i), cellHeight, *height));
  }
  stack->setContentSize(CCSize(stack->getContentSize().width, *height));
}

CCScrollView* CCBPartsVothDeckContainer::scrollView() const { return dynamic_cast<CCScrollView*>(getParent()); }

CCBPartsVothCharaParamCell* CCBPartsVothDeckContainer::getCharaParamCell(int tag) const {
  return m_cellNode ? dynamic_cast<CCBPartsVothCharaParamCell*>(m_cellNode->getChildByTag(tag)) : nullptr;
}

CCBPartsVothCharaParamCell* CCBPartsVothDeckContainer::getCharaParamCellGrowth(int tag) const {
  return m_cellNodeGrowth ? dynamic_cast<CCBPartsVothCharaParamCell*>(m_cellNodeGrowth->getChildByTag(tag)) : nullptr;
}

void CCBPartsVothDeckContainer::tabClicked(CCBPartsTwoTabs::ETabType tab) { showTab(tab); }

// Switches the visible stack and keeps the scroll position relative to the top of the content. The
// order matters: the old height and offset are read before the content is resized, and m_frameType
// is set before updateContainer, which picks the stack by it.
void CCBPartsVothDeckContainer::showTab(int tab) {
  if (m_tabs) m_tabs->setCurrentTab(tab);
  const float before = getContentSize().height;
  CCScrollView* view = scrollView();
  CCPoint offset = view ? view->getContentOffset() : CCPoint(0, 0);
  const VothDeckTabRules::TabView shown = VothDeckTabRules::tabView(tab, m_formationHeight, m_growthHeight);
  const bool growth = tab == VothDeckTabRules::kGrowthTab;
  m_frameType = shown.frameType;
  if (m_cellNode) m_cellNode->setVisible(!growth);
  if (m_cellNodeGrowth) m_cellNodeGrowth->setVisible(growth);
  if (m_growthNotice) m_growthNotice->setVisible(growth);
  setContentSize(CCSize(getContentSize().width, shown.contentHeight));
  if (m_etcNode) m_etcNode->setPositionY(shown.etcY);
  if (m_hint) m_hint->setString(shown.hint);
  // The offset counts from the bottom: a taller content moves it down by the difference.
  offset.y -= shown.contentHeight - before;
  updateContainer();
  // With an old height of 900, a new one of 1200 and an offset of -100, the offset becomes -400.
  // The inset is updated first because the content size has changed.
  if (view) {
    view->updateInset();
    view->setContentOffset(offset, false);
  }
  Data::MinivothGameData record = handOver();
  record.deckFrameType = m_frameType;
  storeHandOver(record);
}

// Matches tags to list entries by position, tag 1 to decks[0]. With two decks and four cells, tags
// 1 and 2 are filled and tags 3 and 4 are reset to the empty look, which also clears decks shown
// earlier. Decks beyond the last cell are not shown.
void CCBPartsVothDeckContainer::fill(CCNode* stack, int cells, const std::vector<Data::TVothDeckInfo>& decks) {
  if (!stack) return;
  for (int tag = 1; tag <= cells; ++tag) {
    auto* cell = dynamic_cast<CCBPartsVothCharaParamCell*>(stack->getChildByTag(tag));
    if (!cell) continue;
    const size_t index = static_cast<size_t>(tag - 1);
    if (index < decks.size()) {
      cell->setParameter(&decks[index]);
    } else {
      cell->setNoCharacter();
    }
  }
}

void CCBPartsVothDeckContainer::updateContainer() {
  if (m_frameType == VothDeckRows::kGrowthFrameType) {
    // The list is kept in a member because the cells are handed pointers to its elements. Those
    // elements stay in place until this tab is filled again.
    m_growth = MiniVothUtil::getTVothGrowthDeckInfoList();
    fill(m_cellNodeGrowth.get(), VothDeckTabRules::kGrowthCells, m_growth);
  } else {
    m_formation = MiniVothUtil::getTVothDeckInfoList();
    fill(m_cellNode.get(), VothDeckTabRules::kFormationCells, m_formation);
  }
  setParameterLabel();
}

// The sum comes from the active deck whichever tab is shown, so switching to the growth tab does
// not change what is counted.
void CCBPartsVothDeckContainer::setParameterLabel() {
  Data::TVothParameter sum {};
  MiniVothUtil::getTVothParameterActiveDeck(&sum);
  setText(m_trust.get(), std::to_string(sum.trust));
  setText(m_love.get(), std::to_string(sum.love));
  setText(m_friendship.get(), std::to_string(sum.friendship));
  setText(m_all.get(), std::to_string(VothCharaParamRules::sum(sum)));
}

void CCBPartsVothDeckContainer::pressedSetCharacter(int deckNo) {
  // Deck number 0 asks for an empty deck of the current tab. If the search also returns 0, no deck
  // is free and nothing is stored or opened.
  if (deckNo == 0) {
    deckNo = m_frameType == VothDeckRows::kGrowthFrameType ? MiniVothUtil::getDeckNoEmptyDeckForGrowth()
                                                           : MiniVothUtil::getDeckNoEmptyDeck();
  }
  if (deckNo == 0 || !m_delegate) return;
  Data::MinivothGameData record = handOver();
  record.editDeckNo = deckNo;
  // The deck number has to be in the record before the delegate opens the character list, since
  // the call itself passes no number.
  storeHandOver(record);
  m_delegate->editDeckCharacter();
}

void CCBPartsVothDeckContainer::pressedSetLeaderButton(int deckNo) {
  // Remembered for pressedPopupPositiveButton, which runs later and is given only the popup.
  m_deckNo = deckNo;
  Data::TVothDeckInfo deck;
  if (!MiniVothUtil::getTVothDeckInfo(deckNo, Work::MyUserWork::getUserId(), &deck)) return;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("設定する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // If the body cannot be read, the popup is still shown, without content but with working
  // buttons.
  if (CCBPartsPopupContainerConfirmLeader* body = CCBPartsPopupContainerConfirmLeader::createFromCCB()) {
    body->setMinivothCharacterId(deck.charaInfo.mMinivothCharacter.minivothCharacterId);
    popup->setContainer(body);
  }
  MiniVothPopup::show(popup, kPopupLeader);
}

void CCBPartsVothDeckContainer::pressedReleaseDeck(int deckNo) {
  m_deckNo = deckNo;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("解除する", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCNode* body = Util::loadParts(kReleaseLayout)) popup->setContainer(body);
  MiniVothPopup::show(popup, kPopupRelease);
}

// Asks for confirmation only while the communication is still running. When the character is not
// found or the end time has passed, the cells are out of date, so they are refreshed and no popup
// opens.
void CCBPartsVothDeckContainer::pressedStopCommu(int minivothCharacterId) {
  Data::TVothCharaInfo info;
  if (!MiniVothUtil::getTVothCharaInfo(Work::MyUserWork::getUserId(), minivothCharacterId, &info)) {
    updateContainer();
    return;
  }
  const long end = ZelvothTime::getTimeFromAPIFormatJST(info.iUserMinivothCharacter.communicationEndDatetime);
  if (ZelvothTime::sharedTime()->beyondTime(end)) {
    updateContainer();
    return;
  }
  // Kept until the popup is answered, because the cancel request needs the character and not the
  // deck.
  m_minivothCharacterId = minivothCharacterId;
  showStopConfirmation(minivothCharacterId, info, end);
}

void CCBPartsVothDeckContainer::showStopConfirmation(int minivothCharacterId, const Data::TVothCharaInfo& info,
                                                     long end) {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("中止", "キャンセル", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCBPartsVothComConfirmContainer* body = CCBPartsVothComConfirmContainer::createFromCCB()) {
    body->setData(CCBPartsVothComConfirmContainer::kTypeRunning, info.iUserMinivothCharacter.minivothCommunicationId,
                  minivothCharacterId, false, end);
    // The communication has ended meanwhile: nothing is left to stop.
    body->setEndedCallback([popup]() { popup->removePopup(PopupMasterTypes::kNegative); });
    popup->setContainer(body);
  }
  MiniVothPopup::show(popup, kPopupStopCommu);
}

void CCBPartsVothDeckContainer::pressedShowRoom(int deckNo) {
  if (m_delegate) m_delegate->showRoomView(deckNo);
}

// The tag given to MiniVothPopup::show identifies the question that was answered. A popup with
// another tag is ignored.
void CCBPartsVothDeckContainer::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kPopupLeader:
      // The callback treats a non-zero id as a release. A stop popup that was closed without
      // confirming may have left its id here, and without this reset a leader change would then be
      // announced as a release.
      m_minivothCharacterId = 0;
      sendDecks(VothDeckRows::withLeader(MiniVothUtil::getIUserMinivothDeckList(), m_deckNo));
      return;
    case kPopupRelease:
      // The row builder also receives the address of m_minivothCharacterId to report the released
      // character, which the callback needs once the request has succeeded.
      sendDecks(VothDeckRows::withRelease(MiniVothUtil::getIUserMinivothDeckList(), m_deckNo, &m_minivothCharacterId));
      return;
    case kPopupStopCommu:
      if (m_minivothCharacterId != 0) m_work->ApiRequestCommunicationCancel(m_minivothCharacterId);
      return;
    default: return;
  }
}

void CCBPartsVothDeckContainer::sendDecks(const std::vector<Work::MinivothDeckRequestBean>& rows) {
  m_work->ApiRequestDeckCharaEdit(rows);
}

// Serves both leader changes and releases. The cells are refreshed in either case, while the
// message and the report to the delegate follow only for a release, recognised by a non-zero
// character id.
void CCBPartsVothDeckContainer::callbackApiDeckCharaEdit() {
  updateContainer();
  const int released = m_minivothCharacterId;
  // Copied and cleared before the delegate is called, so a new action started from there begins
  // without the old id.
  m_minivothCharacterId = 0;
  if (released == 0 || !m_delegate) return;
  MiniVothPopup::showClosing(kReleasedText);
  m_delegate->releasedCharacterInDeckNo(m_deckNo);
}

void CCBPartsVothDeckContainer::callbackApiCommunicationCancel() {
  // Cleared so that the next deck edit is not taken for a release of this character.
  m_minivothCharacterId = 0;
  MiniVothPopup::showClosing(VothCommunicationRules::kCancelledText);
  updateContainer();
}

// Any failed request ends here. The pending id is dropped and the message shown, but the cells are
// not refilled and the delegate hears nothing.
void CCBPartsVothDeckContainer::callbackApiError(int /*code*/, std::string message) {
  m_minivothCharacterId = 0;
  MiniVothPopup::showClosing(message.c_str());
}
