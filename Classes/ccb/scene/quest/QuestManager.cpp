// @file The quest start sequence, step by step; each wait step runs right after the answer it waits for.
#include "Classes/ccb/scene/quest/QuestManager.h"

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

// Runs the quest start as a chain of callbacks: a request or download sets m_busy, its callback
// records the outcome and calls the matching Wait step, and that step picks what follows. The path
// is resource information, the chapter archive when the stored version is too old, the start, the
// execution for a boss area, the leaders' images and the scene change. The steps share m_busy,
// m_errorKind and m_errorCode and pass server data on through the quest record in GameDataManager.
// Information, archive and execution errors open a popup that leads home; start and image errors
// are carried to the scene-out, which goes home without one.
constexpr unsigned kCostumeCombat = 11;
constexpr unsigned kPoseStand = 1;
constexpr int kBossArea = 2;
constexpr int kDownloadFailedCode = -1;
constexpr const char* kCloseButton = "閉じる";

// The record is requested with chapter 0 and area 0 when there is none yet, so the steps can use
// the reference without a null check of their own.
Data::QuestGameData& quest() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (!data->getQuestGameData()) data->setQuestGameDataBeforeChapter(0, 0);
  return *data->getQuestGameData();
}

SceneManager* scenes() { return SceneManager::getInstance(); }

// Owns a released manager until the frame's autorelease pool drains, so that the connection or
// download whose callback ended the sequence is not deleted while it is still on the stack.
class DeferredRelease : public CCObject {
 public:
  explicit DeferredRelease(QuestManager* manager) : m_manager(manager) {}
  ~DeferredRelease() override { delete m_manager; }

 private:
  QuestManager* m_manager;
};

}  // namespace

QuestManager* QuestManager::s_manager = nullptr;

QuestManager* QuestManager::sharedManager() {
  // stateSceneOut clears s_manager after a successful sequence, so the next call here builds a
  // manager with fresh error and busy state.
  if (!s_manager) s_manager = new QuestManager();
  return s_manager;
}

// Deletes at once, unlike the deferred release in stateSceneOut, so it must not be called from
// inside one of the manager's own callbacks. Without an instance it does nothing.
void QuestManager::releaseManager() {
  delete s_manager;
  s_manager = nullptr;
}

bool QuestManager::hasManager() { return s_manager != nullptr; }

QuestManager::QuestManager()
    : m_downloader(std::make_unique<Data::DownloadResouce>()),
      m_questWork(std::make_unique<Work::QuestWork>()),
      m_novelWork(std::make_unique<Work::NovelWork>()) {}

QuestManager::~QuestManager() {
  // The three workers were given raw pointers to this manager or its listener; these are withdrawn
  // before the members are destroyed.
  m_downloader->setDelegate(nullptr);
  m_questWork->ClearCallBack();
  m_novelWork->clearCallBack();
}

// Clears m_busy as well, because the callers run their Wait step next and that step returns at
// once while m_busy is set, which would stop the chain.
void QuestManager::failed(ErrorKind kind, int code) {
  m_errorCode = code;
  m_errorKind = kind;
  m_busy = false;
}

// ---- 1 to 3: resource information ----

void QuestManager::stateApiQuestGetResourceInfoStart() {
  // The indicator stays up across the steps until openErrorPopup or stateSceneOut hides it.
  scenes()->showLoadingIndicator(true, false);
  m_downloader->setDelegate(this);
  m_busy = true;
  // One QuestWork serves the information, start and execute requests, so each step sets its own
  // three callbacks before it sends.
  m_questWork->SetCallback(this, Work::questwork_data_selector(&QuestManager::apiOnDataInQuestGetResourceInfo),
                           Work::questwork_error_selector(&QuestManager::apiOnErrorInQuestGetResourceInfo),
                           Work::questwork_errorresponse_selector(&QuestManager::apiOnErrorResponseInQuestGetResourceInfo));
  m_questWork->ApiRequestQuestResouce(quest().chapterId);
}

void QuestManager::stateApiQuestGetResourceInfoStartWithBurst(int /*chapterId*/, int /*type*/) {
  // Entering at the start request skips the version check and the archive download, so
  // resourceInfo is neither filled nor read on this path.
  m_downloader->setDelegate(this);
  stateApiQuestStartStart();
}

void QuestManager::apiOnDataInQuestGetResourceInfo(CCDictionary* answer) {
  // Must be filled before the Wait step runs, since the archive step reads the version and the
  // file path from it.
  Work::WorkParameter::getAQuestResouceParamFromCCDictionary(answer, &quest().resourceInfo);
  m_errorKind = kErrorNone;
  m_busy = false;
  stateApiQuestGetResourceInfoWait();
}

void QuestManager::apiOnErrorInQuestGetResourceInfo(int code, CCDictionary* /*error*/) {
  failed(kErrorResourceInfo, code);
  stateApiQuestGetResourceInfoWait();
}

void QuestManager::apiOnErrorResponseInQuestGetResourceInfo(int status) {
  failed(kErrorResourceInfo, status);
  stateApiQuestGetResourceInfoWait();
}

