// @file The asynchronous HTTP client: one worker thread transfers, completions run on the GL thread next frame.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/CCObject.h"
#include "engine/platform/http/CCHttpRequest.h"
#include "engine/platform/http/CCHttpResponse.h"
#include "engine/platform/http/CurlTransfer.h"

// Requests are transferred one after another on a single worker thread. A finished transfer
// waits until the start of the next frame (the director's pre-frame hook), where its
// completion is called on the GL thread; the request is released after that.
//
// https always verifies the peer and the host name. The trusted roots are the system bundle
// unless setCACertificatePath names another read-only bundle.
class CCHttpClient : public CCObject {
 public:
  static CCHttpClient* getInstance();
  // Stops the worker (a running transfer is aborted) and drops every request that has not
  // completed yet without calling its completion. For tests and shutdown; not from a completion.
  static void destroyInstance();

  // Takes a reference to the request and queues a copy of its contents for the worker.
  // Call on the GL thread.
  void send(CCHttpRequest* request);

  // Seconds allowed to connect, and for the whole transfer. Apply to requests sent afterwards.
  void setTimeoutForConnect(int seconds);
  int getTimeoutForConnect() const { return m_connectTimeout; }
  void setTimeoutForRead(int seconds);
  int getTimeoutForRead() const { return m_readTimeout; }

  // Trusts the certificates of a bundle file (or a folder of hashed certificates) instead of
  // the system bundle. Refused, with a log line, when the path does not exist or lies inside
  // the writable folder (a downloaded file must never become a trusted root); the setting
  // stays as it was (the same refused path is logged once). An empty path goes back to the
  // system bundle. Never turns checks off.
  bool setCACertificatePath(const std::string& path);
  // Empty while the system bundle is used.
  const std::string& getCACertificatePath() const { return m_caPath; }

  // Runs the completions of every finished transfer now, on the calling (GL) thread.
  void dispatchResponsesNow();
  // Waits until no request is queued or transferring (completions may still wait for the
  // next frame). False when the time ran out first.
  bool waitForIdle(std::chrono::milliseconds timeout);

 private:
  struct Job {
    CCHttpRequest* request { nullptr };
    engine::HttpTransferRequest transfer;
    engine::HttpTransferOptions options;
  };
  struct Finished {
    CCHttpRequest* request { nullptr };
    engine::HttpTransferResult result;
  };

  CCHttpClient();
  ~CCHttpClient() override;

  void startWorkerIfNeeded();
  void stopWorker();
  void runWorker();
  engine::HttpTransferOptions currentOptions() const;
  void complete(Finished& finished);

  static CCHttpClient* s_instance;

  int m_connectTimeout { 30 };
  int m_readTimeout { 60 };
  std::string m_caPath;
  std::string m_lastRefusedPath;
  int m_frameHookId { 0 };

  std::mutex m_mutex;
  std::condition_variable m_workAvailable;
  std::condition_variable m_idle;
  std::deque<Job> m_pending;
  std::deque<Finished> m_finished;
  bool m_transferring { false };
  bool m_stopping { false };
  std::atomic<bool> m_cancel { false };
  std::thread m_worker;
};
