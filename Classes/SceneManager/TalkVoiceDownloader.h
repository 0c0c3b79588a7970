// @file Fetches the voice files of a talk that the device lacks, each under its talk voice name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/TalkRecords.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/network/DownloadResouceDelegate.h"

// Owned by the intercept manager and kept between runs (a run ends inside the downloader's own
// report, so the object must outlive it). A new run drops the one under way. GL thread only.
class TalkVoiceDownloader : public Data::DownloadResouceDelegate {
 public:
  using Finished = std::function<void(bool ok)>;

  TalkVoiceDownloader();
  ~TalkVoiceDownloader() override;
  TalkVoiceDownloader(const TalkVoiceDownloader&) = delete;
  TalkVoiceDownloader& operator=(const TalkVoiceDownloader&) = delete;

  // Starts fetching the answer's files not yet stored; `finished` hears whether all were saved
  // (at once when none is missing).
  void start(const Work::ApiTalkResourceVoiceGetParam& param, Finished finished);

  // The addresses and file names of the answer's files not yet stored, in the answer's order.
  static void missingFiles(const Work::ApiTalkResourceVoiceGetParam& param, std::vector<std::string>* urls,
                           std::vector<std::string>* names);

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(bool ok) override;

 private:
  Data::DownloadResouce m_downloader;
  Finished m_finished;
};
