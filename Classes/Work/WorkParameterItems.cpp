// @file Decoders of the card, collection, character, item and gift records and their row copies, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/RecordRowCopy.h"
#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserGift.h"

namespace Work {

// Covers two stages for user-owned things such as cards, characters and gifts. The decoders turn a
// reply dictionary into a plain record through readRecord, and the copy functions then carry such
// a record into the matching IUser row through copyRecordIntoRow. Decoding alone leaves the row
// untouched.
void WorkParameter::getUserCardFromCCDictionary(CCDictionary* source, UserCard* out) { readRecord(source, out); }

void WorkParameter::getUserCardDictionaryFromCCDictionary(CCDictionary* source, UserCardDictionary* out) {
  readRecord(source, out);
}

void WorkParameter::getUserCharacterFromCCDictionary(CCDictionary* source, UserCharacter* out) {
  readRecord(source, out);
}

void WorkParameter::getUserConsumeItemFromCCDictionary(CCDictionary* source, UserConsumeItem* out) {
  readRecord(source, out);
}

void WorkParameter::getUserGiftFromCCDictionary(CCDictionary* source, UserGift* out) { readRecord(source, out); }

// The row is the destination and comes first; the record is const and is only read. Both template
// types are deduced from these arguments.
void WorkParameter::copyUserCardParam(IUserCard* row, const UserCard* record) { copyRecordIntoRow(row, record); }

void WorkParameter::copyUserCardDictionaryParam(IUserCardDictionary* row, const UserCardDictionary* record) {
  copyRecordIntoRow(row, record);
}

void WorkParameter::copyUserCharacterParam(IUserCharacter* row, const UserCharacter* record) {
  copyRecordIntoRow(row, record);
}

// Run after getUserConsumeItemFromCCDictionary has filled the record, since the copy takes its
// values from there and not from the reply.
void WorkParameter::copyUserConsumeItemParam(IUserConsumeItem* row, const UserConsumeItem* record) {
  copyRecordIntoRow(row, record);
}

void WorkParameter::copyUserGiftParam(IUserGift* row, const UserGift* record) { copyRecordIntoRow(row, record); }

}  // namespace Work
