// @file The album work: main mission names, and the voice archives of characters brought onto the device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/AlbumRecords.h"
#include "Classes/Work/AlbumWorkDelegate.h"
#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/StoryRecords.h"
#include "Classes/network/DownloadResouceDelegate.h"
#include "engine/layout/RetainPtr.h"

namespace Data {
class DownloadResouce;
}

namespace Work {

// A voice list is asked for one voice group at a time (/data/character/voice/get2), groups in
// the order they first appear in the list. Each answer's archives whose version is above the
// device's are downloaded one after the other and saved (unpacked) under the download folder;
// a saved archive's version is written at once, a failed one's is not, and a failure does not
// stop the rest. At the end the delegate hears whether everything came. A failed request is sent
// again; past the road's retries the player goes to the title and the delegate is not told, so
// that nothing changes the scene under the error popup. GL thread only.
class AlbumWork : public ApiRequestWork, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kApiVoiceResource = 110;

  // The voices of one request: a group type and its characters in list order.
  struct VoiceGroup {
    int voiceGroupType { 0 };
    std::vector<int> characterIds;
  };

  AlbumWork();
  ~AlbumWork() override;

  // The main mission's name as the master row holds it ("第1章　はじまり"); empty without a row.
  static std::string getMainMissionName(int mainMissionId);

  // Splits a list into its requests: one per voice group type, in the order each type first
  // appears; a pair named twice is asked for once.
  static std::vector<VoiceGroup> groupsOf(const std::vector<CharacterVoiceKey>& list);
  // Whether the offered archive is newer than the device's; no stored row counts as version 0.
  static bool isVoiceVersionUp(const CharacterVoiceResponse& offered);

  // Brings the list's voices onto the device, then tells the delegate. An empty list tells true
  // on the next frame without a request.
  void ApiRequestGetVoiceResourceList(const std::vector<CharacterVoiceKey>& list);
  bool isRunning() const { return m_running; }

  // Not owned.
  albumWorkDelegate* delegate { nullptr };

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;
  void onRetryError() override;

  // Data::DownloadResouceDelegate: the one archive under way has been saved, or has failed.
  void callbackDownloadAndSave(bool ok) override;

 private:
  class NextFrame;

  void requestGroup();
  void nextGroup();
  void downloadNext();
  void writeVersion(const CharacterVoiceResponse& saved);
  void finish();

  bool m_running { false };
  bool m_ok { true };
  std::vector<VoiceGroup> m_groups;
  size_t m_groupIndex { 0 };
  std::string m_body;
  // The current answer's archives still to fetch, and the one under way.
  std::vector<CharacterVoiceResponse> m_archives;
  size_t m_archiveIndex { 0 };
  std::unique_ptr<Data::DownloadResouce> m_download;
  engine::RetainPtr<NextFrame> m_nextFrame;
};

}  // namespace Work
