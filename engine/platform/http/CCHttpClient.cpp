// @file The asynchronous HTTP client.
#include "engine/platform/http/CCHttpClient.h"

#include <filesystem>
#include <utility>

#include "engine/base/CCLog.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCDirector.h"

namespace {

namespace fs = std::filesystem;

// Moves HTTP requests to a worker thread and brings their outcomes back to the thread that runs
// the frame hook. send puts a Job into m_pending, runWorker transfers it and puts the outcome into
// m_finished, and dispatchResponsesNow passes that to complete, which calls the completions.
// m_mutex guards both queues and the m_transferring and m_stopping flags; m_cancel is atomic
// because a running transfer polls it without the lock. The reference taken in send travels with
// the job until complete, or the destructor, gives it back.
engine::HttpTransferRequest::Method methodOf(CCHttpRequest::HttpRequestType type) {
  using Method = engine::HttpTransferRequest::Method;
  switch (type) {
    case CCHttpRequest::kHttpPost:
      return Method::Post;
    case CCHttpRequest::kHttpPut:
      return Method::Put;
    case CCHttpRequest::kHttpDelete:
      return Method::Delete;
    case CCHttpRequest::kHttpGet:
      break;
  }
  return Method::Get;
}

// Copies all that the transfer needs, so the worker merely carries the request pointer and never
// reads the object itself.
engine::HttpTransferRequest transferOf(const CCHttpRequest& request) {
  engine::HttpTransferRequest transfer;
  transfer.url = request.getUrl();
  transfer.method = methodOf(request.getRequestType());
  if (request.getRequestData()) {
    transfer.body.assign(request.getRequestData(), request.getRequestData() + request.getRequestDataSize());
  }
  transfer.headers = request.getHeaders();
  return transfer;
}

// Whether `path` (resolved, symbolic links followed) is the writable folder or lies under it.
bool isInsideWritableFolder(const fs::path& path) {
  std::error_code error;
  const fs::path writable = fs::weakly_canonical(CCFileUtils::sharedFileUtils()->getWritablePath(), error);
  if (error || writable.empty()) return false;
  const fs::path resolved = fs::weakly_canonical(path, error);
  if (error) return false;
  auto inner = resolved.begin();
  // Compares whole path components, not characters: with a writable folder /data/files,
  // /data/files/ca.pem is inside and /data/files2/ca.pem is not.
  for (auto outer = writable.begin(); outer != writable.end(); ++outer, ++inner) {
    if (outer->empty()) continue;  // the trailing "/" of the folder
    if (inner == resolved.end() || *inner != *outer) return false;
  }
  return true;
}

}  // namespace

CCHttpClient* CCHttpClient::s_instance = nullptr;

CCHttpClient* CCHttpClient::getInstance() {
  if (!s_instance) s_instance = new CCHttpClient();
  return s_instance;
}

void CCHttpClient::destroyInstance() {
  if (!s_instance) return;
  CCHttpClient* instance = s_instance;
  // Cleared before the release, so a getInstance call during the teardown does not get the dying
  // client.
  s_instance = nullptr;
  instance->release();
}

CCHttpClient::CCHttpClient() {
  // Has to come before the first transfer, and the worker that runs transfers is started later, by
  // send.
  engine::CurlTransfer::initialiseLibrary();
  m_frameHookId = CCDirector::sharedDirector()->addPreFrameHook([this] { dispatchResponsesNow(); });
}

CCHttpClient::~CCHttpClient() {
  // The hook captures this, so it goes first. The worker is joined next, which is why the queues
  // can then be walked without the lock.
  CCDirector::sharedDirector()->removePreFrameHook(m_frameHookId);
  stopWorker();
  for (Job& job : m_pending) {
    job.request->release();
    // Balances the begin in send. Jobs in m_finished need no such call, since runWorker has
    // already made it.
    engine::BackgroundWork::end();
  }
  for (Finished& finished : m_finished) finished.request->release();
}

void CCHttpClient::send(CCHttpRequest* request) {
  if (!request) {
    CCLog("CCHttpClient: send without a request ignored");
    return;
  }
  request->retain();
  Job job { request, transferOf(*request), currentOptions() };
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The push and begin share the lock, so the worker cannot finish this job and call end before
    // begin has run.
    m_pending.push_back(std::move(job));
    engine::BackgroundWork::begin();  // until the worker has the answer
    startWorkerIfNeeded();
  }
  m_workAvailable.notify_one();
}

void CCHttpClient::setTimeoutForConnect(int seconds) {
  // 0 does not mean "no waiting": curl takes it as its own default connect timeout.
  m_connectTimeout = seconds > 0 ? seconds : 0;
}

void CCHttpClient::setTimeoutForRead(int seconds) {
  // 0 reaches curl as no limit on the whole transfer.
  m_readTimeout = seconds > 0 ? seconds : 0;
}

