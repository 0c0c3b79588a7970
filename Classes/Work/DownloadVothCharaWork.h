// @file The resources of one mini character: its request, the transfer of its files and its stored version.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/network/DownloadResouceDelegate.h"

namespace Data {
class DownloadResouce;
}

namespace Work {

// Sends kind 283 for one character without the loading indicator; six failures end at the
// title. The character's file is fetched only when the server's version is newer than the
// stored one; the version is stored only after a successful transfer. The delegate hears at
// the end of the transfer either way. GL thread only.
class DownloadVothCharaWork : public ApiRequestWork, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kApiNone = 405;
  static constexpr int kApiCharacter = MiniVothDownloadWork::kApiCharacter;

  DownloadVothCharaWork();
  ~DownloadVothCharaWork() override;

  // Not owned; may be null.
  void setDelegate(DownloadVothCharaWorkDelegate* delegate) { m_delegate = delegate; }

  static bool hasMinivothChara(int characterId);
  bool ApiRequestResourceCharacter(int characterId);

  // Data::DownloadResouceDelegate
  using Data::DownloadResouceDelegate::callbackDownloadAndSave;
  void callbackDownloadAndSave(bool ok) override;

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool sendStored();

  DownloadVothCharaWorkDelegate* m_delegate { nullptr };
  std::unique_ptr<Data::DownloadResouce> m_downloader;
  int m_requestKind { kApiNone };
  std::vector<MinivothVersionRecord> m_pendingCharacters;
  int m_characterId { 0 };
};

}  // namespace Work
