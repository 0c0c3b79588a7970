// @file One row of the appointment list.
#include "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapAppointmentCell.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/ccb/parts/cell/schoolmap/SchoolMapStudentIcon.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills one list row from a school-map appointment and sends its tap on to the meeting place.
// onLoadCCB registers the loader of the nested icon, and the reader binds the layout's named nodes
// through onAssignCCBMemberVariable. initAppointment has to come after that binding, because the
// setters silently skip a node that is still null. It stores the ids, goes from chat to character
// and from place to area in the master data, and passes the texts to the small setters.
// pressedButton later works from the stored place id.
const char* const kSource = "Classes/ccb/parts/cell/schoolmap/CCBPartsSchoolMapAppointmentCell";
constexpr int kScenePlace = 5002;

// A null label is skipped and a null text becomes an empty string, so the name and time setters
// need no checks of their own.
void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsSchoolMapAppointmentCell* CCBPartsSchoolMapAppointmentCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapAppointmentCell>(parent, reader);
}

// The cast gives null when the loaded root is of another type, so the caller has to check the
// result.
CCBPartsSchoolMapAppointmentCell* CCBPartsSchoolMapAppointmentCell::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapAppointmentCell*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapAppointmentCellBuilderLoader::loader()));
}

void CCBPartsSchoolMapAppointmentCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader finds loaders by class name, so this one must be registered before the icon node of
  // the layout is read.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsSSCharaIcon", CCBPartsSSCharaIconBuilderLoader::loader());
}

void CCBPartsSchoolMapAppointmentCell::onEnter() {
  CCNode::onEnter();
  if (m_button) m_button->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}

SEL_MenuHandler CCBPartsSchoolMapAppointmentCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapAppointmentCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // A selector aimed at another target stays unresolved here.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapAppointmentCell::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapAppointmentCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeStudentEmpty")) return bindMember(m_studentEmpty, node, kSource);
  if (isMemberName(name, "ccbNodeStudent")) return bindMember(m_student, node, kSource);
  if (isMemberName(name, "ccbSpriteIconBG")) return bindMember(m_iconBackground, node, kSource);
  if (isMemberName(name, "ccbPartsSSCharaIcon")) return bindMember(m_icon, node, kSource);
  if (isMemberName(name, "ccbSpriteIconFrame")) return bindMember(m_iconFrame, node, kSource);
  if (isMemberName(name, "ccbLabelCharcterName")) return bindMember(m_characterName, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteAreaBG")) return bindMember(m_areaBackground, node, kSource);
  if (isMemberName(name, "ccbLabelAreaName")) return bindMember(m_areaName, node, kSource);
  if (isMemberName(name, "ccbLabelPlaceName")) return bindMember(m_placeName, node, kSource);
  if (isMemberName(name, "ccbNodeComplete")) return bindMember(m_complete, node, kSource);
  if (isMemberName(name, "ccbControlButtonEndAppointment")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeRemainTime")) return bindMember(m_remainTimeNode, node, kSource);
  if (isMemberName(name, "ccbLabelRemainTime")) return bindMember(m_remainTime, node, kSource);
  return false;
}

void CCBPartsSchoolMapAppointmentCell::initAppointment(const Work::MapAppointment& appointment) {
  if (m_studentEmpty) m_studentEmpty->setVisible(true);
  if (m_student) m_student->setVisible(false);
  // The ids are stored before the lookups, so the getters and the tap have them even when a master
  // row is missing.
  m_chatId = appointment.chatId;
  m_appointmentId = appointment.appointmentId;
  m_placeId = appointment.endPlaceId;

  Data::SchoolDataWork school;
  MChat chat;
  if (school.getMChat(&chat, m_chatId)) {
    const std::string name = SchoolMapStudentIcon::show(chat, m_iconBackground.get(), m_icon.get(), m_iconFrame.get());
    // An empty name means that the character was not found; the label then keeps its current text.
    if (!name.empty()) setCharacterName(name.c_str());
  }
  MPlace place;
  // The area is reached through the place row, so without that row neither the place nor the area
  // text changes.
  if (school.getMPlace(&place, m_placeId)) {
    setPlaceName(place.placeName);
    MArea area;
    if (school.getMArea(&area, place.areaId)) setAreaName(area.areaName);
  }

  // The end is read as Japan time and set against getNowTimeJST, which keeps both sides of the
  // subtraction on one clock. With the end at 1000 and now at 940, setRemainTime gets 60.
  const long end = ZelvothTime::getTimeFromAPIFormatJST(appointment.appointmentEndDatetime.c_str());
  ZelvothTime* clock = ZelvothTime::sharedTime();
  const bool reached = clock->beyondTime(end);
  setAppointmentComplete(reached);
  if (!reached) setRemainTime(end - clock->getNowTimeJST());
}

void CCBPartsSchoolMapAppointmentCell::setCharacterName(const char* name) { setText(m_characterName.get(), name); }

void CCBPartsSchoolMapAppointmentCell::setAreaName(const char* name) {
  // The text goes in first because the width is then measured from the label. A name 40 wide gives
  // a backing 48 wide and puts the place name at x 48, while the backing keeps its height.
  setText(m_areaName.get(), name);
  if (!m_areaName) return;
  // The backing is as wide as the name with a margin, and the place name follows it.
  const float width = m_areaName->getContentSize().width + kAreaLabelPadding;
  if (m_areaBackground) {
    m_areaBackground->setPreferredSize(CCSizeMake(width, m_areaBackground->getContentSize().height));
  }
  if (m_placeName) m_placeName->setPositionX(width);
}

void CCBPartsSchoolMapAppointmentCell::setPlaceName(const char* name) { setText(m_placeName.get(), name); }

void CCBPartsSchoolMapAppointmentCell::setRemainTime(long secondsLeft) {
  setText(m_remainTime.get(), ("残り " + Work::SchoolPlaceRules::remainingTimeText(secondsLeft)).c_str());
}

void CCBPartsSchoolMapAppointmentCell::setAppointmentComplete(bool complete) {
  // One flag drives both nodes in opposite directions, so the complete mark and the remaining time
  // are not shown together and a refilled row can switch either way.
  if (m_complete) m_complete->setVisible(complete);
  if (m_remainTimeNode) m_remainTimeNode->setVisible(!complete);
}

void CCBPartsSchoolMapAppointmentCell::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  // The selection is written before changeScene, so it is already in place when the next scene
  // starts. The area is looked up again because the row keeps the place id alone.
  manager->setSchoolMapSelectPlaceId(m_placeId);
  MPlace place;
  if (Data::SchoolDataWork().getMPlace(&place, m_placeId)) manager->setSchoolMapSelectAreaId(place.areaId);
  SceneManager::getInstance()->changeScene(kScenePlace, false);
}
