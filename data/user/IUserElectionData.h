// @file Table set of the character election's points: per character, and what the player gave each.
#pragma once

#include <vector>

#include "data/user/ICharacterElectionPoint.h"
#include "data/user/IUserCharacterElectionPoint.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use. No erase.
class IUserElectionData {
 public:
  IUserElectionData() = default;
  virtual ~IUserElectionData() = default;
  IUserElectionData(const IUserElectionData&) = delete;
  IUserElectionData& operator=(const IUserElectionData&) = delete;

  // Clears, then reads ICharacterElectionPoint and then IUserCharacterElectionPoint.
  void loadUserData();
  void clearUserData();

  void loadICharacterElectionPoint() { m_iCharacterElectionPoint.load(); }
  void loadCheckICharacterElectionPoint() { m_iCharacterElectionPoint.loadCheck(); }
  std::vector<ICharacterElectionPoint*> getICharacterElectionPointListAll() {
    return m_iCharacterElectionPoint.listAll();
  }
  // Replaces the row of the same event and character whole, or appends.
  void setICharacterElectionPoint(const ICharacterElectionPoint& row) { m_iCharacterElectionPoint.set(row); }
  void clearICharacterElectionPoint() { m_iCharacterElectionPoint.clear(); }

  void loadIUserCharacterElectionPoint() { m_iUserCharacterElectionPoint.load(); }
  void loadCheckIUserCharacterElectionPoint() { m_iUserCharacterElectionPoint.loadCheck(); }
  std::vector<IUserCharacterElectionPoint*> getIUserCharacterElectionPointListAll() {
    return m_iUserCharacterElectionPoint.listAll();
  }
  // Replaces the row of the same user, event and character whole, or appends.
  void setIUserCharacterElectionPoint(const IUserCharacterElectionPoint& row) {
    m_iUserCharacterElectionPoint.set(row);
  }
  void clearIUserCharacterElectionPoint() { m_iUserCharacterElectionPoint.clear(); }

 private:
  UserTable<ICharacterElectionPoint> m_iCharacterElectionPoint;
  UserTable<IUserCharacterElectionPoint> m_iUserCharacterElectionPoint;
};

}  // namespace Data
