// @file The guild-battle server client: its eleven requests, busy guard, result codes, resends and the answers' side effects; and the running guild-battle event.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GvgCommon.h"
#include "Classes/Work/GvgRecords.h"
#include "Classes/network/ApiConnectCallback.h"
#include "data/master/gvg/MGvgEvent.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

class GvgWorkDelegate;
struct ApiCommonResponse;

// Sends through its own connection with the loading indicator. Kinds 1 to 8 are guarded: one
// of them sent while another waits is dropped. A failed request is sent again with its stored
// arguments (the status poll with its history date and without the base flag); once more than
// five failures lie behind, the player goes to the title and the count starts again. The
// answers write the guild-battle BP values, GvgManager and the cached user status before the
// delegate hears of them (null: nobody is told). GL thread only.
class GvgWork : public Network::ApiConnectCallback {
 public:
  static constexpr int kMaxRetries = 5;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr int kSceneIdHome = 1000;
  static constexpr int kSceneIdGvgEventTop = 16000;

  // The request kinds, in the order of their API ids (238 to 248).
  enum Kind : int {
    kKindNone = 0, kHistoryList, kHistoryResult, kBattleHistory, kBattle, kBattleStatus, kOracle, kMemberList,
    kSupport, kEventTop, kEventAreaEntry, kEventAreaList,
  };
  static constexpr int kFirstApiId = 238;

  GvgWork();
  ~GvgWork() override;
  GvgWork(const GvgWork&) = delete;
  GvgWork& operator=(const GvgWork&) = delete;

  void setDelegate(GvgWorkDelegate* delegate) { m_delegate = delegate; }
  GvgWorkDelegate* getDelegate() const { return m_delegate; }
  int getRetryCount() const { return m_retryCount; }
  int getCurrentKind() const { return m_kind; }
  bool isBusy() const { return m_busy; }
  // The resend arguments back at their start.
  void initParameter();

  void ApiRequestHistoryList();
  void ApiRequestHistoryResult(unsigned int matchingId);
  void ApiRequestBattleHistory(unsigned int matchingId);
  void ApiRequestBattle(GvgCommon::GvgHistoryActionType actionType);
  void ApiRequestBattleStatus(const char* historyDate, bool baseInfo);
  void ApiRequestOracle();
  void ApiRequestMemberList(GvgCommon::GvgGuildType guildType);
  void ApiRequestSupport(unsigned int supportUserId);
  void ApiRequestGvgEventTop();
  void ApiRequestEventAreaEntry(int eventId, int gradeId, int areaId);
  void ApiRequestEventAreaList(int eventId, int gradeId);

  // The running guild-battle event, from the master tables and the game clock.
  static bool isEnableGvgEvent();
  static int getGvgEventId();
  static unsigned int getEnableGvgBattleId(unsigned int eventId);
  static MGvgEvent getEnableMGvgEvent();

  // ---- reply members (the connection calls them) ----
  void ApiCallback(std::string* text);
  void ApiCallbackGvgEventTop(std::string* text);
  void ApiCallbackError(int code, CCDictionary* message);

 private:
  bool begin(Kind kind);
  void send(const char* body);
  void retryApi();
  void resend();
  bool errorHandling(CCDictionary* answer, const ApiCommonResponse& common);
  void handleAnswer(CCDictionary* answer);
  void answerBattleStatus(CCDictionary* answer);
  void answerBattle(CCDictionary* answer);
  void answerOracle(CCDictionary* answer);
  void hideIndicator();
  static bool readsOnly(int kind);

  GvgWorkDelegate* m_delegate { nullptr };
  std::unique_ptr<Network::ApiConnect> m_connect;
  int m_retryCount { 0 };
  int m_kind { kKindNone };
  bool m_busy { false };
  unsigned int m_matchingId { 0 };
  int m_actionType { 0 };
  std::string m_historyDate;
  bool m_baseInfo { false };
  int m_guildType { GvgCommon::kGvgGuildTypeMine };
  unsigned int m_supportUserId { 0 };
};

}  // namespace Work
