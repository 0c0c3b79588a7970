// @file Table set of the player's PvP rows: season standings, defences, rank, deck slots, results and the event entry.
#pragma once

#include <vector>

#include "data/user/IUserSeasonPvpRank.h"
#include "data/user/IUserSeasonPvpDefense.h"
#include "data/user/IUserSeasonPvp.h"
#include "data/user/IUserSeasonPvpDeck.h"
#include "data/user/IUserSeasonPvpResult.h"
#include "data/user/IUserPvpEvent.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use. Every set replaces the row of its key whole or appends; no erase.
class IUserPvpData {
 public:
  IUserPvpData() = default;
  virtual ~IUserPvpData() = default;
  IUserPvpData(const IUserPvpData&) = delete;
  IUserPvpData& operator=(const IUserPvpData&) = delete;

  // Clears, then reads the six tables in field order.
  void loadUserData();
  // Clears the six tables in field order.
  void clearUserData();

  void loadIUserSeasonPvpRank() { m_iUserSeasonPvpRank.load(); }
  void loadCheckIUserSeasonPvpRank() { m_iUserSeasonPvpRank.loadCheck(); }
  std::vector<IUserSeasonPvpRank*> getIUserSeasonPvpRankListAll() { return m_iUserSeasonPvpRank.listAll(); }
  // Key: user and season.
  void setIUserSeasonPvpRank(const IUserSeasonPvpRank& row) { m_iUserSeasonPvpRank.set(row); }
  void clearIUserSeasonPvpRank() { m_iUserSeasonPvpRank.clear(); }

  void loadIUserSeasonPvpDefense() { m_iUserSeasonPvpDefense.load(); }
  void loadCheckIUserSeasonPvpDefense() { m_iUserSeasonPvpDefense.loadCheck(); }
  std::vector<IUserSeasonPvpDefense*> getIUserSeasonPvpDefenseListAll() { return m_iUserSeasonPvpDefense.listAll(); }
  // Key: user and season.
  void setIUserSeasonPvpDefense(const IUserSeasonPvpDefense& row) { m_iUserSeasonPvpDefense.set(row); }
  void clearIUserSeasonPvpDefense() { m_iUserSeasonPvpDefense.clear(); }

  void loadIUserSeasonPvp() { m_iUserSeasonPvp.load(); }
  void loadCheckIUserSeasonPvp() { m_iUserSeasonPvp.loadCheck(); }
  std::vector<IUserSeasonPvp*> getIUserSeasonPvpListAll() { return m_iUserSeasonPvp.listAll(); }
  // Key: user.
  void setIUserSeasonPvp(const IUserSeasonPvp& row) { m_iUserSeasonPvp.set(row); }
  void clearIUserSeasonPvp() { m_iUserSeasonPvp.clear(); }

  void loadIUserSeasonPvpDeck() { m_iUserSeasonPvpDeck.load(); }
  void loadCheckIUserSeasonPvpDeck() { m_iUserSeasonPvpDeck.loadCheck(); }
  std::vector<IUserSeasonPvpDeck*> getIUserSeasonPvpDeckListAll() { return m_iUserSeasonPvpDeck.listAll(); }
  // Key: user and slot.
  void setIUserSeasonPvpDeck(const IUserSeasonPvpDeck& row) { m_iUserSeasonPvpDeck.set(row); }
  void clearIUserSeasonPvpDeck() { m_iUserSeasonPvpDeck.clear(); }

  void loadIUserSeasonPvpResult() { m_iUserSeasonPvpResult.load(); }
  void loadCheckIUserSeasonPvpResult() { m_iUserSeasonPvpResult.loadCheck(); }
  std::vector<IUserSeasonPvpResult*> getIUserSeasonPvpResultListAll() { return m_iUserSeasonPvpResult.listAll(); }
  // Key: user and season.
  void setIUserSeasonPvpResult(const IUserSeasonPvpResult& row) { m_iUserSeasonPvpResult.set(row); }
  void clearIUserSeasonPvpResult() { m_iUserSeasonPvpResult.clear(); }

  void loadIUserPvpEvent() { m_iUserPvpEvent.load(); }
  void loadCheckIUserPvpEvent() { m_iUserPvpEvent.loadCheck(); }
  std::vector<IUserPvpEvent*> getIUserPvpEventListAll() { return m_iUserPvpEvent.listAll(); }
  // Key: user (whatever the event).
  void setIUserPvpEvent(const IUserPvpEvent& row) { m_iUserPvpEvent.set(row); }
  void clearIUserPvpEvent() { m_iUserPvpEvent.clear(); }

 private:
  UserTable<IUserSeasonPvpRank> m_iUserSeasonPvpRank;
  UserTable<IUserSeasonPvpDefense> m_iUserSeasonPvpDefense;
  UserTable<IUserSeasonPvp> m_iUserSeasonPvp;
  UserTable<IUserSeasonPvpDeck> m_iUserSeasonPvpDeck;
  UserTable<IUserSeasonPvpResult> m_iUserSeasonPvpResult;
  UserTable<IUserPvpEvent> m_iUserPvpEvent;
};

}  // namespace Data
