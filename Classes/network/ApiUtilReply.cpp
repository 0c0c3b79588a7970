// @file The common handling of every reply's result code: accept, or take the player to a popup, maintenance, forced update or the title.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCLog.h"

namespace Network {

namespace {

// Turns a reply's status into either stored state or a scene change. A successful reply passes the
// app version check, then updates the game clock, the web-view address and the announced data
// versions; an error code picks a popup text and a target scene. In the common path true means the
// player has been taken elsewhere and the caller should stop. Purchase replies take a separate
// path that changes no scene and leaves errors to the caller.
constexpr int kVersionUnderReview = 2;
constexpr int kVersionUpdateRequired = 4;

const char* const kFeatureStoppedMessage = "この機能はメンテナンス中、または\n現在無効になっています";
// The number is the reply's status, so the player sees "(10003)" or "(10099)" at the end.
const char* const kServerErrorFormat = "通信エラーが発生しました。タイトル画面へ戻ります(%d)";
const char* const kSessionInvalidMessage = "認証に失敗しました。タイトル画面へ戻ります";
const char* const kAccountStoppedMessage = "アカウントを停止しています。タイトル画面からお問い合わせください。";
const char* const kFeatureSuspendedTitle = "機能の停止";
const char* const kFeatureSuspendedMessage = "現在、利用を停止しております。";

// The text must not be null, since its first character is read directly; an empty one selects the
// fallback.
std::string orDefault(const char* text, const char* fallback) { return text[0] != '\0' ? text : fallback; }

// A version text of the reply as a number (leading decimal digits; 0 without any).
int32_t versionNumber(const char* text) { return static_cast<int32_t>(std::strtol(text, nullptr, 10)); }

ClientPlatform& platform() { return ClientPlatform::get(); }

void changeSceneForError(const std::string& message, int sceneId, const std::string& title = std::string()) {
  platform().changeSceneForError(message, sceneId, title);
}

}  // namespace

bool ApiUtil::apiCommonErrorHandling(const Work::ApiCommonResponse* response, bool saveToken, bool skipVersionStore) {
  if (!response) return false;
  // The token is stored before the status is looked at, so an error reply renews it as well.
  // Saving it also overrides skipVersionStore: passing true for both stores the versions of a
  // successful reply.
  if (saveToken) {
    Data::GameDataManager::sharedManager()->setTokenText(response->token);
    skipVersionStore = false;
  }
  if (response->status == kResultSuccess) {
    // Checked before accepting: a forced update returns here with the clock, web-view address and
    // data versions untouched.
    if (checkAppVersion(response->versionStatus, response->updateTitle, response->updateMessage.c_str())) return true;
    acceptReply(response, skipVersionStore);
    return false;
  }
  return handleErrorCode(response);
}

void ApiUtil::acceptReply(const Work::ApiCommonResponse* response, bool skipVersionStore) {
  // A reply without its time must not move the game clock back to the epoch.
  if (response->responseDatetime[0] != '\0') ZelvothTime::sharedTime()->setNowTimeServer(response->responseDatetime);
  // Runs before the skip test, so the address is taken even when the versions are not stored.
  ApiRequestGenerator::sharedApiGenerator()->setWebViewUrl(response->resourceWebviewUrl.c_str());
  if (skipVersionStore) return;
  Data::DownLoadGameData versions;
  // The order is a contract with ApiWork, which reads index 0 as master data, 1 as images, 2 as
  // sound and 3 as ccbi. An image version of "12" becomes 12 at index 1 and counts as newer than a
  // stored 11.
  versions.versions = { response->masterDataVersion, versionNumber(response->imageResourceVersion),
                        versionNumber(response->soundResourceVersion), versionNumber(response->ccbiResourceVersion),
                        versionNumber(response->schoolResourceVersion) };
  Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
}

// Answers true when a scene change was requested. Codes without a case, such as 10002, give false
// and are left to the caller.
bool ApiUtil::handleErrorCode(const Work::ApiCommonResponse* response) {
  switch (response->status) {
    case kResultMaintenance:
      platform().changeSceneForMaintenance();
      return true;
    case kResultFeatureStopped:
      // The reply's own text wins over the built-in one. The title has no built-in text here, so
      // it may be empty, while code 10007 falls back to a fixed title.
      changeSceneForError(orDefault(response->errorMessage, kFeatureStoppedMessage),
                                    SceneConst::kSceneIdMypage, orDefault(response->errorTitle, ""));
      return true;
    case kResultServerError:
    case kResultSystemError: {
      // In UTF-8 the 24 Japanese characters take 72 bytes and "(10099)" takes 7, so 80 bytes with
      // the terminator fit. A longer text would be cut by snprintf, possibly inside a character.
      char message[160];
      std::snprintf(message, sizeof(message), kServerErrorFormat, response->status);
      changeSceneForError(message, SceneConst::kSceneIdTitle);
      return true;
    }
    case kResultSessionInvalid:
      // The user id and signature stay, so the next start authorises again instead of registering.
      platform().setCredential(ClientPlatform::Credential::SessionId, "");
      platform().setCredential(ClientPlatform::Credential::ExpireDate, "");
      changeSceneForError(kSessionInvalidMessage, SceneConst::kSceneIdTitle);
      return true;
    case kResultAccountStopped:
      // No title is passed, so the reply's errorTitle is not shown for this code.
      changeSceneForError(orDefault(response->errorMessage, kAccountStoppedMessage),
                                    SceneConst::kSceneIdTitle);
      return true;
    case kResultFeatureSuspended:
      changeSceneForError(orDefault(response->errorMessage, kFeatureSuspendedMessage),
                                    SceneConst::kSceneIdMypage,
                                    orDefault(response->errorTitle, kFeatureSuspendedTitle));
      return true;
    default:
      return false;
  }
}

bool ApiUtil::checkAppVersion(int versionStatus, const char* updateTitle, const char* updateMessage) {
  if (versionStatus == kVersionUnderReview) {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // The flag limits the switch to the first such reply; later ones leave the API path as it is.
    if (!data->getAppVersionFlag()) {
      ApiInformation::sharedApiInformation()->setApiPath("REVIEWING");
      data->setAppVersionFlag(true);
    }
    // A version under review is still accepted, so the caller carries on with the reply.
    return false;
  }
  if (versionStatus == kVersionUpdateRequired) {
    platform().changeSceneForForceUpdate(updateTitle ? updateTitle : "", updateMessage ? updateMessage : "");
    return true;
  }
  return false;
}

// Here true means the purchase did not succeed, so a missing reply gives true, whereas
// apiCommonErrorHandling() answers false for one.
bool ApiUtil::apiPaymentErrorHandling(const Work::ApiCommonResponse* response) {
  if (!response) return true;
  // Stored ahead of the status test, so a failed purchase also leaves its token for the next
  // request.
  Data::GameDataManager::sharedManager()->setTokenText(response->token);
  if (response->status != kResultSuccess) return true;
  // An empty time leaves the clock alone, as in acceptReply(); the web-view address and data
  // versions are not touched on this path.
  if (response->responseDatetime[0] != '\0') ZelvothTime::sharedTime()->setNowTimeServer(response->responseDatetime);
  return false;
}

}  // namespace Network
