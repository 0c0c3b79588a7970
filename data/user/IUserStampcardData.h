// @file Table set of the player's progress on each kind of login stamp card.
#pragma once

#include <vector>

#include "data/user/IUserStampcard.h"
#include "data/user/UserTable.h"

namespace Data {

// One row per player and kind of card. Nothing is read at creation; the table is read on its
// first use and again at every `loadUserData`. The set reads the table first while it is empty,
// then replaces the row of the same player and kind or appends. Memory only.
class IUserStampcardData {
 public:
  IUserStampcardData() = default;
  virtual ~IUserStampcardData() = default;
  IUserStampcardData(const IUserStampcardData&) = delete;
  IUserStampcardData& operator=(const IUserStampcardData&) = delete;

  // Clears, then reads the table again, whatever the argument.
  void loadUserData(bool /*force*/) {
    clearUserData();
    loadIUserStampcard();
  }
  void clearUserData() { clearIUserStampcard(); }

  void loadIUserStampcard() { m_iUserStampcard.load(); }
  void loadCheckIUserStampcard() { m_iUserStampcard.loadCheck(); }
  std::vector<IUserStampcard*> getIUserStampcardListAll() { return m_iUserStampcard.listAll(); }
  void setIUserStampcard(const IUserStampcard& row) { m_iUserStampcard.set(row); }
  void clearIUserStampcard() { m_iUserStampcard.clear(); }

 private:
  UserTable<IUserStampcard> m_iUserStampcard;
};

}  // namespace Data
