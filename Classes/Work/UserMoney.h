// @file Response record of the player's currencies ("userMoney").
#pragma once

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

}  // namespace Work
