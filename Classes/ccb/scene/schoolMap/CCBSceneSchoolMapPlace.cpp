// @file Scene 5002: one place of the school map from inside.
#include "Classes/ccb/scene/schoolMap/CCBSceneSchoolMapPlace.h"

#include <cmath>
#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolMapUtil.h"
#include "Classes/Work/SchoolWork/SchoolPlaceRules.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChat.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapWeatherControl.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MChatDetail.h"
#include "data/work/CommonDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerGradient.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "CCBSceneSchoolMapPlace";
// Timeline and animation names are matched as text against the layout or against the name a
// finished animation reports, so a changed spelling fails without a compile error.
const char* const kLockTimeline = "Lock";
const char* const kNoCharacterTimeline = "NoCharacter";
const char* const kWipeIn = "in";
const char* const kFooterOut = "out";
const char* const kNight = "night";
const char* const kMaxAppointmentsKey = "APPOINTMENT_ACCEPT_MAX_COUNT";
// Compared with the footer action as an int, ahead of the switch in footerBtnClicked.
constexpr int kFooterMapAction = 11;
constexpr int kAppointmentLimitError = 20313;
// Slots are listed in filling order, not from left to right: the middle first, then outwards in
// turn. The even row covers 80 to 780 and the odd row 160 to 720, both in steps of 140; the
// closing 0 of the odd row is no slot in that spacing.
constexpr float kEvenX[] = { 360, 500, 220, 640, 80, 780 };
constexpr float kOddX[] = { 440, 580, 300, 720, 160, 0 };
constexpr float kContentWidth = 860;
constexpr float kContentHeight = 573;
// Negative because a scroll view's content moves left to show what lies further right.
constexpr float kStartOffsetX = -270;
// In cocos2d-x a lower number is asked first for a touch.
constexpr int kScrollPriority = -128;
constexpr float kHorizontalScrollRate = 0.5f;
constexpr float kParallaxSpan = 1180;
const CCPoint kWipePosition(160, 240);

// The shared record carries the chosen map, area, place and time zone from scene to scene. A
// change of place is made by writing the new ids here and reloading the scene, so the record must
// be written before restart is called. The result can be null, and the callers below test for
// that.
Data::SchoolMapGameData* handOver() { return Data::GameDataManager::sharedManager()->getSchoolMapGameData(); }

// Accepts null, so a node missing from the layout is passed over. The shift is relative to the
// node's present position.
void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

// Makes the bare object while a reader is building the layout; createFromCCB is the way to get the
// scene with its children.
CCBSceneSchoolMapPlace* CCBSceneSchoolMapPlace::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneSchoolMapPlace>(parent, reader);
}

// The cast yields null when the layout failed to load or its root node is of another class, so the
// result needs a test.
CCBSceneSchoolMapPlace* CCBSceneSchoolMapPlace::createFromCCB() {
  return dynamic_cast<CCBSceneSchoolMapPlace*>(Util::loadCustomParts(kLayout, CCBSceneSchoolMapPlaceBuilderLoader::loader()));
}

// The parts, the chat and the work objects hold plain pointers back to this scene, and a part
// retained elsewhere can outlive it. Clearing the pointers first keeps a late answer or animation
// end from calling into a destroyed object. A new part that gets this scene as its delegate needs
// a line here too.
CCBSceneSchoolMapPlace::~CCBSceneSchoolMapPlace() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  m_work.setDelegate(nullptr);
  m_characterWork.delegate = nullptr;
  for (auto& student : m_students) student->setDelegate(nullptr);
  if (m_chat) m_chat->setOwner(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  if (m_moveAnim) m_moveAnim->setDelegate(nullptr);
  if (m_changeTime) m_changeTime->setDelegate(nullptr);
}

// The reader finds the loader of a custom node by its class name, so these loaders have to be
// registered before the child nodes are read. Without its entry, a part would not be built as its
// own class and the matching member would stay empty.
void CCBSceneSchoolMapPlace::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsSchoolMapHeader", CCBPartsSchoolMapHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapFooter", CCBPartsSchoolMapFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapPlaceChat", CCBPartsSchoolMapPlaceChatBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapAppointmentListIcon",
                                CCBPartsSchoolMapAppointmentListIconBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneSchoolMapPlace::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneSchoolMapPlace::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Names belonging to another target are refused, since nested layouts may use the same names. Some
// names end in an underscore and some do not; they have to match the layout letter for letter. A
// name added here should also be added to reportMissingMembers.
bool CCBSceneSchoolMapPlace::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsSchoolMapHeader")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsAppointmentListIcon")) return bindMember(m_appointmentIcon, node, kSource);
  if (isMemberName(name, "ccbPartsSchoolMapFooter")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbScrollViewCharacters")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodeWeather")) return bindMember(m_weatherNode, node, kSource);
  if (isMemberName(name, "ccbNodeBG")) return bindMember(m_bgNode, node, kSource);
  if (isMemberName(name, "ccbSpriteBG")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbLabelOpenCondition_")) return bindMember(m_openCondition, node, kSource);
  if (isMemberName(name, "ccbNodePlaceChat_")) return bindMember(m_chatNode, node, kSource);
  if (isMemberName(name, "ccbNodeChangeTime")) return bindMember(m_changeTimeNode, node, kSource);
  if (isMemberName(name, "ccbNodeLock")) return bindMember(m_lockNode, node, kSource);
  if (isMemberName(name, "ccbNodeNoCharacter")) return bindMember(m_noCharacterNode, node, kSource);
  if (isMemberName(name, "ccbPartsMovePlaceAnim")) return bindMember(m_moveAnim, node, kSource);
  if (isMemberName(name, "ccbSpriteBlackMask")) return bindMember(m_blackMask, node, kSource);
  if (isMemberName(name, "ccbNodePlaceSelect")) return bindMember(m_placeSelectNode, node, kSource);
  return false;
}

