// @file The mini room's resource downloads: requests, URL lists by version, the transfer and its popup.
#include "Classes/Work/MiniVothDownloadWork.h"

#include <algorithm>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DownloadResouce.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

// Fetches the mini room's room, interior, character and gimmick files: requests bring signed URLs,
// newer entries are gathered into one list, and the downloader saves them. A combined request runs
// as a chain in which each answer clears its own input and sends the next step, while a
// single-kind request goes from its one answer straight to the transfer. Versions wait in pending
// lists and are stored only after the transfer succeeds. The delegate hears of the end either
// directly or, when the progress popup is open, once that popup has hidden.
constexpr const char* kIndicatorName = "Zoze";
constexpr int kIndicatorNumber = 15;
constexpr int kErrorShown = 10002;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }
Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }
Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
int now() { return static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST()); }

// -1 for an unknown id lies below version 0, so even an entry of version 0 counts as newer and is
// fetched.
int storedInterior(int id) {
  const ODLVothInteriorVer* row = versions()->getODLVothInteriorVer(id);
  return row ? row->version : -1;
}

int storedGimmick(int id) {
  const ODLVothGimmickVer* row = versions()->getODLVothGimmickVer(id);
  return row ? row->version : -1;
}

// The popup service may be unset and no scene may be running; the text then goes to the log only.
void showFailedPopup() {
  const auto& popup = FeatureServices::get().singleButtonPopup;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !scene) {
    CCLog("MiniVothDownloadWork: %s", MiniVothDownloadWork::kFailedText);
    return;
  }
  if (CCNode* node = popup("閉じる", MiniVothDownloadWork::kFailedText, "")) scene->addChild(node);
}

}  // namespace

MiniVothDownloadWork::MiniVothDownloadWork() : ApiRequestWork(MiniVothWork::miniRoomRoad("MiniVothDownloadWork")) {}

// The downloader holds a plain pointer to this object, so it is detached before the members are
// destroyed.
MiniVothDownloadWork::~MiniVothDownloadWork() {
  m_delegate = nullptr;
  if (m_downloader) m_downloader->setDelegate(nullptr);
}

// Lists the missing versions in ascending order: with 3 stored and 6 wanted it gives 4, 5 and 6.
// When the stored version is already equal or higher the list is empty.
std::vector<int> MiniVothDownloadWork::roomVersionsAfterStored(int wanted) {
  std::vector<int> list;
  for (int version = DownLoadWork::getCurrentResouceVer(kRoomResourceKind) + 1; version <= wanted; ++version) {
    list.push_back(version);
  }
  return list;
}

// ---- requests ----

bool MiniVothDownloadWork::ApiRequestResourceEtc(const std::vector<int>& interiorIds, const std::vector<int>& gimmickIds,
                                                 const std::vector<int>& characterIds, int roomVersion) {
  // All inputs of the chain are set together, so nothing left from an earlier request slips into
  // this one.
  m_downloadType = kTypeEtc;
  m_interiorIds = interiorIds;
  m_gimmickIds = gimmickIds;
  m_characterIds = characterIds;
  m_roomVersion = roomVersion;
  return sendChain();
}

bool MiniVothDownloadWork::ApiRequestResourceInterior(const std::vector<int>& ids) {
  m_downloadType = kTypeInterior;
  m_interiorIds = ids;
  return sendSingle(kApiInterior, ids);
}

bool MiniVothDownloadWork::ApiRequestResourceGimmick(const std::vector<int>& ids) {
  m_downloadType = kTypeGimmick;
  m_gimmickIds = ids;
  return sendSingle(kApiGimmick, ids);
}

bool MiniVothDownloadWork::ApiRequestResourceCharacter(const std::vector<int>& ids) {
  m_downloadType = kTypeCharacter;
  m_characterIds = ids;
  return sendSingle(kApiCharacter, ids);
}

