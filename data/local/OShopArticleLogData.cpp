// @file The shop articles the player has seen on this device, with their sale start and new mark.
#include "data/local/OShopArticleLogData.h"

namespace Data {

void OShopArticleLogData::loadData() {
  clearData();
  checkTable();
  loadOShopArticleLog();
  m_loaded = true;
}

void OShopArticleLogData::clearData() {
  m_articleLog.clear();
  m_loaded = false;
}

OShopArticleLog* OShopArticleLogData::getOShopArticleLog(int articleId) {
  return m_articleLog.first([=](const OShopArticleLog& row) { return row.articleId == articleId; });
}

bool OShopArticleLogData::setOShopArticleLog(const OShopArticleLog* row) {
  if (!row) return false;
  return m_articleLog.set(*row);
}

}  // namespace Data
