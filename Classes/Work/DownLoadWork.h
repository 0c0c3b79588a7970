// @file The work object of the start-up downloads: game start, master tables and the resource list.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/network/ApiConnectCallback.h"

class CCArray;
class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

// Sends the download calls through its own connection (kinds 162, 163 and 164). A failed
// request (transport error, a reply that is not a JSON object, or a result code other than 0
// that the common handling leaves alone) is sent again, the same table included; when a request
// is about to go out with more than five retries behind it the player goes to the title
// instead. An accepted reply resets the retry count. GL thread only.
class DownLoadWork : public Network::ApiConnectCallback {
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
  void ApiCallbackError(int code, CCDictionary* message);

 private:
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
};

}  // namespace Work
