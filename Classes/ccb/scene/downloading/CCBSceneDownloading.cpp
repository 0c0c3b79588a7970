// @file The start-up download scene.
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLBackground.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLResource.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLWord.h"
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/downloading/DownloadingRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/bridge/AppIdle.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/network/DownloadLaunchResource.h"
#include "Classes/network/DownloadMaster.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "platform/FeatureServices.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::CCBPartsDLBackground;
using Zorvik::CCB::Parts::CCBPartsDLResource;
using Zorvik::CCB::Parts::CCBPartsDLWord;
using Zorvik::CCB::Parts::isMemberName;
namespace Slides = Zorvik::CCB::Parts::DLSlideshow;

namespace {

// Leads the start-up update through a chain of delegate callbacks: the update manager, the
// tutorial request and the resource updater each work in turn and hand control back to this scene.
// Beside the chain run a timer, which copies the manager's state to the label and the bar, and a
// slideshow, in which two pairs of parts take turns. Chain and timer share m_updateManager, which
// is null until masterUpdateRequest. Failures leave through changeSceneForError. Exit stops the
// timer and the voice, and the destructor unhooks the delegates.
const char* const kSource = "jni/../../Classes/ccb/scene/downloading/CCBSceneDownloading";
constexpr const char* kLossTimeProgressKey = "tutorialLossTimeProgress";
const char* const kRepairImages[] = { "ui_mypage_menu_bg.png", "ui_mypage_status_bg.png" };

SceneManager* scenes() { return SceneManager::getInstance(); }
Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// The comparison is strict: progress 999 still counts as tutorial, 1000 is past it.
bool isTutorialOver() { return gameData()->getTutorialStep() > CCBSceneDownloading::kLastTutorialProgress; }

void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBSceneDownloading::~CCBSceneDownloading() {
  // The updater and the tutorial work are members and are destroyed after this body, so they are
  // unhooked first and cannot call into a scene that is already going.
  m_resourceUpdater.setDelegate(nullptr);
  m_tutorialWork.delegate = nullptr;
  // The manager is shared and may serve another delegate by now, or none after
  // tutorialResourceDownLoadSuccess; it is cleared just when it still points here.
  if (m_updateManager && m_updateManager->getDelegate() == this) m_updateManager->setDelegate(nullptr);
}

CCBSceneDownloading* CCBSceneDownloading::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneDownloading>(parent, reader);
}

bool CCBSceneDownloading::init() { return CCLayer::init(); }

void CCBSceneDownloading::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds loaders by the class names in the layout, so these have to be registered
  // before it builds the nodes.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDLResource", Zorvik::CCB::Parts::CCBPartsDLResourceBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDLBackground", Zorvik::CCB::Parts::CCBPartsDLBackgroundBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsDLWord", Zorvik::CCB::Parts::CCBPartsDLWordBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

bool CCBSceneDownloading::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbProgressImage")) return bindMember(m_progressImage, node, kSource);
  if (isMemberName(name, "ccbDownloadStateMessage")) return bindMember(m_stateMessage, node, kSource);
  if (isMemberName(name, "ccbDownloadPercentage")) return bindMember(m_percentageLabel, node, kSource);
  // Layout numbers 1 and 2 become indexes 0 and 1, which the slideshow also uses as tags.
  if (isMemberName(name, "ccbPartsDLResource1")) return bindMember(m_resources[0], node, kSource);
  if (isMemberName(name, "ccbPartsDLResource2")) return bindMember(m_resources[1], node, kSource);
  if (isMemberName(name, "ccbPartsDLBackground1")) return bindMember(m_backgrounds[0], node, kSource);
  if (isMemberName(name, "ccbPartsDLBackground2")) return bindMember(m_backgrounds[1], node, kSource);
  if (isMemberName(name, "ccbDLWordFront")) return bindMember(m_wordFront, node, kSource);
  if (isMemberName(name, "ccbDLWordBack")) return bindMember(m_wordBack, node, kSource);
  if (isMemberName(name, "ccbNodeStarAnim_")) return bindMember(m_starAnimNode, node, kSource);
  if (isMemberName(name, "ccbNodeGaugeBG_")) return bindMember(m_gaugeBackground, node, kSource);
  return false;
}

