// @file Table set of the player's PvP rows: season standings, defences, rank, deck slots, results and the event entry.
#include "data/user/IUserPvpData.h"

namespace Data {

void IUserPvpData::loadUserData() {
  clearUserData();
  loadIUserSeasonPvpRank();
  loadIUserSeasonPvpDefense();
  loadIUserSeasonPvp();
  loadIUserSeasonPvpDeck();
  loadIUserSeasonPvpResult();
  loadIUserPvpEvent();
}

void IUserPvpData::clearUserData() {
  clearIUserSeasonPvpRank();
  clearIUserSeasonPvpDefense();
  clearIUserSeasonPvp();
  clearIUserSeasonPvpDeck();
  clearIUserSeasonPvpResult();
  clearIUserPvpEvent();
}

}  // namespace Data
