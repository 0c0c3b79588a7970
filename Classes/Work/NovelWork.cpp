// @file The story data service: requests, answers, file downloads, character versions and the report.
#include "Classes/Work/NovelWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

constexpr int kCharacterApi = 165;
constexpr int kNovelApi = 166;
constexpr int kEventStoryApi = 249;
constexpr const char* kBrokenEntryTitle = "APIレスポンスエラー";
constexpr const char* kBrokenEntryMessage = "キャラリソース取得に失敗しました。";
constexpr const char* kEventStoryFailed = "通信エラーが発生しました。";
constexpr const char* kCloseButton = "閉じる";
// Character lists may name a costume by word; getCharaListFromScriptName replaces "school" and
// "combat" by these numbers, kept as text because the dictionary holds strings.
constexpr const char* kCostumeSchool = "1";
constexpr const char* kCostumeCombat = "11";

Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }
Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

// Scans all stored rows for the one that matches in all three keys, and returns null when there is
// none. The row fields are cast so that both sides compare as unsigned.
const ODLCharacterVer* storedCharacter(unsigned characterId, unsigned costumeType, unsigned poseType) {
  for (const ODLCharacterVer* row : versions()->getODLCharacterVerListAll()) {
    if (static_cast<unsigned>(row->characterId) == characterId && static_cast<unsigned>(row->costumeType) == costumeType &&
        static_cast<unsigned>(row->poseType) == poseType) {
      return row;
    }
  }
  return nullptr;
}

// The three keys of a character dictionary as numbers; false when one is missing.
bool characterKeys(CCDictionary* entry, unsigned* characterId, unsigned* costumeType, unsigned* poseType) {
  if (!entry) return false;
  auto* character = dynamic_cast<CCString*>(entry->objectForKey("characterId"));
  auto* costume = dynamic_cast<CCString*>(entry->objectForKey("costumeType"));
  auto* pose = dynamic_cast<CCString*>(entry->objectForKey("poseType"));
  // The outputs are written only after all three keys are found, so on false the caller's
  // variables keep their old values.
  if (!character || !costume || !pose) return false;
  *characterId = character->uintValue();
  *costumeType = costume->uintValue();
  *poseType = pose->uintValue();
  return true;
}

// Everything from the last "." replaced by `ending`; a name without "." gets it appended.
std::string replaceExtension(const std::string& name, const char* ending) {
  const size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ending;
}

// The factory, the popup and the running scene may each be absent. The log line is written in any
// case, so the failure leaves a trace even when nothing can be shown.
void showEventStoryFailure() {
  const auto& factory = FeatureServices::get().singleButtonPopup;
  CCNode* popup = factory ? factory(kCloseButton, kEventStoryFailed, std::string()) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  engine::errorLine(std::string("NovelWork: ") + kEventStoryFailed);
  if (scene && popup) scene->addChild(popup);
}

}  // namespace

NovelWork::NovelWork() = default;

// Takes back an indicator this object still shows, so the platform's count stays balanced, and
// clears the pointer to this object that startDownload gave the downloader.
NovelWork::~NovelWork() {
  hideLoadingIndicator();
  clearCallBack();
  delegate = nullptr;
  if (m_downloader) m_downloader->setDelegate(nullptr);
}

// ---- listener ----

void NovelWork::setCallback(NovelWorkCallBack* target, SEL_NovelWorkInfo member) {
  // Only one kind of listener is registered at a time: setting either overload removes the other's
  // member too. A null target therefore ends in having no listener, and later results are dropped
  // without a call.
  clearCallBack();
  if (target) m_target = target;
  if (member) m_infoMember = member;
}

void NovelWork::setCallback(NovelWorkCallBack* target, SEL_NovelWorkEventStory member) {
  clearCallBack();
  if (target) m_target = target;
  if (member) m_eventStoryMember = member;
}

void NovelWork::clearCallBack() {
  m_target = nullptr;
  m_infoMember = nullptr;
  m_eventStoryMember = nullptr;
}

// ---- paths and versions ----

std::string NovelWork::charaListPathOf(const std::string& scriptPath) {
  // The list lies beside the script under the same name: "novel/ep1.txt" gives "novel/ep1.plist"
  // here and "novel/ep1_voice.plist" in voiceListPathOf. An empty path stays empty instead of
  // turning into a bare ending.
  return scriptPath.empty() ? std::string() : replaceExtension(scriptPath, ".plist");
}

