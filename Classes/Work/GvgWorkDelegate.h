// @file What the owner of a guild-battle work hears of its answers.
#pragma once

#include <string>

#include "Classes/Work/GvgRecords.h"

namespace Work {

// Every answer but the error has an empty default, so an owner overrides what it asks for. The
// battle and recover-life answers are read from GvgManager.
class GvgWorkDelegate {
 public:
  virtual ~GvgWorkDelegate() = default;

  virtual void callbackGvgEventTop() {}
  virtual void callbackGvgHistoryList(APIGvgHistoryListParam /*param*/) {}
  virtual void callbackGvgHistoryResult(APIGvgHistoryResultParam /*param*/) {}
  virtual void callbackGvgBattleHistory(APIGvgHistoryParam /*param*/) {}
  virtual void callbackGvgBattle() {}
  virtual void callbackGvgBattleRecoverLife() {}
  virtual void callbackGvgBattleStatus(APIGvgBattleStatus /*param*/) {}
  virtual void callbackGvgOracle(APIGvgOracleParam /*param*/) {}
  virtual void callbackGvgMemberList(APIGvgMemberParam /*param*/) {}
  virtual void callbackGvgSupport(APIGvgSupportParam /*param*/) {}
  virtual void callbackApiEventAreaEntry(ApiEventAreaEntryParam /*param*/) {}
  virtual void callbackApiEventAreaList(ApiEventAreaListParam /*param*/) {}
  // A guild-battle result code the screen shows, with the server's message.
  virtual void callbackGvgError(int resultCode, std::string message) = 0;
};

}  // namespace Work
