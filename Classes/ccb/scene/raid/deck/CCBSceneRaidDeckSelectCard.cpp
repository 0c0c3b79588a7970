// @file The raid card picker (14010).
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CardWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/card/CardSelectDefaults.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelect.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Lets the player build a raid party on a working copy held by one RaidWork, created anew on each
// entry. The work supplies the card list, the container shows it and reports selections through
// the delegate methods, and those reports drive the point label and the two buttons. Filter and
// sort choices pass through one shared picker whose mode tells pickerClose what was chosen; they
// are then applied to the container and stored for later. The decide button hands the container's
// deck to the work before the scene changes, while back leaves without that step.
constexpr const char* kSource = "CCBSceneRaidDeckSelectCard.cpp";
constexpr const char* kClearText = "選択解除";
constexpr const char* kDecideText = "決定";

// Accepts null, so the placement loops can pass nodes the layout did not bind.
void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

void raise(CCControlButton* button, int priority) {
  if (button) button->setTouchPriority(priority);
}

// The filter row of a type; -1 when no row has it.
int filterRowOf(int filter) {
  // Filters are identified by display type but listed by row, so callers need this lookup. The
  // first match wins: with display types 0, 3, 5 in the rows, filter 5 gives row 2 and filter 4
  // gives -1.
  for (int row = 0; row < Work::CardWork::getCommonSkillFilterCount(); ++row) {
    if (Work::CardWork::getCommonSkillFilterInfo(row).displayType == filter) return row;
  }
  return -1;
}

}  // namespace

CCBSceneRaidDeckSelectCard* CCBSceneRaidDeckSelectCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidDeckSelectCard>(parent, reader);
}

CCBSceneRaidDeckSelectCard::CCBSceneRaidDeckSelectCard() = default;

CCBSceneRaidDeckSelectCard::~CCBSceneRaidDeckSelectCard() {
  // The container holds pointers to this scene, to its work and to the work's list. All three are
  // cleared before the members are destroyed, since the node tree may keep the container alive
  // longer than the scene.
  if (m_container) {
    m_container->setDelegate(nullptr);
    m_container->setRaidWork(nullptr);
    m_container->setCardList(nullptr);
  }
  if (m_twoButtons) m_twoButtons->setDelegate(nullptr);
}

void CCBSceneRaidDeckSelectCard::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The names must match the custom classes used in the layout, or the reader finds no loader for
  // those nodes.
  library->registerCCNodeLoader("CCBPartsRaidContainerDeckCardSelect",
                                CCBPartsRaidContainerDeckCardSelectBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsTwoButtons", CCBPartsTwoButtonsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

bool CCBSceneRaidDeckSelectCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this) {
    if (isMemberName(name, "ccbPartsTwoButtons_")) return bindMember(m_twoButtons, node, kSource);
    if (isMemberName(name, "ccbDisplayLabel_")) return bindMember(m_displayLabel, node, kSource);
    if (isMemberName(name, "ccbSortLabel_")) return bindMember(m_sortLabel, node, kSource);
    if (isMemberName(name, "ccbLabelPartyPoint_")) return bindMember(m_partyPoint, node, kSource);
    if (isMemberName(name, "ccbPartsRaidContainerDeckCardSelect_")) return bindMember(m_container, node, kSource);
    if (isMemberName(name, "ccbSpriteCardCount_")) return bindMember(m_cardCountSprite, node, kSource);
    if (isMemberName(name, "ccbSpriteInfo_")) return bindMember(m_infoSprite, node, kSource);
    if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
    if (isMemberName(name, "ccbButtonTouchGuard_")) return bindMember(m_touchGuard, node, kSource);
    if (isMemberName(name, "ccbButtonTouchGuard2_")) return bindMember(m_touchGuard2, node, kSource);
    if (isMemberName(name, "ccbSortButton_")) return bindMember(m_sortButton, node, kSource);
    if (isMemberName(name, "ccbDisplayButton_")) return bindMember(m_displayButton, node, kSource);
    if (isMemberName(name, "ccbButtonChangeInfo_")) return bindMember(m_changeInfoButton, node, kSource);
  }
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

SEL_CCControlHandler CCBSceneRaidDeckSelectCard::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Selectors meant for another target are left unresolved, as are unknown names; the base class
  // is not asked.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedDisplay:")) return cccontrol_selector(&CCBSceneRaidDeckSelectCard::pressedDisplay);
  if (isMemberName(name, "pressedSort:")) return cccontrol_selector(&CCBSceneRaidDeckSelectCard::pressedSort);
  if (isMemberName(name, "pressedInfoSwitch:")) return cccontrol_selector(&CCBSceneRaidDeckSelectCard::pressedInfoSwitch);
  return nullptr;
}

