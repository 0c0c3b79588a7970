// @file The story data service: a story's script and resources, its missing character images and their versions, and an event's story lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/NovelWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"
#include "Classes/network/DownloadResouceDelegate.h"
#include "data/local/ODLCharacterVer.h"
#include "engine/layout/RetainPtr.h"

class CCArray;
class CCDictionary;

namespace Data {
class DownloadResouce;
}
namespace Network {
class ApiConnect;
}

namespace Work {

// Brings a story onto the device: asks for its files (/novel/get2), saves them, reads the
// character list beside the script and fetches the stand images not yet on the device
// (/data/character/get), whose versions are stored once every file is saved. Failed requests
// are sent again silently; after more than kMaxRetries the listener hears the failure (event
// stories: an error popup). Each user owns its own object. GL thread only.
class NovelWork : public Network::ApiConnectCallback, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kMaxRetries = 5;
  static constexpr const char* kDownloadFailed = "ダウンロードに失敗しました";
  static constexpr const char* kCharaFailed = "キャラリソース取得に失敗しました";

  enum Request { kRequestNone = 0, kRequestNovel = 1, kRequestChara = 2, kRequestEventStory = 3 };

  NovelWork();
  ~NovelWork() override;
  NovelWork(const NovelWork&) = delete;
  NovelWork& operator=(const NovelWork&) = delete;

  // One listener with one member at a time; setting either kind forgets the other.
  void setCallback(NovelWorkCallBack* target, SEL_NovelWorkInfo member);
  void setCallback(NovelWorkCallBack* target, SEL_NovelWorkEventStory member);
  void clearCallBack();

  void ApiRequestNovelDownload(int novelId, bool showIndicator);
  void ApiRequestNovelResouceDownload(int novelId, bool showIndicator);
  // `list`: dictionaries with the texts characterId, costumeType and poseType; nothing for null.
  void ApiRequestCharaResouceDownload(CCArray* list, bool showIndicator);
  void ApiRequestEventStoryGet(int eventId, bool showIndicator);
  void retryApi();

  // The story's character dictionaries from the list beside the script (costume words turned
  // into numbers); with `onlyMissing`, only those whose image is not on the device. Empty for
  // no name or no file.
  CCArray* getCharaListFromScriptName(const char* scriptName, bool onlyMissing);
  // The character list and voice list names of a script.
  static std::string charaListPathOf(const std::string& scriptPath);
  static std::string voiceListPathOf(const std::string& scriptPath);
  // Whether a name from an answer is a plain relative name (no "..", no leading "/", no "\").
  static bool isSafeRelativePath(const std::string& path);

  static bool isResouceExist(unsigned characterId, unsigned costumeType, unsigned poseType);
  static bool isResouceVersionUp(int characterId, unsigned costumeType, unsigned poseType, int version);
  bool isTargetResouce(unsigned characterId, unsigned costumeType, unsigned poseType) const;
  // Preloads the stand image's sheet into the texture and sprite-frame caches.
  static void loadCharaTexture(unsigned characterId, unsigned costumeType, unsigned poseType);
  // Every stored character image counts as missing again.
  static void resetDownloadVersion();

  int getRetryCount() const { return m_retryCount; }
  const std::string& getScriptPath() const { return m_scriptPath; }

  // Not owned; told the progress of the file downloads (null: nobody).
  NovelWorkDelegate* delegate { nullptr };

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(int remaining) override;
  void callbackDownloadAndSave(bool ok) override;

  // ---- answer members (the connection calls them) ----
  void ApiCallbackNovel(std::string* text);
  void ApiCallbackChara(std::string* text);
  void ApiCallbackEventStory(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  bool send(int request, int apiType, const char* body, bool showIndicator, Network::SEL_ApiConnectData member);
  void giveUp();
  void showLoadingIndicator();
  void hideLoadingIndicator();
  // The answer as a dictionary with result code 0; null when it was taken over or retried.
  CCDictionary* acceptedAnswer(std::string* text);
  void onNovelAnswer(CCDictionary* answer);
  void onCharaAnswer(CCDictionary* answer);
  bool collectCharaDownloads(CCArray* entries, std::vector<std::string>* urls);
  void startDownload(const std::vector<std::string>& urls);
  void report(bool ok, const std::string& message);

  std::unique_ptr<Data::DownloadResouce> m_downloader;
  std::unique_ptr<Network::ApiConnect> m_connect;
  int m_retryCount { 0 };
  int m_request { kRequestNone };
  int m_novelId { 0 };
  bool m_showIndicator { false };
  bool m_indicatorShown { false };
  engine::RetainPtr<CCArray> m_targetList;
  std::vector<ODLCharacterVer> m_pendingVersions;
  int m_eventId { 0 };
  int m_downloadTotal { 0 };
  NovelWorkCallBack* m_target { nullptr };
  SEL_NovelWorkInfo m_infoMember { nullptr };
  SEL_NovelWorkEventStory m_eventStoryMember { nullptr };
  std::string m_scriptPath;
};

}  // namespace Work