std::string NovelWork::voiceListPathOf(const std::string& scriptPath) {
  return scriptPath.empty() ? std::string() : replaceExtension(scriptPath, "_voice.plist");
}

// Accepts relative paths with forward slashes and no ".." segment. Whole segments are compared, so
// "a/../b" is refused while "a/..b" passes. The empty path is accepted as well, and the functions
// that build file names from it handle it themselves.
bool NovelWork::isSafeRelativePath(const std::string& path) {
  if (path.empty()) return true;
  if (path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound includes path.size() because a path ending in "/" leaves start exactly there; substr
  // then yields an empty last segment and the loop ends.
  while (start <= path.size()) {
    const size_t end = path.find('/', start);
    const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

// A row alone is not enough: version 0 counts as not downloaded, so the character is requested
// again.
bool NovelWork::isResouceExist(unsigned characterId, unsigned costumeType, unsigned poseType) {
  const ODLCharacterVer* row = storedCharacter(characterId, costumeType, poseType);
  return row && row->version != 0;
}

// A character without a row needs its files whatever the offered version. Otherwise only a higher
// one counts: with 3 stored, an offered 3 is false and 4 is true.
bool NovelWork::isResouceVersionUp(int characterId, unsigned costumeType, unsigned poseType, int version) {
  const ODLCharacterVer* row = storedCharacter(static_cast<unsigned>(characterId), costumeType, poseType);
  return !row || static_cast<unsigned>(row->version) < static_cast<unsigned>(version);
}

bool NovelWork::isTargetResouce(unsigned characterId, unsigned costumeType, unsigned poseType) const {
  CCArray* list = m_targetList.get();
  for (unsigned i = 0; list && i < list->count(); ++i) {
    unsigned character = 0;
    unsigned costume = 0;
    unsigned pose = 0;
    if (!characterKeys(dynamic_cast<CCDictionary*>(list->objectAtIndex(i)), &character, &costume, &pose)) return false;
    if (character == characterId && costume == costumeType && pose == poseType) return true;
  }
  return false;
}

void NovelWork::loadCharaTexture(unsigned characterId, unsigned costumeType, unsigned poseType) {
  MCharacterStandImage stand;
  // Without a stand image row there is no path to build the sheet and texture names from, so the
  // character is passed over silently.
  if (!Data::CharacterDataWork().getMCharacterStandImage(&stand, static_cast<int>(characterId),
                                                         static_cast<int>(costumeType), static_cast<int>(poseType))) {
    return;
  }
  const std::string sheet = stand.imagePath;
  Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(sheet, sheet + "_stand.png", "png");
}

void NovelWork::resetDownloadVersion() { versions()->resetODLCharacterVerVersions(); }

// Returns an empty array and not null for an empty name or a list file that is not on disk, as
// callers use count() directly. With onlyMissing the result holds just the characters still to be
// downloaded; without it, every dictionary in the list.
CCArray* NovelWork::getCharaListFromScriptName(const char* scriptName, bool onlyMissing) {
  CCArray* result = CCArray::create();
  if (!scriptName || !*scriptName) return result;
  const std::string listName = charaListPathOf(scriptName);
  const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(listName);
  if (!CCFileUtils::sharedFileUtils()->isFileExist(fullPath)) return result;
  CCArray* list = CCArray::createWithContentsOfFile(fullPath.c_str());
  for (unsigned i = 0; list && i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    if (!entry) continue;
    // The words must be replaced before characterKeys runs below, because it reads the costume
    // type as a number.
    if (auto* costume = dynamic_cast<CCString*>(entry->objectForKey("costumeType"))) {
      const std::string word = costume->getCString();
      if (word == "school") entry->setObject(CCString::create(kCostumeSchool), "costumeType");
      if (word == "combat") entry->setObject(CCString::create(kCostumeCombat), "costumeType");
    }
    if (onlyMissing) {
      unsigned character = 0;
      unsigned costumeType = 0;
      unsigned pose = 0;
      if (!characterKeys(entry, &character, &costumeType, &pose)) continue;
      auto* id = dynamic_cast<CCString*>(entry->objectForKey("characterId"));
      // The id is read again as a signed value, since a negative id would look like a large valid
      // one in the unsigned variable.
      if (id->intValue() < 1 || isResouceExist(character, costumeType, pose)) continue;
    }
    result->addObject(entry);
  }
  return result;
}

// ---- requests ----

bool NovelWork::send(int request, int apiType, const char* body, bool showIndicator, Network::SEL_ApiConnectData member) {
  // Stored before anything can fail, because giveUp, retryApi and the end of a download all choose
  // their path by the request last sent.
  m_request = request;
  // The first attempt goes out with a count of 0 and retryApi raises the count before each repeat,
  // so kMaxRetries repeats are sent after it and the next one gives up.
  if (m_retryCount > kMaxRetries) {
    giveUp();
    return false;
  }
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, member, Network::apiconnecterror_selector(&NovelWork::ApiCallbackError));
  if (showIndicator) showLoadingIndicator();
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
  return true;
}

void NovelWork::ApiRequestNovelDownload(int novelId, bool showIndicator) {
  m_novelId = novelId;
  // Remembered because the later steps have no caller to ask: retryApi and the character request
  // that follows the story download both read it from here.
  m_showIndicator = showIndicator;
  ApiRequestNovelResouceDownload(novelId, showIndicator);
}

void NovelWork::ApiRequestNovelResouceDownload(int novelId, bool showIndicator) {
  m_novelId = novelId;
  send(kRequestNovel, kNovelApi, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForNovelDL(novelId),
       showIndicator, Network::apiconnectdata_selector(&NovelWork::ApiCallbackNovel));
}

void NovelWork::ApiRequestCharaResouceDownload(CCArray* list, bool showIndicator) {
  if (!list) return;
  // The request names only character ids, so the wanted costumes and poses are kept here for
  // isTargetResouce to filter the answer. It is a copy, so later changes to the caller's array do
  // not alter the filter.
  m_targetList.reset(CCArray::createWithArray(list));
  m_showIndicator = showIndicator;
  CCArray* ids = CCArray::create();
  for (unsigned i = 0; i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(i));
    CCObject* id = entry ? entry->objectForKey("characterId") : nullptr;
    if (id) ids->addObject(id);
  }
  send(kRequestChara, kCharacterApi,
       Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForCharacterDL(ids), showIndicator,
       Network::apiconnectdata_selector(&NovelWork::ApiCallbackChara));
}

void NovelWork::ApiRequestEventStoryGet(int eventId, bool showIndicator) {
  m_eventId = eventId;
  send(kRequestEventStory, kEventStoryApi,
       Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForEventId(eventId), showIndicator,
       Network::apiconnectdata_selector(&NovelWork::ApiCallbackEventStory));
}

// Repeats the last request at once from the stored arguments. The count is raised first, so that
// send can stop the chain when the repeats are used up.
void NovelWork::retryApi() {
  ++m_retryCount;
  if (m_request == kRequestChara) {
    // The request replaces m_targetList while it still reads its argument, so it is given a
    // separate array that stays alive for the whole call.
    engine::RetainPtr<CCArray> list(CCArray::createWithArray(m_targetList.get()));
    ApiRequestCharaResouceDownload(list.get(), true);
  } else if (m_request == kRequestEventStory) {
    // Passing false does not hide anything: an indicator shown by the first attempt stays up until
    // the answer or giveUp.
    ApiRequestEventStoryGet(m_eventId, false);
  } else {
    ApiRequestNovelResouceDownload(m_novelId, m_showIndicator);
  }
}

void NovelWork::showLoadingIndicator() {
  // The indicator is counted: one show of this object stands until its answer or failure.
  if (m_indicatorShown) return;
  m_indicatorShown = true;
  platform().showLoadingIndicator(true, false);
}

void NovelWork::hideLoadingIndicator() {
  // The flag makes repeated calls harmless, which is needed because giveUp hides the indicator and
  // then report does so again.
  if (!m_indicatorShown) return;
  m_indicatorShown = false;
  platform().hideLoadingIndicator();
}

void NovelWork::giveUp() {
  // The count starts afresh, so that the owner's next request is sent.
  m_retryCount = 0;
  hideLoadingIndicator();
  // An event story failure ends in a popup; its listener is not called, as its member takes only a
  // parsed answer. The other requests fail through report.
  if (m_request == kRequestEventStory) {
    showEventStoryFailure();
    return;
  }
  report(false, kDownloadFailed);
}

// ---- answers ----

void NovelWork::ApiCallbackError(int code, CCDictionary* message) {
  logErrorDictionary("NovelWork", code, message);
  retryApi();
}

// Returns the parsed answer only when its status is success. Null tells the callback to stop: for
// unreadable text or another status, retryApi has already run, so the callback must not report or
// retry a second time.
CCDictionary* NovelWork::acceptedAnswer(std::string* text) {
  CCDictionary* answer = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    // An unreadable answer would leave the screen waiting: it counts as a failed transfer.
    CCLog("NovelWork: the answer of request %d is not a JSON object", m_request);
    retryApi();
    return nullptr;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  if (Network::ApiUtil::apiCommonErrorHandling(&common, true, false)) return nullptr;
  if (common.status != Network::ApiUtil::kResultSuccess) {
    retryApi();
    return nullptr;
  }
  // Each request in a chain gets its own repeats: those used up by the story request do not count
  // against the character request that follows.
  m_retryCount = 0;
  return answer;
}

void NovelWork::ApiCallbackNovel(std::string* text) {
  if (CCDictionary* answer = acceptedAnswer(text)) onNovelAnswer(answer);
}

void NovelWork::ApiCallbackChara(std::string* text) {
  if (CCDictionary* answer = acceptedAnswer(text)) onCharaAnswer(answer);
}

void NovelWork::ApiCallbackEventStory(std::string* text) {
  CCDictionary* answer = acceptedAnswer(text);
  if (!answer) return;
  // Hidden before the listener runs, so that a request the listener starts can show the indicator
  // anew without this call removing it.
  hideLoadingIndicator();
  APIEventStoryGetParam param;
  WorkParameter::getAPIEventStoryGetParamFromCCDictionary(answer, &param);
  if (m_target && m_eventStoryMember) (m_target->*m_eventStoryMember)(param);
}

void NovelWork::onNovelAnswer(CCDictionary* answer) {
  APINovelGetParam param;
  WorkParameter::getAPINovelGetParamFromCCDictionary(answer, &param);
  // The path comes from the server and is later turned into the names of local files, so it is
  // checked before it is stored. On refusal the stored path is cleared, and the report carries
  // empty paths rather than those of an earlier story.
  if (!isSafeRelativePath(param.scriptPath)) {
    engine::errorLine("NovelWork: refused the script path " + param.scriptPath);
    m_scriptPath.clear();
    report(false, kDownloadFailed);
    return;
  }
  m_scriptPath = param.scriptPath;
  std::vector<std::string> urls;
  for (const ResourceData& resource : param.resourceList) urls.push_back(resource.signedUrl);
  startDownload(urls);
}

void NovelWork::onCharaAnswer(CCDictionary* answer) {
  CCArray* entries = ReplyReader(answer).array("characterResourceList");
  // Rows left from an earlier answer would otherwise be stored as downloaded together with this
  // one.
  m_pendingVersions.clear();
  std::vector<std::string> urls;
  // One broken resource rejects the whole answer: the rows gathered before it are dropped and no
  // download starts, so no part of the answer is stored.
  if (!collectCharaDownloads(entries, &urls)) {
    m_pendingVersions.clear();
    engine::errorLine(std::string(kBrokenEntryTitle) + ": " + kBrokenEntryMessage);
    report(false, kCharaFailed);
    return;
  }
  startDownload(urls);
}

// Gathers the address and version row of each resource worth downloading. False means a resource
// was not a dictionary or was empty; an answer without entries is no error and adds nothing.
bool NovelWork::collectCharaDownloads(CCArray* entries, std::vector<std::string>* urls) {
  const int now = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  for (unsigned i = 0; entries && i < entries->count(); ++i) {
    CCArray* resources = ReplyReader(dynamic_cast<CCDictionary*>(entries->objectAtIndex(i))).array("resourceList");
    for (unsigned j = 0; resources && j < resources->count(); ++j) {
      auto* resource = dynamic_cast<CCDictionary*>(resources->objectAtIndex(j));
      if (!resource || resource->count() == 0) return false;
      const ReplyReader reader(resource);
      ODLCharacterVer pending;
      std::string url;
      reader.read("characterId", pending.characterId);
      reader.read("costumeType", pending.costumeType);
      reader.read("poseType", pending.poseType);
      reader.read("version", pending.version);
      reader.read("signedUrl", url);
      const unsigned character = static_cast<unsigned>(pending.characterId);
      const unsigned costume = static_cast<unsigned>(pending.costumeType);
      const unsigned pose = static_cast<unsigned>(pending.poseType);
      // The answer can hold costumes and poses nobody asked for, as only ids were sent. Those are
      // skipped, and so are resources whose stored version is already as high as the offered one.
      if (!isTargetResouce(character, costume, pose) ||
          !isResouceVersionUp(pending.characterId, costume, pose, pending.version)) {
        continue;
      }
      pending.updateDatetime = now;
      // Address and row are added together, so each pending row stands for exactly one file to
      // fetch.
      urls->push_back(url);
      m_pendingVersions.push_back(pending);
    }
  }
  return true;
}

// ---- downloads ----

void NovelWork::startDownload(const std::vector<std::string>& urls) {
  if (!m_downloader) m_downloader = std::make_unique<Data::DownloadResouce>();
  m_downloader->setDelegate(this);
  // Set before the download starts, because the progress callback subtracts the remaining files
  // from it.
  m_downloadTotal = static_cast<int>(urls.size());
  m_downloader->runDownloadAndSave(urls, false);
}

// The argument type picks the overload: an int is progress, a bool is the end of the download.
// Example: 5 files in all with 2 remaining report 3 as done.
void NovelWork::callbackDownloadAndSave(int remaining) {
  if (delegate) delegate->completeDownloadProgress(m_downloadTotal - remaining, static_cast<int>(m_pendingVersions.size()));
}

void NovelWork::callbackDownloadAndSave(bool ok) {
  if (!ok) {
    m_pendingVersions.clear();
    report(false, kDownloadFailed);
    return;
  }
  if (m_request == kRequestNovel) {
    // The character list can only be read now that the story's files are on disk. If characters
    // are missing, their request follows and changes m_request, so the next completion takes the
    // path below; the listener hears nothing until then.
    CCArray* missing = getCharaListFromScriptName(m_scriptPath.c_str(), true);
    if (missing->count() > 0) {
      ApiRequestCharaResouceDownload(missing, m_showIndicator);
      return;
    }
    report(true, std::string());
    return;
  }
  // Versions are stored only after the download has succeeded. After a failure the old versions
  // remain, so the same characters count as missing or outdated next time.
  for (const ODLCharacterVer& row : m_pendingVersions) versions()->setODLCharacterVer(row);
  m_pendingVersions.clear();
  report(true, std::string());
}

// The common end of story and character requests, for success and failure alike. The paths are
// filled in either way, so a listener must look at result before using the files.
void NovelWork::report(bool ok, const std::string& message) {
  hideLoadingIndicator();
  NovelWorkCBInfo info;
  info.result = ok;
  info.scriptPath = m_scriptPath;
  info.charaListPath = charaListPathOf(m_scriptPath);
  info.voiceListPath = voiceListPathOf(m_scriptPath);
  info.message = message;
  if (ok) {
    // The full list is read, not just the missing characters, because those downloaded earlier
    // need their textures loaded for this story too.
    CCArray* characters = getCharaListFromScriptName(m_scriptPath.c_str(), false);
    for (unsigned i = 0; i < characters->count(); ++i) {
      unsigned character = 0;
      unsigned costume = 0;
      unsigned pose = 0;
      if (!characterKeys(dynamic_cast<CCDictionary*>(characters->objectAtIndex(i)), &character, &costume, &pose)) break;
      loadCharaTexture(character, costume, pose);
    }
  }
  // Called last, when the indicator is hidden and the textures are requested, so the listener can
  // start its next request from inside the call.
  if (m_target && m_infoMember) (m_target->*m_infoMember)(info);
}

}  // namespace Work