CCBPartsDLResource* CCBSceneDownloading::getResource(int index) const {
  return index == 0 || index == 1 ? m_resources[index].get() : nullptr;
}

CCBPartsDLBackground* CCBSceneDownloading::getBackground(int index) const {
  return index == 0 || index == 1 ? m_backgrounds[index].get() : nullptr;
}

// ---- entering ----

void CCBSceneDownloading::onEnter() {
  CCLayer::onEnter();
  AppIdle::setAppIdle(true);
  if (m_stateMessage) m_stateMessage->setString(DownloadingRules::kTextCommunicating);
  setTouchEnabled(true);
  // Runs before the update chain, which waits for the end of the transition, so a repair has reset
  // the versions by the time the update compares them.
  repairCheck();
  m_firstSlide = true;
  m_voiceCharaIndex = DownloadingRules::randomVoiceCharacter();
  m_voiceNumber = 0;
  // A missing key reads as 0, so a first start and a stored 0 both run the mission check and take
  // the start slot for 0.
  const int progress = CCUserDefault::sharedUserDefault()->getIntegerForKey(kLossTimeProgressKey, 0);
  if (progress == 0) Work::TutorialWork::checkMissionDataLossTime();
  m_charaIndex = DownloadingRules::startSlot(progress);
  startSlideshow();
}

void CCBSceneDownloading::repairCheck() {
  Data::DataUpdateManager* manager = Data::DataUpdateManager::sharedDataUpdateManager();
  if (manager->isRestartRequested()) return;
  // The flag reads false until it is stored, so a fresh install leaves here and its missing images
  // are not taken for a cleared cache.
  if (!CCUserDefault::sharedUserDefault()->getBoolForKey(kArrivalFlagKey, false)) return;
  bool missing = false;
  for (const char* image : kRepairImages) {
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(image);
    // One absent image is enough; the loop has no early exit, but the flag is not lowered again.
    if (!Data::ResourceManager::sharedResourceManager()->isExist(path)) missing = true;
  }
  if (!missing) return;
  LogController::showMessageBox(kRepairMessage, "デバッグメッセージ");
  // Forgetting the stored versions and the manager's data makes the coming update fetch the
  // resources again. The cache-cleared flag is lowered as well, because loadingFinish reads it and
  // would otherwise end the run as a failed save.
  Data::OtherDataManager::sharedManager()->clearResouceVersion();
  manager->clearData();
  gameData()->setCacheCleared(false);
  gameData()->getTextList().clear();
}

void CCBSceneDownloading::startSlideshow() {
  // Prepares the opening character and its successor, before the index is stepped back below.
  CCBPartsDLResource::createCharaTexture(m_charaIndex);
  CCBPartsDLResource::createCharaTexture(Slides::nextSlot(m_charaIndex));
  for (int i = 0; i < 2; ++i) {
    if (m_resources[i]) {
      // The index serves as both z-order and tag: pair 1 starts in front, and the tag is what
      // requestNext and endResourceAnimation use to find the pair concerned.
      m_resources[i]->setZOrder(i);
      m_resources[i]->setDelegate(this);
      m_resources[i]->setTag(i);
    }
    if (m_backgrounds[i]) {
      m_backgrounds[i]->setZOrder(i);
      m_backgrounds[i]->setTag(i);
    }
  }
  if (m_backgrounds[0]) m_backgrounds[0]->setAnimetion(m_charaIndex, Slides::kPhaseOut);
  // The slide change that the leaving part asks for brings slot charaIndex in.
  m_charaIndex -= 1;
  show(m_backgrounds[1].get(), false);
  show(m_resources[1].get(), false);
  // The + 1 undoes the step back: with start slot 3 the member now holds 2, while the part is
  // given 3.
  if (m_resources[0]) m_resources[0]->setCharaAnimetion(m_charaIndex + 1, true);
  show(m_wordFront.get(), false);
  show(m_wordBack.get(), false);
  if (m_progressImage) m_progressImage->setScaleX(0.0f);
}

