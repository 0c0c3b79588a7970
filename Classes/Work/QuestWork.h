// @file The quest work object: the resource, start and area-execute requests, their answers written into the cache, and the quest lookups.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/QuestRecords.h"
#include "Classes/Work/QuestWorkCallBack.h"
#include "Classes/network/ApiConnectCallback.h"
#include "data/master/quest/MQuestEnemy.h"

class CCDictionary;

namespace Network {
class ApiConnect;
}

namespace Work {

struct ApiCommonResponse;

// Sends through its own connection; every answer reaches exactly one of the three slots, except
// when the common error handling takes it over. The server decides the quest's outcome; the
// answers are decoded and the user data they carry written into the cached rows. GL thread only.
class QuestWork : public Network::ApiConnectCallback {
 public:
  static constexpr int kApiQuestResource = 119;
  static constexpr int kApiQuestStart = 120;
  static constexpr int kApiQuestExecute = 121;
  // The road's code for an answer that could not be read.
  static constexpr int kUnreadableAnswer = 200;

  QuestWork();
  ~QuestWork() override;
  QuestWork(const QuestWork&) = delete;
  QuestWork& operator=(const QuestWork&) = delete;

  // Empties the three slots, then keeps the listener and each non-empty slot.
  void SetCallback(QuestWorkCallBack* listener, SEL_QuestWorkData onData, SEL_QuestWorkError onError,
                   SEL_QuestWorkErrorResponse onErrorResponse);
  void ClearCallBack();

  void ApiRequestQuestResouce(unsigned chapterId);
  void ApiRequestQuestStart(unsigned chapterId);
  void ApiRequestQuestExecute(unsigned chapterId, unsigned chapterType, unsigned questAreaId);

  // True when the common handling or the quest statuses took the answer over.
  bool errorHandling(const ApiCommonResponse& response);
  // Writes an answer's user rows into the cache (memory only).
  static void ApplyUserInfo(const UserInfo& info);
  static std::string getApiErrorMessage(int code);

  static bool hasQusetItem();
  static bool hasExpireQusetItem();
  static void getMainCardImagePathByCardId(char* out, int cardId, int limitBreakCount);
  static int getQuestChanceZoneChapterId();
  static std::vector<MQuestEnemy> getMQuestEnemyList(int chapterId);
  static bool isResouceVersionUp(unsigned chapterId, int version);
  static bool isExistQuestBurstInfoResource();
  // Where the home page's quest event information comes from (the home feature sets it).
  static void setQuestEventInfoSource(std::function<QuestEventInfo()> source);

  static int getSetTypeId(const char* name);
  static int getEffectTypeId(const char* name);
  static int getDropRewardTypeId(const char* name);
  static int getBattleResultType(const char* name);
  static int getTurnType(const char* name);

  unsigned getLastChapterId() const { return m_lastChapterId; }
  // Recorded by a resource answer whose chapter's stored version is older.
  unsigned getPendingChapterId() const { return m_pendingChapterId; }
  int getPendingResourceVersion() const { return m_pendingVersion; }
  long getPendingTime() const { return m_pendingTime; }

  // ---- answer members (the connection calls them) ----
  void ApiCallbackResource(std::string* text);
  void ApiCallbackStart(std::string* text);
  void ApiCallbackExecute(std::string* text);
  void ApiCallbackError(int code, CCDictionary* error);

 private:
  void send(int apiType, const char* body, Network::SEL_ApiConnectData member);
  // The answer as a dictionary with status 0; null when a slot was told or the answer taken over.
  CCDictionary* acceptedAnswer(std::string* text);
  void onExecuteAnswer(CCDictionary* answer);
  void callData(CCDictionary* answer);
  void callError(int code, CCDictionary* error);
  void callErrorResponse(int status);

  unsigned m_lastChapterId { 0 };
  unsigned m_pendingChapterId { 0 };
  int m_pendingVersion { 0 };
  long m_pendingTime { 0 };
  std::unique_ptr<Network::ApiConnect> m_connect;
  QuestWorkCallBack* m_listener { nullptr };
  SEL_QuestWorkData m_onData { nullptr };
  SEL_QuestWorkError m_onError { nullptr };
  SEL_QuestWorkErrorResponse m_onErrorResponse { nullptr };
};

}  // namespace Work
