// @file The home request ("/mypage/top2"): its answer, the deck duplicate check and the home voices.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MyPageRecords.h"
#include "Classes/network/ApiConnectCallback.h"

class CCDictionary;
struct IUserCard;
struct IUserDeck;

namespace Network {
class ApiConnect;
}

namespace Work {

class MyPageTopWorkCallBack;
struct ApiCommonResponse;

// Sends the home request and hands the decoded answer to its callback. A failed transfer is
// sent again at once; after more than kMaxRetries in a row the player goes to the title.
// GL thread only.
class MyPageTopWork : public Network::ApiConnectCallback {
 public:
  static constexpr int kApiType = 173;
  static constexpr int kMaxRetries = 5;
  static constexpr const char* kRetryErrorMessage = "マイページに遷移できませんでした。タイトル画面へ戻ります";
  // Voice categories: greeting, the chat voices, and the four times of day.
  static constexpr int kVoiceGreeting = 3001;
  static constexpr int kVoiceChatFirst = 3002;
  static constexpr int kVoiceChatLast = 3004;
  static constexpr int kVoiceConditionBeloved = 1;

  MyPageTopWork();
  ~MyPageTopWork() override;
  MyPageTopWork(const MyPageTopWork&) = delete;
  MyPageTopWork& operator=(const MyPageTopWork&) = delete;

  void setCallback(MyPageTopWorkCallBack* callback) { m_callback = callback; }
  void clearCallBack() { m_callback = nullptr; }

  void ApiRequestMyPageTop();
  void retryApi();
  int getRetryCount() const { return m_retryCount; }

  // ---- deck check ----
  // Finds a card of a user-card id; the cached cards unless a test gives its own.
  using CardLookup = std::function<bool(const std::string& userCardId, IUserCard* out)>;
  // Removes every card that repeats an earlier card's cardId and limitBreakCount (in cardId
  // order) from both lists of the deck; true when there was none.
  static bool checkForValidateOneDeck(IUserDeck& deck, const CardLookup& lookup);
  static bool checkForValidateOneDeck(IUserDeck& deck);
  // Checks a copy of every cached deck and writes the cleaned copies back; true when all passed.
  static bool checkForValidateAllDeckList();

  // ---- voices ----
  // The voice category of a time range type of the home answer (10, 20, 30, 40 the times of
  // day; anything else the greeting).
  static int voiceCategoryForTimeRange(int timeRangeType);
  int getVoiceCategoryTypeByNowTime() const { return voiceCategoryForTimeRange(m_timeRangeType); }
  // Whether a voice of the character joins the chat voices: the greeting always, the chat
  // categories when the file is there and the beloved condition (when the voice has one) holds.
  static bool isChatVoiceAllowed(int category, bool fileFound, bool hasBelovedCondition, int conditionValue,
                                 int belovedPoint);
  std::vector<std::string> getCharaVoicePathListChat(const std::string& userCardId);
  std::string getCharaVoicePath(const std::string& userCardId, int category);
  std::string getCharaGreetingVoicePath(const std::string& userCardId) { return getCharaVoicePath(userCardId, kVoiceGreeting); }
  std::string getCharaTimeVoicePath(const std::string& userCardId) {
    return getCharaVoicePath(userCardId, getVoiceCategoryTypeByNowTime());
  }
  void setTimeRangeType(int type) { m_timeRangeType = type; }

  // The answer with nothing in it, handed on when the server refused the request.
  static APIMyPageParam emptyAnswer();

  // ---- answer members (the connection calls them) ----
  void ApiCallbackMyPageTop(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  bool errorHandling(const ApiCommonResponse& response);
  void ApiResponseError();
  void storeAnswer(APIMyPageParam& param);
  void tell(const APIMyPageParam& param);

  std::unique_ptr<Network::ApiConnect> m_connect;
  MyPageTopWorkCallBack* m_callback { nullptr };
  int m_retryCount { 0 };
  int m_timeRangeType { 0 };
};

}  // namespace Work