// Sends the first step whose input is still set, in the order room, interior, character, gimmick.
// With room version 0, no interiors, characters {7} and gimmicks {2}, it asks for the character,
// and that answer calls it again for the gimmick. m_requestKind is set before each send because
// the answer is read by it.
bool MiniVothDownloadWork::sendChain() {
  if (m_roomVersion > 0) {
    m_requestKind = kApiRoom;
    return sendWithoutIndicator(kApiRoom,
                                generator()->createRequestDictionaryForVothResourceRoomGet(
                                    roomVersionsAfterStored(m_roomVersion)));
  }
  if (!m_interiorIds.empty()) {
    m_requestKind = kApiInterior;
    return sendWithoutIndicator(kApiInterior, generator()->createRequestDictionaryForVothResourceInteriorGet(m_interiorIds));
  }
  if (!m_characterIds.empty()) {
    m_requestKind = kApiCharacter;
    return sendWithoutIndicator(kApiCharacter,
                                generator()->createRequestDictionaryForVothResourceCharacterGet(m_characterIds));
  }
  if (!m_gimmickIds.empty()) {
    m_requestKind = kApiGimmick;
    return sendWithoutIndicator(kApiGimmick, generator()->createRequestDictionaryForVothResourceGimmickGet(m_gimmickIds));
  }
  // Reached when no input is left, for example after a character answer without gimmicks, or at
  // once when the caller asked for nothing.
  startEtcResouceDownLoad();
  return true;
}

bool MiniVothDownloadWork::sendSingle(int apiType, const std::vector<int>& ids) {
  m_requestKind = apiType;
  switch (apiType) {
    case kApiInterior:
      return sendWithoutIndicator(apiType, generator()->createRequestDictionaryForVothResourceInteriorGet(ids));
    case kApiGimmick:
      return sendWithoutIndicator(apiType, generator()->createRequestDictionaryForVothResourceGimmickGet(ids));
    default:
      return sendWithoutIndicator(apiType, generator()->createRequestDictionaryForVothResourceCharacterGet(ids));
  }
}

// The chain resumes at the step that failed, since answered steps have cleared their input and
// their URLs stay in m_downloadList. A single-kind request is sent again with its full id list.
void MiniVothDownloadWork::retryApi() {
  switch (m_downloadType) {
    case kTypeEtc: sendChain(); return;
    case kTypeInterior: sendSingle(kApiInterior, m_interiorIds); return;
    case kTypeGimmick: sendSingle(kApiGimmick, m_gimmickIds); return;
    case kTypeCharacter: sendSingle(kApiCharacter, m_characterIds); return;
    default: return;
  }
}

// ---- failures ----

void MiniVothDownloadWork::onConnectionFailed(int /*code*/) { retryApi(); }

// 10002 and every other error code go to the delegate with the server's message (the caller
// would otherwise wait for ever); 23605 marks the hand-over and is processed as a success.
void MiniVothDownloadWork::onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) {
  if (lastAnswerTakenOver()) return;
  if (common.status == kNoResources) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::MinivothGameData record;
    data->getMinivothGameData(&record);
    record.roomDownloadError = true;
    data->setMinivothGameData(&record);
    // The flag is written to the game data first, because processing the answer may already send
    // the next step or start the transfer.
    onAnswer(answer);
    return;
  }
  // 10002 differs from the other codes only in leaving no log line.
  if (common.status != kErrorShown) {
    CCLog("MiniVothDownloadWork: request %d answered result code %d", m_requestKind, common.status);
  }
  if (m_delegate) m_delegate->callbackApiError(common.status, common.errorMessage);
}

void MiniVothDownloadWork::onRetryError() { removePopup(); }

// ---- answers ----

void MiniVothDownloadWork::onAnswer(CCDictionary* answer) {
  if (m_downloadType == kTypeEtc) {
    ApiCallbackResourceEtc(answer);
  } else {
    ApiCallbackResourceSingle(answer);
  }
}

void MiniVothDownloadWork::ApiCallbackResourceEtc(CCDictionary* answer) {
  switch (m_requestKind) {
    case kApiRoom: {
      std::vector<ResourceInfo> rooms;
      // The room list is accepted in two shapes: as an array directly under "resource", or one
      // level deeper inside a nested record.
      if (CCArray* list = ReplyReader(answer).array("resource")) {
        readRecordList(list, &rooms);
      } else {
        ApiResponseMinivothResourceRoomGet nested;
        WorkParameter::getApiResponseMinivothResourceRoomGetFromCCDictionary(answer, &nested);
        rooms = nested.resource.resource;
      }
      for (const ResourceInfo& room : rooms) {
        for (const ResourceData& file : room.resourceList) m_downloadList.push_back(file.signedUrl);
      }
      // Must be cleared before sendChain, which would otherwise pick the room step again and
      // repeat the same request without end. The interior and character steps clear their ids for
      // the same reason.
      m_roomVersion = 0;
      sendChain();
      return;
    }
    case kApiInterior:
      addInteriorUrls(answer);
      m_interiorIds.clear();
      sendChain();
      return;
    case kApiCharacter:
      addCharacterUrls(answer);
      m_characterIds.clear();
      sendChain();
      return;
    case kApiGimmick:
      // Gimmicks are the last step of the chain, so the transfer starts here without another pass
      // through sendChain.
      m_gimmickIds.clear();
      m_requestKind = kApiNone;
      addGimmickUrls(answer);
      startEtcResouceDownLoad();
      return;
    default: CCLog("Assert failed: 不正なリクエストタイプ"); return;
  }
}

