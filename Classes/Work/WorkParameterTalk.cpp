// @file Decoders of the talk, message, like, SNS and profile-message records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Decodes talk, message, like, SNS and profile-message dictionaries into the objects their callers
// supply. IUserTalk is read with readRow and the other types with readRecord, and in both cases
// the type of out selects the reading at compile time. The bodies neither test the pointers nor
// report a result, and they share no state, so one call does not depend on another.
void WorkParameter::getIUserTalkFromCCDictionary(CCDictionary* source, IUserTalk* out) { readRow(source, out); }

void WorkParameter::getApiTalkCreateGetParamFromCCDictionary(CCDictionary* source, ApiTalkCreateGetParam* out) {
  readRecord(source, out);
}

// ApiTalk is a record type and takes the readRecord route, so it cannot stand in for IUserTalk,
// which takes the readRow route.
void WorkParameter::getApiTalkFromCCDictionary(CCDictionary* source, ApiTalk* out) { readRecord(source, out); }

void WorkParameter::getApiTalkRoomGroupFavoriteParamFromCCDictionary(CCDictionary* source,
                                                                     ApiTalkRoomGroupFavoriteParam* out) {
  readRecord(source, out);
}

void WorkParameter::getTalkVoiceResourceFromCCDictionary(CCDictionary* source, TalkVoiceResource* out) {
  readRecord(source, out);
}

// The method name doubles the Api prefix while the record type has it once, so searching for the
// type name with a get prefix does not find this method. Compared with TalkVoiceResource above,
// the type also has Voice and Resource in the opposite order.
void WorkParameter::getApiApiTalkResourceVoiceGetParamFromCCDictionary(CCDictionary* source,
                                                                       ApiTalkResourceVoiceGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getMessageFromCCDictionary(CCDictionary* source, Message* out) { readRecord(source, out); }

void WorkParameter::getMessageUserFromCCDictionary(CCDictionary* source, MessageUser* out) { readRecord(source, out); }

void WorkParameter::getMessageUserListGetFromCCDictionary(CCDictionary* source, MessageUserListGet* out) {
  readRecord(source, out);
}

void WorkParameter::getMessageSendFromCCDictionary(CCDictionary* source, MessageSend* out) { readRecord(source, out); }

// MessageListGet and MessageUserListGet are separate types with near-identical decoder names; the
// type of the record at the call site shows which one is meant.
void WorkParameter::getMessageListGetFromCCDictionary(CCDictionary* source, MessageListGet* out) {
  readRecord(source, out);
}

void WorkParameter::getLikeSendFromCCDictionary(CCDictionary* source, LikeSend* out) { readRecord(source, out); }

void WorkParameter::getLikeUserFromCCDictionary(CCDictionary* source, LikeUser* out) { readRecord(source, out); }

void WorkParameter::getLikeReceiveGetFromCCDictionary(CCDictionary* source, LikeReceiveGet* out) {
  readRecord(source, out);
}

void WorkParameter::getSnsMessageFromCCDictionary(CCDictionary* source, SnsMessage* out) { readRecord(source, out); }

void WorkParameter::getApiSnsMessageShowFromCCDictionary(CCDictionary* source, ApiSnsMessageShow* out) {
  readRecord(source, out);
}

void WorkParameter::getApiSnsTwitterPostFromCCDictionary(CCDictionary* source, ApiSnsTwitterPost* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIUserProfileMessageFromCCDictionary(CCDictionary* source, APIUserProfileMessage* out) {
  readRecord(source, out);
}

}  // namespace Work
