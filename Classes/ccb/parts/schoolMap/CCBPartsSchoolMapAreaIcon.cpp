// @file An area of the school map with its students and press buttons.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIcon.h"

#include <cstdio>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAreaIconDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon.h"
#include "Classes/core/GameDataManager.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

namespace {

// Builds one tappable area of the map from a copy of its record. Construction runs in a fixed
// order: addPictures makes the icon sprite and the floating node, addSmallIcon hangs the students
// on that node, and addButtons takes its size from the icon sprite. Name and students share the
// floating node, so a single repeating action moves both, while the picture and the buttons stay
// still. A press on either button ends in pressedButton, which hands the record to the delegate.
const char* const kTransparent = "ui_dummy.png";
const ccColor3B kNightTint { 210, 210, 210 };

// Formats into a fixed buffer: a result longer than 127 characters is cut off, which is ample for
// the short image names built here.
template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

}  // namespace

CCBPartsSchoolMapAreaIcon::CCBPartsSchoolMapAreaIcon() = default;

CCBPartsSchoolMapAreaIcon::~CCBPartsSchoolMapAreaIcon() { m_delegate = nullptr; }

CCBPartsSchoolMapAreaIcon* CCBPartsSchoolMapAreaIcon::create(const Data::PartsSchoolMapAreaData* area, const char* fileSuffix) {
  // Refused here because the record is dereferenced in the lambda below.
  if (!area) return nullptr;
  const std::string suffix = fileSuffix ? fileSuffix : "";
  return engine::createAutoreleased<CCBPartsSchoolMapAreaIcon>(
      [&](CCBPartsSchoolMapAreaIcon* made) { return made->initWithArea(*area, suffix); });
}

bool CCBPartsSchoolMapAreaIcon::initWithArea(const Data::PartsSchoolMapAreaData& area, const std::string& fileSuffix) {
  if (!CCNode::init()) return false;
  // Copied before the steps below, which all read m_area and not the argument.
  m_area = area;
  addPictures(fileSuffix);
  addSmallIcon();
  addButtons();
  // The name and its students bob for ever.
  m_floating->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
      CCMoveTo::create(kBobSeconds, ccp(0, kBobHeight)), CCMoveTo::create(kBobSeconds, ccp(0, 0)))));
  return true;
}

void CCBPartsSchoolMapAreaIcon::addPictures(const std::string& fileSuffix) {
  const int areaId = m_area.area.areaId;
  const bool miniRoom = areaId == Work::MiniVothWork::getMinivothRoomAreaId();
  // Only the mini room can be locked this way; other areas skip the tutorial check.
  const bool roomLocked = miniRoom && !Work::VothTutorialWork::isMiniVothButtonEnable();
  // For area 5 and suffix "night" this gives "schoolmapAreaIcon5_night.png", or
  // "schoolmapAreaIcon5_lock_night.png" when locked. The name picture has no suffix, which is why
  // night is shown by a tint further down.
  const std::string icon = roomLocked ? format("schoolmapAreaIcon%d_lock_%s.png", areaId, fileSuffix.c_str())
                                      : format("schoolmapAreaIcon%d_%s.png", areaId, fileSuffix.c_str());
  const std::string name = roomLocked ? format("schoolmapAreaNameIcon%d_lock.png", areaId)
                                      : format("schoolmapAreaNameIcon%d.png", areaId);
  m_icon.reset(CCSprite::create(icon.c_str()));
  if (m_icon) addChild(m_icon.get());
  // Hides the whole node, children included; the rest is still built, so making it visible again
  // is enough to show it.
  if (miniRoom && Data::GameDataManager::sharedManager()->m_schoolMapMinivothIconHide) setVisible(false);
  // Made before the name sprite, whose failure ends this method early: addSmallIcon and the
  // bobbing action use this node without a null check.
  m_floating.reset(CCNode::create());
  addChild(m_floating.get());
  m_name.reset(CCSprite::create(name.c_str()));
  if (!m_name) return;
  m_name->setPosition(ccp(0, kNameY));
  if (!miniRoom) m_name->setScale(kNameScale);
  if (fileSuffix == "night") m_name->setColor(kNightTint);
  m_floating->addChild(m_name.get());
}

