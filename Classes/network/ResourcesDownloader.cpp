// @file The resource download pipeline: a download thread and a save thread over a queue, with pauses.
#include "Classes/network/ResourcesDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

#include "Classes/network/ApiSettings.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/BackgroundWork.h"

namespace Data {

namespace {

// Runs a download thread and a save thread over one list of records: the first fetches bodies with
// libcurl, the second hands them to the save function in list order. beginUpdate fills the queue
// and starts both. A record changes hands when its `downloaded` flag is set under the ready mutex,
// and the count of pending bytes holds the downloader back while too much waits. A failed save
// parks the saver until resumeUnzip, and cancel wakes all three condition waits.
constexpr long kDnsCacheSeconds = 360;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 360;
constexpr long kStatusOk = 200;
constexpr int kPollMilliseconds = 20;

}  // namespace

ResourcesDownloader::ResourcesDownloader() : m_caBundlePath(Network::ApiSettings::caBundlePath()) {
  m_save = [](const void* data, size_t size, const std::string& name) {
    return ResourceManager::sharedResourceManager()->saveFile(data, size, name);
  };
}

ResourcesDownloader::~ResourcesDownloader() {
  m_running = false;
  // The threads use this object's members, so they must be joined before those are destroyed.
  stopThreads();
  m_queue.clear();
}

void ResourcesDownloader::setDownloadList(CCArray* list) {
  std::vector<std::string> urls;
  for (unsigned int index = 0; list && index < list->count(); ++index) {
    auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(index));
    // An entry that is not a dictionary becomes an empty address, which keeps record positions
    // equal to list positions. A null list gives no records.
    urls.emplace_back(entry ? entry->valueForKey("url")->getCString() : "");
  }
  setDownloadUrls(urls);
}

void ResourcesDownloader::setDownloadUrls(const std::vector<std::string>& urls) {
  // The queue and both threads refer to these records without owning them, so the list must not be
  // replaced while a run is active.
  m_infos.clear();
  for (const std::string& url : urls) {
    auto info = std::make_unique<ResourceInfo>();
    info->url = url;
    m_infos.push_back(std::move(info));
  }
}

std::string ResourcesDownloader::fileNameOf(const std::string& url) {
  // The query is cut first: a signed address may carry "/" in its signature.
  const std::string path = url.substr(0, url.find('?'));
  // "a/b.zip?s=x/y" gives "b.zip". Addresses that differ only in folder or query give the same
  // name.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ResourcesDownloader::beginUpdate() {
  m_cancelled = false;
  m_givenUp = false;
  m_failed = 0;
  m_downloadedCount = 0;
  m_savedCount = 0;
  m_pendingBytes = 0;
  m_savedKilobytes = 0;
  m_finishedThreads = 0;
  if (m_infos.empty()) return;
  // An earlier run must be joined first, because assigning to a std::thread that is still joinable
  // ends the program.
  stopThreads();
  // stopThreads() has just set this flag through cancel(); left set, it would end the new threads
  // at once.
  m_cancelled = false;
  m_pauseFlags = 0;
  m_running = true;
  for (auto& info : m_infos) {
    info->queued = 1;
    m_queue.push(info.get());
  }
  // Each thread counts as background work from now until it ends.
  engine::BackgroundWork::begin();
  engine::BackgroundWork::begin();
  m_downloader = std::thread([this] {
    downloadThread();
    engine::BackgroundWork::end();
  });
  m_saver = std::thread([this] {
    saveThread();
    engine::BackgroundWork::end();
  });
}

void ResourcesDownloader::resumeDownload() {
  {
    std::lock_guard<std::mutex> lock(m_downloadMutex);
    m_pauseFlags &= ~kPauseDownload;
  }
  m_downloadCondition.notify_all();
}

void ResourcesDownloader::resumeUnzip() {
  {
    std::lock_guard<std::mutex> lock(m_resumeMutex);
    // A resume without a pause returns here, so the background work is not counted twice.
    if ((m_pauseFlags & kPauseSaving) == 0) return;
    m_pauseFlags &= ~kPauseSaving;
    engine::BackgroundWork::begin();  // the saver's again, until it ends
  }
  m_resumeCondition.notify_all();
}

