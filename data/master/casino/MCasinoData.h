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
  virtual ~MCasinoData() = default;
  MCasinoData(const MCasinoData&) = delete;
  MCasinoData& operator=(const MCasinoData&) = delete;

  void loadMCasinoFeverTable() { m_mCasinoFeverTable.load(); }
  void loadCheckMCasinoFeverTable() { m_mCasinoFeverTable.loadCheck(); }
  std::vector<MCasinoFeverTable*> getMCasinoFeverTableListAll() { return m_mCasinoFeverTable.listAll(); }
  void setMCasinoFeverTable(const MCasinoFeverTable& row) { m_mCasinoFeverTable.set(row); }

  void loadMPoker() { m_mPoker.load(); }
  void loadCheckMPoker() { m_mPoker.loadCheck(); }
  std::vector<MPoker*> getMPokerListAll() { return m_mPoker.listAll(); }
  void setMPoker(const MPoker& row) { m_mPoker.set(row); }

  void loadMPokerHandCorrect() { m_mPokerHandCorrect.load(); }
  void loadCheckMPokerHandCorrect() { m_mPokerHandCorrect.loadCheck(); }
  std::vector<MPokerHandCorrect*> getMPokerHandCorrectListAll() { return m_mPokerHandCorrect.listAll(); }
  void setMPokerHandCorrect(const MPokerHandCorrect& row) { m_mPokerHandCorrect.set(row); }

  void loadMCasinoTable() { m_mCasinoTable.load(); }
  void loadCheckMCasinoTable() { m_mCasinoTable.loadCheck(); }
  std::vector<MCasinoTable*> getMCasinoTableListAll() { return m_mCasinoTable.listAll(); }
  void setMCasinoTable(const MCasinoTable& row) { m_mCasinoTable.set(row); }

  void loadMCasinoFever() { m_mCasinoFever.load(); }
  void loadCheckMCasinoFever() { m_mCasinoFever.loadCheck(); }
  std::vector<MCasinoFever*> getMCasinoFeverListAll() { return m_mCasinoFever.listAll(); }
  void setMCasinoFever(const MCasinoFever& row) { m_mCasinoFever.set(row); }

  void loadMCasinoDoubleupRate() { m_mCasinoDoubleupRate.load(); }
  void loadCheckMCasinoDoubleupRate() { m_mCasinoDoubleupRate.loadCheck(); }
  std::vector<MCasinoDoubleupRate*> getMCasinoDoubleupRateListAll() { return m_mCasinoDoubleupRate.listAll(); }
  void setMCasinoDoubleupRate(const MCasinoDoubleupRate& row) { m_mCasinoDoubleupRate.set(row); }

  void loadMCasinoGame() { m_mCasinoGame.load(); }
  void loadCheckMCasinoGame() { m_mCasinoGame.loadCheck(); }
  std::vector<MCasinoGame*> getMCasinoGameListAll() { return m_mCasinoGame.listAll(); }
  void setMCasinoGame(const MCasinoGame& row) { m_mCasinoGame.set(row); }

  void loadMPokerHandOdds() { m_mPokerHandOdds.load(); }
  void loadCheckMPokerHandOdds() { m_mPokerHandOdds.loadCheck(); }
  std::vector<MPokerHandOdds*> getMPokerHandOddsListAll() { return m_mPokerHandOdds.listAll(); }
  void setMPokerHandOdds(const MPokerHandOdds& row) { m_mPokerHandOdds.set(row); }

  void loadMCasinoDoubleup() { m_mCasinoDoubleup.load(); }
  void loadCheckMCasinoDoubleup() { m_mCasinoDoubleup.loadCheck(); }
  std::vector<MCasinoDoubleup*> getMCasinoDoubleupListAll() { return m_mCasinoDoubleup.listAll(); }
  void setMCasinoDoubleup(const MCasinoDoubleup& row) { m_mCasinoDoubleup.set(row); }

  void loadMCasino() { m_mCasino.load(); }
  void loadCheckMCasino() { m_mCasino.loadCheck(); }
  std::vector<MCasino*> getMCasinoListAll() { return m_mCasino.listAll(); }
  void setMCasino(const MCasino& row) { m_mCasino.set(row); }

  void loadMCasinoSerif() { m_mCasinoSerif.load(); }
  void loadCheckMCasinoSerif() { m_mCasinoSerif.loadCheck(); }
  std::vector<MCasinoSerif*> getMCasinoSerifListAll() { return m_mCasinoSerif.listAll(); }
  void setMCasinoSerif(const MCasinoSerif& row) { m_mCasinoSerif.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table.
  void loadMasterData();

 private:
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
