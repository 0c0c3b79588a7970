// @file Decoders of the community-board and guild-board records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Fills typed structs for the community and guild boards from Cocos2d-x dictionaries. Each
// function forwards its two pointers unchanged to a shared reader, and the static type of out
// settles at compile time which record that reader handles, so bodies that look identical still
// decode different types. IBbsTopic and IBbsResponse go through readRow, the other types through
// readRecord. The bodies keep no state and do not call one another, so nothing here imposes a call
// order. They return void, and the result reaches the caller through out.
void WorkParameter::getABbsTopicGetLongParamFromCCDictionary(CCDictionary* source, ABbsTopicGetLongParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsTopicGetParamFromCCDictionary(CCDictionary* source, ABbsTopicGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsUserTopicCreateGetParamFromCCDictionary(CCDictionary* source,
                                                                   ABbsUserTopicCreateGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsUserTopicResponseGetParamFromCCDictionary(CCDictionary* source,
                                                                     ABbsUserTopicResponseGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsTopicCreateParamFromCCDictionary(CCDictionary* source, ABbsTopicCreateParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsTopicDeleteParamFromCCDictionary(CCDictionary* source, ABbsTopicDeleteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsResponseGetParamFromCCDictionary(CCDictionary* source, ABbsResponseGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsResponseCreateParamFromCCDictionary(CCDictionary* source, ABbsResponseCreateParam* out) {
  readRecord(source, out);
}

void WorkParameter::getABbsResponseDeleteParamFromCCDictionary(CCDictionary* source, ABbsResponseDeleteParam* out) {
  readRecord(source, out);
}

// Takes the same ApiGuildBbs type as getAPIGuildBbsDelete, so both calls resolve to the same
// reader. A change to how that type is read therefore affects create and delete together.
void WorkParameter::getAPIGuildBbsCreate(CCDictionary* source, ApiGuildBbs* out) { readRecord(source, out); }

void WorkParameter::getAPIGuildBbsDelete(CCDictionary* source, ApiGuildBbs* out) { readRecord(source, out); }

// Uses readRow where the neighbouring functions use readRecord. The type of out does not make that
// choice; it is written out in the body, so keep it when editing.
void WorkParameter::getIBbsTopicFromCCDictionary(CCDictionary* source, IBbsTopic* out) { readRow(source, out); }

void WorkParameter::getIBbsResponseFromCCDictionary(CCDictionary* source, IBbsResponse* out) { readRow(source, out); }

void WorkParameter::getBbsLightTopicFromCCDictionary(CCDictionary* source, BbsLightTopic* out) {
  readRecord(source, out);
}

}  // namespace Work
