// @file What the resource download tells its owner: progress, success, failure and the time-over.
#pragma once

#include <string>

namespace Data {

class DownloadLaunchResourceDelegate {
 public:
  virtual ~DownloadLaunchResourceDelegate() = default;

  virtual void notificationDownloadProgress(std::string text) = 0;
  virtual void resourcesUpdateSuccess() = 0;
  virtual void resourcesUpdateFailed() = 0;
  virtual void resourcesUpdateError() {}
  virtual void resourcesDownloadTimeOver() = 0;
};

}  // namespace Data
