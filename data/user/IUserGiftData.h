// @file Table set of the gift box: the gifts, the received-gift history and received compensations.
#pragma once

#include <vector>

#include "data/user/IUserGift.h"
#include "data/user/TUserGiftCompensationReceived.h"
#include "data/user/TUserGiftOpened.h"
#include "data/user/UserTable.h"

namespace Data {

// The lists hold only what the gift, raid and wish works set since the last clear: the loads
// read nothing, so no getter ever queries the database.
class IUserGiftData {
 public:
  IUserGiftData() = default;
  virtual ~IUserGiftData() = default;
  IUserGiftData(const IUserGiftData&) = delete;
  IUserGiftData& operator=(const IUserGiftData&) = delete;

  // Empties the three lists.
  void loadUserData() { clearUserData(); }
  void clearUserData();

  void loadIUserGift() {}
  void loadCheckIUserGift() {}
  std::vector<IUserGift*> getIUserGiftListAll() const { return m_iUserGift.pointers(); }
  void setIUserGift(const IUserGift& row) { m_iUserGift.put(row); }
  void clearIUserGift() { m_iUserGift.clear(); }

  void loadTUserGiftOpened() {}
  void loadCheckTUserGiftOpened() {}
  std::vector<TUserGiftOpened*> getTUserGiftOpenedListAll() const { return m_tUserGiftOpened.pointers(); }
  void setTUserGiftOpened(const TUserGiftOpened& row) { m_tUserGiftOpened.put(row); }
  void clearTUserGiftOpened() { m_tUserGiftOpened.clear(); }

  void loadTUserGiftCompensationReceived() {}
  void loadCheckTUserGiftCompensationReceived() {}
  std::vector<TUserGiftCompensationReceived*> getTUserGiftCompensationReceivedListAll() const {
    return m_tUserGiftCompensationReceived.pointers();
  }
  // Not to be used until its purpose is settled (logged); replaces the one row it holds.
  void setTUserGiftCompensationReceived(const TUserGiftCompensationReceived& row);
  void clearTUserGiftCompensationReceived() { m_tUserGiftCompensationReceived.clear(); }

 private:
  UserTable<IUserGift> m_iUserGift;
  UserTable<TUserGiftOpened> m_tUserGiftOpened;
  UserTable<TUserGiftCompensationReceived> m_tUserGiftCompensationReceived;
};

}  // namespace Data
