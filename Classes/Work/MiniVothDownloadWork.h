// @file The mini room's resource downloads: the combined chain of resource requests, the single-kind requests, the transfer with its progress popup, and the stored versions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/network/DownloadResouceDelegate.h"

namespace Data {
class DownloadResouce;
}

namespace Network {
class ApiDownloadPopup;
}

namespace Work {

// One pending version record: written into its table only after a successful transfer.
struct MinivothVersionRecord {
  int id { 0 };
  int version { 0 };
};

// The resource requests show no loading indicator. Each URL list takes only the entries whose
// stored version is lower than the server's (a missing record counts as -1); room entries are
// always taken. From 10 files on a progress popup shows the transfer, and the delegate hears
// only after its hide has ended. Six failures end at the title with the own text. Result codes
// other than 0 and 23605 go to `callbackApiError`. GL thread only.
class MiniVothDownloadWork : public ApiRequestWork, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kApiNone = 405;
  static constexpr int kApiRoom = 280;
  static constexpr int kApiInterior = 281;
  static constexpr int kApiGimmick = 282;
  static constexpr int kApiCharacter = 283;
  enum DownloadType { kTypeNone = 0, kTypeInterior = 2, kTypeGimmick = 3, kTypeCharacter = 4, kTypeEtc = 5 };
  static constexpr int kRoomResourceKind = 11;
  static constexpr int kNoResources = 23605;
  static constexpr size_t kPopupFiles = 10;
  static constexpr const char* kFailedText = "リソースのダウンロードに失敗しました。";

  MiniVothDownloadWork();
  ~MiniVothDownloadWork() override;

  // Not owned; may be null.
  void setDelegate(MiniVothDownloadWorkDelegate* delegate) { m_delegate = delegate; }

  // The chain: room versions (above 0 wanted), interiors, characters, gimmicks, then the transfer.
  bool ApiRequestResourceEtc(const std::vector<int>& interiorIds, const std::vector<int>& gimmickIds,
                             const std::vector<int>& characterIds, int roomVersion);
  bool ApiRequestResourceInterior(const std::vector<int>& ids);
  bool ApiRequestResourceGimmick(const std::vector<int>& ids);
  bool ApiRequestResourceCharacter(const std::vector<int>& ids);

  // The room versions a chain asks for: every one after the stored version up to the wanted.
  static std::vector<int> roomVersionsAfterStored(int wanted);
  // The characters of a resource answer whose stored version is older (or missing): their
  // pending version records, their URLs appended to `urls`.
  static std::vector<MinivothVersionRecord> takeNewerCharacters(CCDictionary* answer, std::vector<std::string>* urls);

  int getDownloadType() const { return m_downloadType; }
  const std::vector<std::string>& getDownloadList() const { return m_downloadList; }
  bool hasProgressPopup() const { return m_popup != nullptr; }

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(int remaining) override;
  void callbackDownloadAndSave(bool ok) override;

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

 private:
  bool sendChain();
  bool sendSingle(int apiType, const std::vector<int>& ids);
  void retryApi();
  void ApiCallbackResourceEtc(CCDictionary* answer);
  void ApiCallbackResourceSingle(CCDictionary* answer);
  void addInteriorUrls(CCDictionary* answer);
  void addGimmickUrls(CCDictionary* answer);
  void addCharacterUrls(CCDictionary* answer);
  void startEtcResouceDownLoad();
  void runDownload();
  void storeVersions();
  void storeRoomVersion();
  void initRequestParam();
  void hideComplete();
  void removePopup();

  int m_requestKind { kApiNone };
  MiniVothDownloadWorkDelegate* m_delegate { nullptr };
  std::unique_ptr<Network::ApiDownloadPopup> m_popup;
  std::vector<std::string> m_downloadList;
  size_t m_transferSize { 0 };
  std::unique_ptr<Data::DownloadResouce> m_downloader;
  int m_roomVersion { 0 };
  int m_downloadType { kTypeNone };
  std::vector<int> m_interiorIds;
  std::vector<int> m_gimmickIds;
  std::vector<int> m_characterIds;
  std::vector<MinivothVersionRecord> m_pendingInteriors;
  std::vector<MinivothVersionRecord> m_pendingGimmicks;
  std::vector<MinivothVersionRecord> m_pendingCharacters;
};

}  // namespace Work
