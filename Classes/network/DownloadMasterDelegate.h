// @file What the master download tells its owner: progress per table and the end.
#pragma once

namespace Data {

class DownloadMasterDelegate {
 public:
  virtual ~DownloadMasterDelegate() = default;

  virtual void finishMasterUpdate() = 0;
  virtual void progressMasterUpdate(int done, int total, const char* tableName, int rowCount) = 0;
};

}  // namespace Data
