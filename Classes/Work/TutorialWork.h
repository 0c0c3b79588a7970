// @file The work object of the tutorial: progress, partner, name and invitation requests, the tutorial resources, the gacha cards and the first-mission guide step.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "Classes/Work/TutorialDelegate.h"
#include "Classes/network/ApiConnectCallback.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/network/DownloadResouceDelegate.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

// Sends one tutorial request at a time and answers through `delegate`. Answers of the codes
// the tutorial knows go on; other codes and failed transfers are sent again silently, and once
// more than kMaxRetries lie behind the player goes back to the title. GL thread only.
class TutorialWork : public Network::ApiConnectCallback, public Data::DownloadResouceDelegate {
 public:
  static constexpr int kMaxRetries = 5;
  static constexpr const char* kRetryErrorMessage = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kResourceErrorMessage =
      "リソースのダウンロードに失敗しました。お手数ですが、通信環境を確認し再度やり直してください。";
  static constexpr const char* kNgWordMessage = "NGワードが含まれています";
  // The guide step stored under "tutorialLossTimeProgress".
  static constexpr const char* kLossTimeProgressKey = "tutorialLossTimeProgress";

  enum Request { kRequestNone = 0, kRequestStatus = 1, kRequestUpdate = 2, kRequestPartner = 3, kRequestName = 4,
                 kRequestInvite = 5 };

  TutorialWork();
  ~TutorialWork() override;
  TutorialWork(const TutorialWork&) = delete;
  TutorialWork& operator=(const TutorialWork&) = delete;

  void ApiRequestGetStatus();
  void ApiRequestUpdate(unsigned progress);
  void ApiRequestSelectPartner(unsigned characterId);
  void ApiRequestSendName(std::string name);
  void ApiRequestInvite(std::string code);
  // Downloads and saves the URLs in order; an empty list reports success at once.
  void ApiRequestTutorialResource(std::list<std::string> urls);
  void retryApi();

  // The card's tutorial gacha record; false for a null record or a missing card or evolution.
  // The record is filled only when the card's character has a card-show voice.
  static bool getGachaDataByCardId(TutorialGachaData* out, int cardId, int limitBreakCount);

  // The status of the player's first main mission (the one with the smallest id, compared
  // unsigned); 0 when the player has none.
  static int getFirstMissionProgressType();
  // The first-mission guide step for that status (1: point at the quest; 2 and 3: the guide is
  // over; else not decided), stored under the key above and returned.
  static int checkMissionDataLossTime();
  // The step of a first-mission status.
  static int lossTimeStepFor(int statusType);

  // Who learns the partner character the server reports (the tutorial manager fills it when
  // its feature registers; nobody until then).
  static void setPartnerCharacterHandler(std::function<void(int characterId)> handler);

  int getRetryCount() const { return m_retryCount; }

  // Not owned.
  TutorialDelegate* delegate { nullptr };

  // Data::DownloadResouceDelegate
  void callbackDownloadAndSave(bool ok) override;

  // ---- answer members (the connection calls them) ----
  void ApiCallbackResponse(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  void send(int request, int apiType, const char* body);
  void onStatusAnswer(CCDictionary* answer);
  void onUpdateAnswer(CCDictionary* answer);
  void onNameAnswer(CCDictionary* answer, int status);
  void onInviteAnswer(CCDictionary* answer, int status);

  std::unique_ptr<Network::ApiConnect> m_connect;
  Data::DownloadResouce m_downloader;
  int m_retryCount { 0 };
  int m_request { kRequestNone };
  unsigned m_progress { 0 };
  unsigned m_partnerId { 0 };
  std::string m_name;
  std::string m_inviteCode;
};

}  // namespace Work
