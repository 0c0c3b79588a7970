// @file Decoders of the event records of the home page and story replies and the mini-room records they nest, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/Work/RecordRowCopy.h"
#include "data/user/IUserMinivothMoney.h"

namespace Work {

// Decodes event and mini-room dictionaries by passing them to readRecord, and arrays of them to
// readRecordList; the type of out decides which record description applies. The guild-battle event
// decoder adds its own handling of null input around that call. One function works in the other
// direction, copying an already decoded money record into a user data row.
void WorkParameter::getEventAreaInfoFromCCDictionary(CCDictionary* source, EventAreaInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameEventInfoFromCCDictionary(CCDictionary* source, DicegameEventInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameNovelFromCCDictionary(CCDictionary* source, DicegameNovel* out) {
  readRecord(source, out);
}

void WorkParameter::getDicegameCharacterNovelFromCCDictionary(CCDictionary* source, DicegameCharacterNovel* out) {
  readRecord(source, out);
}

void WorkParameter::getWishEventInfoFromCCDictionary(CCDictionary* source, WishEventInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getProduceMemoriesLevelNovelFromCCDictionary(CCDictionary* source, ProduceMemoriesLevelNovel* out) {
  readRecord(source, out);
}

void WorkParameter::getProduceRankingPointNovelFromCCDictionary(CCDictionary* source, ProduceRankingPointNovel* out) {
  readRecord(source, out);
}

// Fills the plain MinivothMoney record. The database-style row IUserMinivothMoney has its own
// decoder, getIUserMinivothMoney, which goes through readRow, so the two are not interchangeable.
void WorkParameter::getMinivothMoney(CCDictionary* source, MinivothMoney* out) { readRecord(source, out); }

void WorkParameter::getMinivothCommunication(CCDictionary* source, MinivothCommunication* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothCharacter(CCDictionary* source, MinivothCharacter* out) { readRecord(source, out); }

void WorkParameter::getMinivothItem(CCDictionary* source, MinivothItem* out) { readRecord(source, out); }

void WorkParameter::getMinivothInterior(CCDictionary* source, MinivothInterior* out) { readRecord(source, out); }

void WorkParameter::getMinivothDeckRequestBeanFromCCDictionary(CCDictionary* source, MinivothDeckRequestBean* out) {
  readRecord(source, out);
}

void WorkParameter::getMinivothGachaResultFromCCDictionary(CCDictionary* source, MinivothGachaResult* out) {
  readRecord(source, out);
}

// The record type is MinivothShopPurchaseResult, with the words in another order than in the
// method name; the type is what selects the fields.
void WorkParameter::getShopMinivothPurchaseResultFromCCDictionary(CCDictionary* source,
                                                                  MinivothShopPurchaseResult* out) {
  readRecord(source, out);
}

// A reply without the guild-battle event clears the record.
void WorkParameter::getGvgEventInfoFromCCDictionary(CCDictionary* source, GvgEventInfo* out) {
  // Checked before source because the branch for a null source writes through out.
  if (!out) return;
  if (!source) {
    *out = GvgEventInfo {};
    // Ends here so that a null source never reaches readRecord; the caller sees a
    // value-initialized record in place of the previous event.
    return;
  }
  // No reset happens on this path, even for an empty dictionary, so a field the decode does not
  // write keeps its earlier value.
  readRecord(source, out);
}

// The destination row comes first and the const record second, the reverse of the decoders'
// source-then-out order. The record has to be decoded, for instance by getMinivothMoney, before it
// is copied.
void WorkParameter::copyUserMinivothMoneyParam(IUserMinivothMoney* row, const MinivothMoney* record) {
  copyRecordIntoRow(row, record);
}

// Takes an array where getDicegameNovelFromCCDictionary takes one dictionary; the vector's element
// type tells readRecordList which record to build.
void WorkParameter::getDicegameNovelFromCCDictionaryList(CCArray* source, std::vector<DicegameNovel>* out) {
  readRecordList(source, out);
}

void WorkParameter::getDicegameCharacterNovelFromCCDictionaryList(CCArray* source,
                                                                  std::vector<DicegameCharacterNovel>* out) {
  readRecordList(source, out);
}

void WorkParameter::getProduceRankingPointNovelFromCCDictionaryList(CCArray* source,
                                                                    std::vector<ProduceRankingPointNovel>* out) {
  readRecordList(source, out);
}

void WorkParameter::getProduceMemoriesLevelNovelFromCCDictionaryList(CCArray* source,
                                                                     std::vector<ProduceMemoriesLevelNovel>* out) {
  readRecordList(source, out);
}

}  // namespace Work