// Checks in one pass that the layout supplied the nodes bound above, so a renamed node is reported
// by name at scene start. The code after it still tests the pointers and does not rely on the
// report stopping the program.
void CCBSceneSchoolMapPlace::reportMissingMembers() const {
  const std::pair<const char*, const CCNode*> members[] = {
    { "ccbPartsSchoolMapHeader", m_header.get() },    { "ccbPartsAppointmentListIcon", m_appointmentIcon.get() },
    { "ccbPartsSchoolMapFooter", m_footer.get() },    { "ccbScrollViewCharacters", m_scrollView.get() },
    { "ccbNodeWeather", m_weatherNode.get() },        { "ccbNodeBG", m_bgNode.get() },
    { "ccbSpriteBG", m_bg.get() },                    { "ccbLabelOpenCondition_", m_openCondition.get() },
    { "ccbNodePlaceChat_", m_chatNode.get() },        { "ccbNodeChangeTime", m_changeTimeNode.get() },
    { "ccbNodeLock", m_lockNode.get() },              { "ccbNodeNoCharacter", m_noCharacterNode.get() },
    { "ccbPartsMovePlaceAnim", m_moveAnim.get() },    { "ccbSpriteBlackMask", m_blackMask.get() },
    { "ccbNodePlaceSelect", m_placeSelectNode.get() },
  };
  for (const auto& member : members) {
    if (!member.second) engine::assertFailed(std::string(member.first) + " がありません", kSource, "onEnter", __LINE__);
  }
}

// Picks the row by whether the number shown is even, which keeps the group around the middle: two
// students stand at 360 and 500, three at 440, 580 and 300. The count must be the number shown,
// not the length of the full list, or the wrong row is used. An index out of range gives 0.
float CCBSceneSchoolMapPlace::studentX(int index, int count) {
  if (index < 0 || index >= kMaxStudents) return 0;
  return count % 2 == 0 ? kEvenX[index] : kOddX[index];
}

// Takes the signed distance worked out in scrollViewDidScrollEnd. Both limits belong to the
// centre, so a distance of exactly kBalloonCentre still gives the centred balloon.
int CCBSceneSchoolMapPlace::balloonSideFor(float distance) {
  if (distance < -kBalloonCentre) return CCBPartsSchoolMapPlaceCharacter::kFukidashiLeft;
  if (distance > kBalloonCentre) return CCBPartsSchoolMapPlaceCharacter::kFukidashiRight;
  return CCBPartsSchoolMapPlaceCharacter::kFukidashiCenter;
}

void CCBSceneSchoolMapPlace::shiftForTallScreen() {
  const CCSize win = CCDirector::sharedDirector()->getWinSize();
  // The width is tested first because the ratio divides by it. A screen exactly at the limit keeps
  // the normal layout.
  if (win.width <= 0 || win.height / win.width <= kTallScreenRatio) return;
  moveY(m_header.get(), kTallScreenShift);
  moveY(m_appointmentIcon.get(), kTallScreenShift);
  // The header and the appointment icon go up while these nodes go down, opening the layout on
  // both sides. The casts give the list entries one common type, which the braced list needs.
  for (CCNode* node : { static_cast<CCNode*>(m_footer.get()), static_cast<CCNode*>(m_scrollView.get()),
                        static_cast<CCNode*>(m_bg.get()), m_chatNode.get(), m_lockNode.get(), m_noCharacterNode.get(),
                        static_cast<CCNode*>(m_blackMask.get()) }) {
    moveY(node, -kTallScreenShift);
  }
}

