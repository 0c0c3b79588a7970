// @file The home screen, scene 1000.
#include "Classes/ccb/scene/mypage/CCBSceneMypage.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CollaboWork.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyPageWork/MyPageTopWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/common/CCBScenePartsHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerMissionDetail.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMissionCompleteContainer.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTime.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalk.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OUserTalkCache.h"
#include "data/local/OtherDataManager.h"
#include "data/user/MyUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

using Work::MissionRules;
using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::CCBScenePartsFooter;
using Zorvik::CCB::Parts::CCBScenePartsHeader;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the home screen around two panels, menu and card, that take turns over a shared card slide.
// Entry shows a loading indicator and delays the first panel; once its pictures are in,
// endAsyncDrawView decides on the guide, the popups and the voices, then lifts the indicator.
// Mission buttons send requests whose answers lead to a story scene or a popup, and the story kind
// kept in the game data brings up the matching popup when home opens again. Popup answers return
// to one callback that sorts them by tag, so the tag and the request kind must be set beforehand.
const char* const kSource = "Classes/ccb/scene/mypage/CCBSceneMypage";
constexpr const char* kClose = "閉じる";
constexpr const char* kToMission = "ミッションへ";
constexpr const char* kNextMission = "次のミッションへ";
constexpr const char* kMissionDetailTitle = "ミッション詳細";
constexpr const char* kDailyTitle = "デイリーミッション";
constexpr const char* kDeckUpdateText =
    "同一生徒をパーティ内に編成することはできません。編成されていた同一生徒のうち一人を該当のパーティから外しました。\n"
    "パーティ編成画面より、別の生徒を選択し、編成を行ってください。";
constexpr const char* kDailyClearBanner = "ui_mypagedakai_dailymission_banner_clear.jpg";
constexpr const char* kDailyClearText = "本日のデイリーミッションは\n全てクリアしました。\nまた明日も挑戦しよう！";
constexpr const char* kEpisodeText = "フルボイスエピソードを再生します\nよろしいですか？";
constexpr const char* kMissionStartFrame = "CCBPartsSchoolmapMissionStart";
constexpr const char* kMissionClearFrame = "CCBPartsSchoolmapMissionClear";
constexpr const char* kTutoGoSchool = "CCBPartsContainerTutoGoSchool";
const CCPoint kFramePosition(-12, 440);
// Written to the game data before the story scene opens and read by checkMissionPopup when home is
// back. A value of 0 means that no popup is waiting.
constexpr int kStoryAccept = 1;
constexpr int kStoryReplay = 2;
constexpr int kStoryClear = 3;
// Plain int copies of the detail types, so the methods here can pass a view as a number;
// attachDetail casts it back.
constexpr int kViewStart = CCBPartsContainerMissionDetail::kDetailStart;
constexpr int kViewProgress = CCBPartsContainerMissionDetail::kDetailProgress;
constexpr int kViewClear = CCBPartsContainerMissionDetail::kDetailClear;
constexpr int kGuideStepMypage = 1;
constexpr int kGuideStepEpisode = 101;
// Progress up to and including 3 still belongs to the first guide: 3 starts it again, 4 moves on
// to the episode check.
constexpr int kGuideLastStartStep = 3;
// While the stored progress is below this, the new-talk popup is held back.
constexpr int kGuideFinished = 100;
constexpr int kEpisodeStateAlbum = 3000;
constexpr int kEpisodeStateAlbumDetail = 3001;
constexpr int kEpisodeStateShown = 5000;
constexpr int kEpisodeStateOpened = 150;
constexpr int kTalkRoomKindCharacter = 1;
constexpr int kTalkRoomKindVoice = 2;
constexpr int kTalkLogType = 7;
constexpr int kFirstMainMissionId = 1;
// Header and footer go 10 below the scene's touch priority and this layer 10 above it. In
// cocos2d-x lower values are asked first, so the bars get a touch before the tap and swipe
// handling.
constexpr int kPriorityStep = 10;

Data::GameDataManager* data() { return Data::GameDataManager::sharedManager(); }
MyPageManager* home() { return MyPageManager::sharedManager(); }
CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }
SceneManager* scenes() { return SceneManager::getInstance(); }

bool isEpisodeState(int state) { return state == kEpisodeStateAlbum || state == kEpisodeStateAlbumDetail; }

}  // namespace

CCBSceneMypage* CCBSceneMypage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneMypage>(parent, reader);
}

// The parts refer back to this scene as delegate or listener and may be held elsewhere for longer,
// so each link is cut here. The mission work is unhooked too, which keeps a late answer from
// reaching a destroyed scene.
CCBSceneMypage::~CCBSceneMypage() {
  if (m_cardSlide) m_cardSlide->removeManaSprite();
  if (m_menuContainer) {
    m_menuContainer->setDelegate(nullptr);
    if (CCBPartsMypageFooterScroll* scroll = m_menuContainer->getFooterScroll()) scroll->setButtonDelegate(nullptr);
    if (CCBPartsMypageDailyMissionButton* daily = m_menuContainer->getDailyMissionButton()) daily->setDelegate(nullptr);
  }
  if (m_cardContainer) m_cardContainer->setDelegate(nullptr);
  if (m_footer) m_footer->setMenuListener(nullptr);
  m_missionWork.delegate = nullptr;
}

