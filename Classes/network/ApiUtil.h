// @file The common request parameters, the device facts they carry, and the common handling of every reply's result code.
#pragma once

#include <string>

class CCDictionary;

namespace Work {
struct ApiCommonResponse;
}

namespace Network {

// Static helpers shared by every request and reply. GL thread only.
class ApiUtil {
 public:
  // ---- request side ----
  // Adds the common parameters to a body, in this order, replacing keys of the same name:
  // "appVersion", "userId" ("12345" before registration), "sessionkey", "language", "os" (2),
  // "osVersion", "device", "requestTimestamp" (game time, API format), "token".
  static void setDefaultParams(CCDictionary* params);
  // The body text with "token" and "sessionkey" set to their current values (every other key
  // kept); a body that does not parse gives "{}" and an assertion line.
  static std::string updateTokenWithRequestString(const char* body);

  static const char* getAppVerName() { return "3.6.1"; }
  // The "os" value of every body: Android.
  static constexpr int kOsType = 2;
  // The device facts, asked of the platform once each and cached for the process.
  static const std::string& getUserAgent();
  static const std::string& getModelName();
  static const std::string& getOsVersion();
  static const std::string& getCurrentLanguage();
  static void setUserAgent();
  static void setDevice();
  static void setOsVersion();
  static void setLanguage();
  // Empties the four cached facts, so the next use asks the platform again; for tests.
  static void clearDeviceCache();

  // True exactly when the text is "null".
  static bool isEmptyString(const char* text);

  // ---- reply side ----
  // Accepts the reply (false: the caller goes on) or takes the player elsewhere (true).
  // `saveToken` stores the reply's token for the next requests and forces the versions to be
  // stored; `skipVersionStore` leaves the announced data versions unstored.
  static bool apiCommonErrorHandling(const Work::ApiCommonResponse* response, bool saveToken, bool skipVersionStore);
  // The version-status step of an accepted reply: true when it took the screen over (forced
  // update); status 2 switches to the review domain once per process.
  static bool checkAppVersion(int versionStatus, const char* updateTitle, const char* updateMessage);
  // Purchase replies: stores the token; true for every code but 0, for which the game clock is
  // set from the reply and false is answered.
  static bool apiPaymentErrorHandling(const Work::ApiCommonResponse* response);
  static void debugApiCommonErrorPrint(const Work::ApiCommonResponse* /*response*/, bool /*flag*/) {}

  // The result codes handled here.
  static constexpr int kResultSuccess = 0;
  static constexpr int kResultMaintenance = 10000;
  static constexpr int kResultFeatureStopped = 10001;
  static constexpr int kResultServerError = 10003;
  static constexpr int kResultSessionInvalid = 10004;
  static constexpr int kResultAccountStopped = 10006;
  static constexpr int kResultFeatureSuspended = 10007;
  static constexpr int kResultSystemError = 10099;

 private:
  static void acceptReply(const Work::ApiCommonResponse* response, bool skipVersionStore);
  static bool handleErrorCode(const Work::ApiCommonResponse* response);
};

}  // namespace Network
