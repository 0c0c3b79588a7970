// @file The talk voice files the device lacks, fetched under their talk voice names.
#include "Classes/SceneManager/TalkVoiceDownloader.h"

#include "Classes/Work/TalkWork.h"
#include "Classes/network/ResourceManager.h"

TalkVoiceDownloader::TalkVoiceDownloader() { m_downloader.setDelegate(this); }

// The downloader is a member and is destroyed after this body, so it is detached first and cannot
// report to a listener that is already gone.
TalkVoiceDownloader::~TalkVoiceDownloader() { m_downloader.setDelegate(nullptr); }

void TalkVoiceDownloader::missingFiles(const Work::ApiTalkResourceVoiceGetParam& param, std::vector<std::string>* urls,
                                       std::vector<std::string>* names) {
  const std::vector<std::string> all = Work::TalkWork::talkVoiceFileNames(param);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  // One index reads both the names and param.resourceList, so talkVoiceFileNames must give one
  // name per resource in the same order.
  for (size_t index = 0; index < all.size(); ++index) {
    if (resources->isExist(all[index])) continue;
    urls->push_back(param.resourceList[index].signedUrl);
    names->push_back(all[index]);
  }
}

void TalkVoiceDownloader::start(const Work::ApiTalkResourceVoiceGetParam& param, Finished finished) {
  // Stored before the run starts, because with nothing missing the report comes at once.
  m_finished = std::move(finished);
  std::vector<std::string> urls;
  std::vector<std::string> names;
  missingFiles(param, &urls, &names);
  m_downloader.runDownloadAndSave(urls, false, names);
}

void TalkVoiceDownloader::callbackDownloadAndSave(bool ok) {
  // The listener may start another run: it is moved out first.
  Finished finished = std::move(m_finished);
  // A moved-from std::function has an unspecified content, so it is emptied explicitly.
  m_finished = nullptr;
  if (finished) finished(ok);
}