void CCBSceneDownloading::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  checkRegistAndAuth();
}

// Serves as its own callback, so each pass finds the next thing missing. A new player may need
// three: the first registers, the second authorises, the third asks for the tutorial status. With
// a valid session the first pass goes straight to the status.
void CCBSceneDownloading::checkRegistAndAuth() {
  if (Work::MyUserWork::needRegistUser()) {
    m_userWork.SetRegistCallback(this, Work::myuserwork_selector(&CCBSceneDownloading::checkRegistAndAuth));
    m_userWork.ApiRequestRegistUser();
    return;
  }
  if (Work::MyUserWork::needAuthorize()) {
    m_userWork.SetCallback(this, Work::myuserwork_selector(&CCBSceneDownloading::checkRegistAndAuth));
    m_userWork.ApiRequestAuth();
    return;
  }
  m_tutorialWork.delegate = this;
  m_tutorialWork.ApiRequestGetStatus();
}

// ---- tutorial progress and master data ----

void CCBSceneDownloading::tutorialRequestCompleteWithResourceUrlList(std::list<std::string> urls) {
  // Stored before the master update begins, because checkTutorial sends the list once that update
  // has finished.
  m_tutorialResourceUrls = std::move(urls);
  tutorialRequestComplete();
}

void CCBSceneDownloading::tutorialRequestComplete() { masterUpdateRequest(); }

void CCBSceneDownloading::masterUpdateRequest() {
  // Registers as delegate on the first call only; from then on the other steps can rely on the
  // pointer.
  if (!m_updateManager) {
    m_updateManager = Data::DataUpdateManager::sharedDataUpdateManager();
    m_updateManager->setDelegate(this);
  }
  // Has to be set before startUpdate, since it concerns the run started just below. During the
  // tutorial the setting is left as it is.
  if (isTutorialOver()) m_updateManager->setFinishNotify(true);
  m_updateManager->startUpdate();
  schedule(schedule_selector(&CCBSceneDownloading::updateMessage), kPollSeconds);
}

void CCBSceneDownloading::finishMasterUpdate() {
  // The delay is far shorter than a frame, so this fires on the next scheduler tick. The manager's
  // callback has then returned before checkTutorial may call startUpdate on the same manager.
  scheduleOnce(schedule_selector(&CCBSceneDownloading::checkTutorial), kNextFrameSeconds);
}

void CCBSceneDownloading::checkTutorial(float /*dt*/) {
  // Past the tutorial a second update run goes on towards finishUpdateAll. Otherwise the
  // tutorial's resources are requested, and tutorialResourceDownLoadSuccess takes over.
  if (isTutorialOver()) {
    m_updateManager->setFinishNotify(true);
    m_updateManager->startUpdate();
    return;
  }
  m_tutorialWork.delegate = this;
  m_tutorialWork.ApiRequestTutorialResource(m_tutorialResourceUrls);
}

void CCBSceneDownloading::tutorialResourceDownLoadSuccess() {
  if (m_updateManager) {
    // Detached before the start, so this run cannot report finishUpdateAll here and carry the
    // scene on to home while the tutorial resumes.
    m_updateManager->setDelegate(nullptr);
    m_updateManager->startUpdate();
  }
  FeatureServices::get().resumeTutorial();
}

// ---- resources ----

void CCBSceneDownloading::finishUpdateAll() {
  scheduleOnce(schedule_selector(&CCBSceneDownloading::updateOtherResouce), kPollSeconds);
}

void CCBSceneDownloading::updateOtherResouce(float /*dt*/) {
  // The updater's progress goes through the manager's state, so the same poll that showed the
  // earlier stages shows this one. It starts from "0" so that no value of the previous stage
  // lingers.
  if (m_updateManager) m_updateManager->setDownloadState("etc", "0");
  m_resourceUpdater.setDelegate(this);
  m_resourceUpdater.startResourcesUpdate();
}