bool CCBSceneMypage::init() { return XTLayer::init(); }

void CCBSceneMypage::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBScenePartsFooter", Zorvik::CCB::Parts::CCBScenePartsFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBScenePartsHeader", Zorvik::CCB::Parts::CCBScenePartsHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneMypage::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneMypage::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Matches layout names to retained members. Names not listed return false, and members that never
// arrive stay null, so their users test them.
bool CCBSceneMypage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsNodeCardSlideLayer_")) return bindMember(m_cardSlideLayer, node, kSource);
  if (isMemberName(name, "ccbPartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbContainerNode_")) return bindMember(m_containerNode, node, kSource);
  return false;
}

// ---- entering and leaving ----

void CCBSceneMypage::onEnter() {
  CCLog("CCBSceneMypage: the home opens");
  m_missionWork.delegate = this;
  // Stays up until a panel reports its pictures or fails to load; both ways end in
  // endAsyncDrawView.
  scenes()->showLoadingIndicator(true, false);
  if (auto* slide = dynamic_cast<CCBPartsMypageCardSlide*>(home()->getCacheCCBPartsMypageCardSlide())) {
    // The cached slide is retained before it is taken from its old parent; in the other order that
    // parent could release the last reference. Passing false leaves its actions and timers in
    // place for the reuse.
    m_cardSlide.reset(slide);
    slide->removeFromParentAndCleanup(false);
    if (m_cardSlideLayer) m_cardSlideLayer->addChild(slide);
  }
  data()->setDramaNextSceneId(kSceneId);
  XTLayer::onEnter();
  if (m_header) {
    m_header->showShadow(true);
    m_header->setTouchPriority(Util::getTouchPriorityScene() - kPriorityStep);
  }
  setTouchEnabled(true);
  if (m_footer) {
    m_footer->setTouchPriority(Util::getTouchPriorityScene() - kPriorityStep);
    m_footer->setMenuListener(this);
  }
  // The buttons stay off during loading and are turned on by endAsyncDrawView once the guide has
  // passed its first step.
  setFooterButtons(false);
  setTouchPriority(Util::getTouchPriorityScene() + kPriorityStep);
}

void CCBSceneMypage::onEnterTransitionDidFinish() {
  XTLayer::onEnterTransitionDidFinish();
  // With the episode guide active the card panel comes first, since loadContainer picks the panel
  // by this flag.
  if (m_episodeGuide) m_menuMode = false;
  scheduleOnce(schedule_selector(&CCBSceneMypage::loadContainerLater), kContainerDelay);
}

// Cancels the delayed panel load, the voice timer and the delayed talk popup, so none of them
// fires after the scene has been left.
void CCBSceneMypage::onExit() {
  CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
  unscheduleAllSelectors();
  XTLayer::onExit();
}

void CCBSceneMypage::setFooterButtons(bool on) {
  if (m_footer) m_footer->setTouchEnableAll(on);
}

// Returns an empty id when there is no card slide; the voice and swipe code tests for that before
// playing.
std::string CCBSceneMypage::shownUserCardId() const {
  return m_cardSlide ? m_cardSlide->getCurrentUserCardId() : std::string();
}

// ---- the two panels ----

void CCBSceneMypage::loadContainerLater(float /*dt*/) { loadContainer(); }

void CCBSceneMypage::createMenuContainer() {
  CCBPartsMypageMenuContainer* menu = CCBPartsMypageMenuContainer::createFromCCB();
  if (!menu) {
    // Without its panel the screen still ends its arrival, so the indicator does not stay.
    endAsyncDrawView();
    return;
  }
  CCLog("CCBSceneMypage: the menu panel is in");
  // Retained first, so the panel stays alive even if the layout has no container node to add it
  // to.
  m_menuContainer.reset(menu);
  menu->setDelegate(this);
  if (m_containerNode) m_containerNode->addChild(menu);
  if (CCBPartsMypageFooterScroll* scroll = menu->getFooterScroll()) scroll->setButtonDelegate(this);
  // Fills the daily mission button and makes this scene its receiver; advanceDailyMission repeats
  // the call after the mission changes.
  menu->setDailyMissionButton(this);
}

// Works like the menu panel, but needs the id of the shown card. A failed load also ends the
// arrival, so the loading indicator does not stay up.
void CCBSceneMypage::createCardContainer() {
  CCBPartsMypageCardContainer* card = CCBPartsMypageCardContainer::createFromCCB();
  if (!card) {
    endAsyncDrawView();
    return;
  }
  m_cardContainer.reset(card);
  card->setCardInfo(shownUserCardId());
  card->setDelegate(this);
  if (m_containerNode) m_containerNode->addChild(card);
}

// Shows the panel chosen by m_menuMode. One that already exists is refreshed and animated back in
// rather than built again, so each panel is created once and then reused.
void CCBSceneMypage::loadContainer() {
  if (m_menuMode) {
    if (m_menuContainer) {
      m_menuContainer->runAnimation(false);
      return;
    }
    createMenuContainer();
    return;
  }
  if (m_cardContainer) {
    m_cardContainer->setCardInfo(shownUserCardId());
    m_cardContainer->runAnimation(false);
    return;
  }
  createCardContainer();
}

