// @file The guild-battle state kept between the guild-battle scenes.
#include "Classes/Work/GvgManager.h"

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"

GvgManager* GvgManager::s_manager = nullptr;

GvgManager* GvgManager::sharedManager() {
  if (!s_manager) s_manager = new GvgManager();
  return s_manager;
}

// Clearing the pointer lets the next sharedManager() build a fresh manager with default state.
// Pointers fetched earlier are dead after this call, and calling it with no manager is harmless.
void GvgManager::releaseManager() {
  delete s_manager;
  s_manager = nullptr;
}

void GvgManager::setGvgBattleBaseStatus(const Work::GvgBattleBaseStatus& own, const Work::GvgBattleBaseStatus& enemy) {
  m_ownBase = own;
  m_enemyBase = enemy;
}

void GvgManager::setGvgGuildStatus(const Work::GvgGuildStatus& own, const Work::GvgGuildStatus& enemy) {
  m_ownGuild = own;
  m_enemyGuild = enemy;
}

void GvgManager::storeBattleStatus(const Work::APIGvgBattleStatus& status) {
  m_battleEndTime = status.bed;
  // The log is replaced as a whole, not appended to.
  m_historyList = status.ghl;
  setGvgGuildStatus(status.ugs, status.egs);
  m_crystalBreak = status.cbs;
  m_maxLife = status.ml;
  m_life = status.l;
  m_badgeVisible = status.bnf;
  m_fever = status.fs;
  m_doubleUpNextRate = status.dpnr;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // BP is kept in the game-data manager, not here, with its time converted from the answer's text.
  data->setPvpBp(status.bp);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(status.bpd.c_str()));
}