void CCBSceneDownloading::updateProgressResource(float fraction) {
  // With no manager there is no state to publish, and the scene moves on at once.
  if (!m_updateManager) {
    goNextScene();
    return;
  }
  char value[32];
  // The fraction travels as text: 0.5 is written as "0.500000", and updateMessage turns it back
  // with atof on its next poll.
  std::snprintf(value, sizeof value, "%f", fraction);
  m_updateManager->setDownloadState("etc", value);
}

void CCBSceneDownloading::updateResouceComplete() {
  // Fills the bar directly instead of waiting for the poll; the short delay then gives the full
  // bar time to be seen.
  updateProgress(1.0f);
  scheduleOnce(schedule_selector(&CCBSceneDownloading::loadingFinish), kPollSeconds);
}

void CCBSceneDownloading::loadingFinish(float /*dt*/) {
  // The poll stops first, so no later tick writes over the final display.
  unschedule(schedule_selector(&CCBSceneDownloading::updateMessage));
  // Raised when a file saved in the background could not be stored.
  if (!gameData()->isCacheCleared()) {
    goNextScene();
    return;
  }
  Data::DataUpdateManager::sharedDataUpdateManager()->clearData();
  // Lowered before the scene is entered again: if it stayed raised, the new run would end in this
  // same branch and start over once more.
  gameData()->setCacheCleared(false);
  scenes()->changeSceneForError(kSaveFailedMessage, kSceneIdSelf);
}

void CCBSceneDownloading::dropCaches() {
  Data::MDataManager::sharedManager()->clearMasterData();
  Data::UserDataManager::sharedManager()->clearUserData();
  Data::OtherDataManager::sharedManager()->clearOtherData();
}

void CCBSceneDownloading::goNextScene() {
  dropCaches();
  if (!Work::PvpDeckWork::isExistDeck()) {
    // No scene change yet: it follows in afterFirstDeck when the save is answered, or when the
    // connection fails.
    sendFirstDeck();
    return;
  }
  scenes()->changeScene(kSceneIdHome, true);
}

void CCBSceneDownloading::sendFirstDeck() {
  // A local copy, so sorting alone changes nothing outside. updateDeck has to store it before
  // ApiRequest, which is handed no deck.
  Work::PvpDeck deck = Work::PvpDeckWork::getActivePvpDeck();
  Work::PvpDeckWork::sortDeck(ZelvothCommon::kSortCompositionBalance, &deck);
  Work::PvpDeckWork::updateDeck(&deck, true);
  // Kept in a member because the answer comes after this method has returned; a local object would
  // be gone by then. A repeated call reuses it.
  if (!m_deckWork) m_deckWork = std::make_unique<Work::PvpDeckWork>();
  m_deckWork->ApiRequest(this);
}

void CCBSceneDownloading::afterFirstDeck() { scenes()->changeScene(kSceneIdHome, true); }

// ---- failures ----

void CCBSceneDownloading::finishUpdateWithError() { errorToTitle(0.0f); }

void CCBSceneDownloading::updateErrorResorce() {
  // Goes through the scheduler, so the scene change happens after the reporting callback has
  // returned. finishUpdateWithError makes the same change directly.
  scheduleOnce(schedule_selector(&CCBSceneDownloading::errorToTitle), kErrorDelaySeconds);
}

void CCBSceneDownloading::finishUpdateNoFreeSpace() {
  scheduleOnce(schedule_selector(&CCBSceneDownloading::noSpaceToTitle), kErrorDelaySeconds);
}

void CCBSceneDownloading::errorToTitle(float /*dt*/) { scenes()->changeSceneForError(kErrorMessage, kSceneIdTitle); }

void CCBSceneDownloading::noSpaceToTitle(float /*dt*/) {
  scenes()->changeSceneForError(kNoSpaceMessage, kSceneIdTitle);
}

void CCBSceneDownloading::resourcesDownloadTimeOver() {
  // The state is 0 while no notice is due, 1 when one is waiting for the next poll, and 2 once it
  // was shown or the scene was left. Raising it from 0 alone keeps repeated time-outs from opening
  // the popup again.
  if (m_slowNoticeState == 0) m_slowNoticeState = 1;
}

