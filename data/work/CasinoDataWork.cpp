// @file Facade of the casino: games, tables, fevers, poker hands, double-up odds, character pictures and lines, and the player's table results.
#include "data/work/CasinoDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/casino/MCasinoData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::sameId;

}  // namespace

MCasinoData* CasinoDataWork::holder() { return MDataManager::sharedManager()->getMCasinoData(); }

IUserCasinoData* CasinoDataWork::user() { return UserDataManager::sharedManager()->getUserCasinoData(); }

void CasinoDataWork::setMCasinoFeverTable(const MCasinoFeverTable& row) { holder()->setMCasinoFeverTable(row); }
void CasinoDataWork::setMPoker(const MPoker& row) { holder()->setMPoker(row); }
void CasinoDataWork::setMPokerHandCorrect(const MPokerHandCorrect& row) { holder()->setMPokerHandCorrect(row); }
void CasinoDataWork::setMCasinoTable(const MCasinoTable& row) { holder()->setMCasinoTable(row); }
void CasinoDataWork::setMCasinoFever(const MCasinoFever& row) { holder()->setMCasinoFever(row); }
void CasinoDataWork::setMCasinoDoubleupRate(const MCasinoDoubleupRate& row) { holder()->setMCasinoDoubleupRate(row); }
void CasinoDataWork::setMCasinoGame(const MCasinoGame& row) { holder()->setMCasinoGame(row); }
void CasinoDataWork::setMPokerHandOdds(const MPokerHandOdds& row) { holder()->setMPokerHandOdds(row); }
void CasinoDataWork::setMCasinoDoubleup(const MCasinoDoubleup& row) { holder()->setMCasinoDoubleup(row); }
void CasinoDataWork::setIUserCasinoTable(const IUserCasinoTable& row) { user()->setIUserCasinoTable(row); }

bool CasinoDataWork::getMCasinoGame(unsigned int casinoGameId, MCasinoGame* out) {
  return copyFirst(holder()->getMCasinoGameListAll(), out,
                   [=](const MCasinoGame& row) { return sameId(row.casinoGameId, casinoGameId); });
}

bool CasinoDataWork::getMCasinoTable(unsigned int casinoGameId, unsigned int casinoGameTableId, MCasinoTable* out) {
  return copyFirst(holder()->getMCasinoTableListAll(), out, [=](const MCasinoTable& row) {
    return sameId(row.casinoGameId, casinoGameId) && sameId(row.casinoGameTableId, casinoGameTableId);
  });
}

bool CasinoDataWork::getMCasinoFever(unsigned int casinoGameId, unsigned int casinoFeverId, MCasinoFever* out) {
  return copyFirst(holder()->getMCasinoFeverListAll(), out, [=](const MCasinoFever& row) {
    return sameId(row.casinoGameId, casinoGameId) && sameId(row.casinoFeverId, casinoFeverId);
  });
}

bool CasinoDataWork::getMCasinoFeverTable(unsigned int casinoGameId, unsigned int casinoFeverId,
                                          unsigned int casinoGameTableId, MCasinoFeverTable* out) {
  return copyFirst(holder()->getMCasinoFeverTableListAll(), out, [=](const MCasinoFeverTable& row) {
    return sameId(row.casinoGameId, casinoGameId) && sameId(row.casinoFeverId, casinoFeverId) &&
           sameId(row.casinoGameTableId, casinoGameTableId);
  });
}

bool CasinoDataWork::getMPoker(unsigned int pokerId, MPoker* out) {
  return copyFirst(holder()->getMPokerListAll(), out, [=](const MPoker& row) { return sameId(row.pokerId, pokerId); });
}

bool CasinoDataWork::getMPokerHandOdds(unsigned int pokerHandOddsId, unsigned int handType, MPokerHandOdds* out) {
  return copyFirst(holder()->getMPokerHandOddsListAll(), out, [=](const MPokerHandOdds& row) {
    return sameId(row.pokerHandOddsId, pokerHandOddsId) && sameId(row.handType, handType);
  });
}

bool CasinoDataWork::getMPokerHandCorrect(unsigned int pokerHandCorrectId, unsigned int handType,
                                          MPokerHandCorrect* out) {
  return copyFirst(holder()->getMPokerHandCorrectListAll(), out, [=](const MPokerHandCorrect& row) {
    return sameId(row.pokerHandCorrectId, pokerHandCorrectId) && sameId(row.handType, handType);
  });
}

