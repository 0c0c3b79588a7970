// @file The interface through which the election work tells its owner of answers and errors.
#pragma once

#include <string>

#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/TalkRecords.h"

namespace Work {

// Every operation has an empty default, so an owner answers only what it asks for.
class ElectionWorkDelegate {
 public:
  virtual ~ElectionWorkDelegate() = default;

  // The top answer is already stored in the election hand-over record.
  virtual void callbackApiElectionTop() {}
  virtual void callbackApiElectionVotingTop(Work::ApiElectionVotingTop /*votingTop*/) {}
  // `beforeCount`: the vote items held before the answer (0 without a row); `remainCount`: after.
  virtual void callbackApiElectionVotingExecute(int /*beforeCount*/, int /*remainCount*/,
                                                Work::VoteReward /*voteReward*/) {}
  virtual void callbackApiElectionDailyRankingPrefigure(Work::ApiElectionDailyRankingPrefigure /*answer*/) {}
  virtual void callbackApiSnsMessageShow(Work::ApiSnsMessageShow /*answer*/) {}
  virtual void callbackApiSnsTwitterPost(Work::ApiSnsTwitterPost /*answer*/) {}
  virtual void callbackApiElectionError(int /*resultCode*/, std::string /*message*/) {}
};

}  // namespace Work
