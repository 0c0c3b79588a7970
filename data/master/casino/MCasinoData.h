// @file Holder of the casino tables: characters and lines, games and tables, fevers, double-ups and poker odds.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/casino/MCasinoFeverTable.h"
#include "data/master/casino/MPoker.h"
#include "data/master/casino/MPokerHandCorrect.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/master/casino/MCasinoFever.h"
#include "data/master/casino/MCasinoDoubleupRate.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MPokerHandOdds.h"
#include "data/master/casino/MCasinoDoubleup.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoSerif.h"

namespace Data {

// The casino tables; no per-table clear. Loaded from the moment it exists.
class MCasinoData {
 public:
  // Loads every table at once.
  MCasinoData() { loadMasterData(); }
  // Virtual, so deleting a derived object through an MCasinoData pointer also runs the derived
  // destructor. The tables are destroyed in reverse order of declaration, m_mCasinoSerif first.
  virtual ~MCasinoData();
  // Deleting the copy operations also suppresses the implicit moves, so a holder stays where it
  // was built and has to be shared by reference or pointer.
  MCasinoData(const MCasinoData&) = delete;
  MCasinoData& operator=(const MCasinoData&) = delete;

  // The same four methods repeat for each table: load, loadCheck, list and set. To empty and
  // refill one table through this class, call loadMasterData, which reloads the other ten as well.
  void loadMCasinoFeverTable();
  void loadCheckMCasinoFeverTable();
  std::vector<MCasinoFeverTable*> getMCasinoFeverTableListAll();
  void setMCasinoFeverTable(const MCasinoFeverTable& row);

  // An MPoker row carries a pokerHandCorrectId and a pokerHandOddsId, which are the leading key
  // columns of MPokerHandCorrect and MPokerHandOdds.
  void loadMPoker();
  void loadCheckMPoker();
  std::vector<MPoker*> getMPokerListAll();
  void setMPoker(const MPoker& row);

  void loadMPokerHandCorrect();
  void loadCheckMPokerHandCorrect();
  std::vector<MPokerHandCorrect*> getMPokerHandCorrectListAll();
  void setMPokerHandCorrect(const MPokerHandCorrect& row);

  void loadMCasinoTable();
  void loadCheckMCasinoTable();
  std::vector<MCasinoTable*> getMCasinoTableListAll();
  void setMCasinoTable(const MCasinoTable& row);

  void loadMCasinoFever();
  void loadCheckMCasinoFever();
  std::vector<MCasinoFever*> getMCasinoFeverListAll();
  void setMCasinoFever(const MCasinoFever& row);

  // Rates are keyed by doubleupOddsId and doubleupResultType. An MCasinoDoubleup row supplies the
  // doubleupOddsId half of that key.
  void loadMCasinoDoubleupRate();
  void loadCheckMCasinoDoubleupRate();
  std::vector<MCasinoDoubleupRate*> getMCasinoDoubleupRateListAll();
  void setMCasinoDoubleupRate(const MCasinoDoubleupRate& row);

  void loadMCasinoGame();
  void loadCheckMCasinoGame();
  std::vector<MCasinoGame*> getMCasinoGameListAll();
  void setMCasinoGame(const MCasinoGame& row);

  void loadMPokerHandOdds();
  void loadCheckMPokerHandOdds();
  std::vector<MPokerHandOdds*> getMPokerHandOddsListAll();
  void setMPokerHandOdds(const MPokerHandOdds& row);

  void loadMCasinoDoubleup();
  void loadCheckMCasinoDoubleup();
  std::vector<MCasinoDoubleup*> getMCasinoDoubleupListAll();
  void setMCasinoDoubleup(const MCasinoDoubleup& row);

  void loadMCasino();
  void loadCheckMCasino();
  std::vector<MCasino*> getMCasinoListAll();
  void setMCasino(const MCasino& row);

  void loadMCasinoSerif();
  void loadCheckMCasinoSerif();
  std::vector<MCasinoSerif*> getMCasinoSerifListAll();
  void setMCasinoSerif(const MCasinoSerif& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
  // The tables are held by value and are constructed before the constructor body runs, so the
  // loadMasterData call there finds all eleven ready.
  MasterTable<MCasinoFeverTable> m_mCasinoFeverTable;
  MasterTable<MPoker> m_mPoker;
  MasterTable<MPokerHandCorrect> m_mPokerHandCorrect;
  MasterTable<MCasinoTable> m_mCasinoTable;
  MasterTable<MCasinoFever> m_mCasinoFever;
  MasterTable<MCasinoDoubleupRate> m_mCasinoDoubleupRate;
  MasterTable<MCasinoGame> m_mCasinoGame;
  MasterTable<MPokerHandOdds> m_mPokerHandOdds;
  MasterTable<MCasinoDoubleup> m_mCasinoDoubleup;
  MasterTable<MCasino> m_mCasino;
  MasterTable<MCasinoSerif> m_mCasinoSerif;
};

}  // namespace Data
