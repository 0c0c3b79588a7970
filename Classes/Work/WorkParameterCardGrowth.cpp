// @file Decoders of the card-growth records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes card-growth data, both single records and lists, into caller-supplied objects. The
// reader named in each body sets the route: readFreshRecord for the three param types at the top,
// readRecord for the other single records, readRecordList for vectors of structs and readTextList
// for a vector of strings. The type of out then picks the record within that route. Nested data is
// not visible here, because no body looks up a key itself.
void WorkParameter::getACardEnhanceParamFromCCDictionary(CCDictionary* source, ACardEnhanceParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getACardLimitBreakParamFromCCDictionary(CCDictionary* source, ACardLimitBreakParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getAKizunaBurstParamFromCCDictionary(CCDictionary* source, AKizunaBurstParam* out) {
  readFreshRecord(source, out);
}

// From here on single records go through readRecord instead of readFreshRecord. Both take the same
// two arguments, so a mix-up between them is easy to overlook when adding a type.
void WorkParameter::getApiConvergeFromCCDictionary(CCDictionary* source, ApiConverge* out) { readRecord(source, out); }

void WorkParameter::getApiPresentFromCCDictionary(CCDictionary* source, ApiPresent* out) { readRecord(source, out); }

void WorkParameter::getApiCharacterBelovedFromCCDictionary(CCDictionary* source, ApiCharacterBelovedGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAfterUserCardFromCCDictionary(CCDictionary* source, AfterUserCard* out) {
  readRecord(source, out);
}

void WorkParameter::getPowerUpResultFromCCDictionary(CCDictionary* source, PowerUpResult* out) {
  readRecord(source, out);
}

void WorkParameter::getLimitBreakResultFromCCDictionary(CCDictionary* source, LimitBreakResult* out) {
  readRecord(source, out);
}

void WorkParameter::getBurstedUserCardFromCCDictionary(CCDictionary* source, BurstedUserCard* out) {
  readRecord(source, out);
}

void WorkParameter::getBurstedUserCharacterFromCCDictionary(CCDictionary* source, BurstedUserCharacter* out) {
  readRecord(source, out);
}

void WorkParameter::getConvergeResultFromCCDictionary(CCDictionary* source, ConvergeResult* out) {
  readRecord(source, out);
}

void WorkParameter::getCardBelovedUpResultFromCCDictionary(CCDictionary* source, CardBelovedUpResult* out) {
  readRecord(source, out);
}

void WorkParameter::getCharacterBelovedParamFromCCDictionary(CCDictionary* source, CharacterBelovedParam* out) {
  readRecord(source, out);
}

// Expects a CCArray although the name ends in FromCCDictionary; the parameter type is what counts.
// The element type UsedUserItem comes from the vector passed as out.
void WorkParameter::getUsedUserItemListFromCCDictionary(CCArray* source, std::vector<UsedUserItem>* out) {
  readRecordList(source, out);
}

// The elements are plain std::string values with no record type behind them, which is why this
// calls readTextList and not readRecordList.
void WorkParameter::getUsedUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out) {
  readTextList(source, out);
}

// List counterpart of getBurstedUserCardFromCCDictionary: the element type is the same
// BurstedUserCard, but the source is an array and the destination a vector.
void WorkParameter::getBurstedUserCardFromCCDictionaryList(CCArray* source, std::vector<BurstedUserCard>* out) {
  readRecordList(source, out);
}

void WorkParameter::getBurstedUserCharacterFromCCDictionaryList(CCArray* source,
                                                                std::vector<BurstedUserCharacter>* out) {
  readRecordList(source, out);
}

}  // namespace Work
