// @file Holder of the casino tables: characters and lines, games and tables, fevers, double-ups and poker odds.
#include "data/master/casino/MCasinoData.h"

namespace Data {

void MCasinoData::clearMasterData() {
  m_mCasinoFeverTable.clear();
  m_mPoker.clear();
  m_mPokerHandCorrect.clear();
  m_mCasinoTable.clear();
  m_mCasinoFever.clear();
  m_mCasinoDoubleupRate.clear();
  m_mCasinoGame.clear();
  m_mPokerHandOdds.clear();
  m_mCasinoDoubleup.clear();
  m_mCasino.clear();
  m_mCasinoSerif.clear();
}

void MCasinoData::loadMasterData() {
  clearMasterData();
  m_mCasinoFeverTable.load();
  m_mPoker.load();
  m_mPokerHandCorrect.load();
  m_mCasinoTable.load();
  m_mCasinoFever.load();
  m_mCasinoDoubleupRate.load();
  m_mCasinoGame.load();
  m_mPokerHandOdds.load();
  m_mCasinoDoubleup.load();
  m_mCasino.load();
  m_mCasinoSerif.load();
}

}  // namespace Data