// Prepares the scene from the shared record in a fixed order: the map data is updated, the
// delegates are set, the place is looked up, and then the background, sound and students follow
// from that place. A locked place stops half way, with its condition text and without students or
// scrolling.
void CCBSceneSchoolMapPlace::onEnter() {
  CCNode::onEnter();
  reportMissingMembers();
  shiftForTallScreen();
  Data::SchoolMapGameData* record = handOver();
  if (!record) {
    engine::assertFailed("hand-over record missing", kSource, "onEnter", __LINE__);
    return;
  }
  // Called before the place is looked up below, so the lookup sees the updated map data.
  m_work.updateSchoolMap();
  if (m_footer) m_footer->setDelegate(this);
  if (m_scrollView) m_scrollView->setDelegate(this);
  m_work.setDelegate(this);
  m_characterWork.delegate = this;

  m_entryPlaceId = record->selectPlaceId;
  if (m_header) {
    m_header->setDelegate(this);
    m_header->setViewType(CCBPartsSchoolMapHeader::kViewTypeStudents);
    m_header->setAreaPlaceName(record->selectAreaId, record->selectPlaceId);
    m_header->setTimeZoneIcon(record->timeZone.fileSuffix);
  }
  if (m_footer) m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypePlace);

  if (Data::SchoolMapPlaceData* place =
          Work::SchoolWork::getPlaceDataForId(record->activeMapId, record->selectAreaId, record->selectPlaceId)) {
    // Copied, so the scene keeps its own version of the place and does not depend on the pointer
    // staying valid. If nothing is found, m_place keeps its defaults.
    m_place = *place;
  }
  if (m_moveAnim) {
    m_moveAnim->setPosition(kWipePosition);
    m_moveAnim->setDelegate(this);
  }

  // Needs both the place's image path and the record's time zone, so it comes after the lookup.
  m_bgFileName = createBgFileName();
  if (m_appointmentIcon) {
    m_appointmentIcon->initBadge();
    m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeIn);
  }
  // Turned into a std::string so that the text is compared, not the address. Every suffix other
  // than "night" gets the first tune.
  const bool night = std::string(record->timeZone.fileSuffix) == kNight;
  SoundManager::sharedSoundManager()->playBgm(
      Work::getSchoolMapBgmFileName(night ? kSCHOOL_MAP_BGM_GROUND_02 : kSCHOOL_MAP_BGM_GROUND_01), true);

  if (m_place.locked) {
    if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kLockTimeline);
    if (m_openCondition) m_openCondition->setString(m_place.lockText.c_str());
    // The frame update is not scheduled on this path, and no students, weather or background
    // picture are set up.
    return;
  }
  if (m_bg && !m_bgFileName.empty()) {
    if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(m_bgFileName, true)) {
      const CCSize size = texture->getContentSize();
      m_bg->setTexture(texture);
      // In cocos2d-x, setTexture leaves the sprite's visible rectangle alone, so a picture of
      // another size would be cut off or show too much without this line.
      m_bg->setTextureRect(CCRect(0, 0, size.width, size.height));
      m_bg->setPositionX(size.width);
      // A picture without width leaves the previous m_bgWidth, which keeps the factor below from
      // becoming 0.
      if (size.width > 0) m_bgWidth = size.width;
    }
  }
  // The background moves by this share of the scroll offset, and the weather by a share half way
  // between that and 1, which gives depth. A width of 295 gives 0.5 and 0.75, so an offset of -270
  // puts the background at -135 and the weather at -202.5. Both are needed before the first scroll
  // event.
  m_bgFactor = m_bgWidth * 2 / kParallaxSpan;
  m_weatherFactor = m_bgFactor + (1 - m_bgFactor) * 0.5f;

  // When the status has to be fetched, the students are not built at all: the answer arrives in
  // callbackApiMapStatusParam, which reloads the scene because no time change is running.
  if (record->statusRefreshFlg) {
    m_work.ApiRequestMapStatus(record->activeMapId);
    if (m_appointmentIcon) m_appointmentIcon->setVisible(false);
  } else {
    initPlace();
  }
  if (m_scrollView) {
    // Done after initPlace, which puts a new container into the scroll view that the size and the
    // offset then apply to.
    m_scrollView->setContentSize(CCSize(kContentWidth, kContentHeight));
    m_scrollView->setContentOffset(CCPoint(kStartOffsetX, 0), false);
    m_scrollView->setTouchPriority(kScrollPriority);
    // Remembered so that the first update compares with the start position and does not take the
    // jump to it for a scroll by the player.
    m_lastOffset = m_scrollView->getContentOffset();
  }
  scheduleUpdate();
}

void CCBSceneSchoolMapPlace::onExit() {
  unscheduleUpdate();
  CCNode::onExit();
}

// The rules class chooses the name, while the passed function tells it whether a candidate exists,
// either among the downloaded resources or as a file. The result may be empty, and callers test
// for that before loading a texture.
std::string CCBSceneSchoolMapPlace::createBgFileName() const {
  const Data::SchoolMapGameData* record = handOver();
  const std::string zone = record ? record->timeZone.fileSuffix : "";
  return Work::SchoolPlaceRules::backgroundFileName(m_place.place.backgroundImagePath, zone, [](const std::string& name) {
    return Data::ResourceManager::sharedResourceManager()->isExist(name) || CCFileUtils::sharedFileUtils()->isFileExist(name);
  });
}

