// @file The dice work object: the seven dice requests, their resends and result codes, the answers in the hand-over record, and the dice event's lookups.
#pragma once

#include <string>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/DicegameRecords.h"
#include "Classes/Work/DicegameWork/DicegameWorkDelegate.h"
#include "Classes/network/ApiRequestTypes.h"

namespace Work {

// The eleven integers of an enhance request, in body order.
using ApiRequestDicegameRaiseCardEnhance = Network::RaiseCardEnhance;

// One request at a time, sent with the loading indicator. A transport failure, or an error
// answer (JSON) where the top page was expected, sends the last request again with its kept
// arguments; after the first attempt and five resends the player goes to the title with a fixed
// text. A throw, a challenge step, a cancel or an enhance whose answer cannot be read may have
// run on the server: it is not sent again but leaves for the title at once. Result 10005 goes
// home with the server's text, 26101 to 26106 reach `callbackDicegameError`; any other code is
// read as an answer. A throw, a challenge step and a cancel first ask the version gate: a
// required update leads to the dice event top and nothing is sent. GL thread only.
class DicegameWork : public ApiRequestWork {
 public:
  static constexpr int kApiNone = 405;
  static constexpr int kApiDicegameTop = 270;
  static constexpr int kApiDicegameMapGet = 271;
  static constexpr int kApiDicegameDiceThrow = 272;
  static constexpr int kApiDicegameChallengeExec = 273;
  static constexpr int kApiDicegameChallengeCancel = 274;
  static constexpr int kApiDicegameRaiseCardTop = 275;
  static constexpr int kApiDicegameRaiseCardEnhance = 276;
  static constexpr int kResultGoHome = 10005;
  static constexpr int kFirstFeatureError = 26101;
  static constexpr int kLastFeatureError = 26106;
  static constexpr int kEventTypeDicegame = 9;
  static constexpr int kSceneIdDiceEventTop = 26000;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";

  DicegameWork();
  ~DicegameWork() override;

  // Not owned; may be null (answers are then stored but not told). The owner clears it before it goes.
  void setDelegate(DicegameWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestDicegameTop();
  bool ApiRequestDicegameMapGet(int eventId);
  // `diceId`: the item die used; 0 or below for the normal die.
  bool ApiRequestDicegameDiceThrow(int eventId, int diceId);
  // `type`: 4 dice challenge, 5 branch, 6 novel; `subParam`: the chosen answer of a novel or the
  // item die used, 0 or below for none.
  bool ApiRequestDicegameChallengeExec(int eventId, int type, int subParam);
  bool ApiRequestDicegameChallengeCancel(int eventId, int type);
  bool ApiRequestDicegameRaiseCardTop();
  bool ApiRequestDicegameRaiseCardEnhance(const Work::ApiRequestDicegameRaiseCardEnhance& request);

  // Sends the request in flight again with its kept arguments.
  void retryApi();
  int getRequestType() const { return m_requestType; }

  // ---- lookups over master data, on the game clock ----
  // The enabled dice event inside its playing period; else the first inside its public period; -1.
  static int getDicegameEventId();
  // True when the event's row exists and now lies between its start and end.
  static bool isInSession(unsigned eventId);
  // The experience of every raise level up to `level`.
  static int getTotalExpForMRaiseCardLevel(int level);
  // Levels from `level` to the next one that hands out another copy of the card; 0 when
  // `level` itself hands one out or no later level does.
  static int getNextRaiseLevelForCardGet(int eventId, int level, int cardId);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onTextAnswer(const std::string& text) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool sendKept();
  // True when a required update led to the dice event top instead.
  bool versionUpdateRequired();
  void clearArguments();
  // True when the result code was the dice game's and has been dealt with.
  bool errorHandling(const ApiCommonResponse& common);
  void dispatch(int kind, CCDictionary* answer);
  void ApiCallbackDicegameMapGet(CCDictionary* answer);
  void ApiCallbackDicegameRaiseCardTop(CCDictionary* answer);
  void ApiCallbackDicegameRaiseCardEnhance(CCDictionary* answer);

  DicegameWorkDelegate* m_delegate { nullptr };
  int m_requestType { kApiNone };
  // The last request's arguments, kept so that a failed request goes out again unchanged.
  int m_eventId { 0 };
  int m_diceId { 0 };  // the die of a throw, the sub-parameter of a challenge step
  int m_challengeType { 0 };
  Work::ApiRequestDicegameRaiseCardEnhance m_enhance;
};

}  // namespace Work
