// @file The work object of the start-up downloads: game start, master tables and the resource list.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/DownLoadCallBack.h"
#include "Classes/Work/DownloadCardWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"
#include "Classes/network/DownloadLaunchResourceDelegate.h"
#include "engine/layout/RetainPtr.h"

class CCArray;
class CCDictionary;

namespace Data {
class DownloadLaunchResource;
}
namespace Network {
class ApiConnect;
}

namespace Work {

// Sends the download calls through its own connection (kinds 162, 163 and 164). A failed
// request (transport error, a reply that is not a JSON object, or a result code other than 0
// that the common handling leaves alone) is sent again, the same table included; when a request
// is about to go out with more than five retries behind it the player goes to the title
// instead. An accepted reply resets the retry count. GL thread only.
// The school resources (ApiRequestSchoolDownLoad) come as the resource list of group 8 for a
// version, fetched and saved through the resource pipeline; the registered progress callback
// hears (done, total) after each saved file and (total, total) at the end, after the group's
// version has been stored. A list that cannot be fetched ends the same way without storing the
// version, so the next visit asks again.
class CharacterWork;
class DownloadCardWork;

// The settings screen's download (ApiRequestDownLoadForSettingScene) runs the missing school
// resources, the stand images of the player's cards' characters and the images of the player's
// cards one after another; the progress callback hears (40, 100), (50, 100), (60, 100) and
// (100, 100) as the steps end (the voice and quest steps fetch nothing).
class DownLoadWork : public Network::ApiConnectCallback,
                     public Data::DownloadLaunchResourceDelegate,
                     public CharacterWorkDelegate,
                     public DownloadCardWorkCallBack {
 public:
  // The decoded reply, after the common handling accepted it.
  using GameStartCallback = std::function<void(CCDictionary* reply)>;
  // The reply body as it came.
  using GameStartCallbackZv = std::function<void(const std::string& body)>;
  // The resource-list reply: the download and delete lists (either may be null) and the versions.
  using LaunchDownloadCallback =
      std::function<void(CCArray* downloadList, CCArray* deleteList, CCDictionary* versions)>;

  static constexpr int kMaxRetries = 5;

  DownLoadWork();
  ~DownLoadWork() override;
  DownLoadWork(const DownLoadWork&) = delete;
  DownLoadWork& operator=(const DownLoadWork&) = delete;

  // Game start with the stored master version (-1 when none), the Android id and device code.
  void ApiRequestGameStart2();
  // One master table; the name is kept for a retry.
  void ApiRequestMasterData(const std::string& tableName);
  // The resource list for the image, music and layout-file versions.
  void ApiRequestLaunchDownLoad(int imageVersion, int musicVersion, int ccbiVersion);
  // The school-map resources (group 8) of `version`; `mode` is sent as given (0 for the map).
  void ApiRequestSchoolDownLoad(int version, int mode);
  void ApiRequestDownLoadForSettingScene();
  // Who hears the progress of the school download; null clears it.
  void setCommonDownLoadCallback(DownLoadCallBack* target, SEL_DownLoadProgress member);

  // Setting one of the two reply slots clears the other.
  void setGameStartCallback(GameStartCallback callback);
  void setGameStartCallbackZv(GameStartCallbackZv callback);
  void setLaunchDownloadCallback(LaunchDownloadCallback callback) { m_launch = std::move(callback); }
  void clearCallbacks();

  // Stores a downloaded kind's version, stamped with the time now.
  static void saveVersion(int kind, int version);
  // The stored version of a kind; -1 when none is stored.
  static int getCurrentResouceVer(int kind);

  int getRetryCount() const { return m_retryCount; }
  int getLastApiType() const { return m_lastApiType; }

  // ---- reply members (the connection calls them) ----
  void ApiCallbackGameStart(std::string* text);
  void ApiCallbackLaunchDownLoad(std::string* text);
  void ApiCallbackSchoolDownLoad(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

  // Data::DownloadLaunchResourceDelegate (the school download's files)
  void notificationDownloadProgress(std::string text) override;
  void resourcesUpdateSuccess() override;
  void resourcesUpdateFailed() override;
  void resourcesUpdateError() override;
  void resourcesDownloadTimeOver() override {}

  static constexpr int kSchoolResourceGroup = 8;

 private:
  void tellProgress(int done, int total);
  void endSchoolDownload();

  // The settings screen's steps.
  void settingSchoolDone();
  void settingCharactersDone();
  void settingCardsDone(bool ok);
  void callBackDownloadCharacterListComplete() override;

  // False (and the title shown) when too many retries lie behind.
  bool mayRequest();
  void request(const char* body, Network::SEL_ApiConnectData member);
  void resend();
  void retry(const char* why);
  // Parses and runs the common handling; null (and a retry where due) when not accepted.
  CCDictionary* acceptedReply(const std::string* text);

  int m_retryCount { 0 };
  int m_lastApiType { 0 };
  std::string m_tableName;
  int m_versions[3] { 0, 0, 0 };
  std::unique_ptr<Network::ApiConnect> m_connect;
  GameStartCallback m_gameStart;
  GameStartCallbackZv m_gameStartZv;
  LaunchDownloadCallback m_launch;
  bool m_schoolRequest { false };
  int m_schoolVersion { 0 };
  int m_schoolMode { 0 };
  int m_schoolFiles { 0 };
  int m_schoolReported { -1 };
  engine::RetainPtr<Data::DownloadLaunchResource> m_schoolResources;
  bool m_settingRun { false };
  std::unique_ptr<CharacterWork> m_characterWork;
  std::unique_ptr<DownloadCardWork> m_cardWork;
  DownLoadCallBack* m_progressTarget { nullptr };
  SEL_DownLoadProgress m_progressMember { nullptr };
};

}  // namespace Work
