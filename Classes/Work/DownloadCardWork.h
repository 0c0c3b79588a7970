// @file Fetches the image resources of given cards on demand and keeps their downloaded versions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/DownloadCardWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"
#include "Classes/network/DownloadResouceDelegate.h"
#include "data/local/ODLCardVer.h"
#include "engine/layout/RetainPtr.h"

class CCArray;
class CCDictionary;

namespace Data {
class DownloadResouce;
}
namespace Network {
class ApiConnect;
}

namespace Work {

// Asks the server for the addresses of the cards' files (/data/card/get2), downloads the files
// of every card not yet stored at the offered version, then stores those cards' versions and
// calls the callback with the outcome. Up to kMaxRequests requests are sent for one call (error
// answers and connection failures retry); after that the callback gets false. Answers that the
// common error handling takes over end without a callback. GL thread only.
class DownloadCardWork : public Network::ApiConnectCallback, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kMaxRequests = 6;

  DownloadCardWork();
  ~DownloadCardWork() override;
  DownloadCardWork(const DownloadCardWork&) = delete;
  DownloadCardWork& operator=(const DownloadCardWork&) = delete;

  // Nothing for a null array; else a copy of the card ids (numbers) is kept for retries.
  void ApiRequestCardResouceDownload(CCArray* cardIds);
  void retryApi();

  void setCallback(DownloadCardWorkCallBack* target, SEL_DownloadCardWork member);
  void clearCallBack();
  // Not owned; told the progress of the file downloads.
  DownloadCardWorkDelegate* delegate { nullptr };

  // False when the stored version of the card is `version` or newer.
  static bool isResouceVersionUp(int cardId, int version);
  // Whether the card's art is stored (a version other than 0); true, with an assertion line,
  // for a card id below 1.
  static bool isResouceExist(int cardId);
  // Every stored card counts as missing again (version 0, times kept).
  static void resetDownloadVersion();

  int getRetryCount() const { return m_retryCount; }

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(int remaining) override;
  void callbackDownloadAndSave(bool ok) override;

  // ---- reply members (the connection calls them) ----
  void ApiCallbackCharaResouceDownload(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  // False when the answer was taken over or is to be retried.
  bool errorHandling(CCDictionary* reply);
  // The files of the answer's cards that are due; false for an empty or missing entry.
  bool collectDownloads(CCArray* cardResources, std::vector<std::string>* urls);
  void tellCallback(bool ok);

  std::unique_ptr<Data::DownloadResouce> m_downloader;
  std::unique_ptr<Network::ApiConnect> m_connect;
  int m_retryCount { 0 };
  bool m_requested { false };
  engine::RetainPtr<CCArray> m_cardIds;
  std::vector<ODLCardVer> m_pendingVersions;
  DownloadCardWorkCallBack* m_target { nullptr };
  SEL_DownloadCardWork m_member { nullptr };
};

// Stores the card's downloaded version (time 0).
void saveDownloadVersion(int cardId, int version);

}  // namespace Work
