// @file Scene 5000: the scrolling school map.
#include "Classes/ccb/scene/schoolMap/CCBSceneRizerSchoolMap.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MinivothLockMessage.h"
#include "Classes/Work/SchoolWork/SchoolMapSceneRules.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMap.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapAppointmentListIcon.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapBoard.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCell.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelect.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OSchoolData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/school/MArea.h"
#include "data/work/SchoolDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Rules = Work::SchoolMapSceneRules;

namespace {

// Runs the school map as a state machine: m_mode names the running sequence, and the change,
// place-select and open-place sequences each keep a step counter. onEnter draws a first view,
// createSecondView completes it after the scene transition, and then newly opened places, the bird
// view or normal mode follow. Parts, popups and requests report back through delegate calls, which
// check mode and step before moving on. The shared game data holds the current record and the
// remembered map, so that a later visit can compare the two. startModeNormal is where the
// sequences meet again.
const char* const kSource = "CCBSceneRizerSchoolMap";
const char* const kIn = "in";
const char* const kOut = "out";
const char* const kWait = "wait";
const char* const kOpen = "open";
const ccColor3B kTitleColour = { 41, 38, 31 };

Data::SchoolMapGameData* handOver() { return Data::GameDataManager::sharedManager()->getSchoolMapGameData(); }
Data::OldSchoolMapData* remembered() { return Data::GameDataManager::sharedManager()->getOldSchoolMapData(); }
// Gives an empty suffix when there is no record, so callers can pass the result on without a
// check.
const char* currentSuffix() {
  const Data::SchoolMapGameData* record = handOver();
  return record ? record->timeZone.fileSuffix : "";
}

void changeScene(int id) { SceneManager::getInstance()->changeScene(id, false); }

void addToRunningScene(CCNode* node) {
  // Popups are hung on the running scene rather than on this node. Without a node or a running
  // scene nothing is added.
  if (CCScene* scene = RunningScene::scene(); node && scene) scene->addChild(node);
}

// "%s" of the prompt replaced by the map name, never used as a format.
std::string movePrompt(const char* mapName) {
  std::string text = CCBSceneRizerSchoolMap::kMovePrompt;
  const size_t at = text.find("%s");
  // Replaces the two characters of the first "%s": a prompt "Go to %s?" with the name "Garden"
  // becomes "Go to Garden?". A percent sign in the name is copied as plain text, and a null name
  // leaves an empty gap.
  if (at != std::string::npos) text.replace(at, 2, mapName ? mapName : "");
  return text;
}

}  // namespace

CCBSceneRizerSchoolMap* CCBSceneRizerSchoolMap::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRizerSchoolMap>(parent, reader);
}

CCBSceneRizerSchoolMap* CCBSceneRizerSchoolMap::createFromCCB() {
  return dynamic_cast<CCBSceneRizerSchoolMap*>(Util::loadCustomParts(kLayout, CCBSceneRizerSchoolMapBuilderLoader::loader()));
}

CCBSceneRizerSchoolMap::~CCBSceneRizerSchoolMap() {
  // Everything that was given this scene as its delegate is detached, since a part or a running
  // request could otherwise report to a destroyed scene.
  m_work.setDelegate(nullptr);
  m_tutorialWork.setDelegate(nullptr);
  if (m_map) m_map->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (m_placeSelect) m_placeSelect->setDelegate(nullptr);
  if (m_moveAnim) m_moveAnim->setDelegate(nullptr);
  if (m_openPlaceAnim) m_openPlaceAnim->setDelegate(nullptr);
  if (m_changeTime) m_changeTime->setDelegate(nullptr);
}

void CCBSceneRizerSchoolMap::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds a loader by the class name written in the layout, so these keys must match it
  // exactly.
  library->registerCCNodeLoader("CCBPartsSchoolMap", CCBPartsSchoolMapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapHeader", CCBPartsSchoolMapHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapFooter", CCBPartsSchoolMapFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapBoard", CCBPartsSchoolMapBoardBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapAppointmentListIcon",
                                CCBPartsSchoolMapAppointmentListIconBuilderLoader::loader());
}

// No menu item or control of the layout is handled here directly; input arrives through the
// delegate calls of the map, header, footer and place list.
SEL_MenuHandler CCBSceneRizerSchoolMap::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneRizerSchoolMap::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBSceneRizerSchoolMap::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The names are the layout's own keys, spellings such as ccbPatrsHeader_ included. Changing one
  // here alone would leave its member unbound.
  if (isMemberName(name, "ccbPartsMap_")) return bindMember(m_map, node, kSource);
  if (isMemberName(name, "ccbPatrsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPatrsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsBoard_")) return bindMember(m_board, node, kSource);
  if (isMemberName(name, "ccbPartsAppointmentListIcon_")) return bindMember(m_appointmentIcon, node, kSource);
  if (isMemberName(name, "ccbNodeMoveMap_")) return bindMember(m_moveMapNode, node, kSource);
  if (isMemberName(name, "ccbNodeSelectPlace_")) return bindMember(m_selectPlaceNode, node, kSource);
  if (isMemberName(name, "ccbNodeChangeTime_")) return bindMember(m_changeTimeNode, node, kSource);
  if (isMemberName(name, "ccbNodeOpenPlaceAnim_")) return bindMember(m_openPlaceAnimNode, node, kSource);
  if (isMemberName(name, "ccbNodeDebug_")) return bindMember(m_debugNode, node, kSource);
  return false;
}