void QuestManager::stateApiQuestGetResourceInfoWait() {
  if (m_busy) return;
  if (m_errorKind != kErrorNone) return openErrorPopup();
  stateApiQuestDownloadResourceStart();
}

// ---- 4 and 5: the chapter archive ----

void QuestManager::stateApiQuestDownloadResourceStart() {
  // Downloads the archive unless the local version row is recent enough. With server version 5, a
  // stored 5 or 6 goes straight to the start, while a stored 4 or no row for the chapter leads to
  // the download.
  const Data::QuestGameData& record = quest();
  for (const ODLQuestVer* row : Data::OtherDataManager::sharedManager()->getOResouceData()->getODLQuestVerListAll()) {
    if (static_cast<unsigned>(row->chapterId) != record.chapterId) continue;
    if (row->version >= record.resourceInfo.resourceVersion) return stateApiQuestStartStart();
    // Only the first row of the chapter is compared; an older version there is enough to need the
    // download.
    break;
  }
  m_busy = true;
  m_downloader->setDelegate(this);
  m_downloader->runDownloadAndSave({ record.resourceInfo.resourceFilePath }, false);
}

void QuestManager::callbackDownloadAndSave(bool ok) {
  if (ok) {
    const Data::QuestGameData& record = quest();
    m_errorKind = kErrorNone;
    // The version row is written only after a successful download. A failure leaves the old row in
    // place, so the next attempt downloads again.
    ODLQuestVer row;
    row.chapterId = static_cast<int>(record.chapterId);
    row.version = record.resourceInfo.resourceVersion;
    row.updateDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLQuestVer(row);
  } else {
    m_errorKind = kErrorResourceDownload;
    // The delegate reports only true or false, so a fixed code stands in for the server code that
    // the popup text is looked up from.
    m_errorCode = kDownloadFailedCode;
  }
  m_busy = false;
  stateApiQuestDownloadResourceWait();
}

void QuestManager::stateApiQuestDownloadResourceWait() {
  if (m_busy) return;
  if (m_errorKind != kErrorNone) return openErrorPopup();
  stateApiQuestStartStart();
}

// ---- 6 and 7: the start ----

void QuestManager::stateApiQuestStartStart() {
  m_busy = true;
  m_questWork->SetCallback(this, Work::questwork_data_selector(&QuestManager::apiOnDataInQuestStart),
                           Work::questwork_error_selector(&QuestManager::apiOnErrorInQuestStart),
                           Work::questwork_errorresponse_selector(&QuestManager::apiOnErrorResponseInQuestStart));
  m_questWork->ApiRequestQuestStart(quest().chapterId);
}

void QuestManager::apiOnDataInQuestStart(CCDictionary* /*answer*/) {
  m_busy = false;
  // The manager is reused after an error, so a success has to clear the kind left by an earlier
  // attempt.
  m_errorKind = kErrorNone;
  stateApiQuestStartWait();
}

void QuestManager::apiOnErrorInQuestStart(int code, CCDictionary* /*error*/) {
  failed(kErrorStart, code);
  stateApiQuestStartWait();
}

void QuestManager::apiOnErrorResponseInQuestStart(int status) {
  failed(kErrorStart, status);
  stateApiQuestStartWait();
}

void QuestManager::stateApiQuestStartWait() {
  if (m_busy) return;
  // A start failure goes on: a boss area's execution answer decides, a normal area goes home at
  // the scene-out.
  if (quest().area.questAreaType == kBossArea) return stateApiQuestExecuteStart();
  stateDownloadNovelStart();
}

// ---- 8: a boss area's first execution ----

void QuestManager::stateApiQuestExecuteStart() {
  const Data::QuestGameData& record = quest();
  m_busy = true;
  m_questWork->SetCallback(this, Work::questwork_data_selector(&QuestManager::apiOnDataInQuestExecute),
                           Work::questwork_error_selector(&QuestManager::apiOnErrorInQuestExecute),
                           Work::questwork_errorresponse_selector(&QuestManager::apiOnErrorResponseInQuestExecute));
  m_questWork->ApiRequestQuestExecute(record.chapterId, static_cast<unsigned>(record.chapterType), record.areaNumber);
}

void QuestManager::apiOnDataInQuestExecute(CCDictionary* answer) {
  Work::AQuestExecuteParam param;
  Work::WorkParameter::getAQuestExecuteParam(answer, &param);
  // This request is sent only when the record's area is a boss area, so the answer must carry the
  // same area type.
  if (param.questAreaType != kBossArea) engine::assertFailed("ボスエリアじゃない");
  quest().executeResult = param;
  m_busy = false;
  // This also clears a failed start: for a boss area a successful execution lets the sequence
  // continue to the boss or story scene.
  m_errorKind = kErrorNone;
  stateApiQuestExecuteWait();
}

void QuestManager::apiOnErrorInQuestExecute(int code, CCDictionary* /*error*/) {
  failed(kErrorExecute, code);
  stateApiQuestExecuteWait();
}

