// @file Writes a connection's error dictionary to the log, leaving out the credential members.
#pragma once

class CCDictionary;

namespace Work {

// One log line "<who>: request failed (<code>): key=value, ..." with the text and number
// members of the dictionary, except those that carry credentials (uuid, signature, user id,
// session id, expiry, password, token), which the request road never writes out.
void logErrorDictionary(const char* who, int code, CCDictionary* message);

}  // namespace Work