// Builds the student figures from m_place, fills the queue of pictures still to be fetched, adds
// the weather, and finally starts the first download. Figures whose pictures are at hand are drawn
// at once; the others keep their slot and are drawn later.
void CCBSceneSchoolMapPlace::initPlace() {
  const std::vector<Data::SchoolMapCharacterData>& list = m_place.characterList;
  // Students beyond kMaxStudents get no figure here, yet the header below still receives the full
  // list.
  const int shown = std::min(static_cast<int>(list.size()), kMaxStudents);
  CCNode* container = CCNode::create();
  container->setContentSize(CCSize(kContentWidth, kContentHeight));
  // The queue holds positions in m_students, so the list, the queue and the cursor have to be
  // reset together.
  m_students.clear();
  m_downloadQueue.clear();
  m_downloadCursor = 0;
  for (int i = 0; i < shown; ++i) {
    CCBPartsSchoolMapPlaceCharacter* student = CCBPartsSchoolMapPlaceCharacter::createFromCCB();
    if (!student) continue;
    student->setDelegate(this);
    student->setCharacterData(list[i]);
    if (i == 0) {
      student->setFirst(true);
      // The remainder is used directly as the balloon side: 0 for an even number of students, 1
      // for an odd one. It matches the row that studentX picks, since the first student stands in
      // a different spot in each.
      student->adjustFukidashi(static_cast<CCBPartsSchoolMapPlaceCharacter::eFukidashi>(shown % 2));
    }
    const MChat& chat = list[i].chat;
    if (Work::CharacterWork::isStandImageExist(chat.characterId, chat.costumeType, chat.poseType)) {
      student->createChara();
    } else {
      // This is the position the student is about to get in m_students, and it has to be taken
      // before the append below. The loop index would be wrong after a figure that could not be
      // created, because that one is skipped.
      m_downloadQueue.push_back(static_cast<int>(m_students.size()));
    }
    student->setPosition(CCPoint(studentX(i, shown), 0));
    container->addChild(student);
    m_students.emplace_back(student);
  }
  if (m_scrollView) m_scrollView->setContainer(container);
  CCLog("CCBSceneSchoolMapPlace: place %d shows %zu students", m_place.place.placeId, m_students.size());
  if (m_header) m_header->initCharacters(list);
  if (m_students.empty() && m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kNoCharacterTimeline);

  const Data::SchoolMapGameData* record = handOver();
  const Data::PartsSchoolMapData* map = record ? Work::SchoolWork::getMapDataForMapId(record->activeMapId) : nullptr;
  // The weather part is added whenever the place asks for it, but its loop starts only when the
  // map names an animation.
  if (m_place.place.weatherFlg > 0 && m_weatherNode) {
    m_weather.reset(CCBPartsSchoolMapWeatherControl::create());
    if (m_weather) {
      m_weatherNode->addChild(m_weather.get());
      if (map && !map->weatherAnimationPath.empty()) m_weather->setWeatherLoop(map->weatherAnimationPath);
    }
  }
  const Data::PartsSchoolMapAreaData* area =
      record ? Work::SchoolWork::getAreaDataForAreaId(record->activeMapId, record->selectAreaId) : nullptr;
  // With fewer than two places in the area there is nowhere to move on to. An area that cannot be
  // found is treated the same way.
  if (m_footer && (!area || area->placeList.size() < 2)) m_footer->setNextBtnEnabled(false);
  // Starts the download chain; with an empty queue this does nothing.
  endDLCharacter(true);
}

// One figure at a time: the next queued student's pictures are fetched, and its figure is made
// once they are there.
void CCBSceneSchoolMapPlace::endDLCharacter(bool /*success*/) {
  // A value of 0 or more in m_downloading means a request is running, so a second call returns
  // without sending another. The cursor moves on when a request is sent, not when it is answered.
  if (m_downloading >= 0 || m_downloadCursor >= m_downloadQueue.size()) return;
  m_downloading = m_downloadQueue[m_downloadCursor++];
  const MChat& chat = m_students[m_downloading]->getCharacterData().chat;
  CCDictionary* entry = CCDictionary::create();
  entry->setObject(CCString::createWithFormat("%d", chat.characterId), "characterId");
  entry->setObject(CCString::createWithFormat("%d", chat.costumeType), "costumeType");
  entry->setObject(CCString::createWithFormat("%d", chat.poseType), "poseType");
  CCArray* list = CCArray::create();
  list->addObject(entry);
  m_characterWork.ApiRequestDownloadCharacterList(list);
}

void CCBSceneSchoolMapPlace::callBackDownloadCharacterListComplete() {
  const int index = m_downloading;
  // Freed before the next call, otherwise endDLCharacter would see a running download and the
  // chain would stop after the first student. The index is checked because m_students may have
  // been rebuilt in the meantime.
  m_downloading = -1;
  if (index >= 0 && index < static_cast<int>(m_students.size())) m_students[index]->createChara();
  endDLCharacter(true);
}

// Recognises the end of a scroll by comparing offsets from frame to frame. While the offset
// changes or a finger drags, a flag is kept set; the first quiet frame clears it and reports the
// end once. A finger resting on the view counts as moving, so no balloon opens until it lifts.
void CCBSceneSchoolMapPlace::update(float /*dt*/) {
  if (!m_scrollView) return;
  const CCPoint offset = m_scrollView->getContentOffset();
  const bool moving = offset.x != m_lastOffset.x || m_scrollView->isDragging();
  m_lastOffset = offset;
  if (moving) {
    m_scrolling = true;
    return;
  }
  if (!m_scrolling) return;
  m_scrolling = false;
  scrollViewDidScrollEnd(m_scrollView.get());
}

void CCBSceneSchoolMapPlace::scrollViewDidScroll(CCScrollView* view) {
  if (!view) return;
  CCPoint offset = view->getContentOffset();
  // The limits hold only in the idle state. In a chat the view may pass them, so that a student at
  // the edge can still be brought to the front.
  if (m_state == kStateIdle && (offset.x > 0 || offset.x < kScrollMinX)) {
    offset.x = offset.x > 0 ? 0 : kScrollMinX;
    view->setContentOffset(offset, false);
    return;  // setting the offset reports the scroll again
  }
  if (m_bgNode) m_bgNode->setPositionX(offset.x * m_bgFactor);
  if (m_weatherNode) m_weatherNode->setPositionX(offset.x * m_weatherFactor);
}

