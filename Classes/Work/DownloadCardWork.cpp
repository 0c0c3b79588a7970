// @file The card resource work: the request, its answer, the file downloads and the stored versions.
#include "Classes/Work/DownloadCardWork.h"

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/DownloadResouce.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Asks for the resources of a list of cards, downloads the files of those with a newer version and
// records the versions once the files are saved. The answer is first turned into a list of URLs
// and a list of pending version rows; the rows wait in a member until the downloader reports its
// end. Failed requests repeat with the same ids, under a count that an accepted answer sets back
// to 0. The registered callback hears the outcome as one bool, while a separate delegate follows
// the progress.
constexpr int kCardDownloadApi = 167;
const char* const kBrokenEntryMessage = "カードリソース取得に失敗しました。";
const char* const kBrokenEntryTitle = "APIレスポンスエラー";

Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }

// The stored record of a card; null when none.
const ODLCardVer* storedCard(int cardId) {
  for (const ODLCardVer* row : versions()->getODLCardVerListAll()) {
    if (row->cardId == cardId) return row;
  }
  return nullptr;
}

// The "signedUrl" of every element of a resource list that carries one.
void appendSignedUrls(CCArray* resources, std::vector<std::string>* urls) {
  // Elements that are not dictionaries or carry no URL are passed over; unlike a broken card
  // entry, they do not fail the answer.
  for (unsigned i = 0; i < resources->count(); ++i) {
    auto* file = dynamic_cast<CCDictionary*>(resources->objectAtIndex(i));
    if (!file) continue;
    std::string url;
    ReplyReader(file).read("signedUrl", url);
    if (!url.empty()) urls->push_back(url);
  }
}

}  // namespace

DownloadCardWork::DownloadCardWork() = default;

DownloadCardWork::~DownloadCardWork() {
  clearCallBack();
  delegate = nullptr;
  // The downloader reports to this object through a plain pointer, so the link is cut before the
  // members go.
  if (m_downloader) m_downloader->setDelegate(nullptr);
}

// ---- callback ----

void DownloadCardWork::setCallback(DownloadCardWorkCallBack* target, SEL_DownloadCardWork member) {
  clearCallBack();
  m_target = target;
  m_member = member;
}

void DownloadCardWork::clearCallBack() {
  m_target = nullptr;
  m_member = nullptr;
}

void DownloadCardWork::tellCallback(bool ok) {
  if (m_target && m_member) (m_target->*m_member)(ok);
}

// ---- versions ----

bool DownloadCardWork::isResouceVersionUp(int cardId, int version) {
  const ODLCardVer* row = storedCard(cardId);
  // True without a record, too. With version 3 stored, an offered 3 or 2 gives false and a 4 gives
  // true.
  return !(row && row->version >= version);
}

bool DownloadCardWork::isResouceExist(int cardId) {
  if (cardId < 1) {
    CCLogAssert("カードID0のリソースDLを指定しています");
    // Answering "exists" keeps an invalid id out of the lists of cards to fetch.
    return true;
  }
  const ODLCardVer* row = storedCard(cardId);
  // A record with version 0 counts as missing, so having a row is not enough.
  return row && row->version != 0;
}

void DownloadCardWork::resetDownloadVersion() { versions()->resetODLCardVerVersions(); }

void saveDownloadVersion(int cardId, int version) {
  ODLCardVer row;
  row.cardId = cardId;
  row.version = version;
  row.updateDatetime = 0;
  versions()->setODLCardVer(row);
}

// ---- requests ----