// Both panels report to the same place, so whichever arrives first performs the arrival steps.
void CCBSceneMypage::loadedMenuTextureIcon() { endAsyncDrawView(); }

void CCBSceneMypage::loadedCardTexture() { endAsyncDrawView(); }

void CCBSceneMypage::removeHideIndicator() { scenes()->hideLoadingIndicatorForced(); }

// Called whenever a panel reports its pictures or cannot be built. The arrival steps run once per
// scene object, while the indicator is lifted on each call that gets past the first test.
void CCBSceneMypage::endAsyncDrawView() {
  // A panel whose pictures arrive once the player is leaving changes nothing any more: its
  // forced hide would take the indicator of the change and of the next screen.
  if (!isRunning() || scenes()->getNextSceneId() != SceneConst::kSceneIdNone) return;
  if (!m_asyncDrawDone) {
    // Set before the steps run: checkTutorial can create the other panel, and its report must not
    // start the steps a second time.
    m_asyncDrawDone = true;
    bool guidePending = false;
    bool missionPopup = false;
    const bool guideShown = checkTutorial();
    bool extensionShown = false;
    if (!(guideShown && m_episodeGuide)) extensionShown = checkTutorialExtensionPopup();
    if (extensionShown) {
      guidePending = true;
    } else {
      missionPopup = checkMissionPopup();
      // Read from the stored value, not from m_guideProgress: a stored 40 counts as pending, 100
      // as finished, and a missing key as 0 and therefore pending.
      guidePending = defaults()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0) < kGuideFinished;
    }
    if (m_guideProgress > kGuideStepMypage) {
      setFooterButtons(true);
      showDeckUpdatePopup();
    }
    schedule(schedule_selector(&CCBSceneMypage::intervalVoice), kIntervalVoiceSeconds);
    // Plays the first voice at once; the timer alone would wait a full interval.
    playIntervalVoice();
    // The talk popup comes last and needs a quiet screen. With stored progress 100, no episode
    // guide, no extension popup and no mission popup it is scheduled; any one of these holds it
    // back.
    if (!m_episodeGuide && !guidePending && !missionPopup) {
      scheduleOnce(schedule_selector(&CCBSceneMypage::showTalkPopupLater), kTalkPopupDelay);
    }
  }
  removeHideIndicator();
}

// The flag is cleared after the popup is shown, so the notice appears once each time the manager
// raises it. It has no delegate because closing it needs no answer.
void CCBSceneMypage::showDeckUpdatePopup() {
  if (!home()->showDeckUpdatePopup()) return;
  showPopup(PopupUtil::singleButtonPopup(kClose, kDeckUpdateText, PopupUtil::kSmallPopup,
                                         static_cast<CCBPartsPopupMasterDelegate*>(nullptr)));
  home()->setDeckUpdatePopupFlag(false);
}

// Second half of a panel change: a tap animates the current panel with true, and its finished
// report flips the mode and brings in the other panel.
void CCBSceneMypage::endAnimationCallbackMypageContainer(bool finished) {
  if (!finished) return;
  m_menuMode = !m_menuMode;
  loadContainer();
}

// ---- the first-mission guide and the popups after a mission story ----

CCNode* CCBSceneMypage::guide() const { return getChildByTag(kGuideTag); }

// The tag lets guide() find the part later. If the part cannot be loaded nothing is added, and
// guide() returns null, which its users test.
void CCBSceneMypage::addGuide(int step) {
  CCBPartsLossTime* part = CCBPartsLossTime::createFromCCB();
  if (!part) return;
  part->setTag(kGuideTag);
  addChild(part, kGuideZOrder);
  part->setProgress(step);
  part->delegate = this;
}

// Returns true when the first guide is put up. Progress 2 with no story waiting adds the guide at
// step 1 and returns true; progress 50 with episode state 3000 adds step 101 but returns false,
// leaving m_episodeGuide to tell the caller.
bool CCBSceneMypage::checkTutorial() {
  m_guideProgress = defaults()->getIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, 0);
  // With nothing stored, the progress is worked out from the mission data.
  if (m_guideProgress == 0) m_guideProgress = Work::TutorialWork::checkMissionDataLossTime();
  if (m_guideProgress <= kGuideLastStartStep) {
    // The accepted-mission popup is about to come and starts the tutorial itself, so the guide is
    // not laid over it.
    if (data()->getMissionStoryKind() == kStoryAccept) return false;
    addGuide(kGuideStepMypage);
    setFooterButtons(false);
    if (m_header) m_header->setEnable(false);
    return true;
  }
  m_episodeGuide = isEpisodeState(data()->getEpisodeGuideState());
  if (m_episodeGuide) {
    addGuide(kGuideStepEpisode);
    // The new state is no longer one that starts the guide, so the next visit does not begin it
    // again.
    data()->setEpisodeGuideState(kEpisodeStateShown);
    // Acts as a tap by the player, which moves the menu panel away to make room for the card
    // panel. The handler does not read the position.
    xtTapGesture(CCPoint());
  }
  return false;
}

