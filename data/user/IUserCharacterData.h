// @file Table set of the player's standing with each character and the costumes owned for them.
#pragma once

#include <vector>

#include "data/user/IUserCharacter.h"
#include "data/user/IUserCharacterCostume.h"
#include "data/user/UserTable.h"

namespace Data {

// Created empty; each table is read on its first use. No erase.
class IUserCharacterData {
 public:
  IUserCharacterData() = default;
  virtual ~IUserCharacterData() = default;
  IUserCharacterData(const IUserCharacterData&) = delete;
  IUserCharacterData& operator=(const IUserCharacterData&) = delete;

  // Clears, then reads both tables.
  void loadUserData();
  void clearUserData();

  void loadIUserCharacter() { m_iUserCharacter.load(); }
  void loadCheckIUserCharacter() { m_iUserCharacter.loadCheck(); }
  std::vector<IUserCharacter*> getIUserCharacterListAll() { return m_iUserCharacter.listAll(); }
  void setIUserCharacter(const IUserCharacter& row) { m_iUserCharacter.set(row); }
  void clearIUserCharacter() { m_iUserCharacter.clear(); }

  void loadIUserCharacterCostume() { m_iUserCharacterCostume.load(); }
  void loadCheckIUserCharacterCostume() { m_iUserCharacterCostume.loadCheck(); }
  std::vector<IUserCharacterCostume*> getIUserCharacterCostumeListAll() { return m_iUserCharacterCostume.listAll(); }
  void setIUserCharacterCostume(const IUserCharacterCostume& row) { m_iUserCharacterCostume.set(row); }
  void clearIUserCharacterCostume() { m_iUserCharacterCostume.clear(); }

 private:
  UserTable<IUserCharacter> m_iUserCharacter;
  UserTable<IUserCharacterCostume> m_iUserCharacterCostume;
};

}  // namespace Data