// Finds the student closest to the middle of the view and opens that one's balloon. A student
// beyond kBalloonReach on either side is passed over, so it is possible that no balloon opens.
void CCBSceneSchoolMapPlace::scrollViewDidScrollEnd(CCScrollView* view) {
  if (m_state != kStateIdle || !view) return;
  const float offsetX = view->getContentOffset().x;
  CCBPartsSchoolMapPlaceCharacter* nearest = nullptr;
  float best = kBalloonReach;
  for (auto& student : m_students) {
    // The offset is negative once the view is scrolled, so subtracting it adds the distance
    // scrolled. The sign tells the side and is passed on to balloonSideFor, while its absolute
    // value is used for the comparison.
    const float d = kBalloonReach - offsetX - student->getPositionX();
    // An equal distance is not skipped, so of two students equally far away the later one in the
    // list wins.
    if (std::fabs(d) > kBalloonReach || std::fabs(d) > best) continue;
    best = std::fabs(d);
    nearest = student.get();
    nearest->adjustFukidashi(static_cast<CCBPartsSchoolMapPlaceCharacter::eFukidashi>(balloonSideFor(d)));
  }
  if (nearest) nearest->playAnimation(CCBPartsSchoolMapPlaceCharacter::kAnimeFukidashiIn);
}

// Replaces this scene with a new one of the same kind, which reads its area, place and time zone
// afresh from the shared record.
void CCBSceneSchoolMapPlace::restart() { SceneManager::getInstance()->changeScene(kSceneId, false); }

void CCBSceneSchoolMapPlace::footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) {
  // Handled by number before the switch, so it never falls into the default branch.
  if (static_cast<int>(action) == kFooterMapAction) {
    SceneManager::getInstance()->changeScene(kSceneMap, false);
    return;
  }
  switch (action) {
    case CCBPartsSchoolMapFooter::kActionBack:
      if (m_chat) m_chat->appointmentCancelChat();
      return;
    case CCBPartsSchoolMapFooter::kActionStudents: {
      CCBPartsSchoolMapPopupCharacter* popup = CCBPartsSchoolMapPopupCharacter::createFromCCB(this);
      CCScene* running = CCDirector::sharedDirector()->getRunningScene();
      // Tested before the button is disabled: with no popup on screen, nothing would call back to
      // enable it again.
      if (!popup || !running) return;
      if (m_footer && m_footer->getStudentsButton()) m_footer->getStudentsButton()->setEnabled(false);
      popup->setTag(kStudentListTag);
      // Added to the running scene, not to this node. schoolMapPopupCharacterClosePopupDelegate
      // removes it and enables the button again.
      running->addChild(popup);
      return;
    }
    case CCBPartsSchoolMapFooter::kActionMypage:
      SceneManager::getInstance()->changeScene(kSceneHome, false);
      return;
    case CCBPartsSchoolMapFooter::kActionRight:
      // Moving to a neighbouring place takes two steps. Here just the direction is stored and the
      // wipe started; the place changes in onCCBPartsBasicAnimCompleted once the wipe has ended.
      // Leaving the idle state also keeps a chat from starting meanwhile.
      m_state = kStateMoveLeft;
      if (m_moveAnim) m_moveAnim->playAnimation(kWipeIn);
      return;
    case CCBPartsSchoolMapFooter::kActionLeft:
      m_state = kStateMoveRight;
      if (m_moveAnim) m_moveAnim->playAnimation(kWipeIn);
      return;
    default:
      return;
  }
}

void CCBSceneSchoolMapPlace::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* name) {
  // Other animations of the same part also end here, so both the name and the state have to fit
  // before the place is changed.
  if (!name || std::string(name) != kWipeIn) return;
  if (m_state != kStateMoveLeft && m_state != kStateMoveRight) return;
  Data::SchoolMapGameData* record = handOver();
  if (!record) return;
  Data::SchoolDataWork school;
  // Written to the record before the reload, since the new scene takes its place from there.
  record->selectPlaceId = m_state == kStateMoveLeft ? school.getLeftPlaceId(record->selectAreaId, record->selectPlaceId)
                                                    : school.getRightPlaceId(record->selectAreaId, record->selectPlaceId);
  restart();
}

void CCBSceneSchoolMapPlace::schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter* popup) {
  if (m_footer && m_footer->getStudentsButton()) m_footer->getStudentsButton()->setEnabled(true);
  if (popup) popup->removeFromParent();
}

// Without a place or a record the ids stay as they are, and the reload shows the current place
// again.
void CCBSceneSchoolMapPlace::selectedPlace(Data::SchoolMapPlaceData* place) {
  Data::SchoolMapGameData* record = handOver();
  if (place && record) {
    record->selectAreaId = place->place.areaId;
    record->selectPlaceId = place->place.placeId;
  }
  restart();
}

void CCBSceneSchoolMapPlace::touchGuardTapped() {
  if (m_scrollView) m_scrollView->setTouchEnabled(true);
}

