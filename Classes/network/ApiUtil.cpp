// @file The common request parameters and the device facts they carry.
#include "Classes/network/ApiUtil.h"

#include <cstring>
#include <utility>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/base/LogGuard.h"

namespace Network {

namespace {

// Fills request bodies with the common parameters and renews the session-bound ones in a body that
// is sent again. Credentials, token and game time are read afresh on each call, while the four
// device facts come from a static cache that asks the platform on first use. Each fact has a
// getter that goes through the cache and a setter that queries the platform and overwrites the
// cached text.
constexpr const char* kUnregisteredUserId = "12345";

// A fact is asked of the platform once, even when the platform answers the empty text.
struct DeviceFact {
  std::string text;
  bool asked { false };

  void fill(std::string value) {
    text = std::move(value);
    asked = true;
  }
};

struct DeviceFacts {
  DeviceFact userAgent;
  DeviceFact modelName;
  DeviceFact osVersion;
  DeviceFact language;
};

DeviceFacts& deviceFacts() {
  static DeviceFacts facts;
  return facts;
}

// The refill function must fill the very fact passed in; with another one, this fact would stay
// empty and be asked again on each call. The answer refers to the cached string itself, so a later
// refill or clear changes what the caller sees.
const std::string& cached(DeviceFact& fact, void (*refill)()) {
  if (!fact.asked) refill();
  return fact.text;
}

void setText(CCDictionary* params, const char* key, const std::string& value) {
  params->setObject(CCString::create(value), key);
}

}  // namespace

void ApiUtil::setDefaultParams(CCDictionary* params) {
  if (!params) return;
  // Read into a local because the credential is used twice, for the empty test and as the value.
  const std::string userId = ClientPlatform::get().credential(ClientPlatform::Credential::UserId);
  setText(params, "appVersion", getAppVerName());
  setText(params, "userId", !userId.empty() ? userId.c_str() : kUnregisteredUserId);
  setText(params, "sessionkey", ClientPlatform::get().credential(ClientPlatform::Credential::SessionId).c_str());
  setText(params, "language", getCurrentLanguage());
  // The only parameter stored as a CCInteger; the others go in as CCString.
  params->setObject(CCInteger::create(kOsType), "os");
  setText(params, "osVersion", getOsVersion());
  setText(params, "device", getModelName());
  setText(params, "requestTimestamp", ZelvothTime::sharedTime()->getNowTimeAPIFormat());
  setText(params, "token", Data::GameDataManager::sharedManager()->getTokenText());
}

std::string ApiUtil::updateTokenWithRequestString(const char* body) {
  CCDictionary* params = CCJSONConverter::sharedConverter()->dictionaryFrom(body);
  if (!params) return engine::assertFailedReturn("{}", "リクエスト情報がない");
  // These two may have changed since the body was built. setDefaultParams() is not called, so this
  // method does not itself renew "requestTimestamp" or the device values.
  setText(params, "token", Data::GameDataManager::sharedManager()->getTokenText());
  setText(params, "sessionkey", ClientPlatform::get().credential(ClientPlatform::Credential::SessionId).c_str());
  return ApiRequestGenerator::sharedApiGenerator()->createCommonRequestForm(params);
}

const std::string& ApiUtil::getUserAgent() { return cached(deviceFacts().userAgent, &ApiUtil::setUserAgent); }
const std::string& ApiUtil::getModelName() { return cached(deviceFacts().modelName, &ApiUtil::setDevice); }
const std::string& ApiUtil::getOsVersion() { return cached(deviceFacts().osVersion, &ApiUtil::setOsVersion); }
const std::string& ApiUtil::getCurrentLanguage() { return cached(deviceFacts().language, &ApiUtil::setLanguage); }

// Calling a setter directly asks the platform again even when the fact is already cached.
void ApiUtil::setUserAgent() { deviceFacts().userAgent.fill(ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::UserAgent)); }
void ApiUtil::setDevice() { deviceFacts().modelName.fill(ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::ModelName)); }
void ApiUtil::setOsVersion() { deviceFacts().osVersion.fill(ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::OsVersion)); }
void ApiUtil::setLanguage() { deviceFacts().language.fill(ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::Language)); }

// A fresh struct has each asked flag false. References handed out earlier remain valid but read as
// empty until the next refill.
void ApiUtil::clearDeviceCache() { deviceFacts() = DeviceFacts(); }

// A null pointer and "" both answer false, whatever the name suggests; the comparison is
// case-sensitive, so "NULL" is false too.
bool ApiUtil::isEmptyString(const char* text) { return text && std::strcmp(text, "null") == 0; }

}  // namespace Network
