// @file Decoders of the card, deck and card-collection reward records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes cards, decks and collection rewards by passing source and out straight to a shared
// reader chosen in each body. The copy function and the get functions work alike, since the
// differing verb does not change the mechanism. Two param types use readFreshRecord, the remaining
// single records use readRecord, and the two array functions at the end fill vectors. Pointers
// arrive at the reader exactly as the caller gave them, null included.
void WorkParameter::copyUserCardNewInformationFromCCDictionary(CCDictionary* source, UserCardNewInformation* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIUserPartnerCardFromCCDictionary(CCDictionary* source, APIUserPartnerCard* out) {
  readRecord(source, out);
}

void WorkParameter::getDeckStatusFromCCDictionary(CCDictionary* source, DeckStatus* out) { readRecord(source, out); }

// ADeckParam and ACardSellParam are the two types here read with readFreshRecord; DeckStatus just
// above uses readRecord, so the deck types do not share one route.
void WorkParameter::getADeckParamFromCCDictionary(CCDictionary* source, ADeckParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getACardSellParamFromCCDictionary(CCDictionary* source, ACardSellParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getTDeckCharacterEditFromCCDictionary(CCDictionary* source, TDeckCharacterEdit* out) {
  readRecord(source, out);
}

void WorkParameter::getApiAlbumBonusRewardListFromCCDictionary(CCDictionary* source, ApiAlbumBonusRewardList* out) {
  readRecord(source, out);
}

void WorkParameter::getApiAlbumBonusRewardReceiveListFromCCDictionary(CCDictionary* source,
                                                                      ApiAlbumBonusRewardReceiveList* out) {
  readRecord(source, out);
}

void WorkParameter::getCardDictionaryRewardFromCCDictionary(CCDictionary* source, CardDictionaryReward* out) {
  readRecord(source, out);
}

void WorkParameter::getCardBelovedRewardFromCCDictionary(CCDictionary* source, CardBelovedReward* out) {
  readRecord(source, out);
}

void WorkParameter::getCardBelovedRewardDetailFromCCDictionary(CCDictionary* source, CardBelovedRewardDetail* out) {
  readRecord(source, out);
}

// Takes an array and fills a vector, so one call covers several DeckInfo records, while
// getDeckStatusFromCCDictionary handles a single struct.
void WorkParameter::getDeckInfoFromCCDictionary(CCArray* source, std::vector<DeckInfo>* out) {
  readRecordList(source, out);
}

// Ids are kept as std::string, so callers that need numbers must convert them after this call.
void WorkParameter::getSoldUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out) {
  readTextList(source, out);
}

}  // namespace Work