void ResourcesDownloader::cancel() {
  m_cancelled = true;
  // Each wait is entered under its own mutex: taking it before notifying means no waiter can
  // miss the flag.
  for (auto* pair : { &m_downloadMutex, &m_readyMutex, &m_resumeMutex }) std::lock_guard<std::mutex> lock(*pair);
  m_downloadCondition.notify_all();
  m_readyCondition.notify_all();
  m_resumeCondition.notify_all();
}

void ResourcesDownloader::stopThreads() {
  // Without the cancel, join() could wait for ever on a saver paused for resumeUnzip().
  cancel();
  if (m_downloader.joinable()) m_downloader.join();
  if (m_saver.joinable()) m_saver.join();
}

float ResourcesDownloader::getUpdateProgressRate() const {
  const int saved = m_savedCount.load();
  // The rate stays 0 until a first file is saved. With 4 files, 1 saved, 2 downloaded and the
  // third half fetched, the shares are 0.25 and 0.5 + 0.125 = 0.625, so the rate is 0.4375.
  if (saved == 0 || m_infos.empty()) return 0.0f;
  const float files = static_cast<float>(m_infos.size());
  const float savedShare = saved / files;
  const int downloaded = m_downloadedCount.load();
  float downloadedShare = downloaded / files;
  if (downloaded < static_cast<int>(m_infos.size())) downloadedShare += m_fraction.load() / files;
  const float rate = 0.5f * savedShare + 0.5f * std::min(downloadedShare, 1.0f);
  return std::clamp(rate, 0.0f, 1.0f);
}

// ---- the download thread ----

size_t ResourcesDownloader::write(char* data, size_t size, size_t count, void* buffer) {
  static_cast<std::string*>(buffer)->append(data, size * count);
  // libcurl takes any other count as a write error and ends the transfer.
  return size * count;
}

int ResourcesDownloader::progress(void* self, long long total, long long now, long long, long long) {
  auto* downloader = static_cast<ResourcesDownloader*>(self);
  // The total is 0 while the length is unknown; the fraction then keeps its last value.
  if (total > 0) downloader->m_fraction = static_cast<float>(now) / static_cast<float>(total);
  // A non-zero answer cuts the transfer short.
  return downloader->m_cancelled.load() ? 1 : 0;
}

bool ResourcesDownloader::transfer(void* handle, ResourceInfo& info) {
  CURL* curl = static_cast<CURL*>(handle);
  curl_easy_setopt(curl, CURLOPT_URL, info.url.c_str());
  // Driven through a multi handle so that a cancel is seen within one short poll, even while
  // the server sends nothing.
  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, curl);
  int running = 1;
  while (running > 0 && !m_cancelled) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  // Stands when the loop ends without a finished message, on a cancel or a multi error, so such a
  // transfer counts as failed.
  CURLcode code = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  }
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Status 200 alone passes. A redirect fails too, as libcurl is not told to follow it.
  if (code == CURLE_OK && status == kStatusOk) return true;
  if (!m_cancelled) {
    CCLogError("ResourcesDownloader: %s failed (%s, status %ld)", info.url.c_str(), curl_easy_strerror(code), status);
  }
  return false;
}