// Shows its popup once, when the first main mission is achieved. If that mission is already
// cleared, the key is set without a popup. Any other status, or a missing row, leaves the key
// unset so the next visit checks again.
bool CCBSceneMypage::checkTutorialExtensionPopup() {
  if (defaults()->getBoolForKey(kExtensionKey, false)) return false;
  IUserMainMission first;
  if (!Data::SchoolDataWork().getIUserMainMission(&first, Data::MyUserData::getMyUserId(), kFirstMainMissionId)) {
    return false;
  }
  if (first.statusType == MissionRules::kStatusAchieved) {
    CCBPartsPopupMaster* popup =
        PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup, static_cast<CCBPartsPopupMasterDelegate*>(this));
    // Returning before the key is written means a popup that could not be built is tried again on
    // a later visit.
    if (!popup) return false;
    popup->setTag(kExtensionPopupTag);
    if (CCNode* part = Util::loadCustomParts(kTutoGoSchool, CCNodeLoader::loader())) popup->setContainer(part);
    showPopup(popup);
    defaults()->setBoolForKey(kExtensionKey, true);
    return true;
  }
  if (first.statusType == MissionRules::kStatusCleared) {
    defaults()->setBoolForKey(kExtensionKey, true);
    defaults()->flush();
  }
  return false;
}

// Goes onto the running scene when there is one, and onto this layer otherwise. Null is accepted,
// so factory results need no test before the call.
void CCBSceneMypage::showPopup(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  CCScene* scene = RunningScene::scene();
  if (scene) {
    scene->addChild(popup);
    return;
  }
  addChild(popup);
}

// The popup must not be null, as it is used untested. The panel gets its data before it is placed.
// Main missions make this scene its delegate, so that pressedAgain is heard; daily missions do
// not.
CCBPartsContainerMissionDetail* CCBSceneMypage::attachDetail(CCBPartsPopupMaster* popup, int view,
                                                             const Work::Mission& mission, bool sceneIsDelegate) {
  CCBPartsContainerMissionDetail* detail = CCBPartsContainerMissionDetail::createFromCCB();
  if (!detail) return nullptr;
  detail->setData(static_cast<CCBPartsContainerMissionDetail::eDetailType>(view), mission);
  if (sceneIsDelegate) detail->setDelegate(this);
  popup->setContainer(detail);
  return detail;
}

// Needs a non-null popup. A layout that fails to load just leaves the popup without its frame.
void CCBSceneMypage::addFrameImage(CCBPartsPopupMaster* popup, const char* layout) {
  CCNode* frame = Util::loadCustomParts(layout, CCNodeLoader::loader());
  if (!frame) return;
  frame->setPosition(kFramePosition);
  popup->addChildFrameImage(frame);
}

// Turns the kind left by the story scene into a popup: accept gives the start view, replay the
// progress view and clear the clear view. Returns true when a popup was shown, which also holds
// back the talk popup.
bool CCBSceneMypage::checkMissionPopup() {
  const int kind = data()->getMissionStoryKind();
  Work::Mission mission;
  CCBPartsPopupMaster* popup = nullptr;
  int view = kViewStart;
  auto* delegate = static_cast<CCBPartsPopupMasterDelegate*>(this);
  switch (kind) {
    case kStoryAccept:
      mission = home()->getMainMissionStatus();
      if (mission.missionId == 0) return false;
      popup = PopupUtil::doubleButtonPopup(kToMission, kClose, "", static_cast<PopupUtil::PopUpSize>(9), delegate);
      break;
    case kStoryReplay:
      mission = home()->getMainMissionStatus();
      if (mission.missionId == 0) return false;
      view = kViewProgress;
      popup = PopupUtil::doubleButtonTitlePopup(kToMission, kClose, "", PopupUtil::kLargeHeaderPopup,
                                                kMissionDetailTitle, delegate);
      break;
    case kStoryClear: {
      // The cleared mission comes from the game data, where callbackMissionClear put it, because
      // the manager's current mission may by now be the following one.
      data()->getMissionGameData(&mission);
      if (mission.missionId == 0) return false;
      view = kViewClear;
      popup = PopupUtil::doubleButtonPopup(kNextMission, kClose, "", static_cast<PopupUtil::PopUpSize>(9), delegate);
      const Work::Mission current = home()->getMainMissionStatus();
      // The button for the next mission works when there is a current mission that is not yet
      // accepted. With mission id 0, or one already accepted, it is turned off.
      if (popup && !(current.missionId != 0 && current.missionStatus == MissionRules::kStatusNotAccepted)) {
        popup->setButtonEnable(PopupMasterTypes::kPositive, false);
      }
      break;
    }
    default: return false;
  }
  // Reset before the popup is tested, so the same story does not bring its popup up on every later
  // visit.
  data()->setMissionStoryKind(0);
  // Kept for a replay: if the player watches the clear story again from this popup, the next
  // return reads the mission from here.
  data()->setMissionGameData(&mission);
  if (!popup) return false;
  popup->setTag(kMainPopupTag);
  CCBPartsContainerMissionDetail* detail = attachDetail(popup, view, mission, true);
  if (view != kViewProgress) addFrameImage(popup, view == kViewStart ? kMissionStartFrame : kMissionClearFrame);
  showPopup(popup);
  if (detail) {
    detail->setVisibleAgainButton();
    // Accepting a mission during the first guide continues the guide inside this popup, which is
    // why checkTutorial stepped aside for this case.
    if (kind == kStoryAccept && m_guideProgress <= kGuideLastStartStep) {
      data()->m_missionGuideStart = true;
      detail->setStartTutorial(popup);
    }
  }
  return true;
}

