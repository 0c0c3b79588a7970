// @file Per-day purchase counts of shop articles on this device; counts of earlier game days are dropped.
#include "data/local/OUserPurchaseData.h"

#include "Classes/core/ZelvothTime.h"

namespace Data {

namespace {

// Compares with the clock at each call, so a row that counted as today's when loaded stops
// counting once the game day changes.
bool isToday(const OUserPurchase& row) {
  return ZelvothTime::matchDayTime(ZelvothTime::sharedTime()->getNowTimeJST(), row.purchase_time);
}

}  // namespace

void OUserPurchaseData::loadData() {
  clearData();
  checkTable();
  loadOUserPurchase();
  dropOtherDays();
  m_loaded = true;
}

void OUserPurchaseData::clearData() {
  m_purchase.clear();
  m_loaded = false;
}

bool OUserPurchaseData::dropOtherDays() {
  // Rows are copied first, so erasing does not disturb the list being walked.
  std::vector<OUserPurchase> stale;
  for (const OUserPurchase* row : m_purchase.listAll()) {
    if (!isToday(*row)) stale.push_back(*row);
  }
  if (stale.empty()) return false;
  for (const OUserPurchase& row : stale) m_purchase.erase(row);
  m_purchase.load();
  return true;
}

OUserPurchase* OUserPurchaseData::findToday(int articleId) {
  OUserPurchase* row = m_purchase.first([=](const OUserPurchase& entry) { return entry.article_id == articleId; });
  if (!row || isToday(*row)) return row;
  // One outdated row triggers a purge of every outdated row. The purge reloads the list, so the
  // old pointer is dropped and the article is looked up again, normally giving null.
  dropOtherDays();
  return m_purchase.first([=](const OUserPurchase& entry) { return entry.article_id == articleId; });
}

bool OUserPurchaseData::getOUserPurchase(int articleId, OUserPurchase* out) {
  const OUserPurchase* row = findToday(articleId);
  if (!row) return false;
  // A null `out` turns the call into a plain check for a purchase today.
  if (out) *out = *row;
  return true;
}

bool OUserPurchaseData::addArticlePurchase(int articleId, int count) {
  OUserPurchase row;
  row.article_id = articleId;
  // Adds to today's count only: with 2 bought today, adding 3 stores 5, but if the 2 were bought
  // yesterday, that row is dropped and 3 is stored.
  if (const OUserPurchase* today = findToday(articleId)) row.count = today->count;
  row.count += count;
  row.purchase_time = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  return m_purchase.set(row);
}

}  // namespace Data