void CCBSceneSchoolMapPlace::headerChangeTimeZone() {
  // Set before the request, because callbackApiMapStatusParam uses the state to tell this answer
  // from the one asked for in onEnter, which reloads the scene.
  m_state = kStateTimeChange;
  if (m_scrollView) m_scrollView->setTouchEnabled(false);
  const Data::SchoolMapGameData* record = handOver();
  if (record) m_work.ApiRequestMapStatus(record->activeMapId);
}

// For a time change, the parts are first sent off the screen, and the chain goes on from animation
// to animation: endAnimation, startTimeChange, playChangeTime, endChangeTimeAnimetion and finally
// restart. Breaking one link leaves the scene empty of its controls.
void CCBSceneSchoolMapPlace::callbackApiMapStatusParam() {
  if (m_state != kStateTimeChange) {
    restart();
    return;
  }
  if (m_header) m_header->playAnimation(CCBPartsSchoolMapHeader::kAnimeOut);
  if (m_footer) m_footer->playAnimation(false);
  for (auto& student : m_students) {
    student->fadeOut(kAnimationSeconds);
    student->fadeOutIcon();
  }
  if (m_appointmentIcon) m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeOut);
}

// Several animations run at once during a time change; waiting for the one named "out" makes sure
// the next step starts from that one.
void CCBSceneSchoolMapPlace::endAnimation(const char* name) {
  if (m_state != kStateTimeChange || !name || std::string(name) != kFooterOut) return;
  startTimeChange();
}

// The new zone's background comes in under the old one, which fades out over 2 s; then the
// time-change part plays with the partner.
void CCBSceneSchoolMapPlace::startTimeChange() {
  // Comes before the file name is built, since the name depends on the time zone in the record.
  m_work.updateSchoolMap();
  m_bgFileName = createBgFileName();
  if (m_bg && m_bg->getParent() && !m_bgFileName.empty()) {
    CCSprite* fresh = CCSprite::createWithTexture(Data::ResourceManager::sharedResourceManager()->getDBTexture(m_bgFileName, true));
    if (fresh) {
      fresh->setPosition(m_bg->getPosition());
      fresh->setAnchorPoint(m_bg->getAnchorPoint());
      // One z-order below the old picture, so the new one shows through as the old one fades.
      m_bg->getParent()->addChild(fresh, m_bg->getZOrder() - 1);
    }
  }
  CCCallFunc* then = CCCallFunc::create(this, callfunc_selector(&CCBSceneSchoolMapPlace::playChangeTime));
  if (m_bg) {
    m_bg->runAction(CCSequence::createWithTwoActions(CCFadeOut::create(kCrossFadeSeconds), then));
  } else {
    // With no background to fade, the next step still has to run, or the time change would stop
    // here.
    runAction(then);
  }
}

void CCBSceneSchoolMapPlace::playChangeTime() {
  // The record may name its own layout for the current time zone; an empty path, recognised by its
  // first character, falls back to the part's usual layout.
  const Data::SchoolMapGameData* record = handOver();
  const std::string layout = record && record->timeZone.animationPath[0] ? record->timeZone.animationPath
                                                                          : CCBPartsSchoolmapChangeTime::kClassName;
  m_changeTime.reset(CCBPartsSchoolmapChangeTime::createFromCCB(layout.c_str()));
  if (!m_changeTime) {
    // Without the part there is no end callback to wait for, so the reload is done at once.
    restart();
    return;
  }
  m_changeTime->setDelegate(this);
  if (m_changeTimeNode) m_changeTimeNode->addChild(m_changeTime.get());
  m_changeTime->setAnimetion(Work::CharacterWork::getPartnerCharacterId());
}

void CCBSceneSchoolMapPlace::endChangeTimeAnimetion() { restart(); }

// The appointment limit leaves the chat open and lets it switch to its refusal text. With another
// code the chat is dropped and the scene goes back to idle.
void CCBSceneSchoolMapPlace::callbackApiMapStatusError(int resultCode, std::string /*message*/) {
  if (resultCode == kAppointmentLimitError) {
    if (m_chat) m_chat->appointmentAcceptOverErrorChangeChat();
    return;
  }
  removeChat();
  m_state = kStateIdle;
}

// Refreshes the badge before the icon grows in, so the new count is seen during the animation, and
// then passes the result on to the open chat.
void CCBSceneSchoolMapPlace::callbackApiMapAppointmentAccept(Work::MapAppointmentAcceptParam result) {
  if (m_appointmentIcon) {
    m_appointmentIcon->setVisible(true);
    m_appointmentIcon->setTouchEnabled(false);
    m_appointmentIcon->initBadge();
    m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeScaleIn);
  }
  if (m_chat) m_chat->appointmentAcceptChangeChat(result);
}

// Leaves at most one chat in the scene by removing the old one first. The caller still has to give
// the chat its content, set the state and call characterFront; the chat is started later by
// zoomEnded.
CCBPartsSchoolMapPlaceChat* CCBSceneSchoolMapPlace::newChat(CCBPartsSchoolMapPlaceCharacter* speaker, int mode) {
  removeChat();
  CCBPartsSchoolMapPlaceChat* chat = CCBPartsSchoolMapPlaceChat::createFromCCB();
  if (!chat) return nullptr;
  m_chat.reset(chat);
  if (m_chatNode) m_chatNode->addChild(chat);
  chat->setOwner(this);
  chat->setChatMode(mode);
  chat->setSpeaker(speaker);
  return chat;
}

