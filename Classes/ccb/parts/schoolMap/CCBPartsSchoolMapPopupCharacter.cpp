// @file The student list popup.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"

#include <cstdio>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapPopupCharacterCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacterDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "middleware/sound/SimpleAudioEngine.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Lists the students of the map in a tabbed popup and leads from a touched row to that student's
// place. Once the layout's nodes are bound, the first onEnter builds the lists, the table and the
// tab state, then starts "show". The table callbacks share m_tab and read their rows through
// getShownList, so a tab change sets m_tab first and reloads the table afterwards. Closing runs
// "hide", and the end of that timeline hands the popup to the delegate or, without one, removes it
// from its parent.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter";
const char* const kShow = "show";
const char* const kHide = "hide";
const char* const kLeaveSe = "se_1003.mp3";
constexpr int kScenePlace = 5002;

// A count of 0 hides the node, yet the label text is still written. The format must take an
// unsigned long: with "%lu", a count of 3 shows the node and sets the text "3".
void setCount(CCNode* node, CCLabelTTF* label, const char* format, unsigned long count) {
  if (node) node->setVisible(count > 0);
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, format, count);
  label->setString(text);
}

}  // namespace

CCBPartsSchoolMapPopupCharacter* CCBPartsSchoolMapPopupCharacter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPopupCharacter>(parent, reader);
}

// Gives null when the layout does not load or its root is of another type. The delegate is set
// before the caller can add the popup to a scene, so it is in place when "hide" ends.
CCBPartsSchoolMapPopupCharacter* CCBPartsSchoolMapPopupCharacter::createFromCCB(CCBPartsSchoolMapPopupCharacterDelegate* delegate) {
  auto* popup = dynamic_cast<CCBPartsSchoolMapPopupCharacter*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPopupCharacterBuilderLoader::loader()));
  if (popup) popup->setDelegate(delegate);
  return popup;
}

// Cuts the links back to this popup before its members are released, so that a table or animation
// manager that lives on does not call into a destroyed object.
CCBPartsSchoolMapPopupCharacter::~CCBPartsSchoolMapPopupCharacter() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void CCBPartsSchoolMapPopupCharacter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The popup depends on this link: completedAnimationSequenceNamed sets m_shown, and until then
  // the back button is ignored.
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout reader finds custom classes by name, so their loaders have to be registered under
  // the names used in the layout.
  library->registerCCNodeLoader("CCBPartsPopupButton", CCBPartsPopupButtonBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

void CCBPartsSchoolMapPopupCharacter::onEnter() {
  CCLayer::onEnter();
  // A node can enter a scene more than once. The flag keeps a second entry from adding another
  // table and from playing "show" again.
  if (m_built) return;
  m_built = true;
  if (m_overBackButton) m_overBackButton->setTouchPriority(Util::getPopupToucnPriority());
  if (m_touchGuardButton) m_touchGuardButton->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  for (CCControlButton* tab : { m_buttonAll.get(), m_buttonAppointment.get(), m_buttonChat.get() }) {
    if (tab) tab->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  }
  // The lists come first because the table asks for its row count and rows while it loads;
  // setButton also needs to know whether the appointments are empty.
  buildLists();
  buildTable();
  setButton(m_tab);
  setVisible(true);
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kShow);
}

// The sound belongs to leaving the scene, not to the back button, so a scene change started by a
// row plays it too.
void CCBPartsSchoolMapPopupCharacter::onExit() {
  SimpleAudioEngine::sharedEngine()->playEffect(kLeaveSe);
  CCLayer::onExit();
}

SEL_MenuHandler CCBPartsSchoolMapPopupCharacter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Connects the two button handlers of the layout by name. Another target or an unknown name gives
// null, so a new button in the layout needs its own line here.
SEL_CCControlHandler CCBPartsSchoolMapPopupCharacter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedOverBackButton:")) {
    return cccontrol_selector(&CCBPartsSchoolMapPopupCharacter::pressedOverBackButton);
  }
  if (isMemberName(name, "pressedButtons:")) return cccontrol_selector(&CCBPartsSchoolMapPopupCharacter::pressedButtons);
  return nullptr;
}