void CCBSceneRizerSchoolMap::reportMissingMembers() const {
  // Lists the members the scene expects from its layout; ccbNodeDebug_ is bound as well but may be
  // missing without a report.
  const std::pair<const char*, const CCNode*> members[] = {
    { "ccbPartsMap_", m_map.get() },
    { "ccbPatrsHeader_", m_header.get() },
    { "ccbPatrsFooter_", m_footer.get() },
    { "ccbPartsBoard_", m_board.get() },
    { "ccbPartsAppointmentListIcon_", m_appointmentIcon.get() },
    { "ccbNodeMoveMap_", m_moveMapNode.get() },
    { "ccbNodeSelectPlace_", m_selectPlaceNode.get() },
    { "ccbNodeChangeTime_", m_changeTimeNode.get() },
    { "ccbNodeOpenPlaceAnim_", m_openPlaceAnimNode.get() },
  };
  for (const auto& member : members) {
    if (!member.second) engine::assertFailed(std::string(member.first) + " がありません", kSource, "onEnter", __LINE__);
  }
}

bool CCBSceneRizerSchoolMap::comesFrom(std::initializer_list<int> scenes) const {
  const int previous = SceneManager::getInstance()->getPreviousSceneId();
  for (int scene : scenes) {
    if (scene == previous) return true;
  }
  return false;
}

// ---- entry and first view ----

void CCBSceneRizerSchoolMap::onEnter() {
  CCNode::onEnter();
  // Stays up through the transition until createSecondView hides it.
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  reportMissingMembers();
  // The delegates are set before any data is refreshed or drawn, so that reports from the parts
  // reach this scene from the start.
  m_work.setDelegate(this);
  m_tutorialWork.setDelegate(this);
  if (m_header) m_header->setDelegate(this);
  if (m_footer) {
    m_footer->setDelegate(this);
    m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypeMap);
  }
  if (m_map) m_map->setDelegate(this);
  if (m_appointmentIcon) m_appointmentIcon->setVisible(false);

  m_work.updateSchoolMap();
  Data::SchoolMapGameData* record = handOver();
  if (record) m_openPlaces = Work::SchoolWork::getOpenPlaceList(record->mapList);
  Data::OldSchoolMapData* old = remembered();
  // Newly opened places come first: with at least one of them, neither doOpening nor the previous
  // scene is looked at here, and no bird view is planned.
  if (!m_openPlaces.empty()) {
    m_openPlaceDue = true;
  } else if (old->doOpening) {
    m_birdViewDue = Rules::playsBirdView(true, SceneManager::getInstance()->getPreviousSceneId());
  } else {
    old->doOpening = true;  // reloaded for a new game day: no opening this once
  }
  // Hidden before the first drawing, so that header and footer do not show up briefly ahead of the
  // bird view.
  if (m_birdViewDue) hideHeaderFooter();
  createFirstView();
}

void CCBSceneRizerSchoolMap::createFirstView() {
  m_firstViewDone = true;
  Data::SchoolMapGameData* record = handOver();
  const Data::PartsSchoolMapData* active = Work::SchoolWork::getActiveMapData();
  if (!record || !active || !m_map) {
    engine::assertFailed("active map missing", kSource, "createFirstView", __LINE__);
    return;
  }
  Data::OldSchoolMapData* old = remembered();
  const std::string suffix = record->timeZone.fileSuffix;
  // Compares what the player last saw with the current map, time zone suffix and update time. The
  // result decides whether the old picture is drawn first and faded over later, or the new one is
  // drawn at once.
  const Rules::Changes changes = Rules::compare(*old, record->activeMapId, suffix, record->updateTime);
  const float offsetX = static_cast<float>(old->values[0]);
  if (changes.drawRemembered()) {
    // Draws the old map so that the coming cross-fade has something to start from. m_change keeps
    // the change pending until startModeNormal picks it up, and m_changeFromFirstView lets that
    // run skip the status request.
    m_map->createFirstViewMap(&old->mapData, old->fileSuffix, false);
    m_map->setScrollViewOffsetX(offsetX);
    if (m_header) m_header->setMapName(old->mapData.map.mapName);
    m_change.pending = true;
    m_change.day = changes.day;
    m_changeFromFirstView = true;
  } else {
    // Has to be read before rememberMap overwrites the old record. With the same weather animation
    // as last time, the loop is set directly further down.
    const bool sameWeather = old->mapData.weatherAnimationPath == active->weatherAnimationPath;
    m_map->createFirstViewMap(active, suffix.c_str(), !sameWeather);
    m_map->setScrollViewOffsetX(offsetX);
    m_map->setTouchEnable(true);
    if (m_header) m_header->setMapName(active->map.mapName);
    if (sameWeather) m_map->setWeatherAnimLoop();
  }
  // From here on the remembered record equals the active map, so a second comparison would find no
  // change; only m_change still knows of it. The offset was read before and is written back
  // unchanged.
  rememberMap(*active, offsetX);
  if (Work::VothTutorialWork::getTutorialProgressType() == Work::VothTutorialWork::kProgressSecondNovel) {
    scrollToTutorialRoom();
  }
}

void CCBSceneRizerSchoolMap::rememberMap(const Data::PartsSchoolMapData& map, float offsetX) {
  Data::OldSchoolMapData* old = remembered();
  const Data::SchoolMapGameData* record = handOver();
  old->mapData = map;
  // The offset is stored as a whole number, cut toward zero: -120.7 becomes -120.
  old->values[0] = static_cast<int>(offsetX);
  // snprintf keeps the copy within the buffer and ends it with a zero, cutting a suffix that is
  // too long.
  std::snprintf(old->fileSuffix, sizeof old->fileSuffix, "%s", currentSuffix());
  if (record) old->updateTime = record->updateTime;
}

