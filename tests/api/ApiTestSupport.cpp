// @file What the server-client tests share.
#include "tests/api/ApiTestSupport.h"

#include <chrono>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiRequestKeepData.h"
#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCNull.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/http/CCHttpClient.h"
#include "engine/scene/CCApplication.h"
#include "platform/AndroidPluginManager.h"
#include "platform/JavaClassNames.h"
#include "platform/OSPluginManager.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"

namespace apitest {

namespace {

using engine::JavaValue;

// Gives server-client tests a device of their own: a fake Java side with a secure store, a
// loopback server, a hand-driven clock and freshly made singletons. SetUp drops state left by
// earlier tests, points the settings at the server and sandbox, then signs in with fixed
// credentials; TearDown drops it all again. A test sets a reply, sends, calls pump to let answers
// arrive, and then inspects request bodies with bodyOf and the small readers. Much of the state is
// global, so the order within SetUp matters.
void dropDataSingletons() {
  testsupport::destroyDataSingletons();
}

constexpr const char* kGetText = "()Ljava/lang/String;";

// The members are pasted in as they are and must be complete JSON pairs without outer commas. With
// head "a":1 and no members the result is {"a":1}; a comma is added only when something follows.
std::string withMembers(const std::string& head, const std::string& members) {
  return "{" + head + (members.empty() ? "" : "," + members) + "}";
}

}  // namespace

// ---- the Java side ----

FakeJavaSide::FakeJavaSide() {
  // The handlers capture the shared pointer and not this, so the store lives as long as either
  // side needs it.
  std::shared_ptr<Store> store = m_store;
  m_recorder.onStaticCall(kJavaBridgeClass, "setSecureString", "(Ljava/lang/String;Ljava/lang/String;)V",
                          [store](const std::vector<JavaValue>& arguments) {
                            std::lock_guard<std::mutex> lock(store->mutex);
                            store->values[arguments.at(0).asString()] = arguments.at(1).asString();
                            return JavaValue();
                          });
  m_recorder.onStaticCall(kJavaBridgeClass, "getSecureString", "(Ljava/lang/String;)Ljava/lang/String;",
                          [store](const std::vector<JavaValue>& arguments) {
                            std::lock_guard<std::mutex> lock(store->mutex);
                            // A key never set reads as empty text, the same as one set to empty;
                            // secure() follows this rule too.
                            auto found = store->values.find(arguments.at(0).asString());
                            return JavaValue(found == store->values.end() ? std::string() : found->second);
                          });
  m_recorder.onStatic(kJavaBridgeClass, "getUserAgent", kGetText, JavaValue(kUserAgent));
  m_recorder.onStatic(kJavaBridgeClass, "getGCMRegistrationId", kGetText, JavaValue(kRegistrationId));
  m_recorder.onStatic(kJavaBridgeClass, "getMacAddress", kGetText, JavaValue(kMacAddress));
  m_recorder.onStatic(kJavaHelperClass, "getDeviceModel", kGetText, JavaValue(kModelName));
  m_recorder.onStatic(kJavaHelperClass, "getOSVersion", kGetText, JavaValue(kOsVersion));
  m_recorder.onStatic(kJavaHelperClass, "getCurrentLanguage", kGetText, JavaValue(kLanguage));
}

std::string FakeJavaSide::secure(const std::string& key) const {
  std::lock_guard<std::mutex> lock(m_store->mutex);
  auto found = m_store->values.find(key);
  return found == m_store->values.end() ? std::string() : found->second;
}

void FakeJavaSide::setSecure(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(m_store->mutex);
  m_store->values[key] = value;
}

// Counts calls by method name alone, whatever the class or arguments.
size_t FakeJavaSide::askedCount(const std::string& method) const {
  return m_recorder.callsTo(method).size();
}

// ---- the fixture ----

ApiTest::ApiTest(testsupport::LoopbackServer::Scheme scheme) : m_server(scheme) {}

void ApiTest::SetUp() {
  // The clock is made before the base SetUp and released after the base TearDown, so all of the
  // fixture's work runs while it exists.
  m_clock = std::make_unique<testsupport::ManualClock>();
  SceneTest::SetUp();
  ASSERT_TRUE(m_server.isRunning());
  // Set before the data singletons are dropped, so those created from here on find the sandbox
  // folder already in place.
  Data::DatabaseSettings::setFolder(m_sandbox.writablePath());
  dropDataSingletons();
  CCHttpClient::destroyInstance();
  Network::ApiInformation::destroyInstance();
  Network::ApiRequestGenerator::destroyInstance();
  Network::ApiRequestKeepData::destroyInstance();
  Network::ApiUtil::clearDeviceCache();
  // Must come before the next two lines, since a reset after them would throw away the loopback
  // address and certificate.
  Network::ApiSettings::resetToDefaults();
  Network::ApiSettings::setApiDomain(m_server.baseUrl());
  Network::ApiSettings::setCaBundlePath(m_server.caCertificatePath());
  ZelvothTime::destroyInstance();
  SceneManager::destroyInstance();
  SceneManager::createInstance()->create();
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  // Japan is nine hours ahead of GMT, in step with now(), which reads Japanese time.
  SceneKeepData::GetInstance()->m_gmtOffsetHours = 9.0f;

  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setStringForKey("androidId", kAndroidId);
  defaults->setStringForKey("androidDeviceCode", kDeviceCode);

  setScene(1000);
  // Tests compare against these exact values to prove that a call left the account alone.
  setCredentials("uuid-1", "signature-1", "501", "session-1", "2036-12-31T00:00:00");
  // Comes last, so lines logged while setting up are neither counted nor searched by a test.
  engine::LogRecorder::getInstance()->clear();
}

void ApiTest::TearDown() {
  CCHttpClient::destroyInstance();
  Network::ApiInformation::destroyInstance();
  Network::ApiRequestGenerator::destroyInstance();
  Network::ApiRequestKeepData::destroyInstance();
  Network::ApiSettings::resetToDefaults();
  Network::ApiUtil::clearDeviceCache();
  SceneManager::destroyInstance();
  dropDataSingletons();
  ZelvothTime::destroyInstance();
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  // The folder lies in this test's sandbox, so the setting must not outlive it.
  Data::DatabaseSettings::resetToDefaults();
  SceneTest::TearDown();
  m_clock.reset();
}

long ApiTest::now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

void ApiTest::setCredentials(const std::string& uuid, const std::string& signature, const std::string& userId,
                             const std::string& sessionId, const std::string& expireDate) {
  OSPluginManager::setUuid(uuid.c_str());
  OSPluginManager::setSignature(signature.c_str());
  OSPluginManager::setUserId(userId.c_str());
  OSPluginManager::setSessionId(sessionId.c_str());
  OSPluginManager::setExpireDate(expireDate.c_str());
}

// Stores empty values over the old ones instead of removing the keys.
void ApiTest::clearCredentials() { setCredentials("", "", "", "", ""); }

void ApiTest::setScene(int sceneId) { SceneManager::getInstance()->setCurrentSceneId(sceneId); }

void ApiTest::pump(int rounds) {
  // One round waits up to 20 seconds for the HTTP client to fall idle and then steps one frame. A
  // request sent during that frame is waited for only in the next round, so a chain of requests or
  // retries needs several rounds. A failed wait ends pump, but the calling test carries on.
  for (int round = 0; round < rounds; ++round) {
    ASSERT_TRUE(CCHttpClient::getInstance()->waitForIdle(std::chrono::seconds(20)));
    testsupport::advanceFrames(1);
  }
}

std::string ApiTest::pathOf(int apiType) {
  // Kind 152 gives "/auth/user/", the path as the server sees it. A kind without an API path gives
  // an empty string.
  const char* path = Network::ApiInformation::getApiPath(apiType);
  return path ? std::string(path) + "/" : std::string();
}

CCDictionary* ApiTest::bodyOf(const std::string& path, size_t index) const {
  const std::vector<testsupport::LoopbackRequest> requests = m_server.requestsTo(path);
  // Null means that fewer than index + 1 requests reached the path, so check it before reading
  // members.
  if (index >= requests.size()) return nullptr;
  return CCJSONConverter::sharedConverter()->dictionaryFrom(requests[index].body.c_str());
}

// ---- reply texts and inspection ----

std::string okReply(const std::string& members) { return codeReply(0, members); }

std::string codeReply(int status, const std::string& members) {
  // The response time is the same in each reply, so the server time a test sees does not depend on
  // the day it runs.
  return withMembers("\"status\":" + std::to_string(status) + ",\"responseDatetime\":\"2024-05-01T12:00:00\"",
                     members);
}

std::vector<std::string> keysOf(CCDictionary* dictionary) {
  std::vector<std::string> keys;
  if (!dictionary) return keys;
  for (unsigned int index = 0; index < dictionary->count(); ++index) {
    keys.push_back(dictionary->elementAt(index)->getStrKey());
  }
  return keys;
}

std::string kindOf(CCObject* value) {
  // A missing key is "absent", while a JSON null is an object of its own and gives "null".
  if (!value) return "absent";
  if (dynamic_cast<CCString*>(value)) return "string";
  if (dynamic_cast<CCNumber*>(value)) return "number";
  if (dynamic_cast<CCBool*>(value)) return "bool";
  if (isCCNull(value)) return "null";
  if (dynamic_cast<CCDictionary*>(value)) return "object";
  if (dynamic_cast<CCArray*>(value)) return "array";
  return "other";
}

std::string textOf(CCDictionary* dictionary, const char* key) {
  if (!dictionary) return std::string();
  auto* text = dynamic_cast<CCString*>(dictionary->objectForKey(std::string(key)));
  // Empty text can mean a missing key, a value of another type or a string that is really empty;
  // kindOf tells them apart.
  return text ? text->m_sString : std::string();
}

double numberOf(CCDictionary* dictionary, const char* key) {
  auto* number = dictionary ? dynamic_cast<CCNumber*>(dictionary->objectForKey(std::string(key))) : nullptr;
  // The odd fallback marks a missing or non-numeric value, so a real 0 or -1 in the body is not
  // mistaken for one.
  return number ? number->getDoubleValue() : -12345.0;
}

bool leaked(const std::string& text) {
  // Values still in memory must reach the XML file first, because the search reads the file.
  CCUserDefault::sharedUserDefault()->flush();
  std::string defaults;
  CCFileUtils::readFile(CCUserDefault::getXMLFilePath(), defaults);
  // Matches the text anywhere, so a test needs a distinctive secret such as "CODE-SECRET"; a very
  // short one could be found by chance.
  if (defaults.find(text) != std::string::npos) return true;
  // Covers only the lines recorded since the log was last cleared. The secure store is not
  // searched, as credentials belong there.
  for (const std::string& line : engine::LogRecorder::getInstance()->lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace apitest