bool CCBPartsSchoolMapPopupCharacter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbOverBackButton_")) return bindMember(m_overBackButton, node, kSource);
  if (isMemberName(name, "ccbTouchGuardButton_")) return bindMember(m_touchGuardButton, node, kSource);
  if (isMemberName(name, "ccbMainContentNode_")) return bindMember(m_mainContentNode, node, kSource);
  if (isMemberName(name, "ccbTableViewLayer_")) return bindMember(m_tableViewLayer, node, kSource);
  if (isMemberName(name, "ccbButtonNode_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbButtonAll_")) return bindMember(m_buttonAll, node, kSource);
  if (isMemberName(name, "ccbButtonAppointment_")) return bindMember(m_buttonAppointment, node, kSource);
  if (isMemberName(name, "ccbButtonChat_")) return bindMember(m_buttonChat, node, kSource);
  if (isMemberName(name, "ccbBadgeAppointmentNode_")) return bindMember(m_badgeAppointmentNode, node, kSource);
  if (isMemberName(name, "ccbBadgeAppointmentLabel_")) return bindMember(m_badgeAppointmentLabel, node, kSource);
  if (isMemberName(name, "ccbBadgeChatNode_")) return bindMember(m_badgeChatNode, node, kSource);
  if (isMemberName(name, "ccbBadgeChatLabel_")) return bindMember(m_badgeChatLabel, node, kSource);
  if (isMemberName(name, "ccbLabelNoAppointment_")) return bindMember(m_noAppointment, node, kSource);
  return false;
}

// Timelines other than "show" and "hide" are ignored. The end of "show" unlocks the back button,
// the end of "hide" closes the popup.
void CCBPartsSchoolMapPopupCharacter::completedAnimationSequenceNamed(const char* name) {
  if (isMemberName(name, kShow)) {
    m_shown = true;
    return;
  }
  if (!isMemberName(name, kHide)) return;
  if (m_delegate) {
    // The delegate may remove the popup during this call, so no member is used after it.
    m_delegate->schoolMapPopupCharacterClosePopupDelegate(this);
    return;
  }
  removeFromParent();
}

// Takes a snapshot of the students and sets both badges from it. It runs once per popup, so later
// changes in the school data do not appear in an open popup.
void CCBPartsSchoolMapPopupCharacter::buildLists() {
  Work::SchoolWork work;
  Work::SchoolPlaceRules::StudentLists lists = Work::SchoolPlaceRules::buildStudentLists(work.createAllAreaDataList());
  m_all = std::move(lists.all);
  m_appointments = std::move(lists.appointments);
  m_chats = std::move(lists.chats);
  setCount(m_badgeAppointmentNode.get(), m_badgeAppointmentLabel.get(), "%lu",
           static_cast<unsigned long>(m_appointments.size()));
  // The chat badge counts chipCount rather than the rows of m_chats, so its number can differ from
  // the length of the chat tab. Moving the vectors out above leaves this plain number intact.
  if (m_badgeChatNode) m_badgeChatNode->setVisible(lists.chipCount > 0);
  if (m_badgeChatLabel) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", lists.chipCount);
    m_badgeChatLabel->setString(text);
  }
}

void CCBPartsSchoolMapPopupCharacter::buildTable() {
  if (!m_tableViewLayer) return;
  // Every row is as large as the cell's layout.
  if (CCBPartsSchoolMapPopupCharacterCell* probe = CCBPartsSchoolMapPopupCharacterCell::createFromCCB()) {
    // The probe is made just to be measured and is not added to the table. The size must be known
    // before the table loads, because cellSizeForTable returns it for all rows; if no probe can be
    // made, m_cellSize keeps its default.
    m_cellSize = probe->getContentSize();
  }
  m_table.reset(CCTableView::create(this, m_tableViewLayer->getContentSize()));
  if (!m_table) return;
  m_table->setDelegate(this);
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setPosition(CCPointZero);
  m_table->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
  m_tableViewLayer->addChild(m_table.get());
  m_table->reloadData();
}

