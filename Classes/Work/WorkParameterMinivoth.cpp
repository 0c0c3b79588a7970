// @file Decoders of the mini room's own records and the copies of its rows, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/RecordRowCopy.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Handles mini-room data in three ways. Dictionaries that describe stored user rows go through
// readRow, those that describe plain records or whole replies go through readRecord, and decoded
// records are copied into rows by copyRecordIntoRow. A row can thus be filled directly from a
// dictionary or by way of a record. The character copy names its own copy layout, while the item
// and interior copies rely on the types alone.
void WorkParameter::getIUserMinivothMoney(CCDictionary* source, IUserMinivothMoney* out) { readRow(source, out); }

// Fills the IUserMinivothInterior row directly. getMinivothInterior reads the plain record
// instead, which copyUserMinivothInteriorParam can then carry into such a row.
void WorkParameter::getIUserMinivothInterior(CCDictionary* source, IUserMinivothInterior* out) { readRow(source, out); }

void WorkParameter::getIUserMinivothItem(CCDictionary* source, IUserMinivothItem* out) { readRow(source, out); }

// Reads through readRow, so the MinivothCharacterRowCopyLayout used by
// copyUserMinivothCharacterParam plays no part in this path.
void WorkParameter::getIUserMinivothCharacter(CCDictionary* source, IUserMinivothCharacter* out) {
  readRow(source, out);
}

void WorkParameter::getMinivothCharacterGimmick(CCDictionary* source, MinivothCharacterGimmick* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothCharacterVoice(CCDictionary* source, MinivothCharacterVoice* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothInteriorPosition(CCDictionary* source, MinivothInteriorPosition* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothDeckItem(CCDictionary* source, MinivothDeckItem* out) { readRecord(source, out); }

// MinivothDeck is distinct from MinivothDeckRequestBean, which
// getMinivothDeckRequestBeanFromCCDictionary fills; the two descriptions have to be maintained
// separately.
void WorkParameter::getMinivothDeck(CCDictionary* source, MinivothDeck* out) { readRecord(source, out); }

void WorkParameter::getCommunicationResult(CCDictionary* source, CommunicationResult* out) { readRecord(source, out); }

// Reads one resource set. The reply record for the character resource request is a different type
// with its own decoder below, and the gimmick and interior sets follow the same split.
void WorkParameter::getMinivothCharacterResourceSet(CCDictionary* source, MinivothCharacterResourceSet* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothGimmickResourceSet(CCDictionary* source, MinivothGimmickResourceSet* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothInteriorResourceSet(CCDictionary* source, MinivothInteriorResourceSet* out) {
  readRecord(source, out);
}

// Takes the dictionary for the whole reply record, not the one for a single
// MinivothCharacterResourceSet.
void WorkParameter::getApiResponseMinivothResourceCharacterGetFromCCDictionary(CCDictionary* source,
                                                                               ApiResponseMinivothResourceCharacterGet* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseMinivothResourceGimmickGetFromCCDictionary(CCDictionary* source,
                                                                             ApiResponseMinivothResourceGimmickGet* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseMinivothResourceInteriorGetFromCCDictionary(CCDictionary* source,
                                                                              ApiResponseMinivothResourceInteriorGet* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseMinivothResourceRoomGetFromCCDictionary(CCDictionary* source,
                                                                          ApiResponseMinivothResourceRoomGet* out) {
  readRecord(source, out);
}

// Getting, visiting and editing a room have separate reply types, so a field added for one of them
// is not read for the others unless their descriptions gain it too.
void WorkParameter::getApiResponseVothRoomGetFromCCDictionary(CCDictionary* source, ApiResponseVothRoomGet* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseVothRoomVisitFromCCDictionary(CCDictionary* source, ApiResponseVothRoomVisit* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseVothRoomEditFromCCDictionary(CCDictionary* source, ApiResponseVothRoomEdit* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseDeckItemEditFromCCDictionary(CCDictionary* source, ApiResponseDeckItemEdit* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseMinivothCharacterListFromCCDictionary(CCDictionary* source,
                                                                        ApiResponseMinivothCharacterList* out) {
  readRecord(source, out);
}

void WorkParameter::getApiResponseCommunicationClearFromCCDictionary(CCDictionary* source,
                                                                     ApiResponseCommunicationClear* out) {
  readRecord(source, out);
}

// Reads the tutorial's own reply type; the ordinary communication clear reply is
// ApiResponseCommunicationClear and is decoded separately.
void WorkParameter::getApiMinivothTutorialCommunicationExecFromCCDictionary(CCDictionary* source,
                                                                            ApiMinivothTutorialCommunicationExec* out) {
  readRecord(source, out);
}

void WorkParameter::getApiMinivothTutorialUpdateFromCCDictionary(CCDictionary* source, ApiMinivothTutorialUpdate* out) {
  readRecord(source, out);
}

// Interior and item sales use separate record types, so keep this in step with
// getApiMinivothItemSellFromCCDictionary when both replies change.
void WorkParameter::getApiMinivothInteriorSellFromCCDictionary(CCDictionary* source, ApiMinivothInteriorSell* out) {
  readRecord(source, out);
}

void WorkParameter::getApiMinivothItemSellFromCCDictionary(CCDictionary* source, ApiMinivothItemSell* out) {
  readRecord(source, out);
}

void WorkParameter::getApiMinivothBoardUpdateFromCCDictionary(CCDictionary* source, ApiMinivothBoardUpdate* out) {
  readRecord(source, out);
}

// Copies in the direction from record to row; the record must already hold decoded values, as no
// dictionary is consulted here.
void WorkParameter::copyUserMinivothCharacterParam(IUserMinivothCharacter* row,
                                                   const MinivothCharacter* record) {
  // All three template arguments are written out because the layout is the third, and C++ takes
  // explicit template arguments in order. Cutting the call down to (row, record) would drop
  // MinivothCharacterRowCopyLayout and copy by the default choice.
  copyRecordIntoRow<IUserMinivothCharacter, MinivothCharacter, MinivothCharacterRowCopyLayout>(row, record);
}

// No layout is named, so the pair of row and record types settles how the item is copied, unlike
// the character copy above.
void WorkParameter::copyUserMinivothItemParam(IUserMinivothItem* row, const MinivothItem* record) {
  copyRecordIntoRow(row, record);
}

void WorkParameter::copyUserMinivothInteriorParam(IUserMinivothInterior* row, const MinivothInterior* record) {
  copyRecordIntoRow(row, record);
}

}  // namespace Work