void CCBSceneRizerSchoolMap::scrollToTutorialRoom() {
  const int areaId = Work::MiniVothWork::getMinivothRoomAreaId();
  MArea area;
  if (!Data::SchoolDataWork().getMArea(&area, areaId)) {
    CCLog("Assert failed: getMArea failed areaId = %d", areaId);
    return;
  }
  // The area's x position is taken off the fixed kTutorialRoomX, so an area lying 200 further
  // right gives an offset smaller by 200.
  if (m_map) m_map->setScrollOffsetX(kTutorialRoomX - static_cast<float>(area.positionX));
  std::vector<SimpleTutorialData> pages =
      CCBPartsSimpleTutorial::getSimpeTutrialData(kSimpleTutorialMinivothSchool, false);
  if (pages.empty()) return;
  // Held in m_tutorial until closeSimpleTutorial, which this scene receives as the tutorial's
  // delegate and which takes it off the screen again.
  m_tutorial.reset(CCBPartsSimpleTutorial::createFromCCB());
  if (!m_tutorial) return;
  m_tutorial->delegate = this;
  addToRunningScene(m_tutorial.get());
  m_tutorial->showPopupWithParam(std::move(pages), false);
}

void CCBSceneRizerSchoolMap::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
  // The engine calls this on every entry of the node, but the second view must be built once per
  // scene object.
  if (m_secondViewDone) return;
  m_secondViewDone = true;
  // A delay of 0 puts the work off to the next scheduler update, so the heavier building does not
  // run inside the transition's own callback.
  scheduleOnce(schedule_selector(&CCBSceneRizerSchoolMap::createSecondView), 0);
}

void CCBSceneRizerSchoolMap::createSecondView(float /*dt*/) {
  if (!m_firstViewDone) {
    createFirstView();
    m_birdViewDue = true;
  }
  Data::SchoolMapGameData* record = handOver();
  if (m_map) {
    // Without a pending change the view just drawn is completed. With one, the remembered map is
    // on screen, and the active map is added to it as the target of the cross-fade.
    if (!m_change.pending) {
      m_map->createSecondViewMap(true, true);
    } else if (const Data::PartsSchoolMapData* active = Work::SchoolWork::getActiveMapData()) {
      m_map->addMap(active, currentSuffix());
    }
  }
  if (m_appointmentIcon) {
    m_appointmentIcon->initBadge();
    m_hasAppointments = record && !record->appointmentList.empty();
    m_appointmentIcon->setVisible(false);
  }
  if (m_board) m_board->setVisible(false);
  // Touch stays off until startModeNormal turns it on, so no press can interrupt the sequences
  // that may come first.
  setUiTouchEnable(false);
  if (m_header) m_header->setTimeZoneIcon(currentSuffix());
  SceneManager::getInstance()->hideLoadingIndicator();
  if (const Data::PartsSchoolMapData* active = Work::SchoolWork::getActiveMapData()) {
    CCLog("CCBSceneRizerSchoolMap: map %d opens with %zu areas", active->map.mapId, active->areaList.size());
  }
  // Open places go before the bird view, and both before normal mode. A pending change needs no
  // branch of its own, because startModeNormal checks for it.
  if (m_openPlaceDue) {
    startOpenPlace();
  } else if (m_birdViewDue) {
    startMoveBirdView();
  } else {
    startModeNormal();
  }
}

// ---- change of data ----

void CCBSceneRizerSchoolMap::startChangeData() {
  m_mode = kModeChangeData;
  setUiTouchEnable(false);
  m_change.pending = true;
  // A change found by the first view already has its data and its second map, so it enters at step
  // 4, the cross-fade. Any other change starts at step 0 with a status request. The flag is used
  // up here, so the next change is a full one again.
  m_changeDataStep = m_changeFromFirstView ? 4 : 0;
  m_changeFromFirstView = false;
  updateExecChangeData();
}

void CCBSceneRizerSchoolMap::nextChangeDataStep() {
  ++m_changeDataStep;
  updateExecChangeData();
}