void DownloadCardWork::ApiRequestCardResouceDownload(CCArray* cardIds) {
  if (!cardIds) return;
  // Kept as an own copy, so that a retry sends the same ids even if the caller changes its array
  // meanwhile.
  m_cardIds.reset(CCArray::createWithArray(cardIds));
  m_requested = true;
  // Here the failure is told from within the call, before it returns, so the callback has to be
  // set beforehand.
  if (m_retryCount >= kMaxRequests) {
    tellCallback(false);
    return;
  }
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(
      Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForCardDL(m_cardIds.get()));
  m_connect->SetCallbackData(this, Network::apiconnectdata_selector(&DownloadCardWork::ApiCallbackCharaResouceDownload),
                             Network::apiconnecterror_selector(&DownloadCardWork::ApiCallbackError));
  m_connect->RequestNetwork(kCardDownloadApi, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void DownloadCardWork::retryApi() {
  ++m_retryCount;
  if (!m_requested) return;
  // The request replaces `m_cardIds`; passing a separate copy avoids reading from the array that
  // is being released.
  engine::RetainPtr<CCArray> ids(CCArray::createWithArray(m_cardIds.get()));
  ApiRequestCardResouceDownload(ids.get());
}

// ---- replies ----

void DownloadCardWork::ApiCallbackError(int code, CCDictionary* /*message*/) {
  CCLog("DownloadCardWork: request failed (status %d); retry %d", code, m_retryCount + 1);
  retryApi();
}

// True only for a successful result. On false the caller must stop, because the common handling
// has taken the reply or a retry is already on its way.
bool DownloadCardWork::errorHandling(CCDictionary* reply) {
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  if (Network::ApiUtil::apiCommonErrorHandling(&common, false, true)) return false;
  if (common.status != Network::ApiUtil::kResultSuccess) {
    retryApi();
    return false;
  }
  return true;
}

void DownloadCardWork::ApiCallbackCharaResouceDownload(std::string* text) {
  CCDictionary* reply = text ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!reply) {
    CCLog("DownloadCardWork: the answer is not a JSON object; retry %d", m_retryCount + 1);
    retryApi();
    return;
  }
  if (!errorHandling(reply)) return;
  m_retryCount = 0;
  std::vector<std::string> urls;
  // Drops rows left from an earlier answer, which would otherwise be stored as if this download
  // had fetched them.
  m_pendingVersions.clear();
  CCArray* cardResources = ReplyReader(reply).array("cardResourceList");
  if (!collectDownloads(cardResources, &urls)) {
    // A broken entry ends the answer: nothing is fetched and no version stored, and the owner,
    // who would otherwise wait for ever, hears the failure.
    m_pendingVersions.clear();
    tellCallback(false);
    return;
  }
  if (!m_downloader) m_downloader = std::make_unique<Data::DownloadResouce>();
  m_downloader->setDelegate(this);
  m_downloader->runDownloadAndSave(urls, false);
}

// Returns false only for a broken entry. A missing list is no error: it gives true with nothing
// collected.
bool DownloadCardWork::collectDownloads(CCArray* cardResources, std::vector<std::string>* urls) {
  if (!cardResources) return true;
  // Read once, so all rows of one answer carry the same time.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  for (unsigned i = 0; i < cardResources->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(cardResources->objectAtIndex(i));
    if (!entry || entry->count() == 0) {
      engine::errorLine(std::string(kBrokenEntryTitle) + ": " + kBrokenEntryMessage);
      return false;
    }
    const ReplyReader card(entry);
    int cardId = 0;
    int version = 0;
    card.read("cardId", cardId);
    card.read("version", version);
    CCArray* resources = card.array("resourceList");
    // A card already stored at this version or a newer one adds neither URLs nor a pending row, so
    // its record stays as it is.
    if (!resources || !isResouceVersionUp(cardId, version)) continue;
    appendSignedUrls(resources, urls);
    ODLCardVer pending;
    pending.cardId = cardId;
    pending.version = version;
    pending.updateDatetime = static_cast<int>(now);
    m_pendingVersions.push_back(pending);
  }
  return true;
}

// The two overloads differ only in their argument: an int is progress, a bool is the end. The
// second number passed on counts the pending cards, not their files.
void DownloadCardWork::callbackDownloadAndSave(int remaining) {
  if (delegate) delegate->completeDownloadProgress(remaining, static_cast<int>(m_pendingVersions.size()));
}

void DownloadCardWork::callbackDownloadAndSave(bool ok) {
  // Versions are stored only after the whole download succeeded. After a failure the old ones
  // remain, so isResouceVersionUp still asks for the same cards next time.
  if (ok) {
    for (const ODLCardVer& row : m_pendingVersions) versions()->setODLCardVer(row);
  }
  m_pendingVersions.clear();
  // Comes last, with the pending rows already cleared, because the callback may start the next
  // request on this object.
  tellCallback(ok);
}

}  // namespace Work
