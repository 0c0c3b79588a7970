// @file Cached user row IUserMoney: the player's currencies, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMoney {
  int osType {};
  int exchangeTicket {};
  int freeGold {};
  int totalPaidGold {};
  int coin {};
  int chip {};
  char insertDatetime[64] {};
  int gachaPoint {};
  int paidGold {};
  int pvpTicket {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMoney> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMoney", {
        field("osType", &IUserMoney::osType),
        field("exchangeTicket", &IUserMoney::exchangeTicket),
        field("freeGold", &IUserMoney::freeGold),
        field("totalPaidGold", &IUserMoney::totalPaidGold),
        field("coin", &IUserMoney::coin),
        field("chip", &IUserMoney::chip),
        field("insertDatetime", &IUserMoney::insertDatetime),
        field("gachaPoint", &IUserMoney::gachaPoint),
        field("paidGold", &IUserMoney::paidGold),
        field("pvpTicket", &IUserMoney::pvpTicket),
        field("updateDatetime", &IUserMoney::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
