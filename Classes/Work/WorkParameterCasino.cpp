// @file Decoders of the casino records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes casino data, from whole-screen params down to small parts such as Trump and
// CasinoHighScore. Every function takes one dictionary and one struct and makes a single reader
// call, selected further by the struct's type. IUserCasinoTable alone goes through readRow; the
// rest use readRecord. Nothing is cached between calls, so the poker and double-up functions do
// not depend on each other's results.
void WorkParameter::getApiCasinoTopParamFromCCDictionary(CCDictionary* source, ApiCasinoTopParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiCasinoPokerStartParamFromCCDictionary(CCDictionary* source, ApiCasinoPokerStartParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiCasinoPokerResultParamFromCCDictionary(CCDictionary* source, ApiCasinoPokerResultParam* out) {
  readRecord(source, out);
}

// The start and end params are distinct types, so this call and the one in
// getApiCasinoDoubleUpEndParamFromCCDictionary are resolved separately despite matching text.
void WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary(CCDictionary* source,
                                                                   ApiCasinoDoubleUpStartParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiCasinoDoubleUpEndParamFromCCDictionary(CCDictionary* source, ApiCasinoDoubleUpEndParam* out) {
  readRecord(source, out);
}

void WorkParameter::getTrumpFromCCDictionary(CCDictionary* source, Trump* out) { readRecord(source, out); }

void WorkParameter::getCasinoJackPotInfoFromCCDictionary(CCDictionary* source, CasinoJackPotInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getCasinoHighModeFormCCDictionary(CCDictionary* source, CasinoHighMode* out) {
  readRecord(source, out);
}

void WorkParameter::getCasinoHighScoreFromCCDictionary(CCDictionary* source, CasinoHighScore* out) {
  readRecord(source, out);
}

void WorkParameter::getCasinoDoubleUpInfoFromCCDictionary(CCDictionary* source, CasinoDoubleUpInfo* out) {
  readRecord(source, out);
}

// The one readRow call among the casino functions; the types above it give no precedent for this
// choice.
void WorkParameter::getIUserCasinoTableFromCCDictionary(CCDictionary* source, IUserCasinoTable* out) {
  readRow(source, out);
}

}  // namespace Work
