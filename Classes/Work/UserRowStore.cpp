// @file Writes the user objects of an answer into the cached user rows.
#include "Classes/Work/UserRowStore.h"

#include <cstring>

#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/MiniVothDataWork.h"

namespace Work {
namespace UserRowStore {

namespace {

// Reads and writes the player's cached rows, turning server records into changes of those rows.
// Status and money go through the account object, while consumables, cards and mini-room rows go
// through short-lived data work objects. The writers follow one path: fetch the cached row or
// prepare a new one, lay the record's values over it, then store the whole row. The order matters,
// because a value set before the copy can be replaced by the record and one set after it cannot.
Data::MyUserData* account() { return Data::UserDataManager::sharedManager()->getMyUserData(); }

}  // namespace

// Returns a copy, so a change to it reaches the cache only through storeStatus.
IUserStatus cachedStatus() { return *account()->getMyUserStatus(); }

void storeStatus(const IUserStatus& row) { account()->setUserStatus(row); }

IUserMoney cachedMoney() { return *account()->getMyUserMoney(); }

void storeMoney(const IUserMoney& row) { account()->setUserMoney(row); }

IUserConsumeItem cachedConsumeItem(int itemId) {
  IUserConsumeItem row;
  const int userId = Data::MyUserData::getMyUserId();
  if (Data::ItemDataWork().getIUserConsumeItem(&row, userId, itemId)) return row;
  // On a miss the row still gets its two keys, so storing it later files it under the right player
  // and item.
  row.userId = userId;
  row.itemId = itemId;
  return row;
}

void storeConsumeItem(const IUserConsumeItem& row) { Data::ItemDataWork().setIUserConsumeItem(row); }

void storeBelovedUp(const CardBelovedUpResult& result) {
  Data::CardDataWork cards;
  IUserCard card;
  if (!cards.getIUserCard(&card, result.userCardId)) return;
  // Just these five values change; the rest of the card goes back as it was read.
  card.offense = result.afterOffense;
  card.defense = result.afterDefense;
  card.cardBelovedOffenseBonus = result.afterCardBelovedOffenseBonus;
  card.cardBelovedDefenseBonus = result.afterCardBelovedDefenseBonus;
  card.cardBelovedPoint = result.afterCardBelovedPoint;
  cards.setIUserCard(card);
}

void writeMinivothMoney(const MinivothMoney& money) {
  Data::MiniVothDataWork rooms;
  const int userId = Data::MyUserData::getMyUserId();
  IUserMinivothMoney row;
  row.userId = userId;
  // Scans the whole list without stopping, so the last row with the player's id wins; with no
  // match the row keeps the id set above.
  for (const IUserMinivothMoney& held : rooms.getIUserMinivothMoneyListAll()) {
    if (held.userId == userId) row = held;
  }
  WorkParameter::copyUserMinivothMoneyParam(&row, &money);
  rooms.setIUserMinivothMoney(row);
}

void writeMinivothCharacter(int userId, const MinivothCharacter& character) {
  Data::MiniVothDataWork rooms;
  IUserMinivothCharacter row {};
  const bool held = rooms.getIUserMinivothCharacter(userId, character.minivothCharacterId, &row);
  // The snapshot must come before the copy, which can overwrite the communication fields restored
  // below.
  const IUserMinivothCharacter before = row;
  WorkParameter::copyUserMinivothCharacterParam(&row, &character);
  if (!character.hasCommunication) {
    row.communicationStatusType = before.communicationStatusType;
    row.minivothCommunicationId = before.minivothCommunicationId;
    std::memcpy(row.communicationEndDatetime, before.communicationEndDatetime, sizeof(row.communicationEndDatetime));
  }
  // Set after the copy, so a new row starts with count 1 whatever the record brought.
  if (!held) {
    row.count = 1;
    row.userId = Data::MyUserData::getMyUserId();
  }
  rooms.setIUserMinivothCharacter(row);
}

void writeMinivothItem(const MinivothItem& item) {
  Data::MiniVothDataWork rooms;
  IUserMinivothItem row {};
  if (!rooms.getIUserMinivothItem(item.userMinivothItemId.c_str(), &row)) {
    // A new item gets its owner and cleared flag before the copy, so the record's own values,
    // where it has them, take precedence.
    row.userId = Data::MyUserData::getMyUserId();
    row.protectionFlg = 0;
  }
  WorkParameter::copyUserMinivothItemParam(&row, &item);
  rooms.setIUserMinivothItem(row);
}

void writeMinivothInterior(const MinivothInterior& interior) {
  Data::MiniVothDataWork rooms;
  IUserMinivothInterior row {};
  if (!rooms.getIUserMinivothInterior(interior.userMinivothInteriorId.c_str(), &row)) {
    row.userId = Data::MyUserData::getMyUserId();
  }
  WorkParameter::copyUserMinivothInteriorParam(&row, &interior);
  rooms.setIUserMinivothInterior(row);
}

}  // namespace UserRowStore
}  // namespace Work