// ---- mission buttons and answers ----

void CCBSceneMypage::pressedMissionButton(int status, const Work::Mission& mission) {
  missionAction(status, mission, kRequestMain);
}

void CCBSceneMypage::pressedDailyMissionButton(int status, const Work::Mission& mission) {
  missionAction(status, mission, kRequestDaily);
}

// The status decides the step: not accepted sends an accept request, accepted shows the details,
// achieved sends a clear request and cleared shows the completion popup. Other values do nothing.
void CCBSceneMypage::missionAction(int status, const Work::Mission& mission, int requestKind) {
  switch (status) {
    case MissionRules::kStatusNotAccepted:
      // The answer callbacks carry no arguments, so the kind is stored before the request for them
      // to tell main from daily.
      m_missionRequestKind = requestKind;
      m_missionWork.ApiRequestMissionAccept(mission.missionId, requestKind);
      return;
    case MissionRules::kStatusAccepted: showMissionDetailPopup(mission, requestKind); return;
    case MissionRules::kStatusAchieved:
      m_missionRequestKind = requestKind;
      m_missionWork.ApiRequestMissionClear(mission.missionId, requestKind);
      return;
    case MissionRules::kStatusCleared: showMissionCompletePopup(requestKind); return;
    default: return;
  }
}

// The kind settles three things here: the tag that routes the answer, whether replay requests
// reach this scene, and whether the first guide may go on inside the popup.
void CCBSceneMypage::showMissionDetailPopup(const Work::Mission& mission, int requestKind) {
  const bool main = requestKind == kRequestMain;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonTitlePopup(
      kToMission, kClose, "", PopupUtil::kLargeHeaderPopup, kMissionDetailTitle, static_cast<CCBPartsPopupMasterDelegate*>(this));
  if (!popup) return;
  popup->setTag(main ? kMainPopupTag : kDailyPopupTag);
  CCBPartsContainerMissionDetail* detail = attachDetail(popup, kViewProgress, mission, main);
  showPopup(popup);
  if (!detail) return;
  detail->setVisibleAgainButton();
  if (main && m_guideProgress <= kGuideLastStartStep) detail->setStartTutorial(popup);
}

// Needs no delegate because closing it has no consequence. Main missions keep the panel's own
// picture and text; daily ones replace both.
void CCBSceneMypage::showMissionCompletePopup(int requestKind) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(nullptr));
  if (!popup) return;
  CCBPartsMypageMissionCompleteContainer* complete = CCBPartsMypageMissionCompleteContainer::createFromCCB();
  if (complete) {
    if (requestKind == kRequestDaily) {
      complete->setBannerImage(kDailyClearBanner);
      complete->setText(kDailyClearText);
    }
    popup->setContainer(complete);
  }
  showPopup(popup);
}

// Lets a tap in the guide stand in for the main mission button, for steps 1 and 2. The status must
// lie from not accepted to achieved, so a cleared mission does not open its completion popup from
// here.
void CCBSceneMypage::tutorialButtonTapped(int step) {
  if (step != 1 && step != 2) return;
  if (data()->getMissionStoryKind() == kStoryAccept) return;
  const Work::Mission main = home()->getMainMissionStatus();
  if (main.missionStatus < MissionRules::kStatusNotAccepted || main.missionStatus > MissionRules::kStatusAchieved) return;
  pressedMissionButton(main.missionStatus, main);
}

// The novel and the story kind are stored before the scene change, since the kind is what selects
// the popup when home opens again.
void CCBSceneMypage::playMissionStory(int novelId, int storyKind) {
  data()->setNovelGameDataWithNovelId(static_cast<unsigned int>(novelId), kSceneId, kSceneId);
  data()->setMissionStoryKind(storyKind);
  scenes()->changeScene(kSceneStory, false);
}

// A main mission goes to its opening story, and the popup follows on return. A daily mission has
// no story, so its cached status is changed here and the popup comes at once.
void CCBSceneMypage::callbackMissionAccept() {
  if (m_missionRequestKind == kRequestMain) {
    MMainMission row;
    if (!Data::SchoolDataWork().getMMainMission(&row, home()->getMainMissionStatus().missionId)) return;
    playMissionStory(row.beforeNovelId, kStoryAccept);
    return;
  }
  if (m_missionRequestKind != kRequestDaily) return;
  Work::Mission daily = home()->getDailyMissionStatus();
  // The manager's copy still holds the earlier status, so it is updated by hand; the button and
  // the popup answers read that copy.
  daily.missionStatus = MissionRules::kStatusAccepted;
  home()->setDailyMissionStatus(daily);
  if (daily.missionId == 0) return;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonTitlePopup(kToMission, kClose, "", static_cast<PopupUtil::PopUpSize>(9),
                                                                 kDailyTitle, static_cast<CCBPartsPopupMasterDelegate*>(this));
  if (!popup) return;
  popup->setTag(kDailyPopupTag);
  attachDetail(popup, kViewStart, daily, false);
  addFrameImage(popup, kMissionStartFrame);
  showPopup(popup);
  CCLog("CCBSceneMypage: the daily mission %d is accepted", daily.missionId);
}