void MiniVothDownloadWork::ApiCallbackResourceSingle(CCDictionary* answer) {
  switch (m_requestKind) {
    case kApiInterior: addInteriorUrls(answer); break;
    case kApiGimmick: addGimmickUrls(answer); break;
    case kApiCharacter: addCharacterUrls(answer); break;
    default: CCLog("Assert failed: 不正なリクエストタイプ"); return;
  }
  // Skips the popup check of the chain, so a single-kind download opens no progress popup, however
  // many files it has.
  runDownload();
}

// Keeps only entries newer than the stored version: with 4 stored, an entry of version 4 is
// skipped and one of version 5 is taken. One interior may bring several files but leaves a single
// pending record. Pending records are replaced, while URLs are added to what earlier steps
// gathered.
void MiniVothDownloadWork::addInteriorUrls(CCDictionary* answer) {
  ApiResponseMinivothResourceInteriorGet reply;
  WorkParameter::getApiResponseMinivothResourceInteriorGetFromCCDictionary(answer, &reply);
  m_pendingInteriors.clear();
  for (const MinivothInteriorResourceSet& entry : reply.interiorResourceList) {
    if (storedInterior(entry.minivothInteriorId) >= entry.version) continue;
    m_pendingInteriors.push_back({ entry.minivothInteriorId, entry.version });
    for (const ResourceData& file : entry.resourceList) m_downloadList.push_back(file.signedUrl);
  }
}

void MiniVothDownloadWork::addGimmickUrls(CCDictionary* answer) {
  ApiResponseMinivothResourceGimmickGet reply;
  WorkParameter::getApiResponseMinivothResourceGimmickGetFromCCDictionary(answer, &reply);
  m_pendingGimmicks.clear();
  for (const MinivothGimmickResourceSet& entry : reply.gimmickResourceList) {
    // Same test as for interiors, but a gimmick brings exactly one file.
    if (storedGimmick(entry.minivothGimmickId) >= entry.version) continue;
    m_pendingGimmicks.push_back({ entry.minivothGimmickId, entry.version });
    m_downloadList.push_back(entry.signedUrl);
  }
}

// Works on the caller's URL list and returns the pending records instead of touching members, so
// the caller decides where both go.
std::vector<MinivothVersionRecord> MiniVothDownloadWork::takeNewerCharacters(CCDictionary* answer,
                                                                            std::vector<std::string>* urls) {
  ApiResponseMinivothResourceCharacterGet reply;
  WorkParameter::getApiResponseMinivothResourceCharacterGetFromCCDictionary(answer, &reply);
  std::vector<MinivothVersionRecord> pending;
  for (const MinivothCharacterResourceSet& entry : reply.characterResourceList) {
    const ODLVothCharacterVer* row = versions()->getODLVothCharacterVer(entry.characterId);
    if ((row ? row->version : -1) >= entry.version) continue;
    pending.push_back({ entry.characterId, entry.version });
    urls->push_back(entry.signedUrl);
  }
  return pending;
}

void MiniVothDownloadWork::addCharacterUrls(CCDictionary* answer) {
  m_pendingCharacters = takeNewerCharacters(answer, &m_downloadList);
}

// ---- transfer ----

void MiniVothDownloadWork::startEtcResouceDownLoad() {
  // The size counts the files of all chain steps together. The check for an open popup keeps a
  // second one from replacing it.
  if (!m_popup && m_downloadList.size() >= kPopupFiles) {
    platform().setIndicatorName(kIndicatorName, kIndicatorNumber, false);
    m_popup = Network::ApiDownloadPopup::open([this] { hideComplete(); });
    platform().showLoadingIndicator(true, false);
  }
  runDownload();
}

