// @file Per-day purchase counts of shop articles on this device; counts of earlier game days are dropped.
#pragma once

#include <vector>

#include "data/local/DeviceTable.h"
#include "data/local/OUserPurchase.h"
#include "data/local/OtherTables.h"

namespace Data {

// A game day runs from 04:00 to 04:00 (ZelvothTime::matchDayTime). Rows of another day are
// deleted from the file when the object loads, and whenever a lookup meets one.
class OUserPurchaseData {
 public:
  OUserPurchaseData() = default;
  virtual ~OUserPurchaseData() = default;
  OUserPurchaseData(const OUserPurchaseData&) = delete;
  OUserPurchaseData& operator=(const OUserPurchaseData&) = delete;

  void checkTable() { m_purchase.create(); }
  // Reads the table, drops the rows of other days and reads it again.
  void loadData();
  void clearData();
  bool isLoaded() const { return m_loaded; }

  void loadOUserPurchase() { m_purchase.load(); }
  std::vector<OUserPurchase*> getOUserPurchaseListAll() { return m_purchase.listAll(); }
  // Copies today's count of the article into `out` (may be null); false when there is none.
  bool getOUserPurchase(int articleId, OUserPurchase* out);
  // Adds `count` to today's count of the article, stamped now, and writes it through.
  bool addArticlePurchase(int articleId, int count);

 private:
  // Deletes the rows of other game days and reads the table again; true when any went.
  bool dropOtherDays();
  OUserPurchase* findToday(int articleId);

  bool m_loaded { false };
  DeviceTable<OUserPurchase> m_purchase { OtherTables::kOUserPurchase, NumberText::Signed };
};

}  // namespace Data
