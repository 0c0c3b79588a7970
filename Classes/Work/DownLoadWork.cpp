// @file The start-up download calls: requests, retries up to the title, the two reply slots and the resource list.
#include "Classes/Work/DownLoadWork.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/DataResource.h"
#include "Classes/Work/DownloadCardWork.h"
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DownloadLaunchResource.h"
#include "Classes/network/ResourcesDownloader.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

using Network::ApiInformation;

// Sends the start-up download calls over one reused connection and hands each accepted reply to
// the callback registered for it. Each request method first records its type and arguments in
// members, so that a failed call can be rebuilt and sent again from them; the retry count is
// shared by all the calls. The school download goes further: its reply becomes a file list whose
// delegate is this object, and its progress and end are passed to the progress target, or to the
// next step when a settings run is active. Callbacks must be set before the request whose reply
// they are to receive.
const char* const kRetryMessage = "ゲームデータの更新に失敗しました。タイトル画面へ戻ります";
const char* const kResourceRetryMessage = "リソースダウンロードに失敗しました。タイトルに戻ります。";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

CCArray* versionList(int version) { return CCArray::createWithObject(CCString::createWithFormat("%d", version)); }

// One download entry per file of every resource kind; null when there is none.
CCArray* downloadListOf(const DataResource& resources) {
  // Created only at the first file with a URL, so a reply whose files all lack one gives null, not
  // an empty array.
  CCArray* list = nullptr;
  for (const ResourceInfo& info : resources.resource) {
    for (const ResourceData& file : info.resourceList) {
      if (file.signedUrl.empty()) continue;
      CCDictionary* entry = CCDictionary::create();
      entry->setObject(CCString::create(file.signedUrl), "url");
      entry->setObject(CCString::create(file.extensionType), "extensionType");
      if (!list) list = CCArray::create();
      list->addObject(entry);
    }
  }
  return list;
}

// The kind of each resource (as text) -> its version.
CCDictionary* versionsOf(const DataResource& resources) {
  CCDictionary* versions = CCDictionary::create();
  for (const ResourceInfo& info : resources.resource) {
    versions->setObject(CCString::createWithFormat("%d", info.version), std::to_string(info.resourceType));
  }
  return versions;
}

// The reply's file names to delete under the download root; null when it names none.
CCArray* deleteListOf(CCDictionary* reply) {
  // The cast covers both a missing key and a value of another type; an empty array is turned into
  // null as well, so callers have one case to test.
  auto* names = dynamic_cast<CCArray*>(reply->objectForKey("deleteList"));
  return names && names->count() > 0 ? names : nullptr;
}

}  // namespace

DownLoadWork::DownLoadWork() = default;

// The character work, the card work and the file list hold a pointer back to this object, so each
// link is cut here. The file list loses its delegate before it is stopped, so that stopping cannot
// report into an object being destroyed.
DownLoadWork::~DownLoadWork() {
  m_progressTarget = nullptr;
  if (m_characterWork) m_characterWork->delegate = nullptr;
  if (m_cardWork) m_cardWork->clearCallBack();
  if (!m_schoolResources) return;
  m_schoolResources->setDelegate(nullptr);
  m_schoolResources->stop();
}

// ---- callbacks ----

void DownLoadWork::setGameStartCallback(GameStartCallback callback) {
  m_gameStart = std::move(callback);
  m_gameStartZv = nullptr;
}

// ApiCallbackGameStart looks at this slot first; while it is set, replies skip the JSON parsing
// and the common handling.
void DownLoadWork::setGameStartCallbackZv(GameStartCallbackZv callback) {
  m_gameStartZv = std::move(callback);
  m_gameStart = nullptr;
}

void DownLoadWork::clearCallbacks() {
  m_gameStart = nullptr;
  m_gameStartZv = nullptr;
  m_launch = nullptr;
}

// ---- versions ----

void DownLoadWork::saveVersion(int kind, int version) {
  Data::OtherDataManager::sharedManager()->getOResouceData()->saveResourceVersion(kind, version);
}

int DownLoadWork::getCurrentResouceVer(int kind) {
  const ODLResourceVer* row = Data::OtherDataManager::sharedManager()->getOResouceData()->getODLResourceVer(kind);
  // -1 keeps "nothing stored" apart from a stored version 0.
  return row ? row->version : -1;
}

// ---- requests ----

bool DownLoadWork::mayRequest() {
  // The first try runs with a count of 0 and the retries with 1 to 5, so six requests in a row may
  // fail; the sixth failure raises the count to 6 and ends here. Only an accepted reply lowers the
  // count, so failures of different calls add up.
  if (m_retryCount <= kMaxRetries) return true;
  const char* message = m_lastApiType == ApiInformation::API_EACH_GET ? kResourceRetryMessage : kRetryMessage;
  Network::ClientPlatform::get().changeSceneForApiRetryError(message, SceneConst::kSceneIdTitle, m_lastApiType);
  return false;
}

