// @file Downloads a list of addresses one by one and saves each file under the download folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CCHttpClient;
class CCHttpResponse;

namespace Data {

class DownloadResouceDelegate;

// Files are fetched in order through the engine's HTTP client; each completion arrives on the
// GL thread, where the file is saved through the resource manager under the name the caller
// gave it, or else under the last part of its address (without the query). A transfer that fails (no answer, or a status other than 200)
// is tried again, at most kMaxTries times a file. After each saved file the delegate hears the
// number still to come; at the end it hears whether all were saved. A file whose name the
// resource manager refuses, or whose bytes cannot be written, ends the run false; files saved
// before it stay. Destroying the downloader (or a new run) drops the transfer under way.
class DownloadResouce {
 public:
  static constexpr int kMaxTries = 5;

  DownloadResouce() = default;
  ~DownloadResouce();
  DownloadResouce(const DownloadResouce&) = delete;
  DownloadResouce& operator=(const DownloadResouce&) = delete;

  void setDelegate(DownloadResouceDelegate* delegate) { m_delegate = delegate; }
  DownloadResouceDelegate* getDelegate() const { return m_delegate; }

  // Starts a run over the addresses; an empty list reports true at once. `background` is kept
  // for the callers that ask for it: every file is saved on the GL thread as it arrives.
  // `names`, when given, holds the file name of each address, in the same order; a list of
  // another length, or a name the resource manager refuses, ends the run false before anything
  // is fetched.
  void runDownloadAndSave(const std::vector<std::string>& urls, bool background,
                          const std::vector<std::string>& names = {});
  bool isRunning() const { return m_running; }

 private:
  void requestCurrent();
  void onResponse(CCHttpResponse* response);
  void finish(bool ok);
  bool acceptsNames() const;
  std::string nameOf(size_t index) const;

  DownloadResouceDelegate* m_delegate { nullptr };
  std::vector<std::string> m_urls;
  std::vector<std::string> m_names;
  size_t m_index { 0 };
  int m_tries { 0 };
  bool m_running { false };
  bool m_background { false };
  // Replaced by each run and cleared when the downloader goes, so a late completion is ignored.
  std::shared_ptr<bool> m_alive { std::make_shared<bool>(true) };
};

}  // namespace Data
