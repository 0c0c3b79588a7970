// @file The header of the school-map screens, the casino and the mini room.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"

#include <cstdio>
#include <string>

#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeaderDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MPlace.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/MyUserData.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the header's labels and student icons and runs a clock that notices a new day or time
// zone. While the node is on stage, onEnter and onExit keep updateTime scheduled, and each reading
// is compared with m_lastTime and m_zone to decide what to refresh and whether to tell the
// delegate. The names, the room money and the students are pushed in by the screen through the
// setters and initCharacters. setViewType chooses which of the student and room groups is visible,
// but does not fill them.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader";

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Whole minutes since the epoch, so two times compare by clock minute and not by elapsed seconds:
// 119 gives 1 and 120 gives 2, although they are one second apart.
long minuteOf(long t) { return t / 60; }

}  // namespace

CCBPartsSchoolMapHeader* CCBPartsSchoolMapHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapHeader>(parent, reader);
}

CCBPartsSchoolMapHeader* CCBPartsSchoolMapHeader::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapHeader*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapHeaderBuilderLoader::loader()));
}

void CCBPartsSchoolMapHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
  // Starts with both the student and the room group hidden, whatever visibility the layout gave
  // them.
  setViewType(kViewTypeNormal);
}

SEL_MenuHandler CCBPartsSchoolMapHeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapHeader::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSchoolMapHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteTimeIcon")) return bindMember(m_timeIcon, node, kSource);
  if (isMemberName(name, "ccbLabelDate")) return bindMember(m_date, node, kSource);
  if (isMemberName(name, "ccbLabelMapName")) return bindMember(m_mapName, node, kSource);
  if (isMemberName(name, "ccbNodeAreaPlace")) return bindMember(m_areaPlace, node, kSource);
  if (isMemberName(name, "ccbLabelAreaName")) return bindMember(m_areaName, node, kSource);
  if (isMemberName(name, "ccbLabelPlaceName")) return bindMember(m_placeName, node, kSource);
  if (isMemberName(name, "ccbNodeStudents")) return bindMember(m_students, node, kSource);
  if (isMemberName(name, "ccbScale9BG")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbNodeRoomGroup_")) return bindMember(m_roomGroup, node, kSource);
  if (isMemberName(name, "ccbRoomPointLabel_")) return bindMember(m_roomPoint, node, kSource);
  if (isMemberName(name, "ccbRoomCoinLabel_")) return bindMember(m_roomCoin, node, kSource);
  return false;
}

void CCBPartsSchoolMapHeader::onEnter() {
  CCNode::onEnter();
  // Keeps a repeated entry from scheduling the clock twice.
  if (m_scheduled) return;
  m_scheduled = true;
  // Read at once, because the scheduled call comes only after the first interval and the date
  // would stay as the layout left it until then. m_lastTime survives an exit, so a zone change
  // that happened while the header was off stage is reported here on return.
  updateTime();
  schedule(schedule_selector(&CCBPartsSchoolMapHeader::updateTime), kClockInterval);
}

void CCBPartsSchoolMapHeader::onExit() {
  if (m_scheduled) unschedule(schedule_selector(&CCBPartsSchoolMapHeader::updateTime));
  m_scheduled = false;
  CCNode::onExit();
}

void CCBPartsSchoolMapHeader::setViewType(eViewType type) {
  m_viewType = type;
  show(m_students.get(), type == kViewTypeStudents);
  show(m_roomGroup.get(), type == kViewTypeRoom);
}

void CCBPartsSchoolMapHeader::setMapName(const char* name) { setText(m_mapName.get(), name ? name : ""); }

void CCBPartsSchoolMapHeader::setAreaPlaceName(const char* areaName, const char* placeName) {
  setText(m_areaName.get(), areaName ? areaName : "");
  setText(m_placeName.get(), placeName ? placeName : "");
}

// Resolves the ids through the master rows and passes the names to the text overload. The two
// lookups are independent: a known area with an unknown place shows the area name and an empty
// place.
void CCBPartsSchoolMapHeader::setAreaPlaceName(int areaId, int placeId) {
  Data::SchoolDataWork school;
  MArea area;
  MPlace place;
  const bool hasArea = school.getMArea(&area, areaId);
  const bool hasPlace = school.getMPlace(&place, placeId);
  setAreaPlaceName(hasArea ? area.areaName : "", hasPlace ? place.placeName : "");
}

void CCBPartsSchoolMapHeader::setAreaPlaceName(const char* text) { setAreaPlaceName(text, ""); }