// ---- progress ----

void CCBSceneDownloading::updateMessage(float /*dt*/) {
  // These defaults stand while there is no manager: the communicating text and an empty bar.
  float fraction = 0.0f;
  const char* text = DownloadingRules::kTextCommunicating;
  if (m_updateManager) {
    const DownloadingRules::StateKind kind = DownloadingRules::kindOf(m_updateManager->getDownloadStateKind());
    // Text that does not begin with a number reads as 0, which shows as an empty bar.
    fraction = static_cast<float>(std::atof(m_updateManager->getDownloadStateValue().c_str()));
    text = DownloadingRules::textOf(kind);
    if (kind == DownloadingRules::StateKind::UserData) {
      const int total = m_updateManager->getTaskCount();
      const int done = m_updateManager->getDoneTaskCount();
      // Guards the division; with no tasks the fraction from the state text stays. With 3 of 4
      // tasks done the bar stands at 0.75.
      if (total > 0) {
        fraction = static_cast<float>(done) / static_cast<float>(total);
        // Asked on each poll for as long as the counts match and the state is still user data, so
        // the call can come several times.
        if (done == total) m_updateManager->checkMasterDataDownloadComplete();
      }
    } else if (kind == DownloadingRules::StateKind::Resources) {
      // This stage reports percent, so "45" becomes 0.45. That value stays when no downloader
      // exists yet.
      fraction /= 100.0f;
      Data::DownloadLaunchResource* launch = m_updateManager->getLaunchResource();
      Data::ResourcesDownloader* downloader = launch ? launch->getDownloader() : nullptr;
      if (downloader) {
        fraction = resourcesFraction(fraction, *downloader);
        // A failed download raises the same notice as a time-out, and likewise just once.
        if (m_slowNoticeState == 0 && downloader->hasFailed()) m_slowNoticeState = 1;
      }
    }
  }
  if (m_stateMessage) m_stateMessage->setString(text);
  updateProgress(fraction);
  // Checked after the label and the bar are updated, so a notice raised in this very poll opens at
  // once.
  if (m_slowNoticeState == 1) showSlowNotice();
}

float CCBSceneDownloading::resourcesFraction(float fraction, const Data::ResourcesDownloader& downloader) const {
  // Avoids dividing by zero and keeps the manager's fraction. Otherwise 30 of 120 files give 0.25;
  // the casts matter, as integer division would give 0 until the last file.
  if (downloader.fileCount() == 0) return fraction;
  return static_cast<float>(downloader.getDownloadedCount()) / static_cast<float>(downloader.fileCount());
}

float CCBSceneDownloading::starX(float fraction) const { return DownloadingRules::starX(fraction); }

void CCBSceneDownloading::showSlowNotice() {
  // Marked as shown before the popup is made, so a missing popup or running scene does not cause a
  // new attempt on each poll.
  m_slowNoticeState = 2;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", kSlowMessage, PopupUtil::kSmallPopup, nullptr);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (popup && running) running->addChild(popup);
}

void CCBSceneDownloading::updateProgress(float fraction) {
  // Bar, star and percentage come from the same fraction and so stay in step. A layout may lack
  // some of them. The star goes through the virtual starX because its track depends on the layout.
  if (m_progressImage) m_progressImage->setScaleX(DownloadingRules::barScale(fraction));
  if (m_starAnimNode) m_starAnimNode->setPositionX(starX(fraction));
  if (m_percentageLabel) m_percentageLabel->setString(DownloadingRules::percentText(fraction).c_str());
}

// ---- voices ----

void CCBSceneDownloading::ccTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) {
  // Cuts off the voice still playing, so quick taps do not overlap, and frees m_voiceSoundId for
  // the new sound.
  stopVoice();
  const std::string file = DownloadingRules::voiceFile(m_voiceCharaIndex, m_voiceNumber);
  m_voiceSoundId = static_cast<int>(SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(file.c_str(), 0, nullptr));
  // Advanced after playing, so the first tap plays number 0.
  m_voiceNumber = DownloadingRules::nextVoiceNumber(m_voiceNumber);
}

