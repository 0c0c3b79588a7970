// @file Writes the user objects of an answer into the cached user rows, through the rows' description copies.
#pragma once

#include "Classes/Work/RecordRowCopy.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"

namespace Work {

struct CardBelovedUpResult;
struct MinivothCharacter;
struct MinivothInterior;
struct MinivothItem;
struct MinivothMoney;

// Each write starts from the cached row (a cleared one when there is none), copies the record's
// same-named fields over it and upserts it in memory; the row's other fields keep their values.
namespace UserRowStore {

IUserStatus cachedStatus();
void storeStatus(const IUserStatus& row);
IUserMoney cachedMoney();
void storeMoney(const IUserMoney& row);
// The player's row of the item; a cleared row of the item when the player has none.
IUserConsumeItem cachedConsumeItem(int itemId);
void storeConsumeItem(const IUserConsumeItem& row);

// The card that a beloved-up result names takes its new offence, defence, bonuses and points;
// nothing happens when the player has no such card.
void storeBelovedUp(const CardBelovedUpResult& result);

// The mini room's currencies of the player.
void writeMinivothMoney(const MinivothMoney& money);
// The character's numbers, and its communication only when the record carries one, into the
// row (userId, character); a character without a row is stored with count 1 for the player.
void writeMinivothCharacter(int userId, const MinivothCharacter& character);
// An owned item or interior by its server id; a new one is the player's, unprotected.
void writeMinivothItem(const MinivothItem& item);
void writeMinivothInterior(const MinivothInterior& interior);

template <class Record>
void writeStatus(const Record& record) {
  IUserStatus row = cachedStatus();
  copyRecordIntoRow(&row, &record);
  storeStatus(row);
}

template <class Record>
void writeMoney(const Record& record) {
  IUserMoney row = cachedMoney();
  copyRecordIntoRow(&row, &record);
  storeMoney(row);
}

// The record names its item by `itemId`.
template <class Record>
void writeConsumeItem(const Record& record) {
  IUserConsumeItem row = cachedConsumeItem(record.itemId);
  copyRecordIntoRow(&row, &record);
  storeConsumeItem(row);
}

}  // namespace UserRowStore
}  // namespace Work
