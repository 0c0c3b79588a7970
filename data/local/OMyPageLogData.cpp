// @file The home page's device log: promotions already played and the times of logged events.
#include "data/local/OMyPageLogData.h"

namespace Data {

void OMyPageLogData::checkTable() {
  m_promoPlay.create();
  m_logTime.create();
}

void OMyPageLogData::loadData() {
  clearData();
  checkTable();
  loadOMyPageLogPromoPlay();
  loadOMyPageLogTime();
  m_loaded = true;
}

void OMyPageLogData::clearData() {
  m_promoPlay.clear();
  m_logTime.clear();
  m_loaded = false;
}

OMyPageLogPromoPlay* OMyPageLogData::getOMyPageLogPromoPlay(int promotionId) {
  return m_promoPlay.first([=](const OMyPageLogPromoPlay& row) { return row.promotionId == promotionId; });
}

OMyPageLogTime* OMyPageLogData::getOMyPageLogTime(int logType) {
  return m_logTime.first([=](const OMyPageLogTime& row) { return row.logType == logType; });
}

}  // namespace Data