// For a main mission the closing story comes first and the popup after it. For a daily one the
// popup comes now, and its status stays achieved until the popup is answered, since
// advanceDailyMission acts on that status.
void CCBSceneMypage::callbackMissionClear() {
  if (m_missionRequestKind == kRequestMain) {
    const Work::Mission main = home()->getMainMissionStatus();
    MMainMission row;
    if (!Data::SchoolDataWork().getMMainMission(&row, main.missionId)) return;
    data()->setNovelGameDataWithNovelId(static_cast<unsigned int>(row.afterNovelId), kSceneId, kSceneId);
    // Saved before leaving, so that checkMissionPopup can name the mission just cleared after the
    // story.
    data()->setMissionGameData(&main);
    data()->setMissionStoryKind(kStoryClear);
    scenes()->changeScene(kSceneStory, false);
    return;
  }
  if (m_missionRequestKind != kRequestDaily) return;
  if (m_menuContainer) m_menuContainer->updateNoticeBadge();
  const Work::Mission daily = home()->getDailyMissionStatus();
  if (daily.missionId == 0) return;
  auto* delegate = static_cast<CCBPartsPopupMasterDelegate*>(this);
  const auto size = static_cast<PopupUtil::PopUpSize>(9);
  CCBPartsPopupMaster* popup =
      m_missionWork.getNextDailyMission(daily.missionId) < 1
          ? PopupUtil::singleButtonTitlePopup(kClose, kDailyTitle, "", size, delegate)
          : PopupUtil::doubleButtonTitlePopup(kNextMission, kClose, "", size, kDailyTitle, delegate);
  if (!popup) return;
  popup->setTag(kDailyPopupTag);
  attachDetail(popup, kViewClear, daily, false);
  addFrameImage(popup, kMissionClearFrame);
  showPopup(popup);
  MDailyMission row;
  // The counter rises for the daily mission with this one sequence number; other missions leave it
  // alone.
  if (Data::SchoolDataWork().getMDailyMission(&row, daily.missionId) && row.missionSeq == kReviewDailySeq) {
    defaults()->setIntegerForKey(kReviewCountKey, defaults()->getIntegerForKey(kReviewCountKey, 0) + 1);
  }
}

// Replays the story that belongs to the open view and sets the kind that restores the same view
// afterwards: start and progress use the opening novel, clear the closing one. The mission comes
// by value, so it does not depend on the popup's panel staying alive.
void CCBSceneMypage::pressedAgain(Work::Mission mission, int kind) {
  MMainMission row;
  if (!Data::SchoolDataWork().getMMainMission(&row, mission.missionId)) return;
  switch (kind) {
    case kViewStart: playMissionStory(row.beforeNovelId, kStoryAccept); return;
    case kViewProgress: playMissionStory(row.beforeNovelId, kStoryReplay); return;
    case kViewClear: playMissionStory(row.afterNovelId, kStoryClear); return;
    default: return;
  }
}

// Acts on an achieved mission alone, so closing the popup of a newly accepted one changes nothing.
// The button is set up again to show the new state.
void CCBSceneMypage::advanceDailyMission() {
  const Work::Mission current = home()->getDailyMissionStatus();
  if (current.missionStatus != MissionRules::kStatusAchieved) return;
  home()->setDailyMissionStatus(MissionRules::advanceDailyMission(current));
  if (m_menuContainer) m_menuContainer->setDailyMissionButton(this);
}

// In the clear view the positive button accepts the current main mission, which is by then the
// next one. In the other views it goes to the place the mission's condition asks for, provided the
// master data has the mission.
void CCBSceneMypage::answerMainPopup(CCBPartsPopupMaster* popup, bool positive) {
  if (!positive) return;
  auto* detail = dynamic_cast<CCBPartsContainerMissionDetail*>(popup->getContainer());
  if (!detail) return;
  if (detail->getDetailType() == kViewClear) {
    const Work::Mission current = home()->getMainMissionStatus();
    if (current.missionId == 0) return;
    m_missionRequestKind = kRequestMain;
    m_missionWork.ApiRequestMissionAccept(current.missionId, kRequestMain);
    return;
  }
  MMainMission row;
  if (Data::SchoolDataWork().getMMainMission(&row, detail->getMission().missionId)) detail->changeSceneFromCondition();
}

// Closing counts as well: a cleared mission moves on whichever button was pressed, and the
// positive one also accepts the next mission.
void CCBSceneMypage::answerDailyPopup(CCBPartsPopupMaster* popup, bool positive) {
  auto* detail = dynamic_cast<CCBPartsContainerMissionDetail*>(popup->getContainer());
  if (!positive || !detail) {
    advanceDailyMission();
    return;
  }
  if (detail->getDetailType() == kViewClear) {
    // Read before the advance, which replaces the manager's mission; the search for the next one
    // must start from the cleared id.
    const int clearedId = home()->getDailyMissionStatus().missionId;
    advanceDailyMission();
    const int next = m_missionWork.getNextDailyMission(clearedId);
    if (next > 0) {
      m_missionRequestKind = kRequestDaily;
      m_missionWork.ApiRequestMissionAccept(next, kRequestDaily);
    }
    return;
  }
  MDailyMission row;
  if (Data::SchoolDataWork().getMDailyMission(&row, detail->getMission().missionId)) detail->changeSceneFromCondition();
}