void CCBPartsSchoolMapAreaIcon::addSmallIcon() {
  m_smallIcon.reset(CCBPartsSchoolMapSmallIcon::createFromCCB());
  if (!m_smallIcon) return;
  for (const Data::SchoolMapPlaceData& place : m_area.placeList) {
    // Students in a locked place are left out, so they neither appear nor count towards showing
    // the small icon.
    if (place.locked) continue;
    for (const Data::SchoolMapCharacterData& student : place.characterList) {
      m_smallIcon->addCharacterData(static_cast<unsigned int>(student.chat.characterId),
                                    static_cast<Data::eSCHOOL_MAP_CHARACTER_STATUS>(student.characterStatus));
    }
  }
  // With the name at 40 the small icon sits at 40 + 28 = 68; the same height is used when the name
  // picture is missing, so the students do not shift.
  const float nameY = m_name ? m_name->getPositionY() : kNameY;
  m_smallIcon->setPosition(ccp(0, nameY + kSmallIconAboveName));
  m_smallIcon->setDispType(CCBPartsSchoolMapSmallIcon::kDispTypeMap);
  // Counted after the loop has added everyone. With no student the icon is hidden and no current
  // character is chosen, as there is none to choose.
  const bool anyStudent = m_smallIcon->getCharacterCount() > 0;
  m_smallIcon->setVisible(anyStudent);
  if (anyStudent) m_smallIcon->setNowIndexCharacter();
  m_floating->addChild(m_smallIcon.get());
}

CCControlButton* CCBPartsSchoolMapAreaIcon::makeButton() {
  CCControlButton* button = CCControlButton::create(CCScale9Sprite::create(kTransparent));
  if (!button) return nullptr;
  // The sprite given to create serves the normal state; the other three get one each, so the
  // button looks the same when pressed, disabled or selected.
  for (const CCControlState state :
       { CCControlStateHighlighted, CCControlStateDisabled, CCControlStateSelected }) {
    button->setBackgroundSpriteForState(CCScale9Sprite::create(kTransparent), state);
  }
  button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsSchoolMapAreaIcon::pressedButton),
                                              CCControlEventTouchUpInside);
  // Added to this node and not to the floating one, so the touch area does not bob with the name.
  addChild(button);
  return button;
}

void CCBPartsSchoolMapAreaIcon::addButtons() {
  m_iconButton.reset(makeButton());
  if (m_iconButton && m_icon) {
    const CCSize& size = m_icon->getContentSize();
    // Only the middle of the picture takes touches: a 200 by 120 icon gets a button of 100 by 60.
    m_iconButton->setPreferredSize(CCSize(size.width / 2, size.height / 2));
  }
  m_nameButton.reset(makeButton());
  if (m_nameButton) m_nameButton->setPosition(ccp(0, kSecondButtonY));
}

void CCBPartsSchoolMapAreaIcon::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Passes the address of the member, which ends with this icon; a receiver that needs the area
  // for longer must copy it.
  if (m_delegate) m_delegate->pressedAreaIcon(&m_area);
}

void CCBPartsSchoolMapAreaIcon::setTouchEnable(bool enable) {
  if (m_iconButton) m_iconButton->setEnabled(enable);
  if (m_nameButton) m_nameButton->setEnabled(enable);
}

void CCBPartsSchoolMapAreaIcon::setOpacity(GLubyte opacity) {
  // The base call handles this node, and each picture is then set by name, so a picture added to
  // this class later needs its own line here to fade with the rest.
  CCNode::setOpacity(opacity);
  if (m_icon) m_icon->setOpacity(opacity);
  if (m_name) m_name->setOpacity(opacity);
  if (m_smallIcon) m_smallIcon->setOpacity(opacity);
}

void CCBPartsSchoolMapAreaIcon::startCharaIconLoop() {
  if (m_smallIcon) m_smallIcon->startIconLoop();
}

void CCBPartsSchoolMapAreaIcon::cancelCharaIconLoop() {
  if (m_smallIcon) m_smallIcon->cancelIconLoop();
}
