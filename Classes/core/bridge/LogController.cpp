// @file Lines of the running scene written to the crash reporter's log and the support log.
#include "Classes/core/bridge/LogController.h"

#include <cstdio>

#include "Classes/core/ZelvothContactLog.h"
#include "engine/base/CCLog.h"
#include "platform/RunningScene.h"

void LogController::writeLog(const char* text) {
  char line[kMaxLineBytes];
  std::snprintf(line, sizeof line, "[Scene %d]%s", RunningScene::id(), text ? text : "");
  CCCrashLog(line);
  ZelvothContactLog::getInstance()->logWrite(line);
}