void CCBSceneRizerSchoolMap::updateExecChangeData() {
  Data::SchoolMapGameData* record = handOver();
  if (!record) return;
  // The full path is 0 request, 1 refresh, 2 bars out and pause, 3 or 4 cross-fade, 5 decision, 6
  // time change with its popup, 7 day check, 8 end. Steps that wait return, and a callback or an
  // action takes the sequence on. Without a zone change, 5 goes straight to 7.
  switch (m_changeDataStep) {
    case 0:
      m_work.ApiRequestMapStatus(record->activeMapId);
      return;  // the answer goes on at step 1
    case 1: {
      // Old zone and update time are copied before updateSchoolMap refreshes the record;
      // afterwards there would be nothing left to compare with.
      const Data::SchoolMapTimeZoneData oldZone = record->timeZone;
      const long oldUpdate = record->updateTime;
      m_work.updateSchoolMap();
      const Data::PartsSchoolMapData* active = Work::SchoolWork::getActiveMapData();
      if (active) {
        // The map is replaced in the remembered record while its scroll offset is carried over, so
        // the view does not jump.
        rememberMap(*active, static_cast<float>(remembered()->values[0]));
        if (m_map) {
          m_map->addMap(active, currentSuffix());
          m_map->setTouchEnable(false);
        }
      }
      // Only the day result is used here, so the empty suffix and the map id 0 passed below have
      // no effect. The zone is compared separately through zoneChanged.
      Data::OldSchoolMapData before;
      before.updateTime = oldUpdate;
      if (Rules::compare(before, 0, "", record->updateTime).day) m_change.day = true;
      if (Rules::zoneChanged(oldZone, record->timeZone)) m_change.zone = true;
      m_openPlaces = Work::SchoolWork::getOpenPlaceList(record->mapList);
      // The places are only noted here; they are shown in the last step, after the new map has
      // faded in.
      if (!m_openPlaces.empty()) m_openPlaceDue = true;
      nextChangeDataStep();
      return;
    }
    case 2:
      if (m_footer) m_footer->playAnimation(false);
      if (m_header) m_header->playAnimation(CCBPartsSchoolMapHeader::kAnimeOut);
      // Marks both bars as gone, so that startModeNormal plays their entry animation again.
      m_headerShown = m_footerShown = false;
      if (m_hasAppointments && m_appointmentIcon) {
        m_appointmentIcon->setVisible(true);
        m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeOut);
      }
      // The pause gives the bars time to leave before the cross-fade begins. As an action of this
      // node, it ends with the node.
      runAction(CCSequence::createWithTwoActions(
          CCDelayTime::create(kChangeDataPause),
          CCCallFunc::create(this, callfunc_selector(&CCBSceneRizerSchoolMap::nextChangeDataStep))));
      return;
    case 3:
    case 4:
      // Set before the map starts, because endChangeDataAnim accepts step 5 only; a map that
      // reported at once would otherwise be ignored.
      m_changeDataStep = 5;
      if (m_map) m_map->startChangeData();
      return;  // the map view's end of the cross-fade runs step 5
    case 5:
      // The cross-fade is over, so textures used by nothing but the old map can be released before
      // more is loaded.
      freeTextures();
      if (m_change.zone) {
        m_changeDataStep = 6;
        // The old zone's music ends here; startModeNormal later plays the one that fits the new
        // suffix.
        SoundManager::sharedSoundManager()->stopBgm();
        m_changeTime.reset(CCBPartsSchoolmapChangeTime::createFromCCB(kChangeTimeLayout));
        if (!m_changeTime) {
          CCLog("Assert failed: %s could not be loaded", kChangeTimeLayout);
          // The step is already 6, so this call goes directly to the navigation popup, just as the
          // end of the animation would.
          updateExecChangeData();  // the navigation still follows
          return;
        }
        m_changeTimeNode ? m_changeTimeNode->addChild(m_changeTime.get()) : addChild(m_changeTime.get());
        m_changeTime->setDelegate(this);
        m_changeTime->setAnimetion(Work::CharacterWork::getPartnerCharacterId());
        return;  // its end runs step 6
      }
      // A new day without a zone change reloads the scene. Clearing doOpening first makes the
      // reloaded scene skip the bird view unless new places are due.
      if (m_change.day && !m_change.keep) {
        remembered()->doOpening = false;
        changeScene(kSceneId);
        return;
      }
      m_changeDataStep = 7;
      updateExecChangeData();
      return;
    case 6:
      showTimeZoneNavi();
      return;
    case 7:
      // Reached with a new day after the time change animation, since step 5 has already dealt
      // with a day change that came alone.
      if (m_change.day && !m_change.keep) {
        changeScene(kSceneId);
        return;
      }
      nextChangeDataStep();
      return;
    default: {
      freeTextures();
      // Must be reset before startModeNormal: with pending still set, that method would start the
      // whole change over again.
      m_change = ChangeDataParam();
      if (m_header) {
        m_header->setVisible(true);
        if (const Data::PartsSchoolMapData* active = Work::SchoolWork::getActiveMapData()) {
          m_header->setMapName(active->map.mapName);
        }
      }
      if (m_footer) m_footer->setVisible(true);
      if (m_appointmentIcon) {
        m_appointmentIcon->initBadge();
        m_appointmentIcon->setTouchEnabled(true);
      }
      if (m_openPlaceDue) {
        startOpenPlace();
      } else {
        startModeNormal();
      }
      return;
    }
  }
}

// Skipped when the player chose not to see it again, or when no school-map row exists yet.
void CCBSceneRizerSchoolMap::showTimeZoneNavi() {
  const std::vector<SchoolMapVer*> rows =
      Data::OtherDataManager::sharedManager()->getOSchoolData()->getSchoolMapVerListAll();
  // The first row holds the player's choice for all time changes. Each early exit moves on to step
  // 7, so a skipped popup never holds up the change.
  if (rows.empty() || !rows.front() || rows.front()->timeChangePopupcheckFlg) {
    nextChangeDataStep();
    return;
  }
  const Data::SchoolMapGameData* record = handOver();
  CCBPartsPopupMaster* popup =
      PopupUtil::naviCharaPopup(record ? record->timeZone.animationPath : "", this, true, kNoMoreShow, this);
  if (!popup) {
    nextChangeDataStep();
    return;
  }
  // endRemovePopupAnimation recognises the popup by this tag and moves on from step 6 once it has
  // closed.
  popup->setTag(kPopupTimeZoneNavi);
  addToRunningScene(popup);
}

void CCBSceneRizerSchoolMap::pressedCheck(bool checked) {
  Data::OSchoolData* school = Data::OtherDataManager::sharedManager()->getOSchoolData();
  const std::vector<SchoolMapVer*> rows = school->getSchoolMapVerListAll();
  if (rows.empty() || !rows.front()) return;
  // Works on a copy of the stored row, so its other fields are written back as they were and the
  // flag alone changes.
  SchoolMapVer row = *rows.front();
  row.timeChangePopupcheckFlg = checked;
  school->setSchoolMapVer(row);
}

void CCBSceneRizerSchoolMap::callbackApiMapStatusParam() {
  // An answer counts only while step 0 waits for it. A late or repeated one would otherwise push
  // the sequence a step too far.
  if (m_mode != kModeChangeData || m_changeDataStep != 0) {
    CCLog("Assert failed: 想定外ステータス");
    return;
  }
  nextChangeDataStep();
}

