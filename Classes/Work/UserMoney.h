// @file Response record of the player's currencies ("userMoney").
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserMoneyFromCCDictionary, each field from the key of its name;
// copied into IUserMoney by WorkParameter::copyUserMoneyParam.
struct UserMoney {
  int osType { 0 };
  int exchangeTicket { 0 };
  int userId { 0 };
  int freeGold { 0 };
  int totalPaidGold { 0 };
  int chip { 0 };
  int coin { 0 };
  char insertDatetime[256] {};
  int gachaPoint { 0 };
  int paidGold { 0 };
  char updateDatetime[256] {};
  int pvpTicket { 0 };
};

template <>
struct ReplyRecordLayout<UserMoney> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserMoney", {
        field("osType", &UserMoney::osType),
        field("exchangeTicket", &UserMoney::exchangeTicket),
        field("userId", &UserMoney::userId),
        field("freeGold", &UserMoney::freeGold),
        field("totalPaidGold", &UserMoney::totalPaidGold),
        field("chip", &UserMoney::chip),
        field("coin", &UserMoney::coin),
        field("insertDatetime", &UserMoney::insertDatetime),
        field("gachaPoint", &UserMoney::gachaPoint),
        field("paidGold", &UserMoney::paidGold),
        field("updateDatetime", &UserMoney::updateDatetime),
        field("pvpTicket", &UserMoney::pvpTicket),
    });
    return layout;
  }
};

}  // namespace Work
