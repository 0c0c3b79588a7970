// @file What the server-client tests share: a stand-in Java side with a secure store, a loopback API server, and a fixture that wires them up.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

class CCDictionary;
class CCObject;

namespace apitest {

// The device facts the stand-in Java side answers.
constexpr const char* kUserAgent = "Mozilla/5.0 (Linux; Android 13; TestPhone)";
constexpr const char* kModelName = "TestPhone";
constexpr const char* kOsVersion = "13";
constexpr const char* kLanguage = "ja";
constexpr const char* kRegistrationId = "push-registration-1";
constexpr const char* kMacAddress = "02:00:00:00:00:00";
constexpr const char* kAndroidId = "android-id-1";
constexpr const char* kDeviceCode = "device-code-1";

// The Java side as the game sees it: device facts, and a secure store of credentials that
// lives in memory here (the plain user-defaults file never sees them).
class FakeJavaSide {
 public:
  FakeJavaSide();

  std::string secure(const std::string& key) const;
  void setSecure(const std::string& key, const std::string& value);
  // How often the platform was asked for a device fact (by Java method name).
  size_t askedCount(const std::string& method) const;

  testsupport::JavaCallRecorder& recorder() { return m_recorder; }

 private:
  testsupport::JavaCallRecorder m_recorder;
  struct Store {
    std::mutex mutex;
    std::map<std::string, std::string> values;
  };
  std::shared_ptr<Store> m_store { std::make_shared<Store>() };
};

// A running scene, sandboxed files and databases, a fixed device clock, a fresh HTTP client, a
// loopback HTTPS server that the API domain and the trusted certificate bundle point at, and
// every server-client singleton fresh.
// The running scene id is 1000 (the home page) and the player is registered with a session
// that ends far in the future, so the pre-call gate lets calls through.
class ApiTest : public testsupport::SceneTest {
 protected:
  explicit ApiTest(testsupport::LoopbackServer::Scheme scheme = testsupport::LoopbackServer::Scheme::Https);
  void SetUp() override;
  void TearDown() override;

  // Stores the five credentials as registration would.
  void setCredentials(const std::string& uuid, const std::string& signature, const std::string& userId,
                      const std::string& sessionId, const std::string& expireDate);
  void clearCredentials();
  void setScene(int sceneId);

  // `rounds` times: lets every transfer finish, then runs one frame so completions arrive
  // (and the sends they make start).
  void pump(int rounds = 1);

  // The path of a request kind as the server sees it ("/auth/user/").
  static std::string pathOf(int apiType);
  // The body of the n-th request that reached `path`, parsed (null when not JSON).
  CCDictionary* bodyOf(const std::string& path, size_t index = 0) const;

  // The game clock's time now (game seconds).
  static long now();

  FakeJavaSide m_java;
  testsupport::ScopedFileSandbox m_sandbox;
  testsupport::LoopbackServer m_server;
  // Fixed device time (2020-01-01), moved only by frames and by the test.
  std::unique_ptr<testsupport::ManualClock> m_clock;
};

// A reply body carrying result code 0 and the given extra members, e.g.
// okReply("\"sessionId\":\"s\"").
std::string okReply(const std::string& members = std::string());
// A reply body with the given result code and extra members.
std::string codeReply(int status, const std::string& members = std::string());

// Key names of a dictionary in order.
std::vector<std::string> keysOf(CCDictionary* dictionary);
// The JSON kind of a decoded value: "string", "number", "bool", "null", "object", "array",
// or "absent" for none.
std::string kindOf(CCObject* value);
std::string textOf(CCDictionary* dictionary, const char* key);
// Whether any log line, or the user-defaults file, holds `text` (a secret that leaked).
bool leaked(const std::string& text);
// The JSON number under the key; -12345 when the member is absent or not a number.
double numberOf(CCDictionary* dictionary, const char* key);

}  // namespace apitest