void CCBSceneRizerSchoolMap::callbackApiMapStatusError(int /*resultCode*/, std::string /*message*/) {
  CCLog("Assert failed: 状態取得APIエラーレスポンス");
}

void CCBSceneRizerSchoolMap::endChangeDataAnim() {
  // The step was set to 5 before the cross-fade began, so the call runs that step without counting
  // up.
  if (m_mode != kModeChangeData || m_changeDataStep != 5) return;
  updateExecChangeData();
}

void CCBSceneRizerSchoolMap::endChangeTimeAnimetion() {
  if (m_mode != kModeChangeData || m_changeDataStep != 6) return;
  // The part may report from inside its own call, so it is only taken off the screen here and
  // stays held until the next time change or the scene's end.
  if (m_changeTime) {
    m_changeTime->setDelegate(nullptr);
    m_changeTime->removeFromParent();
  }
  updateExecChangeData();
}

// ---- normal mode ----

void CCBSceneRizerSchoolMap::startModeNormal() {
  // Every sequence ends here, so a change noted in the meantime is run first; startChangeData
  // comes back to this method when it is done.
  if (m_change.pending) {
    startChangeData();
    return;
  }
  m_mode = kModeNormal;
  setUiTouchEnable(true);
  // The shown flags keep a bar that is already on screen from playing its entry animation again,
  // for example after a move between maps.
  if (m_header && !m_headerShown) {
    m_header->setVisible(true);
    m_header->playAnimation(CCBPartsSchoolMapHeader::kAnimeIn);
    m_headerShown = true;
  }
  if (m_footer && !m_footerShown) {
    m_footer->setVisible(true);
    m_footer->playAnimation(true);
    m_footerShown = true;
  }
  // The board slides in on the first return to normal mode, but not when the player comes back
  // from a place or the casino.
  if (m_board && !m_board->isVisible() && !comesFrom({ kScenePlace, kSceneCasinoTop })) {
    m_board->setVisible(true);
    m_board->playAnimation(CCBPartsSchoolMapBoard::kAnimeIn);
  }
  if (m_appointmentIcon && !m_appointmentIcon->isVisible()) {
    m_appointmentIcon->setVisible(true);
    m_appointmentIcon->playAnimation(CCBPartsSchoolMapAppointmentListIcon::kAnimeFadeIn);
  }
  SoundManager::sharedSoundManager()->playBgm(Rules::mapBgm(currentSuffix()), true);
}

void CCBSceneRizerSchoolMap::endScroll(float offsetX) {
  // Touch is off during animated sequences, so offsets reported in that time are not remembered;
  // the player's own scrolling is.
  if (m_map && m_map->isTouchEnable()) remembered()->values[0] = static_cast<int>(offsetX);
}

void CCBSceneRizerSchoolMap::headerChangeTimeZone() {
  // Noted in every case, but started at once only from normal mode without the student popup.
  // Otherwise startModeNormal or the closing of that popup picks it up.
  m_change.pending = true;
  if (m_mode == kModeNormal && !m_studentPopupOpen) startChangeData();
}

void CCBSceneRizerSchoolMap::footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) {
  switch (action) {
    case CCBPartsSchoolMapFooter::kActionBack:
      // Going back is possible only at step 2, when the place list has been drawn and waits for
      // input. Step 3 then tells endAreaIconMoveAnim to close the list instead of opening one.
      if (m_mode != kModeSelectPlace || m_selectPlaceStep != 2) return;
      m_selectPlaceStep = 3;
      if (m_placeSelect) {
        m_placeSelect->setTouchEnable(false, true);
        m_placeSelect->startFadeOut();
      }
      if (m_map) m_map->startReturnMoveAnim();
      return;
    case CCBPartsSchoolMapFooter::kActionStudents: {
      CCBPartsSchoolMapPopupCharacter* popup = CCBPartsSchoolMapPopupCharacter::createFromCCB(this);
      if (!popup) return;
      popup->setTag(kStudentPopupTag);
      // While this is set, a time zone change stays pending, so the map is not exchanged
      // underneath the popup.
      m_studentPopupOpen = true;
      if (m_footer) m_footer->setButtonAllEnable(false);
      addToRunningScene(popup);
      return;
    }
    case CCBPartsSchoolMapFooter::kActionMypage:
      changeScene(kSceneHome);
      return;
    case CCBPartsSchoolMapFooter::kActionCasino:
      changeScene(kSceneCasinoTop);
      return;
    default:
      return;
  }
}

void CCBSceneRizerSchoolMap::schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter* popup) {
  m_studentPopupOpen = false;
  if (m_footer) m_footer->setButtonAllEnable(true);
  if (popup) popup->removeFromParent();
  // Makes up for a time zone change that headerChangeTimeZone had to put off while the popup was
  // open.
  if (m_mode == kModeNormal && m_change.pending) startChangeData();
}

// ---- areas and places ----

void CCBSceneRizerSchoolMap::pressedAreaIcon(Data::PartsSchoolMapAreaData* area) {
  if (m_mode != kModeNormal || !area) return;
  m_selectAreaId = area->area.areaId;
  // The mini room's area has no place list here; it leads to its own scene or to the message that
  // it is locked.
  if (area->area.areaId == Work::MiniVothWork::getMinivothRoomAreaId()) {
    miniRoomCheck();
    return;
  }
  startSelectPlace(area->area.mapId, area->area.areaId);
}