void CCBSceneRaidDeckSelectCard::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
  // The same loaded choice feeds the list, the table and both labels below, so they all start from
  // one state.
  const Data::CardSelectTypeData select = CardSelectDefaults::load();
  // A new work per entry discards choices left from an earlier one. It replaces the old work and
  // its list, so the container has to be given both new pointers below.
  m_work = std::make_unique<Work::RaidWork>();
  m_list = m_work->getRaidCardListDataV2(select.sortType, partyAttribute());
  if (m_container) {
    m_container->setDelegate(this);
    m_container->setRaidWork(m_work.get());
    m_container->setCardList(m_list);
    m_container->setAttribute(partyAttribute());
    // The table is built last, once the container has its delegate, work, list and party
    // attribute.
    m_container->createTableView(select.skillDisplayType, select.sortType, select.thumbStatusType);
  }
  placeForScreen();
  if (CCBPartsInnerHeader* header = getInnerHeader()) header->setHeaderTitle(title());
  // No reload here: the table was just created with these same values, so only the stored choice
  // and the label need setting.
  setCardSkillDisplayType(select.skillDisplayType, false);
  setSortType(select.sortType, false);
  updateCcbDisplay();
  if (m_twoButtons) {
    m_twoButtons->setButtonTitle(kClearText, kDecideText);
    m_twoButtons->setDelegate(this);
    m_twoButtons->setTouchPriority(Util::getPopupToucnPriority());
  }
}

void CCBSceneRaidDeckSelectCard::placeForScreen() {
  // Positions are shifted relative to where they are, so the flag limits this to the first entry.
  // The touch priorities further down are set on every entry.
  if (!m_placed && ScreenConst::isTallScreen()) {
    const float shift = ScreenConst::kTallScreenShift;
    // The casts give the list one element type; bound members have different classes. This group
    // moves up, the next one down by the same amount.
    for (CCNode* top : { static_cast<CCNode*>(getInnerHeader()), static_cast<CCNode*>(m_cardCountSprite.get()),
                         static_cast<CCNode*>(m_infoSprite.get()), static_cast<CCNode*>(m_touchGuard.get()) }) {
      moveY(top, shift);
    }
    for (CCNode* bottom : { static_cast<CCNode*>(m_twoButtons.get()), static_cast<CCNode*>(m_pickerNode.get()),
                            static_cast<CCNode*>(m_touchGuard2.get()) }) {
      moveY(bottom, -shift);
    }
  }
  m_placed = true;
  // The guards and the bar's buttons take touches before the list does.
  const int priority = Util::getPopupToucnPriority();
  for (CCControlButton* button : { m_touchGuard.get(), m_touchGuard2.get(), m_sortButton.get(), m_displayButton.get(),
                                   m_changeInfoButton.get() }) {
    raise(button, priority);
  }
}

void CCBSceneRaidDeckSelectCard::setCardSkillDisplayType(int filter, bool reload) {
  const int row = filterRowOf(filter);
  // An unknown filter is dropped whole: the stored type, the container and the label all keep
  // their earlier values.
  if (row < 0) return;
  Data::GameDataManager::sharedManager()->setCardSelectSkillDisplayType(filter);
  if (reload && m_container) m_container->changeCardDisplay(filter);
  if (m_displayLabel) {
    const Work::CardWork::SkillFilterInfo info = Work::CardWork::getCommonSkillFilterInfo(row);
    m_displayLabel->setString(info.name ? info.name : "");
    // The tag holds the row, not the filter, because pressedDisplay reads it back as the picker's
    // starting row. If filter 5 sits in row 2, the tag is 2.
    m_displayLabel->setTag(row);
  }
}

// Sort types run from 0 to kSortCount - 1 and equal their picker rows, so unlike filters they need
// no lookup. The value itself is not checked here; pickerClose checks the range before calling.
void CCBSceneRaidDeckSelectCard::setSortType(int sort, bool reload) {
  Data::GameDataManager::sharedManager()->setCardSelectSortType(sort);
  if (reload && m_container) m_container->changeCardSort(sort);
  if (m_sortLabel) {
    m_sortLabel->setString(CardSelectDefaults::sortName(sort));
    m_sortLabel->setTag(sort);
  }
}

void CCBSceneRaidDeckSelectCard::updateCcbLabelPartyPoint() {
  if (!m_partyPoint || !m_list) return;
  // The list carries the points left over, not the points spent: with 100 deck points and a
  // surplus of 30 the label reads "70/100".
  const int used = m_list->deckPoint - m_list->surplusDeckPoint;
  m_partyPoint->setString((std::to_string(used) + "/" + std::to_string(m_list->deckPoint)).c_str());
}

