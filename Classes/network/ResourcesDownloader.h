// @file Downloads a list of resource files over HTTPS on one thread and saves them on another.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CCArray;

namespace Data {

// The download thread fetches the files in order while the save thread stores the ones already
// here (an archive is unpacked on saving); downloading pauses while more than 8 MB wait to be
// saved. A failed transfer (no answer, or a status other than 200) sets `failed` and is tried
// again, at most kMaxTransferRetries times per file: then the run gives up and ends. A file that
// cannot be saved pauses saving until resumeUnzip(). Destruction cancels the run (a transfer
// under way is cut short), wakes every wait and joins both threads.
class ResourcesDownloader {
 public:
  struct ResourceInfo {
    int queued { 0 };
    int saved { 0 };
    std::atomic<int> downloaded { 0 };
    int size { 0 };
    std::unique_ptr<char[]> data;
    std::string url;
    std::string name;
  };

  // A double-ended queue behind its own lock.
  template <class T>
  class TThreadSafeQueue {
   public:
    void push(T value) {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_items.push_back(value);
    }
    // False when the queue is empty.
    bool pop(T& out) {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_items.empty()) return false;
      out = m_items.front();
      m_items.pop_front();
      return true;
    }
    void clear() {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_items.clear();
    }

   private:
    std::mutex m_mutex;
    std::deque<T> m_items;
  };

  // Saves one body under a file name; true when it was stored.
  using SaveFunction = std::function<bool(const void* data, size_t size, const std::string& name)>;

  static constexpr int kMaxTransferRetries = 5;
  static constexpr long kMaxPendingBytes = 8 * 1024 * 1024;
  static constexpr size_t kBufferReserve = 5 * 1024 * 1024;

  ResourcesDownloader();
  virtual ~ResourcesDownloader();
  ResourcesDownloader(const ResourcesDownloader&) = delete;
  ResourcesDownloader& operator=(const ResourcesDownloader&) = delete;

  // One record per entry (a dictionary whose "url" gives the address), in order.
  void setDownloadList(CCArray* list);
  void setDownloadUrls(const std::vector<std::string>& urls);
  // Where the bodies go; the resource manager's saveFile unless set.
  void setSaveFunction(SaveFunction save) { m_save = std::move(save); }
  // The certificate bundle trusted for HTTPS; the HTTP client's unless set.
  void setCaBundlePath(const std::string& path) { m_caBundlePath = path; }

  void beginUpdate();
  void resumeDownload();
  void resumeUnzip();
  // Stops the run: the transfer under way is cut short and both threads end.
  void cancel();

  float getUpdateProgressRate() const;
  size_t fileCount() const { return m_infos.size(); }
  int getDownloadedCount() const { return m_downloadedCount.load(); }
  int getSavedCount() const { return m_savedCount.load(); }
  bool hasFailed() const { return m_failed.load() != 0; }
  // The run ended because a file could not be fetched within the retries.
  bool hasGivenUp() const { return m_givenUp.load(); }
  bool isSavingPaused() const { return (m_pauseFlags.load() & kPauseSaving) != 0; }
  // Every file saved.
  bool isComplete() const { return !m_infos.empty() && m_savedCount.load() == static_cast<int>(m_infos.size()); }
  int getFinishedThreads() const { return m_finishedThreads.load(); }
  long getSavedKilobytes() const { return m_savedKilobytes.load(); }

  // The file name of an address: without its query (from the first "?"), the text after the
  // last "/".
  static std::string fileNameOf(const std::string& url);

 private:
  static constexpr int kPauseDownload = 1;
  static constexpr int kPauseSaving = 2;

  void downloadThread();
  void saveThread();
  // One transfer of a record; true when it ended with status 200.
  bool transfer(void* handle, ResourceInfo& info);
  void stopThreads();
  static int progress(void* self, long long total, long long now, long long, long long);
  static size_t write(char* data, size_t size, size_t count, void* buffer);

  std::atomic<int> m_failed { 0 };
  std::atomic<long> m_pendingBytes { 0 };
  std::atomic<int> m_downloadedCount { 0 };
  std::atomic<int> m_savedCount { 0 };
  std::atomic<bool> m_running { false };
  std::atomic<int> m_pauseFlags { 0 };
  std::atomic<bool> m_cancelled { false };
  std::atomic<bool> m_givenUp { false };
  std::atomic<int> m_finishedThreads { 0 };
  std::atomic<float> m_fraction { 0.0f };
  std::atomic<long> m_savedKilobytes { 0 };

  // The download thread's pause (and the pending-bytes wait), and the save thread's two waits.
  std::mutex m_downloadMutex;
  std::condition_variable m_downloadCondition;
  std::mutex m_readyMutex;
  std::condition_variable m_readyCondition;
  std::mutex m_resumeMutex;
  std::condition_variable m_resumeCondition;

  std::vector<std::unique_ptr<ResourceInfo>> m_infos;
  TThreadSafeQueue<ResourceInfo*> m_queue;
  SaveFunction m_save;
  std::string m_caBundlePath;
  std::thread m_downloader;
  std::thread m_saver;
};

}  // namespace Data
