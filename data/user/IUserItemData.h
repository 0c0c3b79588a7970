// @file Table set of the player's consumable items and their expiring stocks.
#pragma once

#include <vector>

#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use. The sets take a pointer (null: nothing, false); the list
// getters end in `List`. No erase.
class IUserItemData {
 public:
  IUserItemData() = default;
  virtual ~IUserItemData() = default;
  IUserItemData(const IUserItemData&) = delete;
  IUserItemData& operator=(const IUserItemData&) = delete;

  // Clears, then reads the items and then the expiring stocks.
  void loadUserData();
  void clearUserData();

  void loadIUserConsumeItem() { m_iUserConsumeItem.load(); }
  void loadCheckIUserConsumeItem() { m_iUserConsumeItem.loadCheck(); }
  std::vector<IUserConsumeItem*> getIUserConsumeItemList() { return m_iUserConsumeItem.listAll(); }
  bool setIUserConsumeItem(const IUserConsumeItem* row);
  void clearIUserConsumeItem() { m_iUserConsumeItem.clear(); }

  void loadIUserConsumeItemExpire() { m_iUserConsumeItemExpire.load(); }
  void loadCheckIUserConsumeItemExpire() { m_iUserConsumeItemExpire.loadCheck(); }
  std::vector<IUserConsumeItemExpire*> getIUserConsumeItemExpireList() { return m_iUserConsumeItemExpire.listAll(); }
  bool setIUserConsumeItemExpire(const IUserConsumeItemExpire* row);
  void clearIUserConsumeItemExpire() { m_iUserConsumeItemExpire.clear(); }

 private:
  UserTable<IUserConsumeItem> m_iUserConsumeItem;
  UserTable<IUserConsumeItemExpire> m_iUserConsumeItemExpire;
};

}  // namespace Data