void CCBSceneRizerSchoolMap::startSelectPlace(int mapId, int areaId) {
  const Data::PartsSchoolMapAreaData* area = Work::SchoolWork::getAreaDataForAreaId(mapId, areaId);
  if (!area || !m_map) return;
  m_mode = kModeSelectPlace;
  // The steps are 0 moving to the area, 1 drawing the list, 2 waiting for input, 3 returning to
  // the map and 4 moving to another area.
  m_selectPlaceStep = 0;
  setUiTouchEnable(false);
  m_map->startMoveAnim(area);
}

void CCBSceneRizerSchoolMap::openPlaceSelect() {
  // When the player goes from one area to the next, the former list is still held, so it is taken
  // away before a new one is made.
  removePlaceSelect();
  const Data::SchoolMapGameData* record = handOver();
  const Data::PartsSchoolMapData* map = Work::SchoolWork::getActiveMapData();
  if (!record || !map) return;
  // Finds the chosen area's position in the list: with the ids 11, 12, 13 and 12 selected, the
  // index is 1. An id that is not found leaves 0, the first area.
  int index = 0;
  for (size_t i = 0; i < map->areaList.size(); ++i) {
    if (map->areaList[i].area.areaId == m_selectAreaId) index = static_cast<int>(i);
  }
  if (m_footer) {
    m_footer->setBackButtonVisiblity(true);
    m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypePlaceSelectStudents);
  }
  m_placeSelect.reset(CCBPartsSchoolMapPlaceSelect::createFromCCB(this));
  if (!m_placeSelect) return;
  m_selectPlaceNode ? m_selectPlaceNode->addChild(m_placeSelect.get()) : addChild(m_placeSelect.get());
  m_placeSelect->createData(*map, index, record->timeZone.fileSuffix);
}

void CCBSceneRizerSchoolMap::removePlaceSelect() {
  if (!m_placeSelect) return;
  // Detached before removal, so the list cannot report to the scene while it is being taken apart.
  m_placeSelect->setDelegate(nullptr);
  m_placeSelect->removeFromParent();
  m_placeSelect.reset();
}

void CCBSceneRizerSchoolMap::endAreaIconMoveAnim() {
  if (m_mode != kModeSelectPlace) return;
  // One callback ends both directions: after a move to an area the list is opened, after the way
  // back it is removed and normal mode returns.
  switch (m_selectPlaceStep) {
    case 0:
    case 4:
      m_selectPlaceStep = 1;
      openPlaceSelect();
      return;
    case 3:
      removePlaceSelect();
      if (m_footer) m_footer->setViewType(CCBPartsSchoolMapFooter::kViewTypeMap);
      startModeNormal();
      return;
    default:
      return;
  }
}

void CCBSceneRizerSchoolMap::placeSelectDrawEnd() {
  if (m_mode != kModeSelectPlace || m_selectPlaceStep != 1) return;
  m_selectPlaceStep = 2;
  // setUiTouchEnable turned the buttons off at the start of the move. They come back now that the
  // back button has a list to close.
  if (m_footer) m_footer->setButtonAllEnable(true);
}

void CCBSceneRizerSchoolMap::selectedArea(const Data::PartsSchoolMapAreaData* area) {
  if (m_mode != kModeSelectPlace || m_selectPlaceStep != 2 || !area) return;
  m_selectAreaId = area->area.areaId;
  // Step 4 leads through endAreaIconMoveAnim back to step 1, where a new list is opened for the
  // area stored above.
  m_selectPlaceStep = 4;
  if (m_placeSelect) {
    m_placeSelect->setTouchEnable(false, true);
    m_placeSelect->startFadeOut();
  }
  if (m_map) m_map->startMoveAnim(area);
}

void CCBSceneRizerSchoolMap::selectedPlace(Data::SchoolMapPlaceData* place) {
  if (place) pressedOpenPlaceCell(place->place.areaId, place->place.placeId);
}

void CCBSceneRizerSchoolMap::pressedOpenPlaceCell(int areaId, int placeId) {
  Data::SchoolMapGameData* record = handOver();
  if (!record) return;
  // Shared by the place list and the cells of the open-place popup. The choice goes into the
  // shared record before the scene changes, because it has to outlast this scene.
  record->selectAreaId = areaId;
  record->selectPlaceId = placeId;
  changeScene(kScenePlace);
}

void CCBSceneRizerSchoolMap::touchGuardTapped() { footerBtnClicked(CCBPartsSchoolMapFooter::kActionBack); }

// ---- moving between maps ----

void CCBSceneRizerSchoolMap::pressedMoveMap(int mapId) {
  if (m_mode != kModeNormal) return;
  const Data::PartsSchoolMapData* target = Work::SchoolWork::getMapDataForMapId(mapId);
  if (!target) return;
  // Kept until the popup is answered; endMoveMapIn looks the map up again by this id.
  m_moveMapId = mapId;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup(kMoveYes, kMoveNo, movePrompt(target->map.mapName).c_str(),
                                                            PopupUtil::kSmallPopup, this);
  if (!popup) return;
  popup->setTag(kPopupMoveMap);
  addToRunningScene(popup);
}

