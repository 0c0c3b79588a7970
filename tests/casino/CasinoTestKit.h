// @file What the casino's screen tests share: the casino master tables and the player's chips.
#pragma once

#include "Classes/Work/UserRowStore.h"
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
#include "data/user/IUserMoney.h"
#include "tests/support/MasterRows.h"

namespace casinotest {

// The casino holder reads every casino table at once, so all of them are made.
inline void createCasinoTables() {
  // Rows go in after this call: the hall's fixture makes the tables first, then uses addTable,
  // setChips and its own inserts. The user's money is among them because setChips stores such a
  // row.
  testsupport::createMasterTable<IUserCasinoTable>();
  testsupport::createMasterTable<IUserMoney>();
  testsupport::createMasterTable<MCasinoGame>();
  testsupport::createMasterTable<MCasinoTable>();
  testsupport::createMasterTable<MCasino>();
  testsupport::createMasterTable<MCasinoSerif>();
  testsupport::createMasterTable<MCasinoFever>();
  testsupport::createMasterTable<MCasinoFeverTable>();
  testsupport::createMasterTable<MCasinoDoubleup>();
  testsupport::createMasterTable<MCasinoDoubleupRate>();
  testsupport::createMasterTable<MPoker>();
  testsupport::createMasterTable<MPokerHandOdds>();
  testsupport::createMasterTable<MPokerHandCorrect>();
}

// Starts from the cached row and changes the chips alone, so the other money fields keep their
// values. A fresh IUserMoney would overwrite them.
inline void setChips(int chips) {
  IUserMoney money = Work::UserRowStore::cachedMoney();
  money.chip = chips;
  Work::UserRowStore::storeMoney(money);
}

// The empty braces zero the columns that are not set here. betNum is compared with the player's
// chips: with 100 chips, a table of 10 lets the player in and one of 500 does not.
inline void addTable(int casinoGameId, int casinoGameTableId, int betNum) {
  MCasinoTable table {};
  table.casinoGameId = casinoGameId;
  table.casinoGameTableId = casinoGameTableId;
  table.betNum = betNum;
  testsupport::insertRow(table);
}

}  // namespace casinotest
