// @file Facade of the casino: games, tables, fevers, poker hands, double-up odds, character pictures and lines, and the player's table results.
#pragma once

#include <vector>

#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoDoubleup.h"
#include "data/master/casino/MCasinoDoubleupRate.h"
#include "data/master/casino/MCasinoFever.h"
#include "data/master/casino/MCasinoFeverTable.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/master/casino/MPoker.h"
#include "data/master/casino/MPokerHandCorrect.h"
#include "data/master/casino/MPokerHandOdds.h"
#include "data/user/IUserCasinoTable.h"

namespace Data {

class IUserCasinoData;
class MCasinoData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match (ids
// compared as unsigned 32-bit values) into `out` and answer whether there was one; list queries
// answer copies in the holder's order.
class CasinoDataWork {
 public:
  CasinoDataWork() = default;
  virtual ~CasinoDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setMCasinoFeverTable(const MCasinoFeverTable& row);
  void setMPoker(const MPoker& row);
  void setMPokerHandCorrect(const MPokerHandCorrect& row);
  void setMCasinoTable(const MCasinoTable& row);
  void setMCasinoFever(const MCasinoFever& row);
  void setMCasinoDoubleupRate(const MCasinoDoubleupRate& row);
  void setMCasinoGame(const MCasinoGame& row);
  void setMPokerHandOdds(const MPokerHandOdds& row);
  void setMCasinoDoubleup(const MCasinoDoubleup& row);
  void setIUserCasinoTable(const IUserCasinoTable& row);

  bool getMCasinoGame(unsigned int casinoGameId, MCasinoGame* out);
  bool getMCasinoTable(unsigned int casinoGameId, unsigned int casinoGameTableId, MCasinoTable* out);
  bool getMCasinoFever(unsigned int casinoGameId, unsigned int casinoFeverId, MCasinoFever* out);
  bool getMCasinoFeverTable(unsigned int casinoGameId, unsigned int casinoFeverId, unsigned int casinoGameTableId,
                            MCasinoFeverTable* out);
  bool getMPoker(unsigned int pokerId, MPoker* out);
  bool getMPokerHandOdds(unsigned int pokerHandOddsId, unsigned int handType, MPokerHandOdds* out);
  bool getMPokerHandCorrect(unsigned int pokerHandCorrectId, unsigned int handType, MPokerHandCorrect* out);
  bool getMCasinoDoubleup(unsigned int doubleupGroupId, unsigned int doubleupType, unsigned int fromCount,
                          MCasinoDoubleup* out);
  bool getMCasinoDoubleupRate(unsigned int doubleupOddsId, unsigned int doubleupResultType, MCasinoDoubleupRate* out);
  bool getMCasino(unsigned int casinoId, unsigned int casinoDispType, unsigned int internalNumber, MCasino* out);
  bool getMCasinoSerif(unsigned int casinoId, unsigned int casinoDispType, unsigned int internalNumber,
                       MCasinoSerif* out);
  bool getIUserCasinoTable(unsigned int userId, unsigned int casinoGameTableId, IUserCasinoTable* out);

  // Copies of every row of a table.
  std::vector<MCasinoGame> getMCasinoGameListAll();
  std::vector<MCasinoTable> getMCasinoTableListAll();
  std::vector<MCasinoFever> getMCasinoFeverListAll();
  std::vector<MCasinoFeverTable> getMCasinoFeverTableListAll();
  std::vector<MPoker> getMPokerListAll();
  std::vector<MPokerHandOdds> getMPokerHandOddsListAll();
  std::vector<MPokerHandCorrect> getMPokerHandCorrectListAll();
  std::vector<MCasinoDoubleup> getMCasinoDoubleupListAll();
  std::vector<MCasinoDoubleupRate> getMCasinoDoubleupRateListAll();
  std::vector<MCasino> getMCasinoListAll();
  std::vector<MCasinoSerif> getMCasinoSerifListAll();
  std::vector<IUserCasinoTable> getIUserCasinoTableListAll();

 private:
  static MCasinoData* holder();
  static IUserCasinoData* user();
};

}  // namespace Data
