// @file What a file download of Data::DownloadResouce tells its owner.
#pragma once

#include <vector>

namespace Data {

class DownloadResouceDelegate {
 public:
  virtual ~DownloadResouceDelegate() = default;
  // One file is saved; `remaining` files are still to come.
  virtual void callbackDownloadAndSave(int remaining) { (void)remaining; }
  // The run ended: true when every file was saved.
  virtual void callbackDownloadAndSave(bool ok) { (void)ok; }
  // The bytes of one file as they came, before they are saved.
  virtual void callbackDownload(std::vector<char>* data) { (void)data; }
};

}  // namespace Data