void QuestManager::apiOnErrorResponseInQuestExecute(int status) {
  failed(kErrorExecute, status);
  stateApiQuestExecuteWait();
}

void QuestManager::stateApiQuestExecuteWait() {
  if (m_busy) return;
  // An execution error has replaced any start error by now, and the sequence ends in the popup
  // before images are loaded.
  if (m_errorKind != kErrorNone) return openErrorPopup();
  stateDownloadNovelStart();
}

// ---- 9: the leaders' images ----

void QuestManager::stateDownloadNovelStart() {
  // Sorts the active deck's leaders: images already present are loaded as textures now, the others
  // are collected into a single download request. With one leader present and two missing, the
  // request holds two entries.
  CCArray* requests = CCArray::create();
  Data::CardDataWork cards;
  for (const IUserCard& leader : Work::PvpDeckWork::getLeaderCardListInActiveDeck()) {
    MCard card;
    // A leader without a card master row is passed over, so it does not hold up the quest.
    if (!cards.getMCard(&card, leader.cardId)) continue;
    const unsigned characterId = static_cast<unsigned>(card.characterId);
    if (Work::NovelWork::isResouceExist(characterId, kCostumeCombat, kPoseStand)) {
      Work::NovelWork::loadCharaTexture(characterId, kCostumeCombat, kPoseStand);
      continue;
    }
    CCDictionary* entry = CCDictionary::create();
    entry->setObject(CCString::createWithFormat("%u", characterId), "characterId");
    entry->setObject(CCString::createWithFormat("%u", kCostumeCombat), "costumeType");
    entry->setObject(CCString::createWithFormat("%u", kPoseStand), "poseType");
    requests->addObject(entry);
  }
  // With nothing to download no callback will come, so the scene-out is called directly.
  if (requests->count() == 0) return stateSceneOut();
  m_busy = true;
  // The owner must be set before the request goes out, because done() uses it without a null
  // check.
  m_characterListener.owner = this;
  m_novelWork->setCallback(&m_characterListener, Work::novelwork_selector(&CharacterListener::done));
  m_novelWork->ApiRequestCharaResouceDownload(requests, true);
}

void QuestManager::novelDownloadCallback(Work::NovelWorkCBInfo info) {
  if (info.result) {
    // The images' success clears only their own failure: a refused start still goes home.
    if (m_errorKind == kErrorCharacterDownload) m_errorKind = kErrorNone;
  } else {
    // This may replace a start error, which changes nothing in the outcome: stateSceneOut goes
    // home for every kind other than kErrorNone.
    m_errorKind = kErrorCharacterDownload;
    m_errorCode = kDownloadFailedCode;
  }
  m_busy = false;
  stateDownloadNovelWait();
}

void QuestManager::stateDownloadNovelWait() {
  if (m_busy) return;
  stateSceneOut();
}

// ---- 10: the scene that plays the area ----

void QuestManager::stateSceneOut() {
  // On an error the manager stays alive as the shared instance and the record's flag is left as it
  // was, so the start can be tried again.
  if (m_errorKind != kErrorNone) {
    scenes()->hideLoadingIndicator();
    scenes()->changeScene(kHomeScene, true);
    return;
  }
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::QuestGameData& record = quest();
  const int current = scenes()->getCurrentSceneId();
  int next = kQuestScene;
  // A boss takes precedence over the opening story. A boss with a novel gives scene 150 with 7008
  // handed over beside the novel, and a boss without one gives 7008. Without a boss, an opening
  // novel gives 150 with 7000 handed over, but only while record.flag is set; otherwise the scene
  // is 7000.
  if (record.hasBoss) {
    next = kBossScene;
    if (record.hasBossNovel) {
      data->setNovelGameDataWithNovelId(static_cast<unsigned>(record.bossNovel.novelId), current, kBossScene);
      next = kStoryScene;
    }
  } else if (record.hasOpeningNovel && record.flag) {
    data->setNovelGameDataWithNovelId(static_cast<unsigned>(record.openingNovel.novelId), current, kQuestScene);
    next = kStoryScene;
  }
  // Cleared after the choice above has read it, so the opening story is not chosen again until the
  // flag is set anew.
  record.flag = false;
  scenes()->hideLoadingIndicator();
  scenes()->changeScene(next, true);
  // Dropping the shared pointer first keeps releaseManager from deleting this instance a second
  // time while it waits in the autorelease pool.
  if (s_manager == this) s_manager = nullptr;
  (new DeferredRelease(this))->autorelease();
}

// ---- the error popup ----

void QuestManager::openErrorPopup() {
  scenes()->hideLoadingIndicator();
  const std::string text = Work::QuestWork::getApiErrorMessage(m_errorCode);
  // The popup reports its button to this manager, so the manager has to outlive it; the error path
  // therefore does not release it.
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kCloseButton, text.c_str(), PopupUtil::kSmallPopup, this);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup);
  m_popupOpen = true;
}

void QuestManager::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {
  m_popupOpen = false;
  // The error kind and code stay readable after the popup closes, until a later attempt overwrites
  // them.
  scenes()->changeScene(kHomeScene, true);
}