void CCBSceneRizerSchoolMap::startMoveMap() {
  m_mode = kModeMoveMap;
  setUiTouchEnable(false);
  m_moveAnim.reset(dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", kMoveMapAnime, CCBPartsBasicAnimBuilderLoader::loader())));
  // Without the animation the map is switched at once, so a missing layout costs the effect but
  // not the move.
  if (!m_moveAnim) {
    endMoveMapIn();
    startModeNormal();
    return;
  }
  m_moveAnim->setDelegate(this);
  m_moveMapNode ? m_moveMapNode->addChild(m_moveAnim.get()) : addChild(m_moveAnim.get());
  m_moveAnim->playAnimation(kIn);
}

// The chosen map comes from the stored list; no request is sent.
void CCBSceneRizerSchoolMap::endMoveMapIn() {
  Data::SchoolMapGameData* record = handOver();
  const Data::PartsSchoolMapData* map = Work::SchoolWork::getMapDataForMapId(m_moveMapId);
  if (!record || !map || !m_map) return;
  m_map->createFirstViewMap(map, currentSuffix(), false);
  // Both views are built in one go, since the move animation is at the end of its entry sequence
  // and no scene transition has to be waited for.
  m_map->createSecondViewMap(true, true);
  m_map->setTouchEnable(true);
  // Later status requests use this id. The map is also remembered with offset 0, as the old scroll
  // position belonged to another map.
  record->activeMapId = m_moveMapId;
  rememberMap(*map, 0);
  if (m_header) m_header->setMapName(map->map.mapName);
}

void CCBSceneRizerSchoolMap::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (!anim || !name) return;
  const std::string sequence = name;
  if (anim == m_moveAnim.get() && m_mode == kModeMoveMap) {
    if (sequence == kIn) {
      // The map is exchanged between the two halves of the animation, after "in" has ended and
      // before "out" starts.
      endMoveMapIn();
      m_moveAnim->playAnimation(kOut);
    } else if (sequence == kOut) {
      m_moveAnim->setDelegate(nullptr);
      m_moveAnim->removeFromParent();
      m_moveAnim.reset();
      freeTextures();
      startModeNormal();
    }
    return;
  }
  if (anim != m_openPlaceAnim.get() || m_mode != kModeOpenPlace) return;
  // Each sequence counts only at the step that started it: "in" at 0, "open" at 3, "out" at 6. The
  // end of "wait" is ignored, because step 2 goes on by its timer.
  if ((sequence == kIn && m_openPlaceStep == 0) || (sequence == kOpen && m_openPlaceStep == 3) ||
      (sequence == kOut && m_openPlaceStep == 6)) {
    nextOpenPlaceStep();
  }
}

// ---- newly opened places ----

void CCBSceneRizerSchoolMap::startOpenPlace() {
  m_mode = kModeOpenPlace;
  // The places are already collected in m_openPlaces, so the marks in the record can go; otherwise
  // the same places could be announced again.
  clearOpenPlaceFlg();
  setUiTouchEnable(false);
  m_openPlaceAnim.reset(dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", kOpenPlaceAnime, CCBPartsBasicAnimBuilderLoader::loader())));
  if (m_openPlaceAnim) {
    m_openPlaceAnim->setDelegate(this);
    m_openPlaceAnim->setTag(kOpenPlaceAnimTag);
    m_openPlaceAnimNode ? m_openPlaceAnimNode->addChild(m_openPlaceAnim.get()) : addChild(m_openPlaceAnim.get());
  }
  // With the bird view still to come, the entry animation is left out and the sequence begins with
  // the waiting one.
  m_openPlaceStep = m_birdViewDue ? 2 : 0;
  updateExecOpenPlace();
}

void CCBSceneRizerSchoolMap::nextOpenPlaceStep() {
  ++m_openPlaceStep;
  updateExecOpenPlace();
}

// Steps 1 and 4 only pass on; the animation of a missing layout is skipped.
void CCBSceneRizerSchoolMap::updateExecOpenPlace() {
  CCBPartsBasicAnim* anim = m_openPlaceAnim.get();
  // Runs 0 in, 2 wait, 3 open, 5 popup, 6 out, 7 end. The animation callback leaves steps 0, 3 and
  // 6, the timer leaves 2, and the closed popup leaves 5.
  switch (m_openPlaceStep) {
    case 0:
      if (!anim) return nextOpenPlaceStep();
      anim->playAnimation(kIn);
      return;
    case 2:
      if (anim) anim->playAnimation(kWait);
      runAction(CCSequence::createWithTwoActions(
          CCDelayTime::create(kOpenPlaceWait),
          CCCallFunc::create(this, callfunc_selector(&CCBSceneRizerSchoolMap::nextOpenPlaceStep))));
      return;
    case 3:
      if (!anim) return nextOpenPlaceStep();
      anim->playAnimation(kOpen);
      return;
    case 5:
      createOpenPlacePopup();
      return;
    case 6:
      if (!anim) return nextOpenPlaceStep();
      anim->playAnimation(kOut);
      return;
    case 7:
      endOpenPlace();
      return;
    default:
      nextOpenPlaceStep();
      return;
  }
}

void CCBSceneRizerSchoolMap::endOpenPlace() {
  if (m_openPlaceAnim) {
    m_openPlaceAnim->setDelegate(nullptr);
    m_openPlaceAnim->removeFromParent();
    m_openPlaceAnim.reset();
  }
  // Cleared before going on, since the last step of a data change checks this flag and would show
  // the places once more.
  m_openPlaceDue = false;
  m_openPlaces.clear();
  if (m_birdViewDue) {
    m_birdViewDue = false;
    // The bird view is dropped when the player comes from the novel top, a place or this same
    // scene; normal mode then follows directly.
    if (!comesFrom({ kSceneNovelTop, kScenePlace, kSceneId })) {
      startMoveBirdView();
      return;
    }
  }
  startModeNormal();
}

void CCBSceneRizerSchoolMap::clearOpenPlaceFlg() {
  Data::SchoolMapGameData* record = handOver();
  if (!record) return;
  for (Data::PartsSchoolMapData& map : record->mapList) {
    for (Data::PartsSchoolMapAreaData& area : map.areaList) {
      for (Data::SchoolMapPlaceData& place : area.placeList) place.newlyOpened = false;
    }
  }
}

void CCBSceneRizerSchoolMap::createOpenPlacePopup() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup, this);
  // Without a popup there is no closing animation to wait for, so the sequence moves on by itself.
  if (!popup) {
    nextOpenPlaceStep();
    return;
  }
  popup->setTag(kPopupOpenPlace);
  const CCSize size = Rules::openPlacePopupSize(static_cast<int>(m_openPlaces.size()));
  CCNode* content = CCNode::create();
  content->setContentSize(size);
  CCLabelTTF* title = CCLabelTTF::create(kOpenPlaceTitle, "Helvetica-Bold", kOpenPlaceTitleFontSize);
  title->setColor(kTitleColour);
  // The y axis points up from the bottom edge, so distances from the top are taken off the height.
  title->setPosition(CCPoint(size.width / 2, size.height - kOpenPlaceTitleTop));
  content->addChild(title);
  for (size_t i = 0; i < m_openPlaces.size(); ++i) {
    CCBPartsSchoolMapOpenPlaceCell* cell = CCBPartsSchoolMapOpenPlaceCell::createFromCCB();
    if (!cell) continue;
    cell->setDelegate(this);
    cell->setPlace(m_openPlaces[i]);
    // The row comes from the index: the first cell sits at kOpenPlaceFirstCellTop, the third two
    // row heights below it. A cell that could not be created leaves its row empty.
    cell->setPosition(CCPoint(size.width / 2, size.height - kOpenPlaceFirstCellTop -
                                                  Rules::kOpenPlaceRowHeight * static_cast<float>(i)));
    content->addChild(cell);
  }
  popup->setContainer(content);
  addToRunningScene(popup);
}

