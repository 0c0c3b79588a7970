// @file The election's small rules: phase names, the result time and the once-a-day post rule.
#pragma once

namespace ElectionCommon {

enum eElectionStatus {
  kElectionStatusNone = -1,
  kElectionStatusVoting = 0,
  kElectionStatusCalc = 1,
  kElectionStatusResult = 2,
};

enum eSnsType {
  kSnsTypeTwitter = 1,
};

// "VOTING", "CALC" and "RESULT"; anything else (null included) is kElectionStatusNone.
eElectionStatus getElectionStatus(const char* status);

// True once the stored top answer's result announcement time has come.
bool isResult();

// True unless a post of the type was made earlier on today's calendar date in Japan: a post at
// 23:59 frees posting at 00:00. A fresh install (no stored time) may post.
bool isSnsPostEnable(eSnsType type);
// Keeps now (game time, whole seconds) as the type's last post.
void updateSnsPostTime(eSnsType type);

}  // namespace ElectionCommon