// Ignores presses while "show" still runs and repeated presses while "hide" runs. m_closing is not
// reset, so a popup that has begun to close cannot be used again.
void CCBPartsSchoolMapPopupCharacter::pressedOverBackButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_shown || m_closing) return;
  m_closing = true;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kHide);
}

void CCBPartsSchoolMapPopupCharacter::pressedButtons(CCObject* sender, CCControlEvent /*event*/) {
  CCNode* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  // The tag is the tab number: a press on the button with tag 11 sets m_tab to 11, disables that
  // button and reloads the table from m_appointments.
  m_tab = button->getTag();
  setButton(m_tab);
  if (m_table) m_table->reloadData();
}

// Disables the button of the current tab and enables the other two, so the open tab cannot be
// pressed again. The notice for no appointments shows only on the appointment tab, and only when
// its list is empty.
void CCBPartsSchoolMapPopupCharacter::setButton(int tab) {
  for (int each : { kTabAll, kTabAppointment, kTabChat }) {
    if (CCControlButton* button = getTabButton(each)) button->setEnabled(each != tab);
  }
  if (m_noAppointment) m_noAppointment->setVisible(tab == kTabAppointment && m_appointments.empty());
}

CCControlButton* CCBPartsSchoolMapPopupCharacter::getTabButton(int tab) const {
  switch (tab) {
    case kTabAll: return m_buttonAll.get();
    case kTabAppointment: return m_buttonAppointment.get();
    case kTabChat: return m_buttonChat.get();
    default: return nullptr;
  }
}

// The one place that maps the tab to its rows. A tab value other than 11 or 12 falls back to the
// full list.
const std::vector<Data::PartsSchoolMapAreaData>& CCBPartsSchoolMapPopupCharacter::getShownList() const {
  if (m_tab == kTabAppointment) return m_appointments;
  if (m_tab == kTabChat) return m_chats;
  return m_all;
}

unsigned int CCBPartsSchoolMapPopupCharacter::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(getShownList().size());
}

CCSize CCBPartsSchoolMapPopupCharacter::cellSizeForTable(CCTableView* /*table*/) { return m_cellSize; }

// Reuses a cell that has scrolled out of view when there is one. Such a cell already holds its row
// part under kCellTag, so the part is created once and then only filled with new data.
CCTableViewCell* CCBPartsSchoolMapPopupCharacter::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  auto* part = dynamic_cast<CCBPartsSchoolMapPopupCharacterCell*>(cell->getChildByTag(kCellTag));
  if (!part) {
    part = CCBPartsSchoolMapPopupCharacterCell::createFromCCB();
    if (!part) return cell;
    // Without the tag, the next reuse of this cell would not find the part and would put a second
    // one on top.
    part->setTag(kCellTag);
    cell->addChild(part);
  }
  const std::vector<Data::PartsSchoolMapAreaData>& list = getShownList();
  // Filling has to happen on reused cells as well, since they still show the student of their
  // former row.
  if (idx < list.size()) part->setDataInfo(list[idx]);
  return cell;
}

void CCBPartsSchoolMapPopupCharacter::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  const std::vector<Data::PartsSchoolMapAreaData>& list = getShownList();
  // The index is checked against the list of the current tab before it is used to read a record.
  if (!cell || cell->getIdx() >= list.size()) return;
  const Data::PartsSchoolMapAreaData& record = list[cell->getIdx()];
  // A student without a place has nowhere to lead to, and front() on an empty list is undefined.
  if (record.placeList.empty()) return;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  // Both ids are stored before the scene changes, so they are already set when the next scene
  // starts. The first place of the record is the one chosen.
  manager->setSchoolMapSelectPlaceId(record.placeList.front().place.placeId);
  manager->setSchoolMapSelectAreaId(record.area.areaId);
  SceneManager::getInstance()->changeScene(kScenePlace, false);
}