void ResourcesDownloader::downloadThread() {
  CURL* curl = curl_easy_init();
  std::string buffer;
  buffer.reserve(kBufferReserve);
  // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!m_caBundlePath.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, m_caBundlePath.c_str());
  curl_easy_setopt(curl, CURLOPT_DNS_CACHE_TIMEOUT, kDnsCacheSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ResourcesDownloader::write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &buffer);
  // Progress calls are off by default; this turns them on for m_fraction and for the cancel
  // answer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ResourcesDownloader::progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

  ResourceInfo* info = nullptr;
  // pop() comes last, so a stopped run takes no further record from the queue.
  while (m_running && !m_cancelled && m_queue.pop(info)) {
    int attempts = 0;
    bool done = false;
    while (!m_cancelled && !done) {
      // Drops the partial body of a failed try, which the next one would otherwise append to. The
      // reserved capacity is normally kept for reuse.
      buffer.clear();
      done = transfer(curl, *info);
      if (done) break;
      m_failed = 1;
      m_pauseFlags &= ~kPauseDownload;
      // The count starts anew for each file. With a limit of 5 retries, the sixth failure gives
      // up.
      if (++attempts > kMaxTransferRetries) {
        // Bounded: the owner is told through hasGivenUp() instead of a fetch for ever.
        CCLogError("ResourcesDownloader: giving up on %s after %d tries", info->url.c_str(), attempts);
        m_givenUp = true;
        // Ends the saver as well, which would otherwise wait for a record that never arrives.
        cancel();
      }
    }
    if (!done) break;
    info->data = std::make_unique<char[]>(buffer.size());
    if (!buffer.empty()) std::memcpy(info->data.get(), buffer.data(), buffer.size());
    info->size = static_cast<int>(buffer.size());
    buffer.clear();
    ++m_downloadedCount;
    // Added before the record is handed over, so the saver cannot subtract these bytes first.
    m_pendingBytes += info->size;
    m_fraction = 0.0f;
    {
      std::lock_guard<std::mutex> lock(m_readyMutex);
      // Data and size are complete by now; the saver reads them once it sees this flag.
      info->downloaded = 1;
    }
    m_readyCondition.notify_all();
    std::unique_lock<std::mutex> lock(m_downloadMutex);
    // The limit is tested after a file is stored, so one larger than 8 MB still passes. With files
    // of 3 MB, the third makes 9 MB pending and the thread waits until one is saved.
    m_downloadCondition.wait(lock, [this] {
      return m_cancelled || ((m_pauseFlags & kPauseDownload) == 0 && m_pendingBytes <= kMaxPendingBytes);
    });
  }
  curl_easy_cleanup(curl);
  ++m_finishedThreads;
}

// ---- the save thread ----

void ResourcesDownloader::saveThread() {
  size_t index = 0;
  while (m_running && !m_cancelled && index < m_infos.size()) {
    ResourceInfo& info = *m_infos[index];
    {
      std::unique_lock<std::mutex> lock(m_readyMutex);
      m_readyCondition.wait(lock, [&] { return m_cancelled || info.downloaded.load() != 0; });
    }
    if (m_cancelled) break;
    const std::string name = fileNameOf(info.url);
    // Outside the retry loop, so a repeated save is not counted again. Whole kilobytes are added
    // per file: 1500 bytes count as 1.
    m_savedKilobytes += info.size / 1024;
    // The body is kept until the save succeeds, so after a resume the same bytes are offered again
    // without a new download.
    while (!m_cancelled && !m_save(info.data.get(), static_cast<size_t>(info.size), name)) {
      std::unique_lock<std::mutex> lock(m_resumeMutex);
      // Set under the mutex that resumeUnzip() takes, so a resume sees the pause and the ended
      // background work together.
      m_pauseFlags |= kPauseSaving;
      // Waiting for the game's resumeUnzip() is not work the game waits for; the resume counts
      // the work again as it hands it back (a cancel of a paused run counts it here, so the
      // thread's end balances).
      engine::BackgroundWork::end();
      m_resumeCondition.wait(lock, [this] { return m_cancelled || (m_pauseFlags & kPauseSaving) == 0; });
      if ((m_pauseFlags & kPauseSaving) != 0) engine::BackgroundWork::begin();
    }
    if (m_cancelled) break;
    info.data.reset();
    info.saved = 1;
    ++index;
    ++m_savedCount;
    {
      std::lock_guard<std::mutex> lock(m_downloadMutex);
      // Changed under the downloader's mutex, so the change cannot fall between its test and its
      // sleep and leave it waiting.
      m_pendingBytes -= info.size;
    }
    m_downloadCondition.notify_all();
  }
  ++m_finishedThreads;
}

}  // namespace Data
