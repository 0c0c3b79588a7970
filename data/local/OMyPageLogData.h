// @file The home page's device log: promotions already played and the times of logged events.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OMyPageLogPromoPlay.h"
#include "data/local/OMyPageLogTime.h"
#include "data/local/OtherTables.h"

namespace Data {

class OMyPageLogData {
 public:
  OMyPageLogData() = default;
  virtual ~OMyPageLogData() = default;
  OMyPageLogData(const OMyPageLogData&) = delete;
  OMyPageLogData& operator=(const OMyPageLogData&) = delete;

  void checkTable();
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOMyPageLogPromoPlay() { m_promoPlay.load(); }
  void loadOMyPageLogTime() { m_logTime.load(); }
  std::vector<OMyPageLogPromoPlay*> getOMyPageLogPromoPlayListAll() { return m_promoPlay.listAll(); }
  std::vector<OMyPageLogTime*> getOMyPageLogTimeListAll() { return m_logTime.listAll(); }

  // The row of the promotion; null when it was never played.
  OMyPageLogPromoPlay* getOMyPageLogPromoPlay(int promotionId);
  // The first row of the log type; null when none.
  OMyPageLogTime* getOMyPageLogTime(int logType);
  bool setOMyPageLogPromoPlay(const OMyPageLogPromoPlay& row) { return m_promoPlay.set(row); }
  bool setOMyPageLogTime(const OMyPageLogTime& row) { return m_logTime.set(row); }
  // Forgets every played promotion, in memory and in the file.
  bool deleteAllPromoRecordData() { return m_promoPlay.deleteAll(); }

 private:
  bool m_loaded { false };
  DeviceTable<OMyPageLogPromoPlay> m_promoPlay { OtherTables::kOMyPageLogPromoPlay, NumberText::Signed };
  DeviceTable<OMyPageLogTime> m_logTime { OtherTables::kOMyPageLogTime, NumberText::Signed };
};

}  // namespace Data