void CCBSceneSchoolMapPlace::removeChat() {
  if (!m_chat) return;
  // The owner is cleared first, so the chat cannot call this scene while it is being taken down.
  // The reference is dropped last, because the two calls before it still use the object.
  m_chat->setOwner(nullptr);
  m_chat->removeFromParent();
  m_chat.reset();
}

// Marks the chat as read in the shared record only; no request is sent from here. The record holds
// information for several places, so entries with another place id are skipped.
void CCBSceneSchoolMapPlace::markChatRead(int chatId) {
  Data::SchoolMapGameData* record = handOver();
  if (!record) return;
  for (Work::PlaceInfo& info : record->placeInfoList) {
    if (info.placeId != m_place.place.placeId) continue;
    for (Work::MapChat& chat : info.chatList) {
      if (chat.chatId == chatId) chat.chatReadFlg = true;
    }
  }
}

// Opens a plain chat with a student. The result may be null, in which case no rewards are set.
// Outside the idle state the call is ignored, which stops a second tap from replacing a chat that
// is opening.
void CCBSceneSchoolMapPlace::startChat(Data::SchoolMapCharacterData student, CCBPartsSchoolMapPlaceCharacter* part,
                                       Work::MapChatParam* result) {
  if (m_state != kStateIdle || !part) return;
  CCBPartsSchoolMapPlaceChat* chat = newChat(part, CCBPartsSchoolMapPlaceChat::kChatModePlain);
  if (!chat) return;
  if (result) chat->setRewards(result->rewardList);
  MChatDetail detail;
  if (Data::SchoolDataWork().getMChatDetailInTime(&detail, student.chat.chatId,
                                                   ZelvothTime::sharedTime()->getNowTimeUTC())) {
    chat->initChat(detail.chatAnimationGroupId);
  }
  // Has to be set before characterFront, which picks the footer animation by state, and before
  // zoomEnded, which needs it to start the chat.
  m_state = kStateChatOpening;
  markChatRead(student.chat.chatId);
  characterFront(part);
}

void CCBSceneSchoolMapPlace::startAppointmentBefore(Data::SchoolMapCharacterData student,
                                                    CCBPartsSchoolMapPlaceCharacter* part) {
  if (m_state != kStateIdle || !part) return;
  const int maximum = Data::CommonDataWork::getMConfigValueInt(kMaxAppointmentsKey);
  MAppointment appointment;
  // Checked before a chat is made, so an unknown appointment leaves the scene idle and unchanged.
  if (!Data::SchoolDataWork().getMAppointment(&appointment, student.appointmentId)) return;
  const Data::SchoolMapGameData* record = handOver();
  const int held = record ? static_cast<int>(record->appointmentList.size()) : 0;
  // A maximum of -1 means no limit. With a maximum of 5 and 4 appointments held there is room and
  // the invitation opens; with 5 held, the student gives the refusal chat instead, in plain mode
  // without a time to choose.
  const bool room = maximum == -1 || held < maximum;
  CCBPartsSchoolMapPlaceChat* chat =
      newChat(part, room ? CCBPartsSchoolMapPlaceChat::kChatModeInvitation : CCBPartsSchoolMapPlaceChat::kChatModePlain);
  if (!chat) return;
  chat->initChat(room ? appointment.chatAnimationGroupId : appointment.failedChatAnimatilnGroupId);
  m_state = room ? kStateInvitationOpening : kStateChatOpening;
  characterFront(part);
}

// Looks for the kept appointment that belongs to this student's chat and plays its closing chat.
// Entries without a clear animation are passed over, and the first usable one ends the search. If
// none fits, nothing happens and the scene stays idle.
void CCBSceneSchoolMapPlace::startAppointmentAfter(Data::SchoolMapCharacterData student,
                                                   CCBPartsSchoolMapPlaceCharacter* part,
                                                   std::vector<Work::SchoolMapReward> rewards,
                                                   std::vector<Work::MapAppointment> appointments) {
  if (m_state != kStateIdle || !part) return;
  for (const Work::MapAppointment& kept : appointments) {
    if (kept.chatId != student.chat.chatId) continue;
    MAppointmentClearAnimation clear;
    if (!Work::SchoolWork::getMAppointmentClearAnimation(&clear, kept.appointmentId, kept.appointmentEndDatetime.c_str())) {
      continue;
    }
    CCBPartsSchoolMapPlaceChat* chat = newChat(part, CCBPartsSchoolMapPlaceChat::kChatModePlain);
    if (!chat) return;
    std::vector<Work::Reward> given;
    // The fields are given by position, so their order has to follow the declaration of
    // Work::Reward: count, type, id.
    for (const Work::SchoolMapReward& reward : rewards) given.push_back({ reward.count, reward.rewardType, reward.rewardId });
    chat->setRewards(given);
    chat->initChat(clear.chatAnimationGroupId);
    m_state = kStateChatOpening;
    characterFront(part);
    part->setTouchEnabled(false);
    // zoomEnded later switches touch back on for the whole group, but the delegate stays empty
    // until the students are rebuilt, so this figure cannot report to the scene a second time.
    part->setDelegate(nullptr);
    return;
  }
}

void CCBSceneSchoolMapPlace::setStudentsTouch(bool enabled) {
  for (auto& student : m_students) student->setTouchEnabled(enabled);
}