void CCBSceneDownloading::stopVoice() {
  // A negative id means there is nothing to stop, which lets onExit call this even when no tap
  // came.
  if (m_voiceSoundId < 0) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->stopSoundWithIdAdx2(m_voiceSoundId);
  m_voiceSoundId = -1;
}

// ---- slideshow ----

void CCBSceneDownloading::requestNext(int tag) {
  // The tag indexes the two-element arrays, so other values are refused. The partner is the other
  // pair: 1 - 0 = 1 and 1 - 1 = 0.
  if (tag != 0 && tag != 1) return;
  const int partner = 1 - tag;
  m_charaIndex = Slides::nextSlot(m_charaIndex);
  show(m_resources[partner].get(), true);
  if (m_resources[partner]) m_resources[partner]->setCharaAnimetion(m_charaIndex, false);
  show(m_backgrounds[partner].get(), true);
  // On the first change the leaving background is already playing its way out, started by
  // startSlideshow, and is not started again. Later the index has already moved on, hence
  // previousSlot for the one that leaves.
  if (!m_firstSlide && m_backgrounds[tag]) {
    m_backgrounds[tag]->setAnimetion(DownloadingRules::previousSlot(m_charaIndex), Slides::kPhaseOut);
  }
  if (m_backgrounds[partner]) m_backgrounds[partner]->setAnimetion(m_charaIndex, Slides::kPhaseIn);
  if (m_resources[0] && m_resources[1]) {
    // Swapping puts the leaving part in front. At first part 0 has z 0 and part 1 has z 1; when
    // part 0 leaves they become 1 and 0. When part 1 leaves next, they turn back to 0 and 1. This
    // holds as long as the two take turns.
    const int z = m_resources[0]->getZOrder();
    m_resources[0]->setZOrder(m_resources[1]->getZOrder());
    m_resources[1]->setZOrder(z);
  }
  if (m_backgrounds[0] && m_backgrounds[1]) {
    const int z = m_backgrounds[0]->getZOrder();
    m_backgrounds[0]->setZOrder(m_backgrounds[1]->getZOrder());
    m_backgrounds[1]->setZOrder(z);
  }
  if (m_firstSlide) {
    // The first change ends here, without the cache clean-up; that begins with the second.
    m_firstSlide = false;
    return;
  }
  // Only the two characters on show stay in memory.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCDirector::sharedDirector()->purgeCachedData();
}

void CCBSceneDownloading::endResourceAnimation(int tag) {
  if (tag != 0 && tag != 1) return;
  // Hides the pair that has finished leaving; requestNext shows it again when its turn to enter
  // comes.
  show(m_resources[tag].get(), false);
  show(m_backgrounds[tag].get(), false);
}

void CCBSceneDownloading::requestCharaWord1() {
  if (!m_wordFront) return;
  // Looks one slot ahead without moving the index, so the word belongs to the character that the
  // next requestNext brings in. With start slot 3 the index is 2 at first, and the word is the one
  // for 3. The animation is set before the node is shown.
  m_wordFront->playAnimetion(Slides::nextSlot(m_charaIndex));
  m_wordFront->setVisible(true);
}

void CCBSceneDownloading::requestCharaWord2() {
  // Same lookahead as for the front word, so both name the same character while the index stands
  // still.
  if (!m_wordBack) return;
  m_wordBack->playAnimetion(Slides::nextSlot(m_charaIndex));
  m_wordBack->setVisible(true);
}

void CCBSceneDownloading::onExit() {
  // Closes the notice for good: a time-out reported after leaving finds a state other than 0 and
  // changes nothing.
  m_slowNoticeState = 2;
  // Undoes the setting made on entering, also for the derived scene, which calls this method from
  // its own onExit.
  AppIdle::setAppIdle(false);
  unschedule(schedule_selector(&CCBSceneDownloading::updateMessage));
  stopVoice();
  CCLayer::onExit();
}
