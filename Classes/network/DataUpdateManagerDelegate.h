// @file What the data update (master tables, then resource files) tells the screen or gate that started it.
#pragma once

namespace Data {

class DataUpdateManagerDelegate {
 public:
  virtual ~DataUpdateManagerDelegate() = default;

  virtual void finishMasterUpdate() = 0;
  virtual void finishUpdateAll() = 0;
  virtual void finishUpdateWithError() = 0;
  virtual void resourcesDownloadTimeOver() = 0;
  virtual void finishResourceDL() {}
  virtual void finishUpdateNoFreeSpace() {}
  virtual void updateErrorResorce() {}
};

}  // namespace Data