// Brings one student forward for a chat: the view centres on the figure, the others fade, the
// controls leave and the background grows. The scaling of the student ends in zoomEnded, which is
// what starts the chat. The caller must have set one of the two opening states.
void CCBSceneSchoolMapPlace::characterFront(CCBPartsSchoolMapPlaceCharacter* student) {
  m_speaker.reset(student);
  if (m_scrollView) {
    m_scrollView->setTouchEnabled(false);
    // The target may lie outside the normal scroll range; this works because scrollViewDidScroll
    // does not limit the offset while the state is not idle.
    m_scrollView->setContentOffsetInDuration(CCPoint(kFrontOffsetX - student->getPositionX(), 0), kAnimationSeconds);
  }
  for (auto& other : m_students) {
    if (other.get() != student) other->fadeOut(kAnimationSeconds);
    // Applies to the speaker as well, unlike the fade above.
    other->fadeOutIcon();
  }
  setStudentsTouch(false);
  // An invitation turns the footer into the selection view, while a plain chat hides it.
  // characterBack looks at the view type to undo the right one of the two.
  if (m_footer && m_state == kStateInvitationOpening) m_footer->playAnimationAutoChange(CCBPartsSchoolMapFooter::kViewTypePlaceSelect);
  if (m_footer && m_state == kStateChatOpening) m_footer->playAnimation(false);
  if (m_header) m_header->playAnimation(CCBPartsSchoolMapHeader::kAnimeStudentsOut);
  if (m_appointmentIcon) m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeOut);
  if (m_bgNode) m_bgNode->runAction(CCScaleTo::create(kAnimationSeconds, kFrontBackgroundScale));
  student->runAction(CCSequence::createWithTwoActions(
      CCScaleTo::create(kAnimationSeconds, kFrontStudentScale),
      CCCallFunc::create(this, callfunc_selector(&CCBSceneSchoolMapPlace::zoomEnded))));
}

// Undoes characterFront, with the same duration for its movements, and ends in zoomEnded as well,
// where the closing state leads to the clean-up.
void CCBSceneSchoolMapPlace::characterBack(CCBPartsSchoolMapPlaceCharacter* student) {
  for (auto& other : m_students) {
    if (other.get() != student) other->fadeIn(kAnimationSeconds);
    other->fadeInIcon();
  }
  if (m_footer) {
    if (m_footer->getViewType() == CCBPartsSchoolMapFooter::kViewTypePlaceSelect) {
      m_footer->playAnimationAutoChange(CCBPartsSchoolMapFooter::kViewTypePlace);
    } else {
      m_footer->playAnimation(true);
    }
  }
  if (m_header) m_header->playAnimation(CCBPartsSchoolMapHeader::kAnimeStudentsIn);
  if (m_appointmentIcon) m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeIn);
  if (m_scrollView) {
    const float x = m_scrollView->getContentOffset().x;
    // Slides an offset outside the range back to the nearest limit while the state is still
    // closing. Left for later, it would be corrected with a visible jump by the first scroll event
    // in the idle state.
    if (x > 0 || x < kScrollMinX) m_scrollView->setContentOffsetInDuration(CCPoint(x > 0 ? 0 : kScrollMinX, 0), kAnimationSeconds);
  }
  if (m_bgNode) m_bgNode->runAction(CCScaleTo::create(kAnimationSeconds, kBackBackgroundScale));
  student->runAction(CCSequence::createWithTwoActions(
      CCScaleTo::create(kAnimationSeconds, 1.0f),
      CCCallFunc::create(this, callfunc_selector(&CCBSceneSchoolMapPlace::zoomEnded))));
}

// Shared end of both zooms; the state tells which one has finished. After opening, the chat is
// shown and started. After closing, it is removed, and only then does the scene become idle and
// accept touches on the students again.
void CCBSceneSchoolMapPlace::zoomEnded() {
  if (m_state == kStateInvitationOpening || m_state == kStateChatOpening) {
    m_state = m_state == kStateInvitationOpening ? kStateInvitationShown : kStateChatShown;
    if (!m_chat) return;
    m_chat->setVisible(true);
    m_chat->setTouchEnabled(true);
    m_chat->start();
    return;
  }
  if (m_state != kStateChatClosing) return;
  removeChat();
  m_state = kStateIdle;
  if (m_scrollView) m_scrollView->setTouchEnabled(true);
  setStudentsTouch(true);
}

// Begins the closing. The state is set before characterBack, because zoomEnded relies on it to
// remove the chat, which stays in place without touch until the figure has shrunk back.
void CCBSceneSchoolMapPlace::endChat(CCBPartsSchoolMapPlaceCharacter* speaker) {
  m_state = kStateChatClosing;
  if (m_scrollView) m_scrollView->setTouchEnabled(true);
  if (m_chat) m_chat->setTouchEnabled(false);
  if (speaker) characterBack(speaker);
}

void CCBSceneSchoolMapPlace::selectedAppointmentTimeId(int chatId, int appointmentTimeId) {
  // Blocks the footer before the request goes out, so the player cannot leave the chat or send a
  // second choice from there while the answer is pending.
  if (m_footer) m_footer->setButtonAllEnable(false);
  m_work.ApiRequestMapAppointmentAccept(chatId, appointmentTimeId);
}
