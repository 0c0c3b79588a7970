// @file The error dictionary's log line without its credential members.
#include "Classes/Work/ErrorDictionaryLog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"

namespace Work {

namespace {

// Matches parts of a key, not whole keys, and works on its own lowercased copy: "sessionId" is
// caught by "session". New words must be written in lower case.
bool isCredentialKey(std::string key) {
  // The unsigned char parameter matters: tolower() is undefined for negative values other than
  // EOF.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  static const char* const kWords[] = { "uuid", "signature", "userid", "session", "expire", "password", "token",
                                        "secret", "key" };
  return std::any_of(std::begin(kWords), std::end(kWords),
                     [&](const char* word) { return key.find(word) != std::string::npos; });
}

}  // namespace

// A null dictionary still gives a line, with nothing after the last colon.
void logErrorDictionary(const char* who, int code, CCDictionary* message) {
  std::string members;
  CCArray* keys = message ? message->allKeys() : nullptr;
  for (unsigned i = 0; keys && i < keys->count(); ++i) {
    auto* key = dynamic_cast<CCString*>(keys->objectAtIndex(i));
    // Tested before the value is fetched, so a credential never enters the text.
    if (!key || isCredentialKey(key->getCString())) continue;
    const CCString* value = message->valueForKey(key->getCString());
    members += (members.empty() ? "" : ", ") + std::string(key->getCString()) + "=" + (value ? value->getCString() : "");
  }
  CCLog("%s: request failed (%d): %s", who, code, members.c_str());
}

}  // namespace Work
