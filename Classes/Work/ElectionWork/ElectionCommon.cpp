// @file The election's phase names, result time and post rule.
#include "Classes/Work/ElectionWork/ElectionCommon.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/platform/CCUserDefault.h"

namespace ElectionCommon {

namespace {

std::string postTimeKey(eSnsType type) {
  char key[64];
  std::snprintf(key, sizeof key, "electionTwitterPostTime_%d", static_cast<int>(type));
  return key;
}

}  // namespace

eElectionStatus getElectionStatus(const char* status) {
  if (!status) return kElectionStatusNone;
  if (std::strcmp(status, "VOTING") == 0) return kElectionStatusVoting;
  if (std::strcmp(status, "CALC") == 0) return kElectionStatusCalc;
  if (std::strcmp(status, "RESULT") == 0) return kElectionStatusResult;
  return kElectionStatusNone;
}

bool isResult() {
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  const long announce = ZelvothTime::getTimeFromAPIFormatJST(election.top.resultAnnounceStartDatetime.c_str());
  return ZelvothTime::sharedTime()->beyondTime(announce);
}

// The time is kept as a double so that whole seconds survive (a float rounds today's times to
// 128 s); a value stored as a float reads the same way.
bool isSnsPostEnable(eSnsType type) {
  const double stored = CCUserDefault::sharedUserDefault()->getDoubleForKey(postTimeKey(type), 0.0);
  if (stored <= 0.0) return true;
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  return !ZelvothTime::matchCalendarDay(static_cast<long>(stored), now);
}

void updateSnsPostTime(eSnsType type) {
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  CCUserDefault::sharedUserDefault()->setDoubleForKey(postTimeKey(type), static_cast<double>(now));
}

}  // namespace ElectionCommon