void MiniVothDownloadWork::runDownload() {
  if (!m_downloader) m_downloader = std::make_unique<Data::DownloadResouce>();
  m_downloader->setDelegate(this);
  // The downloader reports only how many files remain, so the starting count is kept to work out
  // the progress.
  m_transferSize = m_downloadList.size();
  m_downloader->runDownloadAndSave(m_downloadList, false);
}

// Turns the remaining count into a percentage: of 20 files with 5 remaining, 15 are done and the
// gauge shows 75. A negative count is read as 0 remaining. The check for a zero size also prevents
// a division by zero.
void MiniVothDownloadWork::callbackDownloadAndSave(int remaining) {
  if (!m_popup || m_transferSize == 0) return;
  const float done = static_cast<float>(m_transferSize - static_cast<size_t>(std::max(remaining, 0)));
  m_popup->setGauge(std::min(100.0f, done / static_cast<float>(m_transferSize) * 100.0f));
}

// Ends the transfer. The URL list is emptied on success and failure alike, so the next request
// does not fetch old files again. After a failure no version is stored, so a later request still
// finds the same entries newer. The delegate gets the download type in both cases, not the
// outcome.
void MiniVothDownloadWork::callbackDownloadAndSave(bool ok) {
  m_downloadList.clear();
  if (ok) {
    if (m_downloadType == kTypeEtc) storeRoomVersion();
    storeVersions();
    initRequestParam();
  } else {
    showFailedPopup();
  }
  if (m_popup) {
    m_popup->setGauge(100.0f);
    // The hide may end at once (the neutral popup): the indicator is hidden first.
    platform().hideLoadingIndicator();
    m_popup->hide();
    // hideComplete tells the delegate once the popup is gone; going on from here would report the
    // same download twice.
    return;
  }
  platform().setIndicatorName(nullptr, 0, true);
  if (m_delegate) m_delegate->callbackResourceDownload(m_downloadType);
}

void MiniVothDownloadWork::hideComplete() {
  platform().hideLoadingIndicatorForced();
  platform().setIndicatorName(nullptr, 0, true);
  // Called from the popup's own report: it is parked, not freed, until the next popup.
  std::unique_ptr<Network::ApiDownloadPopup> parked = std::move(m_popup);
  // m_popup is already empty at this point, so a chain started from within this call can open a
  // popup of its own.
  if (m_delegate) m_delegate->callbackResourceDownload(m_downloadType);
  (void)parked;
}

// Drops the popup without calling its hide, for the case where the retries are given up and no
// transfer will finish.
void MiniVothDownloadWork::removePopup() {
  if (!m_popup) return;
  m_popup.reset();
  platform().setIndicatorName(nullptr, 0, true);
}

void MiniVothDownloadWork::storeVersions() {
  // One time is taken for the whole batch, so all rows stored by this download carry the same
  // stamp.
  const int stamp = now();
  for (const MinivothVersionRecord& record : m_pendingInteriors) {
    versions()->setODLVothInteriorVer({ record.id, record.version, stamp });
  }
  for (const MinivothVersionRecord& record : m_pendingGimmicks) {
    versions()->setODLVothGimmickVer({ record.id, record.version, stamp });
  }
  for (const MinivothVersionRecord& record : m_pendingCharacters) {
    versions()->setODLVothCharacterVer({ record.id, record.version, stamp });
  }
  // Emptied once stored, so a later download of another kind does not write these rows again with
  // a new stamp.
  m_pendingInteriors.clear();
  m_pendingGimmicks.clear();
  m_pendingCharacters.clear();
}

void MiniVothDownloadWork::storeRoomVersion() {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  // The version comes from the held game data, because the chain has already set m_roomVersion to
  // 0 by now. The higher one counts: 3 for the own room reply and 5 for the visit reply store 5.
  const int version = std::max(record.roomGet.roomResourceVersion, record.roomVisit.roomResourceVersion);
  if (version == 0) CCLog("Assert failed: apiRoomGetResponse.roomResouceVersion取得失敗");
  DownLoadWork::saveVersion(kRoomResourceKind, version);
  m_roomVersion = 0;
}

// Called only after a successful transfer; a single-kind request that failed keeps its ids.
void MiniVothDownloadWork::initRequestParam() {
  m_interiorIds.clear();
  m_gimmickIds.clear();
  m_characterIds.clear();
  m_roomVersion = 0;
}

}  // namespace Work
