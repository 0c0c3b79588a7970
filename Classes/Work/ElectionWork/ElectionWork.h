// @file The election work object: the six election requests, their answers in the hand-over record, and the election's lookups.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/ElectionWork/ElectionCommon.h"
#include "Classes/Work/ElectionWork/ElectionWorkDelegate.h"

namespace Work {

// A transport failure sends the last request again with its kept arguments; six failures in a
// row lead to the title. An answer that is not JSON counts as a failure: the reads are sent
// again, while the vote and the post, which the server may already have carried out, end in
// `callbackApiElectionError` and nothing is stored. Result 10005 goes home and 25101 to the
// election top, both with the server's text; any other code reaches `callbackApiElectionError`.
// GL thread only.
class ElectionWork : public ApiRequestWork {
 public:
  static constexpr int kApiNone = 100;
  static constexpr int kApiElectionTop = 264;
  static constexpr int kApiElectionVotingTop = 265;
  static constexpr int kApiElectionVotingExecute = 266;
  static constexpr int kApiElectionDailyRankingPrefigure = 267;
  static constexpr int kApiSnsMessageShow = 268;
  static constexpr int kApiSnsTwitterPost = 269;
  static constexpr int kResultGoHome = 10005;
  static constexpr int kResultGoElectionTop = 25101;
  static constexpr int kEventTypeElection = 8;
  static constexpr const char* kGiveUpText = "通信エラーが発生しました。タイトル画面へ戻ります";
  static constexpr const char* kUnreadableAnswerText = "通信エラーが発生しました。";

  ElectionWork();
  ~ElectionWork() override;

  // Not owned; may be null. The owner clears it before it goes.
  void setDelegate(ElectionWorkDelegate* delegate) { m_delegate = delegate; }

  // ---- requests: each answers whether it went out ----
  bool ApiRequestElectionTop();
  bool ApiRequestElectionVotingTop(int characterId);
  bool ApiRequestElectionVotingExecute(int characterId, int voteCount);
  bool ApiRequestElectionDailyRankingPrefigure(std::vector<DailyRankingPrefigure> prefigures);
  bool ApiRequestSnsMessageShow(int campaignType, int characterId);
  bool ApiRequestSnsTwitterPost(int snsCampaignId, int elapsedDays, std::string message, int characterId);

  int getRequestKind() const { return m_requestKind; }

  // ---- lookups ----
  // The running election event's id; 0 without one.
  static int getElectionEventId();
  // The running election's vote item; 0 without one.
  static int getEventVoteItemId();
  // How many vote items the player holds; 0 without a row.
  static int getEventVoteItemCount();
  // True during the 86,400 s after the end of the public election event; false without one.
  static bool isCalcFirstDay();
  // True while now lies in the window of the first SNS campaign of that type.
  static bool isSnsCampaignTerm(ElectionCommon::eSnsType type);

  // The ranking joined with the master rows: rows without an MCharacter row are left out.
  static std::vector<ElectionCommon::ElectionCellCharacter> createCellCharacters(
      const std::vector<CharacterRanking>& ranking);

 protected:
  void onAnswer(CCDictionary* answer) override;
  void onErrorAnswer(CCDictionary* answer, const ApiCommonResponse& common) override;
  void onConnectionFailed(int code) override;

 private:
  bool exeApiRequest();
  void clearArguments();
  void ApiCallbackElectionTop(CCDictionary* answer);
  void ApiCallbackElectionVotingTop(CCDictionary* answer);
  void ApiCallbackElectionVotingExecute(CCDictionary* answer);
  void ApiCallbackElectionDailyRankingPrefigure(CCDictionary* answer);
  void ApiCallbackSnsMessageShow(CCDictionary* answer);
  void ApiCallbackSnsTwitterPost(CCDictionary* answer);

  ElectionWorkDelegate* m_delegate { nullptr };
  int m_requestKind { kApiNone };
  // The last request's arguments, kept so that a failed request goes out again unchanged.
  int m_characterId { 0 };
  int m_voteCount { 0 };
  int m_campaignType { 0 };
  int m_snsCampaignId { 0 };
  int m_elapsedDays { 0 };
  std::string m_message;
  std::vector<DailyRankingPrefigure> m_prefigures;
};

}  // namespace Work