// The coin and point labels show the room's coins and skill-board points.
void CCBPartsSchoolMapHeader::setRoomInfo() {
  IUserMinivothMoney money;
  // A failed lookup falls back to a fresh record, so the labels show its default values and not
  // something the failed call may have left behind.
  if (!Data::MiniVothDataWork().getIUserMinivothMoney(Data::MyUserData::getMyUserId(), &money)) money = IUserMinivothMoney();
  setText(m_roomCoin.get(), std::to_string(money.miniCoin));
  setText(m_roomPoint.get(), std::to_string(money.boardPoint));
}

void CCBPartsSchoolMapHeader::setTimeZoneIcon(const char* fileSuffix) {
  if (!m_timeIcon) return;
  char image[300];
  // The suffix selects the clock picture: "01" would give "ui_schoolmap_clock_01.png". A null
  // suffix becomes an empty one, and snprintf cuts an overlong name to fit the buffer.
  std::snprintf(image, sizeof image, "ui_schoolmap_clock_%s.png", fileSuffix ? fileSuffix : "");
  Zorvik::CCB::Parts::showLookedUpImage(m_timeIcon.get(), image);
}

void CCBPartsSchoolMapHeader::initCharacters(const std::vector<Data::SchoolMapCharacterData>& students) {
  if (!m_students) return;
  // m_icons holds plain pointers to children of the students node, and removal may destroy them.
  // The list is therefore cleared right after, before anything can use the old pointers.
  for (CCBPartsSchoolMapSmallIcon* icon : m_icons) icon->removeFromParentAndCleanup(true);
  m_icons.clear();
  float x = 0;
  for (const Data::SchoolMapCharacterData& student : students) {
    CCBPartsSchoolMapSmallIcon* icon = CCBPartsSchoolMapSmallIcon::createFromCCB();
    // Stops at the first icon that cannot be created; those already added stay in place and in
    // m_icons.
    if (!icon) return;
    icon->addCharacterData(static_cast<unsigned>(student.chat.characterId),
                           static_cast<Data::eSCHOOL_MAP_CHARACTER_STATUS>(student.characterStatus));
    icon->setNowIndexCharacter();
    icon->setPosition(CCPoint(x, 0));
    // Icons are laid out left to right by their own width without a gap. With icons 40 wide, they
    // stand at x 0, 40 and 80.
    x += icon->getContentSize().width;
    // The parent keeps the icon alive; m_icons only borrows it for the fades and for the next
    // rebuild.
    m_students->addChild(icon);
    m_icons.push_back(icon);
  }
}

void CCBPartsSchoolMapHeader::playAnimation(eAnimeType type) {
  const char* name = nullptr;
  switch (type) {
    case kAnimeChipIn: name = "chipNodeIn"; break;
    case kAnimeChipOut: name = "chipNodeOut"; break;
    case kAnimeCasinoAppealIn: name = "casinoAppealIn"; break;
    case kAnimeCasinoAppealOut: name = "casinoAppealOut"; break;
    case kAnimeStudentsIn:
      // The students fade icon by icon and not through a header timeline, so these two cases
      // return before the sequence lookup.
      for (CCBPartsSchoolMapSmallIcon* icon : m_icons) icon->fadeIn();
      return;
    case kAnimeStudentsOut:
      for (CCBPartsSchoolMapSmallIcon* icon : m_icons) icon->fadeOut();
      return;
    case kAnimeIn: name = "in"; break;
    case kAnimeOut: name = "out"; break;
  }
  if (name && m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}

// The first reading only takes the zone in: the notice tells of a change while the screen is open.
void CCBPartsSchoolMapHeader::updateTime(float /*dt*/) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // Zero marks that no reading has been taken yet, and it suppresses the notice on the first pass.
  const bool first = m_lastTime == 0;
  // Readings come every 10 seconds, but the label and the zone are refreshed only in a new minute.
  // After a reading at 3595, one at 3598 is still minute 59 and does nothing, while one at 3605 is
  // minute 60 and refreshes. A zone change thus shows up at the first reading of a new minute.
  if (first || minuteOf(now) != minuteOf(m_lastTime)) {
    setText(m_date.get(), ZelvothTime::getMinTimeFormatAddDaytype(now, kDateFormat));
    ++m_dateWrites;
    Data::SchoolMapTimeZoneData zone;
    Work::SchoolWork::getNowTimeZone(zone);
    // The day is compared as well as the zone, because the same zone can be found again on another
    // day, for example after a long time off stage. Type and id are both compared, so a change in
    // either one counts.
    const bool changed = !first && (!ZelvothTime::matchDayTime(m_lastTime, now) || zone.timeZoneType != m_zone.timeZoneType ||
                                    zone.timeZoneId != m_zone.timeZoneId);
    // Stored before the delegate is called and also on the first reading, which gives the next
    // comparison its starting point.
    m_zone = zone;
    if (changed && m_delegate) m_delegate->headerChangeTimeZone();
  }
  // Updated on every reading, even within the same minute, so the comparison is always with the
  // latest reading.
  m_lastTime = now;
}
