// @file The scene intercept manager: the fixed check order, the four-panel tutorials, the gate, the resources and the error exits.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AlbumWork.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/DownloadCardWork.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/GachaWork.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/ProduceEventWork.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/OSPluginManager.h"

namespace {

using SceneId = SceneInterceptManager::SceneId;

// Decides, before a scene change happens, whether something else must come first.
// changeSceneIntercept tries the tutorial, the gate, the resource downloads and the row of the
// scene in that order; true means the change has been taken over, false lets it go on. A check
// that has to wait keeps the wanted id in m_targetSceneId, and its callback resumes from there.
// The gate asks for the whole change again, while the card, stand-image and voice downloads go on
// with the steps after their own. A failed request ends in a scene chosen from the error code and
// the last request.
SceneManager* scenes() { return SceneManager::getInstance(); }

// The four-panel tutorial of a screen: the image set also names its user-default flag.
struct TutorialImages {
  SceneId id;
  // Also the stem of the image file names, so renaming a set needs renamed files and shows its
  // tutorial once more.
  const char* imageSet;
  int panels;
};

constexpr TutorialImages kTutorialImages[] = {
  { 2000, "yonkoma_tutorial_tokkun", 3 },
  { 2100, "yonkoma_tutorial_kakusei", 3 },
  { 2200, "yonkoma_tutorial_deck", 3 },
  { 2400, "yonkoma_tutorial_kizuna", 3 },
  { 3000, "yonkoma_tutorial_album", 2 },
  { 6000, "yonkoma_tutorial_taikousen", 3 },
  { 22000, "yonkoma_tutorial_multi_character_viewer", 3 },
};

constexpr SceneId kSceneIdPvpTop = 6000;
constexpr const char* kPvpBattleTypeKey = "pvpBattleType";

// The presentation scenes, which never wait for the gate.
constexpr SceneId kUngatedScenes[] = { 2003, 2101, 4001, 4002, 4004, 4005, 4006, 6005, 6006,
                                       6007, 6008, 7008, 14003, 14011, 16002, 16004, 16005 };

// The scenes that show cards of a server result, and those that play a battle.
constexpr SceneId kCardScenes[] = { 4002, 4005, 6001, 6008, 7008, 14011, 14511, 15005 };
// 6008 and 15005 are card scenes too, so they can need up to three downloads one after another:
// cards, stand images and voices. 16008 has no card step.
constexpr SceneId kBattleScenes[] = { 6008, 15005, 16008 };

// The scenes that need the school-map resources.
constexpr SceneId kSchoolResourceScenes[] = { 3000, 5000, 7005, 7007, 13000, 14000, 14500, 20000 };

// The dummy progress the school download popup shows while the list is asked for.
constexpr int kSchoolDummyDone = 75;
constexpr int kSchoolDummyTotal = 100;
constexpr float kSchoolDummySteps = 50.0f;

// The announced version of the school resources in the common response's versions.
constexpr size_t kSchoolVersionIndex = 4;

constexpr int kErrorCodeRoom = 28130;
constexpr int kErrorCodeHome = 28132;

// The array length is deduced from the argument, so a list can grow without a count to keep in
// step.
template <size_t N>
bool isIn(const SceneId (&ids)[N], SceneId id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Keeps a registered function for the id; an empty one removes the id's entry.
template <class Function>
void keepOrDrop(std::map<SceneId, Function>& registry, SceneId id, Function function) {
  // Dropping empty functions keeps a rule the checks rely on: an entry that is found can be
  // called. They don't test it, and calling an empty std::function throws.
  if (function) {
    registry[id] = std::move(function);
  } else {
    registry.erase(id);
  }
}

const TutorialImages* tutorialImagesOf(SceneId id) {
  for (const TutorialImages& entry : kTutorialImages) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

// Panels count from 1: "yonkoma_tutorial_album" with 2 panels gives
// "yonkoma_tutorial_album_01_1.jpg" and "yonkoma_tutorial_album_01_2.jpg". A name is cut at 127
// characters by the buffer.
std::vector<std::string> SceneInterceptManager::tutorialImageNames(const std::string& imageSet, int panels) {
  std::vector<std::string> names;
  for (int panel = 1; panel <= panels; ++panel) {
    char name[128];
    std::snprintf(name, sizeof name, "%s_01_%d.jpg", imageSet.c_str(), panel);
    names.emplace_back(name);
  }
  return names;
}

// Collects each character and pose once, in the order first met. With costume 3, lines for
// character 5 in poses 1, 1 and 2 and for character 0 in pose 1 give two images: the repeat and
// the id that isn't positive are left out.
std::vector<SceneInterceptManager::StandImage> SceneInterceptManager::standImagesOf(
    const std::map<int, std::vector<MSuperCooperationSkillSerif>>& lines, int costumeType) {
  std::vector<StandImage> images;
  for (const auto& entry : lines) {
    for (const MSuperCooperationSkillSerif& line : entry.second) {
      const StandImage image { line.characterId, costumeType, line.poseType };
      const bool known = std::any_of(images.begin(), images.end(), [&](const StandImage& seen) {
        return seen.characterId == image.characterId && seen.costumeType == image.costumeType &&
               seen.poseType == image.poseType;
      });
      if (!known && image.characterId > 0) images.push_back(image);
    }
  }
  return images;
}

// The error code is looked at before the request kind: 28130 leads to the room even after an
// election request. A code of 0, as ApiCallbackError passes, leaves the choice to the kind, and a
// kind not named here ends at the title.
SceneId SceneInterceptManager::errorExitSceneFor(int code, int lastApiKind) {
  if (code == kErrorCodeRoom) return kSceneIdRoom;
  if (code == kErrorCodeHome) return SceneConst::kSceneIdMypage;
  if (lastApiKind == kApiKindMixerCardList) return SceneConst::kSceneIdGachaTop;
  if (lastApiKind == kApiKindRoomGet || lastApiKind == kApiKindRoomVisit) return SceneConst::kSceneIdMypage;
  if (lastApiKind == kApiKindElectionTop || lastApiKind == kApiKindElectionVotingTop) return SceneConst::kSceneIdMypage;
  if (lastApiKind == kApiKindWishChallengeGet || lastApiKind == kApiKindRoundResultHistory) {
    return SceneConst::kSceneIdMypage;
  }
  if (lastApiKind == kApiKindSchoolStatus) return SceneConst::kSceneIdMypage;
  if (lastApiKind == kApiKindDicegameMapGet) return SceneConst::kSceneIdMypage;
  return SceneConst::kSceneIdTitle;
}

// ---- the instance ----

SceneInterceptManager* SceneInterceptManager::s_instance = nullptr;

// Made on first use; after releaseManager the next call makes a new one with no work in progress.
SceneInterceptManager* SceneInterceptManager::sharedManager() {
  if (!s_instance) s_instance = new SceneInterceptManager();
  return s_instance;
}

void SceneInterceptManager::releaseManager() {
  delete s_instance;
  s_instance = nullptr;
}

void SceneInterceptManager::registerWith(SceneManager* manager) {
  if (!manager) return;
  // The handler captures nothing and looks the manager up at each call, so it stays valid after
  // releaseManager.
  manager->setInterceptHandler([](SceneId id) { return sharedManager()->changeSceneIntercept(id); });
}

SceneInterceptManager::SceneInterceptManager() = default;

// The work objects and the popup hold this manager as a plain pointer. Each is detached here so
// that a late answer doesn't call a destroyed object.
SceneInterceptManager::~SceneInterceptManager() {
  if (m_downloadWork) m_downloadWork->setCommonDownLoadCallback(nullptr, nullptr);
  if (m_downloadCardWork) m_downloadCardWork->clearCallBack();
  if (m_characterWork) m_characterWork->delegate = nullptr;
  if (m_albumWork) m_albumWork->delegate = nullptr;
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
  if (m_dicegameWork) m_dicegameWork->setDelegate(nullptr);
  if (m_downloadPopup) m_downloadPopup->setDelegate(nullptr);
  Work::TalkWork::forgetDelegate(this);
}

SceneInterceptManager::Collectors& SceneInterceptManager::collectors() {
  // Built on the first call, so features may register at any time, even during static
  // initialisation. The table belongs to no instance and outlives releaseManager.
  static Collectors table;
  return table;
}

void SceneInterceptManager::registerCardCollector(SceneId id, CardCollector collector) {
  keepOrDrop(collectors().cards, id, std::move(collector));
}

void SceneInterceptManager::registerStandImageCollector(SceneId id, StandImageCollector collector) {
  keepOrDrop(collectors().standImages, id, std::move(collector));
}

void SceneInterceptManager::registerVoiceCollector(SceneId id, VoiceCollector collector) {
  keepOrDrop(collectors().voices, id, std::move(collector));
}

// ---- the order of the checks ----

bool SceneInterceptManager::changeSceneIntercept(SceneId id) {
  // Comes before the gate and the downloads, so a first visit shows the tutorial without waiting
  // for them; they run when the scene is asked for again.
  if (checkTutorilaImage(id)) return true;
  if (checkNetworkStatus(id)) {
    // Gives back the two shows of the change that stops here; endApiWorkUpdate starts a new one.
    scenes()->hideLoadingIndicator();
    scenes()->hideLoadingIndicator();
    return true;
  }
  // Stays ahead of the row, so the row's request is not sent while a download is still needed.
  if (checkNeedResources(id)) return true;
  return runRow(id);
}

bool SceneInterceptManager::runRow(SceneId id) {
  m_askedSceneId = id;
  // A feature's row (the tutorial progress of 100, the home refresh of 1000 and the like).
  if (SceneInterceptRows::get().hasRow(id)) return SceneInterceptRows::get().intercept(id);
  if (isIn(kSchoolResourceScenes, id)) {
    // The school map needs its status as well as the resources. When a download starts, the status
    // request is left to hideComplete; the other scenes of the list just go on.
    if (checkSchoolResouceDownLoad(id)) return true;
    return id == kSceneIdSchoolMap ? callSchoolStatus() : false;
  }
  switch (id) {
    case 4800: return callGachaCardSelectAPI();
    // This check doesn't hold the change back: it runs and the scene opens.
    case 5002: checkAppointmentCharacter(); return false;
    case 6000:
    case 6050: return callPvpRequest();
    case 13001: return callProduceEvent();
    case 14002:
    case 14502: return callRaidPreparationRequest();
    case 14004:
    case 14504: return callRaidQuestList();
    case 14005:
    case 14505: return callRaidQuestGet();
    case 15002: return callWishChallengeGet();
    case 15006: return callWishRoundResultHistory();
    case 16001: return callGvgRequest();
    case 20001: return callTalkResourceVoice();
    case 25000: return callElectionTop();
    case 25001: return callElectionDetail();
    case 26003: return callDicegameMapGet();
    // The tutorial progress (100), the home refresh (1000), the PvP deck's season check (2200)
    // and the guild entry (12000) are rows their features register; without one the change goes on.
    default: return false;
  }
}

// ---- the four-panel tutorials ----

bool SceneInterceptManager::checkTutorilaImage(SceneId id) {
  const TutorialImages* entry = tutorialImagesOf(id);
  if (!entry) return false;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // A flag never written reads as false, so the tutorial shows on the first visit.
  if (defaults->getBoolForKey(entry->imageSet, false)) return false;
  if (id == kSceneIdPvpTop) defaults->setIntegerForKey(kPvpBattleTypeKey, 1);
  // These balance the shows of the interrupted change, since the tutorial opens through a
  // changeScene of its own.
  scenes()->hideLoadingIndicator();
  scenes()->hideLoadingIndicator();
  // Stored before leaving for the tutorial; otherwise the next request for this scene would be
  // taken over again.
  defaults->setBoolForKey(entry->imageSet, true);
  // Writes the flag out now, so it is kept if the app ends during the tutorial.
  defaults->flush();
  Data::ImageTutorialData images;
  images.imageNames = tutorialImageNames(entry->imageSet, entry->panels);
  // The wanted scene travels with the image names, because the change to it ends here.
  images.value = id;
  Data::GameDataManager::sharedManager()->setImageTutorialGameData(images);
  scenes()->changeScene(kSceneIdTutorialImage, false);
  return true;
}

// ---- the gate ----

bool SceneInterceptManager::checkNetworkStatus(SceneId id) {
  if (isIn(kUngatedScenes, id)) return false;
  // The gate before may still be reporting to this manager (its end runs the change again).
  m_finishedApiWork = std::move(m_apiWork);
  // A new work object serves each gated change. The previous one lives on in m_finishedApiWork
  // until the next gated change replaces it.
  m_apiWork = std::make_unique<Network::ApiWork>(this);
  if (!m_apiWork->needUpdate()) return false;
  // Set before checkUpdate, so endApiWorkUpdate finds the id however soon the answer comes.
  m_targetSceneId = id;
  m_apiWork->checkUpdate();
  return true;
}

// Goes through changeScene, so the checks run from the start, this time with the gate's update
// behind them.
void SceneInterceptManager::endApiWorkUpdate(bool /*refresh*/) { scenes()->changeScene(m_targetSceneId, false); }

// ---- resources ----

bool SceneInterceptManager::checkNeedResources(SceneId id) { return checkNeedResourcesFrom(id, kStepCards); }

// Runs the steps in the order of their enum values and stops at the first that starts a download.
// The values must therefore stay consecutive, and their order is the download order.
bool SceneInterceptManager::checkNeedResourcesFrom(SceneId id, int firstStep) {
  for (int step = firstStep; step < kStepCount; ++step) {
    switch (step) {
      case kStepCards:
        if (checkCardResourceDownload(id)) return true;
        break;
      case kStepRoom:
        if (checkMinovothResourceDownload(id)) return true;
        break;
      case kStepStandImages:
        if (checkStandImageResourceDownload(id)) return true;
        break;
      case kStepVoices:
        if (checkVoiceResourceDownload(id)) return true;
        break;
      default: break;
    }
  }
  return false;
}

void SceneInterceptManager::continueAfter(ResourceStep finished) {
  // The checks after the one that ended run again; only when none of them takes the change
  // over does it go on, so that the scene changes once, after the last download.
  const SceneId target = m_targetSceneId;
  // The finished step is left out, so a download that failed is not asked for again in a loop.
  if (checkNeedResourcesFrom(target, finished + 1)) return;
  scenes()->changeSceneNoIntercept(target, false);
}

bool SceneInterceptManager::checkCardResourceDownload(SceneId id) {
  if (!isIn(kCardScenes, id)) return false;
  const Collectors& table = collectors();
  const auto collector = table.cards.find(id);
  // A listed scene whose feature has registered no collector has nothing to check, and the change
  // goes on.
  if (collector == table.cards.end()) return false;
  CCArray* missing = CCArray::create();
  for (int cardId : collector->second()) {
    if (!Work::DownloadCardWork::isResouceExist(cardId)) missing->addObject(CCInteger::create(cardId));
  }
  // With all pictures present no request is sent and the next step gets its turn.
  if (missing->count() == 0) return false;
  m_targetSceneId = id;
  // The work object is made once and reused; the callback is set anew before each request.
  if (!m_downloadCardWork) m_downloadCardWork = std::make_unique<Work::DownloadCardWork>();
  m_downloadCardWork->setCallback(this, Work::downloadcardwork_selector(&CardDownloadListener::CardDownloadCallback));
  m_downloadCardWork->ApiRequestCardResouceDownload(missing);
  return true;
}

void SceneInterceptManager::CardDownloadCallback(bool ok) {
  // The scene opens without the missing pictures rather than not at all.
  if (!ok) engine::assertFailed("CardDownloadCallback fail");
  continueAfter(kStepCards);
}

bool SceneInterceptManager::checkStandImageResourceDownload(SceneId id) {
  if (!isIn(kBattleScenes, id)) return false;
  const Collectors& table = collectors();
  const auto collector = table.standImages.find(id);
  if (collector == table.standImages.end()) return false;
  CCArray* missing = CCArray::create();
  for (const StandImage& image : collector->second()) {
    // An image is identified by character, costume and pose together, so one character can be
    // asked for several times.
    if (Work::CharacterWork::isStandImageExist(image.characterId, image.costumeType, image.poseType)) continue;
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::createWithFormat("%d", image.characterId), "characterId");
    entry->setObject(CCString::createWithFormat("%d", image.costumeType), "costumeType");
    entry->setObject(CCString::createWithFormat("%d", image.poseType), "poseType");
    missing->addObject(entry);
  }
  if (missing->count() == 0) return false;
  m_targetSceneId = id;
  OSPluginManager::setIndicatorName("", 0, true);
  // Balanced by the hide in callBackDownloadCharacterListComplete.
  scenes()->showLoadingIndicator(true, false);
  if (!m_characterWork) m_characterWork = std::make_unique<Work::CharacterWork>();
  // Must be set before the request, or its end would have nobody to report to and the change would
  // stop there.
  m_characterWork->delegate = this;
  m_characterWork->ApiRequestDownloadCharacterList(missing);
  return true;
}

void SceneInterceptManager::callBackDownloadCharacterListComplete() {
  // The show made when the download started.
  scenes()->hideLoadingIndicator();
  continueAfter(kStepStandImages);
}

bool SceneInterceptManager::checkVoiceResourceDownload(SceneId id) {
  if (!isIn(kBattleScenes, id)) return false;
  const Collectors& table = collectors();
  const auto collector = table.voices.find(id);
  if (collector == table.voices.end()) return false;
  const std::vector<Work::CharacterVoiceKey> voices = collector->second();
  // Unlike cards and stand images, voices aren't compared here with what is on the device: all
  // that the collector returns is asked for, so it should list just what is needed.
  if (voices.empty()) return false;
  m_targetSceneId = id;
  OSPluginManager::setIndicatorName("", 0, true);
  // The album work before may still be on the call stack of its own report.
  if (m_albumWork) m_albumWork->delegate = nullptr;
  m_finishedAlbumWork = std::move(m_albumWork);
  m_albumWork = std::make_unique<Work::AlbumWork>();
  m_albumWork->delegate = this;
  m_albumWork->ApiRequestGetVoiceResourceList(voices);
  return true;
}

void SceneInterceptManager::voiceResourceListDownloaded(bool ok) {
  // The battle plays without the voices that did not come rather than not at all.
  if (!ok) engine::assertFailed("ボイスリソースのDLに失敗");
  continueAfter(kStepVoices);
}

// ---- school resources ----

bool SceneInterceptManager::checkSchoolResouceDownLoad(SceneId id) {
  Data::DownLoadGameData announced;
  // Without announced versions there is nothing to compare, so the scene opens with the resources
  // it has.
  if (!Data::GameDataManager::sharedManager()->getDownLoadGameData(&announced)) return false;
  const int version = announced.versions[kSchoolVersionIndex];
  // Equal versions count as current: stored 7 with 7 announced goes on, stored 6 downloads.
  if (Work::DownLoadWork::getCurrentResouceVer(kSchoolResourceGroup) >= version) return false;
  // The popup is placed on the running scene. Without one the download is skipped and the change
  // goes on.
  if (!CCDirector::sharedDirector()->getRunningScene())
    return engine::errorLineReturn(false, "SceneInterceptManager: no running scene for the download popup");
  // An earlier popup must leave its scene and stop reporting before the member takes the new one.
  closeDownloadPopup();
  CCBPartsDLPopup* popup = CCBPartsDLPopup::openOnRunningScene();
  if (!popup) return engine::errorLineReturn(false, "SceneInterceptManager: the download popup could not be read");
  m_downloadPopup.reset(popup);
  popup->setDelegate(this);
  popup->show(true);
  popup->updateDummy(kSchoolDummyDone, kSchoolDummyTotal, kSchoolDummySteps);
  // One show, balanced in schoolDownloadCallback when the last part is in.
  scenes()->showLoadingIndicator(true, false);
  m_targetSceneId = id;
  // The work of the last download can be freed here, as it is no longer inside its own callback.
  m_finishedDownloadWork.reset();
  m_downloadWork = std::make_unique<Work::DownLoadWork>();
  // Set before the request, so the first progress report already has a receiver.
  m_downloadWork->setCommonDownLoadCallback(this,
                                            Work::downloadprogress_selector(&SchoolDownloadListener::schoolDownloadCallback));
  m_downloadWork->ApiRequestSchoolDownLoad(version, 0);
  return true;
}

void SceneInterceptManager::schoolDownloadCallback(int done, int total) {
  if (m_downloadPopup) m_downloadPopup->updateDummy(done, total, kSchoolDummySteps);
  // 3 of 10 just moves the bar; 10 of 10 ends the download, and so does 0 of 0.
  if (done < total) return;
  if (m_downloadPopup) m_downloadPopup->hide();
  scenes()->hideLoadingIndicator();
  // The work object is reporting from inside its own answer: it goes with the next download.
  if (m_downloadWork) m_downloadWork->setCommonDownLoadCallback(nullptr, nullptr);
  m_finishedDownloadWork = std::move(m_downloadWork);
  // With a popup, hideComplete follows from its delegate once it has hidden. Without one it is
  // called here, or the change would never go on.
  if (!m_downloadPopup) hideComplete();
}

void SceneInterceptManager::closeDownloadPopup() {
  if (!m_downloadPopup) return;
  // Cleared first, so that taking the popup down can't call hideComplete again.
  m_downloadPopup->setDelegate(nullptr);
  m_downloadPopup->removeFromParentAndCleanup(true);
  m_downloadPopup.reset();
}

void SceneInterceptManager::hideComplete() {
  closeDownloadPopup();
  const SceneId target = m_targetSceneId;
  // Set as runRow does, because the status request below is made outside it.
  m_askedSceneId = target;
  // When the status request starts, its answer carries the change on; otherwise the scene opens
  // below.
  if (target == kSceneIdSchoolMap && callSchoolStatus()) return;
  if (target == kSceneIdRoom) {
    // The room goes through the checks again, unlike the other scenes, which open directly.
    scenes()->changeScene(kSceneIdRoom, false);
    return;
  }
  scenes()->changeSceneNoIntercept(target, false);
}

// ---- error exits ----

void SceneInterceptManager::ApiCallbackError(const std::string& message) { callbackApiError(0, message); }

void SceneInterceptManager::callbackApiError(int code, const std::string& message) {
  // The prefetch markers of the game-data manager: the gacha-result marker.
  Data::GameDataManager::sharedManager()->setFromGachaResult(false);
  // The exit depends on m_lastApiKind when the code has no scene of its own: code 0 after a school
  // status request leads to scene 1000.
  scenes()->changeSceneForError(message, errorExitSceneFor(code, m_lastApiKind));
}