bool CCHttpClient::setCACertificatePath(const std::string& path) {
  if (path.empty()) {
    m_caPath.clear();
    return true;
  }
  std::error_code error;
  // Unlike weakly_canonical, canonical fails on a missing path. It also follows links, so a link
  // is judged by where it points.
  const fs::path resolved = fs::canonical(path, error);
  if (error) {
    CCLog("CCHttpClient: certificate authority path \"%s\" ignored: it does not exist", path.c_str());
    return false;
  }
  if (isInsideWritableFolder(resolved)) {
    // Callers that pass the download folder do so before every request: one line is enough.
    if (path != m_lastRefusedPath) {
      CCLog("CCHttpClient: certificate authority path \"%s\" ignored: it is inside the writable folder",
            path.c_str());
    }
    // Only the latest refused path is remembered: refusing A, B and A again logs three lines.
    m_lastRefusedPath = path;
    return false;
  }
  m_caPath = resolved.string();
  return true;
}

engine::HttpTransferOptions CCHttpClient::currentOptions() const {
  engine::HttpTransferOptions options;
  options.connectTimeoutSeconds = m_connectTimeout;
  options.readTimeoutSeconds = m_readTimeout;
  if (m_caPath.empty()) return options;
  // The writable folder may have moved since the path was accepted.
  if (isInsideWritableFolder(m_caPath)) {
    CCLog("CCHttpClient: certificate authority path \"%s\" is inside the writable folder; using the system bundle",
          m_caPath.c_str());
    return options;
  }
  std::error_code error;
  // The kind of path decides which one option is set. The error_code form keeps a path that has
  // since vanished from throwing; it is then passed on as a file.
  if (fs::is_directory(m_caPath, error)) {
    options.caDirectory = m_caPath;
  } else {
    options.caBundleFile = m_caPath;
  }
  return options;
}

void CCHttpClient::dispatchResponsesNow() {
  std::deque<Finished> finished;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Swapping lets the completions run unlocked, so they may call send, which takes the same
    // mutex. Results that arrive meanwhile wait for the next call.
    finished.swap(m_finished);
  }
  for (Finished& one : finished) complete(one);
}

void CCHttpClient::complete(Finished& finished) {
  CCHttpRequest* request = finished.request;
  auto* response = new CCHttpResponse(request);
  response->setSucceed(finished.result.succeeded);
  response->setResponseCode(finished.result.responseCode);
  // Body and header are moved out of the result; the error text is copied, as the log line below
  // still reads it.
  response->setResponseData(std::move(finished.result.body));
  response->setResponseHeader(std::move(finished.result.header));
  response->setErrorBuffer(finished.result.error);
  if (!finished.result.succeeded) {
    CCLog("CCHttpClient: request \"%s\" failed (status %d): %s", request->getTag(), finished.result.responseCode,
          finished.result.error.c_str());
  }
  CCObject* target = request->getTarget();
  SEL_HttpResponse selector = request->getSelector();
  if (target && selector) (target->*selector)(this, response);
  if (request->getCallback()) request->getCallback()(this, response);
  // A completion that wants to keep the response must retain it. The request release below gives
  // back the reference taken in send.
  response->release();
  request->release();
}

bool CCHttpClient::waitForIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Both tests are needed, because a job being transferred has already left m_pending.
  return m_idle.wait_for(lock, timeout, [this] { return m_pending.empty() && !m_transferring; });
}

// Call with m_mutex held. The thread stays joinable until stopWorker joins it, so later sends
// reuse it.
void CCHttpClient::startWorkerIfNeeded() {
  if (m_worker.joinable()) return;
  m_worker = std::thread([this] { runWorker(); });
}

void CCHttpClient::stopWorker() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    m_stopping = true;
  }
  // Ends a transfer in progress, which would otherwise hold up the join until it finished or timed
  // out.
  m_cancel = true;
  m_workAvailable.notify_all();
  if (m_worker.joinable()) m_worker.join();
}

void CCHttpClient::runWorker() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_workAvailable.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
    // Stopping wins over queued jobs; the destructor releases those.
    if (m_stopping) return;
    Job job = std::move(m_pending.front());
    m_pending.pop_front();
    m_transferring = true;
    // Unlocked during the transfer, so that send and dispatchResponsesNow never wait for the
    // network.
    lock.unlock();
    Finished finished { job.request, engine::CurlTransfer::perform(job.transfer, job.options, m_cancel) };
    lock.lock();
    // The flag and the push change under one lock, so once waitForIdle returns true the results
    // are already in m_finished or dispatched.
    m_transferring = false;
    m_finished.push_back(std::move(finished));
    engine::BackgroundWork::end();
    m_idle.notify_all();
  }
}