// Runs when a popup has finished closing and sorts it by tag. A new popup that reports here needs
// its own tag and case, because an untagged one falls to the default, where a positive answer
// opens the episode.
void CCBSceneMypage::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  const bool positive = type == PopupMasterTypes::kPositive;
  switch (popup->getTag()) {
    case kMainPopupTag: answerMainPopup(popup, positive); return;
    case kDailyPopupTag: answerDailyPopup(popup, positive); return;
    case kExtensionPopupTag:
      if (positive) scenes()->changeScene(kSceneSchoolMap, false);
      return;
    default:
      if (positive) openEpisode();
      return;
  }
}

// ---- the card panel's actions ----

void CCBSceneMypage::pressedPlayVoice() { playVoice(shownUserCardId()); }

void CCBSceneMypage::pressedEpisode() {
  // Deliberately carries no tag of its own here, so its answer reaches the default case of
  // endRemovePopupAnimation.
  showPopup(PopupUtil::YesNoButtonPopup("はい", "いいえ", kEpisodeText, PopupUtil::kSmallPopup,
                                        static_cast<CCBPartsPopupMasterDelegate*>(this)));
}

// Prepares the album data for the shown card. If the card is not found, the screen stays as it is.
void CCBSceneMypage::openEpisode() {
  Data::CardDataWork cards;
  IUserCard userCard;
  MCard card;
  if (!cards.getIUserCard(&userCard, shownUserCardId().c_str()) || !cards.getMCard(&card, userCard.cardId)) return;
  if (isEpisodeState(data()->getEpisodeGuideState())) data()->setEpisodeGuideState(kEpisodeStateOpened);
  // The last argument is true for a limit break count of exactly 1; 0 and 2 both give false.
  data()->setAlbumGameDataNovel(card.characterId, card.cardId, userCard.limitBreakCount == 1);
  if (changeToCollaborationAlbum(card.characterId)) return;
  scenes()->changeScene(kSceneAlbumDetail, false);
}

// True means the scene change has already been started, so the caller must return without starting
// another. An id below 1 means the character has no collaboration.
bool CCBSceneMypage::changeToCollaborationAlbum(int characterId) {
  const int collaborationId = Work::CollaboWork::getCollaborationIdFromCharacterId(characterId);
  if (collaborationId < 1) return false;
  Data::AlbumCollaboGameData collabo;
  collabo.values = { collaborationId, characterId };
  data()->setAlbumCollaboGameData(&collabo);
  scenes()->changeScene(kSceneCollaboAlbum, false);
  return true;
}

// Each target needs its own data stored before the change: the card for the detail screen, the
// character for the album. The shown card has to be found first, whatever the target.
void CCBSceneMypage::pressedCardContainerChangeScene(int sceneId) {
  Data::CardDataWork cards;
  IUserCard userCard;
  MCard card;
  if (!cards.getIUserCard(&userCard, shownUserCardId().c_str()) || !cards.getMCard(&card, userCard.cardId)) return;
  if (sceneId == kSceneCardDetail) {
    data()->setCardDetailData(userCard.userCardId, static_cast<uint32_t>(userCard.cardId));
    scenes()->changeScene(kSceneCardDetail, false);
    return;
  }
  if (sceneId == kSceneAlbumDetail) {
    if (changeToCollaborationAlbum(card.characterId)) return;
    Data::AlbumGameData album;
    album.openedId = card.characterId;
    data()->setAlbumGameData(&album);
    scenes()->changeScene(kSceneAlbumDetail, false);
    return;
  }
  // Other targets are not expected here; if the program continues past the assertion, the change
  // is still made, without prepared data.
  engine::assertFailed("unexpected type");
  scenes()->changeScene(sceneId, false);
}

// ---- gestures ----

void CCBSceneMypage::xtTapGesture(CCPoint /*position*/) {
  // A touch restarts the wait for the next interval voice.
  resetTimerVoice();
  CCNode* guidePart = guide();
  if (m_menuMode) {
    if (!m_menuContainer) createMenuContainer();
    if (m_episodeGuide && guidePart) guidePart->setVisible(true);
    if (m_menuContainer) m_menuContainer->runAnimation(true);
    return;
  }
  if (!m_cardContainer) {
    createCardContainer();
    return;
  }
  // When the card panel has been hidden, the first tap only brings it back; the next one starts
  // the change to the menu.
  if (!m_cardContainer->isCardContainerVisible()) {
    m_cardContainer->toggleContainerVisible();
    return;
  }
  if (m_episodeGuide && guidePart) guidePart->setVisible(false);
  m_cardContainer->runAnimation(true);
}

// Left passes true to the slide and right false; other directions move no card but still play a
// voice. With no card shown the method stops before the voice.
void CCBSceneMypage::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  resetTimerVoice();
  if (m_cardSlide && (direction == XTTouchDirectionRight || direction == XTTouchDirectionLeft)) {
    m_cardSlide->flickedCardSlide(direction == XTTouchDirectionLeft);
  }
  const std::string shown = shownUserCardId();
  if (shown.empty()) return;
  playVoice(shown);
  // The open card panel has to follow the new card; in menu mode it is updated later, when
  // loadContainer brings it in.
  if (!m_menuMode && m_cardContainer) m_cardContainer->setCardInfo(shown);
}

