// @file Table set of the raid stories recorded for the player.
#pragma once

#include <vector>

#include "data/user/IUserRaidNovel.h"
#include "data/user/UserTable.h"

namespace Data {

// The table is read on its first use. No erase.
class IUserRaidData {
 public:
  IUserRaidData() = default;
  virtual ~IUserRaidData() = default;
  IUserRaidData(const IUserRaidData&) = delete;
  IUserRaidData& operator=(const IUserRaidData&) = delete;

  // Clears, then reads the table.
  void loadUserData() {
    clearUserData();
    loadIUserRaidNovel();
  }
  void clearUserData() { m_iUserRaidNovel.clear(); }

  void loadIUserRaidNovel() { m_iUserRaidNovel.load(); }
  void loadCheckIUserRaidNovel() { m_iUserRaidNovel.loadCheck(); }
  std::vector<IUserRaidNovel*> getIUserRaidNovelListAll() { return m_iUserRaidNovel.listAll(); }
  // Replaces the row of the same user, event, story type and sequence whole, or appends.
  void setIUserRaidNovel(const IUserRaidNovel& row) { m_iUserRaidNovel.set(row); }

 private:
  UserTable<IUserRaidNovel> m_iUserRaidNovel;
};

}  // namespace Data