bool CasinoDataWork::getMCasinoDoubleup(unsigned int doubleupGroupId, unsigned int doubleupType, unsigned int fromCount,
                                        MCasinoDoubleup* out) {
  return copyFirst(holder()->getMCasinoDoubleupListAll(), out, [=](const MCasinoDoubleup& row) {
    return sameId(row.doubleupGroupId, doubleupGroupId) && sameId(row.doubleupType, doubleupType) &&
           sameId(row.fromCount, fromCount);
  });
}

bool CasinoDataWork::getMCasinoDoubleupRate(unsigned int doubleupOddsId, unsigned int doubleupResultType,
                                            MCasinoDoubleupRate* out) {
  return copyFirst(holder()->getMCasinoDoubleupRateListAll(), out, [=](const MCasinoDoubleupRate& row) {
    return sameId(row.doubleupOddsId, doubleupOddsId) && sameId(row.doubleupResultType, doubleupResultType);
  });
}

bool CasinoDataWork::getMCasino(unsigned int casinoId, unsigned int casinoDispType, unsigned int internalNumber,
                                MCasino* out) {
  return copyFirst(holder()->getMCasinoListAll(), out, [=](const MCasino& row) {
    return sameId(row.casinoId, casinoId) && sameId(row.casinoDispType, casinoDispType) &&
           sameId(row.internalNumber, internalNumber);
  });
}

bool CasinoDataWork::getMCasinoSerif(unsigned int casinoId, unsigned int casinoDispType, unsigned int internalNumber,
                                     MCasinoSerif* out) {
  return copyFirst(holder()->getMCasinoSerifListAll(), out, [=](const MCasinoSerif& row) {
    return sameId(row.casinoId, casinoId) && sameId(row.casinoDispType, casinoDispType) &&
           sameId(row.internalNumber, internalNumber);
  });
}

bool CasinoDataWork::getIUserCasinoTable(unsigned int userId, unsigned int casinoGameTableId, IUserCasinoTable* out) {
  return copyFirst(user()->getIUserCasinoTableListAll(), out, [=](const IUserCasinoTable& row) {
    return sameId(row.userId, userId) && sameId(row.casinoGameTableId, casinoGameTableId);
  });
}

std::vector<MCasinoGame> CasinoDataWork::getMCasinoGameListAll() { return copies(holder()->getMCasinoGameListAll()); }
std::vector<MCasinoTable> CasinoDataWork::getMCasinoTableListAll() {
  return copies(holder()->getMCasinoTableListAll());
}
std::vector<MCasinoFever> CasinoDataWork::getMCasinoFeverListAll() {
  return copies(holder()->getMCasinoFeverListAll());
}
std::vector<MCasinoFeverTable> CasinoDataWork::getMCasinoFeverTableListAll() {
  return copies(holder()->getMCasinoFeverTableListAll());
}
std::vector<MPoker> CasinoDataWork::getMPokerListAll() { return copies(holder()->getMPokerListAll()); }
std::vector<MPokerHandOdds> CasinoDataWork::getMPokerHandOddsListAll() {
  return copies(holder()->getMPokerHandOddsListAll());
}
std::vector<MPokerHandCorrect> CasinoDataWork::getMPokerHandCorrectListAll() {
  return copies(holder()->getMPokerHandCorrectListAll());
}
std::vector<MCasinoDoubleup> CasinoDataWork::getMCasinoDoubleupListAll() {
  return copies(holder()->getMCasinoDoubleupListAll());
}
std::vector<MCasinoDoubleupRate> CasinoDataWork::getMCasinoDoubleupRateListAll() {
  return copies(holder()->getMCasinoDoubleupRateListAll());
}
std::vector<MCasino> CasinoDataWork::getMCasinoListAll() { return copies(holder()->getMCasinoListAll()); }
std::vector<MCasinoSerif> CasinoDataWork::getMCasinoSerifListAll() {
  return copies(holder()->getMCasinoSerifListAll());
}
std::vector<IUserCasinoTable> CasinoDataWork::getIUserCasinoTableListAll() {
  return copies(user()->getIUserCasinoTableListAll());
}

}  // namespace Data