void CCBSceneMypage::toggleMenuContainer(bool open) {
  CCNode* guidePart = guide();
  // The episode guide belongs to the card panel, so it shows just when the menu is neither open
  // nor the current mode.
  if (guidePart && m_episodeGuide) guidePart->setVisible(!open && !m_menuMode);
}

void CCBSceneMypage::toggleCardContainer(bool visible) {
  CCNode* guidePart = guide();
  if (guidePart && m_episodeGuide) guidePart->setVisible(visible);
}

// ---- voices ----

void CCBSceneMypage::playVoice(const std::string& userCardId) {
  MyPageManager* manager = home();
  Work::MyPageTopWork* top = manager->getMyPageTopWork();
  std::string path;
  if (!manager->isTimeVoicePlayed()) {
    path = top->getCharaTimeVoicePath(userCardId);
    // Marked as played even if no path was found; that call then stays silent, and the next one
    // uses the chat list.
    manager->setTimeVoicePlayed(true);
  } else {
    // The list is loaded for the card passed in and then kept, so it must be emptied when the card
    // changes; resetTimerVoice does that on each swipe.
    if (m_voiceList.empty()) {
      m_voiceList = top->getCharaVoicePathListChat(userCardId);
      m_voiceIndex = 0;
      if (m_voiceList.empty()) return;
    }
    if (m_voiceIndex >= 0 && m_voiceIndex < static_cast<int>(m_voiceList.size())) {
      path = m_voiceList[static_cast<size_t>(m_voiceIndex)];
    }
    // Wraps around at the end: a list of three plays 0, 1, 2 and then 0 again.
    ++m_voiceIndex;
    if (m_voiceIndex >= static_cast<int>(m_voiceList.size())) m_voiceIndex = 0;
  }
  if (path.empty()) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceAndStopFlagWithDurationAdx2(path.c_str(), 0, nullptr);
}

void CCBSceneMypage::intervalVoice(float /*dt*/) { playIntervalVoice(); }

void CCBSceneMypage::playIntervalVoice() {
  const std::string shown = shownUserCardId();
  if (!shown.empty()) playVoice(shown);
}

// Emptying the list makes the next chat voice load for the card then shown. Taking the timer off
// and setting it again starts a full new interval.
void CCBSceneMypage::resetTimerVoice() {
  m_voiceList.clear();
  m_voiceIndex = 0;
  unschedule(schedule_selector(&CCBSceneMypage::intervalVoice));
  schedule(schedule_selector(&CCBSceneMypage::intervalVoice), kIntervalVoiceSeconds);
}

// ---- the new-talk popup ----

void CCBSceneMypage::showTalkPopupLater(float /*dt*/) { showTalkPopup(); }

// Tries the character rooms first and the voice rooms when those give no popup. The member flag
// limits the second try to once per scene object; maintenance or a notice setting of false stops
// both.
void CCBSceneMypage::showTalkPopup() {
  if (Work::TalkWork::isTalkMaintenance()) return;
  if (!defaults()->getBoolForKey(kTalkNoticeKey, true)) return;
  Work::TalkWork::sharedWork()->checkVersionAndResetTalk();
  if (showTalkPopupOfKind(kTalkRoomKindCharacter)) return;
  if (m_talkRoomKindTried) return;
  m_talkRoomKindTried = true;
  showTalkPopupOfKind(kTalkRoomKindVoice);
}

// Compares the newest talk with the time of the last logged notice: with a log at 1000, a talk
// sent at 900 is skipped, while one sent at 1000 or 1100 goes on.
bool CCBSceneMypage::showTalkPopupOfKind(int roomKind) {
  OUserTalkCache newest;
  int roomId = 0;
  if (Work::TalkWork::sharedWork()->getNewTalkAllRoomOUserTalk(&newest, &roomId, roomKind) <= 0) return false;
  Data::OMyPageLogData* log = Data::OtherDataManager::sharedManager()->getOMyPageLogData();
  const long talkTime = ZelvothTime::getTimeFromAPIFormatJST(newest.sendDatetime);
  if (OMyPageLogTime* shown = log->getOMyPageLogTime(kTalkLogType); shown && talkTime < shown->logDatetime) return false;
  OMyPageLogTime row {};
  row.logType = kTalkLogType;
  // Logs the present moment rather than the talk's own time, so later checks pass over talks sent
  // before now.
  row.logDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  // Written before the popup is built, so the notice counts as given even if no popup follows.
  log->setOMyPageLogTime(row);
  if (roomId == 0) return false;
  CCBPartsTalkPopupNewTalk* popup = CCBPartsTalkPopupNewTalk::load();
  if (!popup) return false;
  popup->setDelegate(this);
  popup->setTag(kNewTalkTag);
  addChild(popup, kNewTalkZOrder);
  popup->setTalkRoomId(roomId);
  return true;
}

// Gives the footer back and removes both the popup and the node under the leftover tag.
void CCBSceneMypage::closeNewTalkPopupDelegate() {
  if (m_footer) m_footer->setEnable(true);
  removeChildByTag(kNewTalkTag, true);
  removeChildByTag(kNewTalkLeftoverTag, true);
}
