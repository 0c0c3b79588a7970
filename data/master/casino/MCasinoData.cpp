// @file Holder of the casino tables: characters and lines, games and tables, fevers, double-ups and poker odds.
#include "data/master/casino/MCasinoData.h"

namespace Data {

// Loads, clears and hands out eleven casino tables by forwarding to one MasterTable member per row
// type. The constructor calls loadMasterData, which empties the tables and then fills them, so a
// full reload is a single call. The per-table methods touch one member and leave the other ten
// alone. The list getters return raw row pointers, so lists taken before a clear or a full reload
// must be fetched again.
MCasinoData::~MCasinoData() = default;

// Drops the rows but keeps the table objects, so a later load can fill them again. A newly added
// table needs a line here as well as in loadMasterData; without it, its old rows are still there
// when a reload starts.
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
  // Clearing all tables before the first load keeps old rows of one table from standing beside new
  // rows of another: when m_mPoker.load() starts, m_mPoker and the nine tables after it are still
  // empty.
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

// Goes straight to load() without the clear that loadMasterData runs first. The ten other
// single-table loads below do the same.
void MCasinoData::loadMCasinoFeverTable() { m_mCasinoFeverTable.load(); }
void MCasinoData::loadCheckMCasinoFeverTable() { m_mCasinoFeverTable.loadCheck(); }
// The vector is the caller's own, so sorting or trimming it does not reorder the table. Its
// entries are plain pointers, and destroying the vector deletes no row.
std::vector<MCasinoFeverTable*> MCasinoData::getMCasinoFeverTableListAll() { return m_mCasinoFeverTable.listAll(); }
// A row set here lasts no longer than loaded ones: the next loadMasterData clears it too, and then
// only what load() brings in is left.
void MCasinoData::setMCasinoFeverTable(const MCasinoFeverTable& row) { m_mCasinoFeverTable.set(row); }
void MCasinoData::loadMPoker() { m_mPoker.load(); }
void MCasinoData::loadCheckMPoker() { m_mPoker.loadCheck(); }
std::vector<MPoker*> MCasinoData::getMPokerListAll() { return m_mPoker.listAll(); }
void MCasinoData::setMPoker(const MPoker& row) { m_mPoker.set(row); }
void MCasinoData::loadMPokerHandCorrect() { m_mPokerHandCorrect.load(); }
void MCasinoData::loadCheckMPokerHandCorrect() { m_mPokerHandCorrect.loadCheck(); }
std::vector<MPokerHandCorrect*> MCasinoData::getMPokerHandCorrectListAll() { return m_mPokerHandCorrect.listAll(); }
void MCasinoData::setMPokerHandCorrect(const MPokerHandCorrect& row) { m_mPokerHandCorrect.set(row); }
void MCasinoData::loadMCasinoTable() { m_mCasinoTable.load(); }
void MCasinoData::loadCheckMCasinoTable() { m_mCasinoTable.loadCheck(); }
std::vector<MCasinoTable*> MCasinoData::getMCasinoTableListAll() { return m_mCasinoTable.listAll(); }
void MCasinoData::setMCasinoTable(const MCasinoTable& row) { m_mCasinoTable.set(row); }
void MCasinoData::loadMCasinoFever() { m_mCasinoFever.load(); }
void MCasinoData::loadCheckMCasinoFever() { m_mCasinoFever.loadCheck(); }
std::vector<MCasinoFever*> MCasinoData::getMCasinoFeverListAll() { return m_mCasinoFever.listAll(); }
void MCasinoData::setMCasinoFever(const MCasinoFever& row) { m_mCasinoFever.set(row); }
void MCasinoData::loadMCasinoDoubleupRate() { m_mCasinoDoubleupRate.load(); }
void MCasinoData::loadCheckMCasinoDoubleupRate() { m_mCasinoDoubleupRate.loadCheck(); }
std::vector<MCasinoDoubleupRate*> MCasinoData::getMCasinoDoubleupRateListAll() { return m_mCasinoDoubleupRate.listAll(); }
void MCasinoData::setMCasinoDoubleupRate(const MCasinoDoubleupRate& row) { m_mCasinoDoubleupRate.set(row); }
void MCasinoData::loadMCasinoGame() { m_mCasinoGame.load(); }
void MCasinoData::loadCheckMCasinoGame() { m_mCasinoGame.loadCheck(); }
std::vector<MCasinoGame*> MCasinoData::getMCasinoGameListAll() { return m_mCasinoGame.listAll(); }
void MCasinoData::setMCasinoGame(const MCasinoGame& row) { m_mCasinoGame.set(row); }
void MCasinoData::loadMPokerHandOdds() { m_mPokerHandOdds.load(); }
void MCasinoData::loadCheckMPokerHandOdds() { m_mPokerHandOdds.loadCheck(); }
std::vector<MPokerHandOdds*> MCasinoData::getMPokerHandOddsListAll() { return m_mPokerHandOdds.listAll(); }
void MCasinoData::setMPokerHandOdds(const MPokerHandOdds& row) { m_mPokerHandOdds.set(row); }
void MCasinoData::loadMCasinoDoubleup() { m_mCasinoDoubleup.load(); }
void MCasinoData::loadCheckMCasinoDoubleup() { m_mCasinoDoubleup.loadCheck(); }
std::vector<MCasinoDoubleup*> MCasinoData::getMCasinoDoubleupListAll() { return m_mCasinoDoubleup.listAll(); }
void MCasinoData::setMCasinoDoubleup(const MCasinoDoubleup& row) { m_mCasinoDoubleup.set(row); }
void MCasinoData::loadMCasino() { m_mCasino.load(); }
void MCasinoData::loadCheckMCasino() { m_mCasino.loadCheck(); }
std::vector<MCasino*> MCasinoData::getMCasinoListAll() { return m_mCasino.listAll(); }
void MCasinoData::setMCasino(const MCasino& row) { m_mCasino.set(row); }
void MCasinoData::loadMCasinoSerif() { m_mCasinoSerif.load(); }
void MCasinoData::loadCheckMCasinoSerif() { m_mCasinoSerif.loadCheck(); }
std::vector<MCasinoSerif*> MCasinoData::getMCasinoSerifListAll() { return m_mCasinoSerif.listAll(); }
void MCasinoData::setMCasinoSerif(const MCasinoSerif& row) { m_mCasinoSerif.set(row); }

}  // namespace Data
