// @file The resource update of the start-up: deletes the listed files, downloads the rest and reports.
#pragma once

#include <memory>

#include "engine/base/CCObject.h"

class CCArray;
class CCDictionary;

namespace Data {

class DownloadLaunchResourceDelegate;
class ResourcesDownloader;

// startResourcesUpdate() removes the files of the delete list under the download root, then
// downloads the download list through a ResourcesDownloader. downloadCheck() (each frame while
// it runs, and from the platform after each of its own downloads) reports progress and the
// end: every file saved → the versions of the list are stored and resourcesUpdateSuccess(); a
// file that could not be fetched within its retries → resourcesUpdateFailed(); a file that
// could not be saved → resourcesUpdateError(), once. GL thread.
class DownloadLaunchResource : public CCObject {
 public:
  DownloadLaunchResource();
  ~DownloadLaunchResource() override;

  void setDelegate(DownloadLaunchResourceDelegate* delegate) { m_delegate = delegate; }
  void setDownloadList(CCArray* list);
  void setDeleteList(CCArray* list);
  // Resource kind (as text) -> version, stored once every file is saved.
  void setVersions(CCDictionary* versions);
  void startResourcesUpdate();
  void downloadCheck();
  // Ends the per-frame check and the download (its threads joined); nothing more is reported.
  void stop();

  ResourcesDownloader* getDownloader() const { return m_downloader.get(); }
  void update(float /*dt*/) override { downloadCheck(); }

 private:
  void deleteListedFiles();
  void finish(bool success);

  DownloadLaunchResourceDelegate* m_delegate { nullptr };
  CCArray* m_downloadList { nullptr };
  CCArray* m_deleteList { nullptr };
  CCDictionary* m_versions { nullptr };
  std::unique_ptr<ResourcesDownloader> m_downloader;
  bool m_scheduled { false };
  bool m_finished { false };
  bool m_errorReported { false };
};

}  // namespace Data
