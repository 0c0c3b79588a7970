// @file Decoders of the guild records, by description.
#include <string>

#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"

namespace Work {

// Decodes guild replies along three routes: readRecord for records, readRow for the I- and
// M-prefixed row types, and RecordReader::fill with a named layout where one record type is read
// in a different way for a particular reply. Two decoders build on the shared decode, one by
// running a second layout over the same dictionary and one by replacing two numbers with defaults
// when their text is empty. Lists of guilds and of member histories go through readRecordList.
void WorkParameter::getIGuildFromCCDictionary(CCDictionary* source, IGuild* out) { readRow(source, out); }

void WorkParameter::getGuildInfoFromCCDictionary(CCDictionary* source, GuildInfo* out) { readRecord(source, out); }

// Fills the same ApiGuildSearch type through the same call as getAPIGuildInviteFromCCDictionary,
// so both read a given dictionary alike; a change to that type's description affects both.
void WorkParameter::getAPIGuildApplicationFromCCDictionary(CCDictionary* source, ApiGuildSearch* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildInviteFromCCDictionary(CCDictionary* source, ApiGuildSearch* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildSearchRankingGetParamFromCCDictionary(CCDictionary* source,
                                                                     ApiGuildSearchRankingGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildMemberApplicationRequestFromCCDictionary(CCDictionary* source,
                                                                        ApiGuildMemberApplicationRequest* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildAppointmentFromCCDictionary(CCDictionary* source, ApiGuildAppointmentParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildInvestFromCCDictionary(CCDictionary* source, ApiGuildInvestParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildMemberFromCCDictionary(CCDictionary* source, ApiGuildMemberGet* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildMemberApplicationFromCCDictionary(CCDictionary* source,
                                                                 ApiGuildMemberApplicationGet* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildMemberApplicationApproveFromCCDictionary(CCDictionary* source,
                                                                        ApiGuildMemberApplicationApprove* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildMemberApplicationRejectFromCCDictionary(CCDictionary* source,
                                                                       ApiGuildMemberApplicationReject* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildInviteSearchParamFromCCDictionary(CCDictionary* source, ApiGuildInviteSearchParam* out) {
  readRecord(source, out);
}

void WorkParameter::getAPIGuildInviteRequestGetParamFromCCDictionary(CCDictionary* source,
                                                                     ApiGuildInviteRequestGetParam* out) {
  readRecord(source, out);
}

void WorkParameter::getGuildInviteFromCCDictionary(CCDictionary* source, GuildInvite* out) { readRecord(source, out); }

void WorkParameter::getGuildInviteAwaitFromCCDictionary(CCDictionary* source, GuildInviteAwait* out) {
  readRecord(source, out);
}

void WorkParameter::getGuildRoleFromCCDictionary(CCDictionary* source, GuildRole* out) { readRecord(source, out); }

void WorkParameter::getIGuildMemberFromCCDictionary(CCDictionary* source, IGuildMember* out) { readRow(source, out); }

void WorkParameter::getIUserGuildJoinApplicationFromCCDictionary(CCDictionary* source, IUserGuildJoinApplication* out) {
  readRow(source, out);
}

void WorkParameter::getMGuildRoleFromCCDictionary(CCDictionary* source, MGuildRole* out) { readRow(source, out); }

namespace {

// The integer of `key`, or `empty` when its value reads as an empty text (no value included).
int numberOrWhenEmpty(CCDictionary* source, const char* key, int empty) {
  // Looked up once and used for both conversions below. source is dereferenced here, so callers
  // check it for null first.
  CCObject* value = source->objectForKey(std::string(key));
  // The text is tested before the conversion because an integer alone cannot tell a blank from a
  // real zero: "" returns `empty`, while "0" goes on to be converted.
  if (WorkParameter::getStringFromCCObject(value, key).empty()) return empty;
  return WorkParameter::getIntFromCCObject(value, key);
}

}  // namespace

// Shares GuildInfo with getGuildInfoFromCCDictionary but names GuildCreateLayout, so the create
// reply can be described without altering how other replies fill that type.
void WorkParameter::getAPIGuildCreateParamFromCCDictionary(CCDictionary* source, GuildInfo* out) {
  RecordReader::fill(GuildCreateLayout::get(), source, out);
}

// Uses GuildSearchLayout, unlike the application and invite decoders that fill the same
// ApiGuildSearch type through readRecord.
void WorkParameter::getAPIGuildSearchParamFromCCDictionary(CCDictionary* source, ApiGuildSearch* out) {
  RecordReader::fill(GuildSearchLayout::get(), source, out);
}

// Reads into ApiGuildMemberGet with the delete layout; getAPIGuildMemberFromCCDictionary fills the
// same type through readRecord.
void WorkParameter::getAPIGuildMemberDeleteFromCCDictionary(CCDictionary* source, ApiGuildMemberGet* out) {
  RecordReader::fill(GuildMemberDeleteLayout::get(), source, out);
}

void WorkParameter::getAPIGuildTopGetParamFromCCDictionary(CCDictionary* source, ApiGuildTopParam* out) {
  // Needed because out->hasGuild is read after the decode, whatever the decode did.
  if (!source || !out) return;
  readRecord(source, out);
  // The second pass depends on hasGuild as it stands after the first, so the order is fixed. It
  // reads the same dictionary into the same record; when hasGuild is false, the membership layout
  // is not applied.
  if (out->hasGuild) RecordReader::fill(GuildTopMembershipLayout::get(), source, out);
}

void WorkParameter::getAPIGuildInviteAwaitGetParamFromCCDictionary(CCDictionary* source,
                                                                   ApiGuildInviteAwaitGetParam* out) {
  // Guards numberOrWhenEmpty, which uses source directly, and the two assignments to out.
  if (!source || !out) return;
  readRecord(source, out);
  // Replaces whatever the decode stored, so it must come after readRecord. A missing or empty
  // policyType becomes 1, whereas an explicit "0" is converted and does not turn into 1.
  out->policyType = numberOrWhenEmpty(source, "policyType", 1);
  // The fallback differs from the one above: a missing or empty experienceType becomes 0.
  out->experienceType = numberOrWhenEmpty(source, "experienceType", 0);
}

// Expects an array of guilds in spite of the method name, and fills one GuildInfo per the list
// decode, not GuildCreateLayout.
void WorkParameter::getAPIGuildRecommendFromCCDictionary(CCArray* source, std::vector<GuildInfo>* out) {
  readRecordList(source, out);
}

void WorkParameter::getAPIGuildMembersHistoryFromCCDictionary(CCArray* source, std::vector<GuildMemberHistory>* out) {
  readRecordList(source, out);
}

}  // namespace Work