void DownLoadWork::ApiRequestGameStart2() {
  // Set before mayRequest, which picks its message by this type and passes it on; `request` and
  // `resend` read it as well.
  m_lastApiType = ApiInformation::API_GAMESTART_GET2;
  if (!mayRequest()) return;
  const std::string androidId = Network::ClientPlatform::get().deviceFact(Network::ClientPlatform::DeviceFact::AndroidId);
  const std::string deviceCode = Network::ClientPlatform::get().deviceFact(Network::ClientPlatform::DeviceFact::AndroidDeviceCode);
  request(generator()->createRequestDictionaryForGameStart2(getCurrentResouceVer(Data::OResouceData::kMasterData),
                                                            androidId.c_str(), deviceCode.c_str()),
          Network::apiconnectdata_selector(&DownLoadWork::ApiCallbackGameStart));
}

void DownLoadWork::ApiRequestMasterData(const std::string& tableName) {
  // On a retry the argument is this very member; assigning a string to itself leaves it unchanged.
  m_tableName = tableName;
  m_lastApiType = ApiInformation::API_MASTER_GET;
  if (!mayRequest()) return;
  request(generator()->createRequestDictionaryForMasterDL(m_tableName.c_str()),
          Network::apiconnectdata_selector(&DownLoadWork::ApiCallbackGameStart));
}

void DownLoadWork::ApiRequestLaunchDownLoad(int imageVersion, int musicVersion, int ccbiVersion) {
  // The launch and school lists share one API type, so this flag is what lets `resend` tell which
  // of the two to repeat.
  m_schoolRequest = false;
  m_versions[0] = imageVersion;
  m_versions[1] = musicVersion;
  m_versions[2] = ccbiVersion;
  m_lastApiType = ApiInformation::API_EACH_GET;
  if (!mayRequest()) return;
  request(generator()->createRequestDictionaryForResouceDL(versionList(imageVersion), versionList(musicVersion),
                                                           versionList(ccbiVersion)),
          Network::apiconnectdata_selector(&DownLoadWork::ApiCallbackLaunchDownLoad));
}

void DownLoadWork::ApiRequestSchoolDownLoad(int version, int mode) {
  m_schoolVersion = version;
  m_schoolMode = mode;
  m_schoolRequest = true;
  m_lastApiType = ApiInformation::API_EACH_GET;
  if (!mayRequest()) return;
  request(generator()->createRequestDictionaryForResouceDL(versionList(version)),
          Network::apiconnectdata_selector(&DownLoadWork::ApiCallbackSchoolDownLoad));
}

void DownLoadWork::setCommonDownLoadCallback(DownLoadCallBack* target, SEL_DownLoadProgress member) {
  m_progressTarget = target;
  // Without a target the member is dropped too, so no member pointer stays behind for a later
  // target.
  m_progressMember = target ? member : nullptr;
}

void DownLoadWork::request(const char* body, Network::SEL_ApiConnectData member) {
  // Created at the first request and used again for all later ones; the body, the reply member and
  // the type are set anew each time, so nothing carries over from the previous call.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, member, Network::apiconnecterror_selector(&DownLoadWork::ApiCallbackError));
  m_connect->RequestNetwork(m_lastApiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

// Goes through the public request methods again, not straight to `request`, so the retry limit is
// checked and the body is built afresh, with the stored master version read again for a game
// start. Before any request the type is 0 and nothing is sent.
void DownLoadWork::resend() {
  switch (m_lastApiType) {
    case ApiInformation::API_GAMESTART_GET2: ApiRequestGameStart2(); return;
    case ApiInformation::API_MASTER_GET: ApiRequestMasterData(m_tableName); return;
    case ApiInformation::API_EACH_GET:
      if (m_schoolRequest) {
        ApiRequestSchoolDownLoad(m_schoolVersion, m_schoolMode);
        return;
      }
      ApiRequestLaunchDownLoad(m_versions[0], m_versions[1], m_versions[2]);
      return;
    default: return;
  }
}

void DownLoadWork::retry(const char* why) {
  // Must rise before `resend`, whose request method compares it with the limit; otherwise a
  // lasting failure would be repeated without end.
  ++m_retryCount;
  CCLogAssert("!!!!DownloadWork::errorHandling");
  CCLog("DownLoadWork: request %d failed (%s); retry %d", m_lastApiType, why, m_retryCount);
  resend();
}

// ---- replies ----

void DownLoadWork::ApiCallbackError(int code, CCDictionary* /*message*/) {
  const std::string why = "status " + std::to_string(code);
  retry(why.c_str());
}

// Null means the caller must stop at once: either the common handling has dealt with the reply,
// and nothing is sent again, or a retry has already been started from here.
CCDictionary* DownLoadWork::acceptedReply(const std::string* text) {
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!reply) {
    retry("reply is not a JSON object");
    return nullptr;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  // Comes before the status check, so that a result this handling takes over is not also sent
  // again as an ordinary failure.
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, true)) return nullptr;
  if (common.status != Network::ApiUtil::kResultSuccess) {
    retry("result code");
    return nullptr;
  }
  m_retryCount = 0;
  return reply;
}

