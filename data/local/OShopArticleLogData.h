// @file The shop articles the player has seen on this device, with their sale start and new mark.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OShopArticleLog.h"
#include "data/local/OtherTables.h"

namespace Data {

class OShopArticleLogData {
 public:
  OShopArticleLogData() = default;
  virtual ~OShopArticleLogData() = default;
  OShopArticleLogData(const OShopArticleLogData&) = delete;
  OShopArticleLogData& operator=(const OShopArticleLogData&) = delete;

  void checkTable() { m_articleLog.create(); }
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOShopArticleLog() { m_articleLog.load(); }
  std::vector<OShopArticleLog*> getOShopArticleLogListAll() { return m_articleLog.listAll(); }
  // The entry of the article; null when it was never logged.
  OShopArticleLog* getOShopArticleLog(int articleId);
  // Upserts the entry by article (a null entry does nothing and answers false).
  bool setOShopArticleLog(const OShopArticleLog* row);

 private:
  bool m_loaded { false };
  DeviceTable<OShopArticleLog> m_articleLog { OtherTables::kOShopArticleLog, NumberText::Signed };
};

}  // namespace Data
