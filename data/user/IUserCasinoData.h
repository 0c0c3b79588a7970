// @file Table set of the player's results at the casino tables.
#pragma once

#include <vector>

#include "data/user/IUserCasinoTable.h"
#include "data/user/UserTable.h"

namespace Data {

// Read whole when created and at every `loadUserData`; the set reads the table first while it is
// empty, then replaces the row of the same player and table or appends. Memory only.
class IUserCasinoData {
 public:
  IUserCasinoData() { loadUserData(); }
  virtual ~IUserCasinoData() = default;
  IUserCasinoData(const IUserCasinoData&) = delete;
  IUserCasinoData& operator=(const IUserCasinoData&) = delete;

  // Clears, then reads the table again.
  void loadUserData() {
    clearUserData();
    loadIUserCasinoTable();
  }
  void clearUserData() { m_iUserCasinoTable.clear(); }

  void loadIUserCasinoTable() { m_iUserCasinoTable.load(); }
  void loadCheckIUserCasinoTable() { m_iUserCasinoTable.loadCheck(); }
  std::vector<IUserCasinoTable*> getIUserCasinoTableListAll() { return m_iUserCasinoTable.listAll(); }
  void setIUserCasinoTable(const IUserCasinoTable& row) { m_iUserCasinoTable.set(row); }

 private:
  UserTable<IUserCasinoTable> m_iUserCasinoTable;
};

}  // namespace Data
