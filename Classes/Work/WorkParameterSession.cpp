// @file Decoders of the common reply part and the session records (registration, entry check), over their descriptions.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes the common reply part and the session records by delegating to readRecord, with the type
// of out choosing the reading. The methods return nothing and keep nothing themselves, so they can
// be called in any order as far as this code is concerned, and a caller has to inspect its own
// record for the outcome.
void WorkParameter::getApiCommonResponseFromCCDictionary(CCDictionary* source, ApiCommonResponse* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIRegistUserFromCCDictionary(CCDictionary* source, APIRegistUser* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIEntryGetParamFromCCDictionary(CCDictionary* source, APIEntryGet* out) {
  readRecord(source, out);
}

void WorkParameter::getUserAccountShiftDtoFromCCDictionary(CCDictionary* source, UserAccountShiftDto* out) {
  readRecord(source, out);
}

void WorkParameter::getUserWarningFromCCDictionary(CCDictionary* source, UserWarning* out) { readRecord(source, out); }

void WorkParameter::getApiGetCodeFromCCDictionary(CCDictionary* source, ApiGetCode* out) { readRecord(source, out); }

void WorkParameter::getApiSendCodeFromCCDictionary(CCDictionary* source, ApiSendCode* out) { readRecord(source, out); }

}  // namespace Work