void CCBSceneRaidDeckSelectCard::updateCcbDisplay() {
  updateCcbLabelPartyPoint();
  if (!m_twoButtons) return;
  // Both buttons follow the selection the container reported: with no card selected there is
  // nothing to clear and the decide button is off too.
  const bool any = !m_selected.empty();
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kLeftButton, any);
  m_twoButtons->setButtonEnable(CCBPartsTwoButtons::kRightButton, any);
}

void CCBSceneRaidDeckSelectCard::changeSceneToBack() {
  if (SceneManager* scenes = SceneManager::getInstance()) {
    // The destination is whatever id the deck scene recorded on entering, so this picker is not
    // tied to a single caller.
    scenes->changeScene(Data::GameDataManager::sharedManager()->getRaidDeckReturnSceneId(), false);
  }
}

void CCBSceneRaidDeckSelectCard::backButtonClicked(CCObject* /*sender*/) { changeSceneToBack(); }

void CCBSceneRaidDeckSelectCard::buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) {
  if (!m_work) return;
  if (type == CCBPartsTwoButtons::kLeftButton) {
    // Clearing has to reach three places: the ids kept here, the work's party and the container's
    // marks. If one were skipped, the buttons, points and thumbnails would disagree.
    m_selected.clear();
    // The returned list replaces the current one, so the container must get the new pointer before
    // it clears its selection.
    m_list = m_work->removeAll();
    if (m_container) {
      m_container->setCardList(m_list);
      m_container->clearAllSelection();
    }
    updateCcbDisplay();
    return;
  }
  if (type != CCBPartsTwoButtons::kRightButton || !m_container) return;
  // The deck is taken from the container, not from m_selected, and handed over before the scene
  // changes, as the work belongs to this scene.
  m_work->setRaidDeck(m_container->setDeck(), partyAttribute());
  changeSceneToBack();
}

void CCBSceneRaidDeckSelectCard::openPicker(PickerMode mode, const std::vector<std::string>& texts, int row) {
  if (!m_pickerNode) return;
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  CCArray* list = CCArray::create();
  for (const std::string& text : texts) list->addObject(CCString::create(text));
  picker->createList(list, kPickerRowHeight, kPickerFontSize);
  picker->setContentIndexOffset(row);
  picker->delegate = this;
  // pickerClose receives just a row, so the mode is what tells a filter row from a sort row. It is
  // set after the early returns, so a picker that could not be created leaves it untouched.
  m_pickerMode = mode;
  m_pickerNode->addChild(picker);
}

void CCBSceneRaidDeckSelectCard::pressedDisplay(CCObject* /*sender*/, CCControlEvent /*event*/) {
  std::vector<std::string> names;
  for (int row = 0; row < Work::CardWork::getCommonSkillFilterCount(); ++row) {
    const char* name = Work::CardWork::getCommonSkillFilterInfo(row).name;
    // A missing name still gets an empty row; skipping it would shift later rows away from the
    // filter indices that pickerClose looks up.
    names.emplace_back(name ? name : "");
  }
  openPicker(kPickerFilter, names, m_displayLabel ? m_displayLabel->getTag() : 0);
}

void CCBSceneRaidDeckSelectCard::pressedSort(CCObject* /*sender*/, CCControlEvent /*event*/) {
  std::vector<std::string> names;
  for (int sort = 0; sort < CardSelectDefaults::kSortCount; ++sort) names.emplace_back(CardSelectDefaults::sortName(sort));
  openPicker(kPickerSort, names, m_sortLabel ? m_sortLabel->getTag() : 0);
}

void CCBSceneRaidDeckSelectCard::pressedInfoSwitch(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_container) m_container->changeStatusType();
}

// Forgets the mode, so a close arriving after a cancel matches neither branch in pickerClose.
void CCBSceneRaidDeckSelectCard::pickerPressedCancel(CCObject* /*picker*/) { m_pickerMode = kPickerNone; }

void CCBSceneRaidDeckSelectCard::pickerClose(CCString* /*value*/, int index) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The range check comes before the table lookup. An index outside the rows applies and stores
  // nothing, yet the mode is still reset below.
  if (m_pickerMode == kPickerFilter && index >= 0 && index < Work::CardWork::getCommonSkillFilterCount()) {
    const int filter = Work::CardWork::getCommonSkillFilterInfo(index).displayType;
    setCardSkillDisplayType(filter, true);
    // What gets saved is the filter's display type, not its row, so the stored choice does not
    // depend on the order of the rows.
    defaults->setIntegerForKey(CardSelectDefaults::kFilterKey, filter);
  } else if (m_pickerMode == kPickerSort && index >= 0 && index < CardSelectDefaults::kSortCount) {
    setSortType(index, true);
    defaults->setIntegerForKey(CardSelectDefaults::kSortKey, index);
  }
  m_pickerMode = kPickerNone;
}