// ---- popups ----

void CCBSceneRizerSchoolMap::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // The mode is checked again because a sequence may have begun since the popup was opened; the
  // move is then not started.
  if (popup && popup->getTag() == kPopupMoveMap && m_mode == kModeNormal) startMoveMap();
}

void CCBSceneRizerSchoolMap::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kPopupMoveMap && m_mode == kModeNormal) startChangeData();
}

void CCBSceneRizerSchoolMap::endRemovePopupAnimation(CCBPartsPopupMaster* popup,
                                                     PopupMasterTypes::PopupButtonType /*type*/) {
  if (!popup) return;
  // Moves on when the popup's closing animation has ended, not on the button press, so the next
  // step does not start underneath a popup. Tag, mode and step must all fit.
  if (popup->getTag() == kPopupOpenPlace && m_mode == kModeOpenPlace && m_openPlaceStep == 5) {
    nextOpenPlaceStep();
  } else if (popup->getTag() == kPopupTimeZoneNavi && m_mode == kModeChangeData && m_changeDataStep == 6) {
    nextChangeDataStep();
  }
}

// ---- bird's-eye opening ----

void CCBSceneRizerSchoolMap::startMoveBirdView() {
  m_mode = kModeBirdView;
  // Also marks the bars as not shown, so they slide in when endBirdViewAnim returns to normal
  // mode.
  hideHeaderFooter();
  if (m_map) m_map->startBirdViewAnim();
}

void CCBSceneRizerSchoolMap::endBirdViewAnim() {
  if (m_mode == kModeBirdView) startModeNormal();
}

// ---- mini room ----

void CCBSceneRizerSchoolMap::miniRoomCheck() {
  // Serves both the press on the area and the end of the tutorial. If the button is not enabled
  // yet, the lock message appears and the player stays on the map.
  if (Work::VothTutorialWork::isMiniVothButtonEnable()) {
    changeScene(kSceneMiniRoom);
    return;
  }
  CCBPartsPopupMaster* popup =
      PopupUtil::naviCharaPopup(MinivothLockMessage::text().c_str(), this, false, "", nullptr);
  if (!popup) return;
  popup->setTag(kPopupMiniRoom);
  addToRunningScene(popup);
}

void CCBSceneRizerSchoolMap::closeSimpleTutorial() {
  if (m_tutorial) {
    m_tutorial->removeFromParent();
    m_tutorial.reset();
  }
  // The new progress is reported after the tutorial has left the screen; the answer then leads on
  // to the mini room.
  m_tutorialWork.ApiRequestMinivothTutorialUpdate(Work::VothTutorialWork::kProgressRoom);
}

void CCBSceneRizerSchoolMap::getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) {
  // Stored whatever the answer holds, but only kProgressRoom goes on; another value is logged and
  // the map stays.
  Work::VothTutorialWork::setTutorialProgressType(answer.progressType);
  if (answer.progressType != Work::VothTutorialWork::kProgressRoom) {
    CCLog("Assert failed: unexcepted type = %d", answer.progressType);
    return;
  }
  m_selectAreaId = Work::MiniVothWork::getMinivothRoomAreaId();
  miniRoomCheck();
}

// ---- shared ----

void CCBSceneRizerSchoolMap::setUiTouchEnable(bool on) {
  if (m_footer) m_footer->setButtonAllEnable(on);
  if (m_map) m_map->setTouchEnable(on);
  if (m_appointmentIcon) m_appointmentIcon->setTouchEnabled(on);
}

void CCBSceneRizerSchoolMap::hideHeaderFooter() {
  if (m_header) m_header->setVisible(false);
  if (m_footer) m_footer->setVisible(false);
  // Visibility and flags go together: with a flag left true, startModeNormal would not bring the
  // hidden bar back.
  m_headerShown = m_footerShown = false;
}

void CCBSceneRizerSchoolMap::freeTextures() {
  // The order matters: cached sprite frames hold on to their textures, so unused frames go first.
  // The other way round, those textures would still count as used and stay in memory.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  CCDirector::sharedDirector()->purgeCachedData();
}
