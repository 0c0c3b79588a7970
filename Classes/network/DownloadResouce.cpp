// @file The file-list downloader.
#include "Classes/network/DownloadResouce.h"

#include "Classes/network/ApiSettings.h"
#include "Classes/network/DownloadResouceDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/base/CCLog.h"
#include "engine/platform/http/CCHttpClient.h"
#include "engine/platform/http/CCHttpRequest.h"
#include "engine/platform/http/CCHttpResponse.h"

namespace Data {

namespace {

constexpr int kStatusOk = 200;

}  // namespace

// Clearing the flag, not just releasing it, matters when the delegate destroys the downloader from
// inside a callback: the completion being handled still holds the flag and has to read false from
// it.
DownloadResouce::~DownloadResouce() { *m_alive = false; }

void DownloadResouce::runDownloadAndSave(const std::vector<std::string>& urls, bool background,
                                         const std::vector<std::string>& names) {
  *m_alive = false;
  // A fresh flag separates the runs: a completion left over from the previous run refers to the
  // old flag and finds it gone or false.
  m_alive = std::make_shared<bool>(true);
  m_urls = urls;
  m_names = names;
  m_index = 0;
  m_tries = 0;
  m_background = background;
  m_running = true;
  if (!acceptsNames()) {
    finish(false);
    return;
  }
  // requestCurrent() reads m_urls[m_index], so an empty list has to end here.
  if (m_urls.empty()) {
    finish(true);
    return;
  }
  requestCurrent();
}

// Checks the whole list before the first request, so a refused last name cannot leave earlier
// files already saved. Without names, nameOf() derives one from the address at save time.
bool DownloadResouce::acceptsNames() const {
  if (m_names.empty()) return true;
  if (m_names.size() != m_urls.size()) {
    CCLog("DownloadResouce: %zu names for %zu addresses; nothing is fetched", m_names.size(), m_urls.size());
    return false;
  }
  for (const std::string& name : m_names) {
    if (ResourceManager::isSafeFileName(name)) continue;
    CCLog("DownloadResouce: the file name \"%s\" is refused; nothing is fetched", name.c_str());
    return false;
  }
  return true;
}

std::string DownloadResouce::nameOf(size_t index) const {
  return m_names.empty() ? ResourcesDownloader::fileNameOf(m_urls[index]) : m_names[index];
}

void DownloadResouce::requestCurrent() {
  ++m_tries;
  // The files come from the same hosts as the answers that name them: the same trusted bundle.
  CCHttpClient::getInstance()->setCACertificatePath(Network::ApiSettings::caBundlePath());
  CCHttpRequest* request = CCHttpRequest::create();
  request->setRequestType(CCHttpRequest::kHttpGet);
  request->setUrl(m_urls[m_index].c_str());
  std::weak_ptr<bool> alive = m_alive;
  request->setResponseCallback([this, alive](CCHttpClient*, CCHttpResponse* response) {
    // Tested before any member is used, since `this` may already be destroyed when the answer
    // arrives.
    const auto token = alive.lock();
    if (!token || !*token) return;
    onResponse(response);
  });
  CCHttpClient::getInstance()->send(request);

}

void DownloadResouce::onResponse(CCHttpResponse* response) {
  const std::string& url = m_urls[m_index];
  if (!response || response->getResponseCode() != kStatusOk) {
    CCLog("DownloadResouce: %s failed (status %d, try %d of %d)", url.c_str(),
          response ? response->getResponseCode() : -1, m_tries, kMaxTries);
    // m_tries was raised before the request was sent, so failures 1 to 4 ask for the same address
    // again and the fifth ends the run.
    if (m_tries < kMaxTries) {
      requestCurrent();
      return;
    }
    finish(false);
    return;
  }
  std::vector<char>* data = response->getResponseData();
  if (m_delegate) m_delegate->callbackDownload(data);
  // The resource manager keeps the name under the download folder or refuses it.
  const std::string name = nameOf(m_index);
  if (!ResourceManager::sharedResourceManager()->saveFile(data->data(), data->size(), name)) {
    CCLog("DownloadResouce: %s could not be saved as \"%s\"", url.c_str(), name.c_str());
    finish(false);
    return;
  }
  ++m_index;
  m_tries = 0;
  // With three addresses the saves report 2, 1 and 0; the 0 is then followed by finish(true).
  const int remaining = static_cast<int>(m_urls.size() - m_index);
  // The delegate may start another run from here: the rest of this one is then left alone.
  const std::weak_ptr<bool> alive = m_alive;
  if (m_delegate) m_delegate->callbackDownloadAndSave(remaining);
  const auto token = alive.lock();
  if (!token || !*token) return;
  if (remaining == 0) {
    finish(true);
    return;
  }
  requestCurrent();
}

void DownloadResouce::finish(bool ok) {
  // Cleared before the delegate is told: a run started from that callback sets m_running again,
  // and clearing it afterwards would mark the new run as stopped.
  m_running = false;
  // The bool argument selects the end-of-run overload; the int count in onResponse() selects the
  // per-file one.
  if (m_delegate) m_delegate->callbackDownloadAndSave(ok);
}

}  // namespace Data