void DownLoadWork::ApiCallbackGameStart(std::string* text) {
  if (m_gameStartZv) {
    // The raw slot: a table reply is handed on as it came, its parsing is the insert worker's.
    if (!text || text->empty()) {
      retry("empty reply");
      return;
    }
    // Any body that is not empty counts as accepted here, since neither its JSON nor its result
    // code is looked at.
    m_retryCount = 0;
    // The call runs on a copy because the callback may clear or replace the slot, which would
    // destroy the function while it is still running. The other reply members do the same.
    const GameStartCallbackZv callback = m_gameStartZv;
    callback(*text);
    return;
  }
  CCDictionary* reply = acceptedReply(text);
  // Without a registered callback the reply is dropped, though it has already reset the retry
  // count.
  if (!reply || !m_gameStart) return;
  const GameStartCallback callback = m_gameStart;
  callback(reply);
}

void DownLoadWork::ApiCallbackLaunchDownLoad(std::string* text) {
  CCDictionary* reply = acceptedReply(text);
  if (!reply || !m_launch) return;
  DataResource resources;
  readRecord(reply, &resources);
  const LaunchDownloadCallback callback = m_launch;
  callback(downloadListOf(resources), deleteListOf(reply), versionsOf(resources));
}

// ---- the school download ----

void DownLoadWork::ApiCallbackSchoolDownLoad(std::string* text) {
  CCDictionary* reply = acceptedReply(text);
  if (!reply) return;
  DataResource resources;
  readRecord(reply, &resources);
  CCDictionary* versions = versionsOf(resources);
  // The group's version is stored at the end even when the answer does not name it.
  const std::string group = std::to_string(kSchoolResourceGroup);
  // If the reply lists no group 8, the version that was asked for is entered under the key "8".
  if (!versions->objectForKey(group)) versions->setObject(CCString::createWithFormat("%d", m_schoolVersion), group);
  auto* files = new Data::DownloadLaunchResource();
  // Gives up the reference that `new` created; from here on the member keeps the list alive, in
  // place of the one of an earlier download.
  files->autorelease();
  m_schoolResources.reset(files);
  files->setDelegate(this);
  files->setDownloadList(downloadListOf(resources));
  files->setDeleteList(deleteListOf(reply));
  files->setVersions(versions);
  // -1 differs from every real count, so a first report of 0 saved files is passed on too. Both
  // fields are reset before the start, as reports may come from then on.
  m_schoolReported = -1;
  m_schoolFiles = 0;
  files->startResourcesUpdate();
}

void DownLoadWork::notificationDownloadProgress(std::string /*text*/) {
  // A settings run reports on its own scale of 100, so file counts must not reach the same target
  // in between.
  if (m_settingRun) return;
  Data::ResourcesDownloader* downloader = m_schoolResources ? m_schoolResources->getDownloader() : nullptr;
  if (!downloader) return;
  m_schoolFiles = static_cast<int>(downloader->fileCount());
  const int saved = downloader->getSavedCount();
  // Several notifications can arrive with the same number of saved files; only a changed number is
  // told.
  if (saved == m_schoolReported) return;
  m_schoolReported = saved;
  tellProgress(saved, m_schoolFiles);
}

void DownLoadWork::resourcesUpdateSuccess() { endSchoolDownload(); }

void DownLoadWork::resourcesUpdateFailed() {
  engine::errorLine("DownLoadWork: the school resources could not be fetched; the version stays as it was");
  endSchoolDownload();
}

void DownLoadWork::resourcesUpdateError() {
  engine::errorLine("DownLoadWork: a school resource could not be saved; the version stays as it was");
  if (m_schoolResources) m_schoolResources->stop();
  endSchoolDownload();
}

// Success, a failed fetch and a failed save all end here, so the listener hears the same closing
// call for each and cannot tell them apart by the numbers.
void DownLoadWork::endSchoolDownload() {
  Data::ResourcesDownloader* downloader = m_schoolResources ? m_schoolResources->getDownloader() : nullptr;
  // Without a downloader, the file count seen at the last progress report stands in; it is 0 if
  // there was none.
  const int total = downloader ? static_cast<int>(downloader->fileCount()) : m_schoolFiles;
  // The callback may delete this work object while the file list is still reporting from its
  // own check: the list stays alive until the frame ends, and nothing is touched after it.
  if (m_schoolResources) {
    m_schoolResources->retain();
    m_schoolResources->autorelease();
  }
  // In a settings run the end of the school files only starts the next step; the closing call to
  // the target comes from settingCardsDone.
  if (m_settingRun) {
    settingSchoolDone();
    return;
  }
  tellProgress(total, total);
}

void DownLoadWork::tellProgress(int done, int total) {
  if (m_progressTarget && m_progressMember) (m_progressTarget->*m_progressMember)(done, total);
}

}  // namespace Work
