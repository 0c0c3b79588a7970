// @file Table set of the player's shop purchase counts.
#pragma once

#include <vector>

#include "data/user/IUserShopPurchaseCount.h"
#include "data/user/UserTable.h"

namespace Data {

// Read on first use; keyed by user and shop article.
class IUserShopData {
 public:
  IUserShopData() = default;
  virtual ~IUserShopData() = default;
  IUserShopData(const IUserShopData&) = delete;
  IUserShopData& operator=(const IUserShopData&) = delete;

  // Clears, then reads the table.
  void loadUserData();
  void clearUserData() { clearIUserShopPurchaseCount(); }

  void loadIUserShopPurchaseCount() { m_iUserShopPurchaseCount.load(); }
  void loadCheckIUserShopPurchaseCount() { m_iUserShopPurchaseCount.loadCheck(); }
  std::vector<IUserShopPurchaseCount*> getIUserShopPurchaseCountListAll() { return m_iUserShopPurchaseCount.listAll(); }
  void setIUserShopPurchaseCount(const IUserShopPurchaseCount& row) { m_iUserShopPurchaseCount.set(row); }
  void clearIUserShopPurchaseCount() { m_iUserShopPurchaseCount.clear(); }

 private:
  UserTable<IUserShopPurchaseCount> m_iUserShopPurchaseCount;
};

}  // namespace Data
